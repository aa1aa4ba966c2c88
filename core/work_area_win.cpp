#include "core/work_area_win.h"

#include "core/move_inside.h"

void KeepInWorkArea(HWND window) {
    RECT outer{};
    if (!window || !GetWindowRect(window, &outer)) return;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    HMONITOR monitor = MonitorFromRect(&outer, MONITOR_DEFAULTTONEAREST);
    if (!monitor || !GetMonitorInfoA(monitor, &info)) return;
    const RECT& w = info.rcWork;
    const Rect32 moved =
        MoveInside(Rect32{outer.left, outer.top, outer.right, outer.bottom}, Rect32{w.left, w.top, w.right, w.bottom});
    if (moved.left == outer.left && moved.top == outer.top) return;
    SetWindowPos(window, nullptr, moved.left, moved.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT_PTR CALLBACK KeepChooserInWorkArea(HWND chooser, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return 0;
    KeepInWorkArea(chooser);
    return TRUE;  // the chooser puts the focus where it always does
}
