#include "core/work_area_win.h"

#include "core/move_inside.h"

namespace {

// Set while a KeepNextDialogInWorkArea waits for its dialog; the choosers
// run on the window thread alone.
HHOOK nextDialogHook = nullptr;
HWND nextDialog = nullptr;
UINT_PTR nextDialogTimer = 0;

bool IsDialog(HWND window) {
    char name[16] = "";
    return GetClassNameA(window, name, sizeof name) && lstrcmpA(name, "#32770") == 0 &&
           !(GetWindowLongA(window, GWL_STYLE) & WS_CHILD);
}

void StopWaitingForDialog() {
    if (nextDialogHook) UnhookWindowsHookEx(nextDialogHook);
    nextDialogHook = nullptr;
}

void StopTimer() {
    if (nextDialogTimer) KillTimer(nullptr, nextDialogTimer);
    nextDialogTimer = 0;
    nextDialog = nullptr;
}

void CALLBACK MoveNextDialogIn(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = nextDialog;
    StopTimer();
    if (IsWindow(dialog)) KeepInWorkArea(dialog);
}

// The dialog is activated as it is shown, but it may still lay itself out
// and change its size: it is moved once that is done, at a timer, which comes
// after every message already waiting.
LRESULT CALLBACK OnThreadWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT next = CallNextHookEx(nextDialogHook, code, wParam, lParam);
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && IsDialog(window)) {
        StopWaitingForDialog();
        nextDialog = window;
        nextDialogTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, MoveNextDialogIn);
    }
    return next;
}

}  // namespace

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

KeepNextDialogInWorkArea::KeepNextDialogInWorkArea() {
    StopWaitingForDialog();
    StopTimer();
    nextDialogHook = SetWindowsHookExA(WH_CBT, OnThreadWindowEvent, nullptr, GetCurrentThreadId());
}

KeepNextDialogInWorkArea::~KeepNextDialogInWorkArea() {
    StopWaitingForDialog();
    StopTimer();
}
