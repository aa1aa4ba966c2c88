// The program's entry: the start-up of the record and the main window, then
// the message loop with its keyboard commands.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/os_identify.h"
#include "core/platform.h"
#include "core/program_handles.h"
#include "core/ticker.h"
#include "core/win_handles_win.h"
#include "resources/resource.h"
#include "store/data_folder.h"
#include "store/settings_file.h"
#include "ui/command_line.h"
#include "ui/controls.h"
#include "ui/first_run.h"
#include "ui/install_calls.h"
#include "ui/keyboard.h"
#include "ui/main_window_win.h"
#include "ui/one_copy_win.h"
#include "ui/window_states.h"

namespace {

const char kClassName[] = "DazUrer";

// A wait with a limit does not count the time the computer slept, so the
// ticking thread could wait on after a resume up to a minute (seconds hidden)
// before it sees the jump of the tick counter and the count that ended
// meanwhile: the resume wakes it.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_POWERBROADCAST && wParam == PBT_APMRESUMEAUTOMATIC) WakeTicker();
    return MainWindowProc(window, message, wParam, lParam);
}

void RegisterMainClass(HINSTANCE instance) {
    // At the screen's DPI: the tray and the taskbar draw at it, whichever
    // monitor the window is on (the window's own icons follow its DPI).
    const uint32_t dpi = ScreenDpi();
    Handles().smallIcon = AsHandle(LoadProgramIcon(true, dpi));
    const HICON largeIcon = LoadProgramIcon(false, dpi);
    static WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A DC of its own: the cells drawn each second go into it as it was
    // left, where a DC of the shared cache is made anew (under Wine a
    // display-server request and the font's resources read again). Double
    // clicks are told apart: a double click is one chess move.
    windowClass.style = CS_BYTEALIGNWINDOW | CS_OWNDC | CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = largeIcon;
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = kClassName;
    windowClass.hIconSm = AsWin<HICON>(Handles().smallIcon);
    RegisterClassExA(&windowClass);
}

HWND CreateMainWindow(HINSTANCE instance) {
    // Centred on the main screen, at its DPI; the window learns its own DPI
    // while it is made, and takes the size for that one if it differs.
    const uint32_t screenDpi = ScreenDpi();
    const WindowSize size = ScaledWindowSize(kSmallWindow, screenDpi);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - size.width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - size.height) / 2;
    HWND window = CreateWindowExA(0, kClassName, "Jix", WS_OVERLAPPEDWINDOW, x, y, size.width, size.height, nullptr,
                                  nullptr, instance, nullptr);
    if (window && WindowDpi() != screenDpi) {
        const WindowSize own = ScaledWindowSize(kSmallWindow, WindowDpi());
        SetWindowPos(window, nullptr, 0, 0, own.width, own.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return window;
}

// The origin of the coordinates a placement's rectangle is in: the main
// monitor's work area, in screen coordinates.
POINT WorkspaceOrigin() {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (primary && GetMonitorInfoA(primary, &info))
        return POINT{info.rcWork.left - info.rcMonitor.left, info.rcWork.top - info.rcMonitor.top};
    return POINT{0, 0};
}

// A rectangle saved on a monitor that is gone (or has shrunk) comes back
// whole on the nearest monitor's work area.
void KeepOnAMonitor(WINDOWPLACEMENT& wp) {
    const POINT origin = WorkspaceOrigin();
    RECT screen = wp.rcNormalPosition;
    OffsetRect(&screen, origin.x, origin.y);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    HMONITOR nearest = MonitorFromRect(&screen, MONITOR_DEFAULTTONEAREST);
    if (!nearest || !GetMonitorInfoA(nearest, &info)) return;
    const Rect32 fitted =
        FitInWorkArea(Rect32{screen.left, screen.top, screen.right, screen.bottom},
                      Rect32{info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom});
    wp.rcNormalPosition =
        RECT{fitted.left - origin.x, fitted.top - origin.y, fitted.right - origin.x, fitted.bottom - origin.y};
}

// The DPI of the monitor a placement comes back on (KeepOnAMonitor's), not
// the one the window was made on: a small window left on a monitor of 100 %
// is the small size there, though the main monitor is at 150 %.
uint32_t DpiWherePlaced(const Placement32& p) {
    RECT screen{p.left, p.top, p.right, p.bottom};
    const POINT origin = WorkspaceOrigin();
    OffsetRect(&screen, origin.x, origin.y);
    return DpiOfMonitor(MonitorFromRect(&screen, MONITOR_DEFAULTTONEAREST));
}

void ApplyPlacement(HWND window) {
    if (G.rememberPosition == 1 && PlacementUsable(G.windowPlacement, DpiWherePlaced(G.windowPlacement))) {
        WINDOWPLACEMENT wp{};
        static_assert(sizeof wp == sizeof G.windowPlacement);
        std::memcpy(&wp, &G.windowPlacement, sizeof wp);
        KeepOnAMonitor(wp);
        SetWindowPlacement(window, &wp);
        // A rectangle on a monitor of another scale than the one the window
        // was made on changes the window's DPI on the way, and the suggested
        // rectangle of that change scales the stored size once more. The
        // second call, now at the right DPI, puts back the size as stored.
        SetWindowPlacement(window, &wp);
    } else {
        ShowWindow(window, SW_SHOW);
    }
}

// What the key types without Shift on the user's layout; 0 for nothing or a
// dead key (the high bit).
uint32_t PlainChar(uint32_t key) {
    const UINT typed = MapVirtualKeyA(key, MAPVK_VK_TO_CHAR);
    return (typed & 0x80000000u) != 0 ? 0 : typed & 0xFFFF;
}

void RunMessageLoop(HWND window) {
    ShowWindow(window, SW_SHOWNORMAL);
    // The start-up is over: whatever differs from this at a save, the user did.
    NoteStartSettings();
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_KEYDOWN) {
            // Keys are looked at before any window sees them, whichever control has the focus.
            const uint32_t key = static_cast<uint32_t>(message.wParam);
            KeyAction action =
                TranslateKeyDown(key, static_cast<uint32_t>(message.lParam), CtrlHeld(GetKeyState(VK_CONTROL)),
                                 ShiftHeld(GetKeyState(VK_SHIFT)), PlainChar(key));
            if (!ApplyKeyAction(action)) IsDialogMessageA(window, &message);
            continue;
        }
        // The characters come from the key-downs above (IsDialogMessage translates them).
        if (message.message == WM_CHAR &&
            ApplyKeyAction(TranslateChar(static_cast<uint32_t>(message.wParam), static_cast<uint32_t>(message.lParam))))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    Handles().moduleInstance = AsHandle(instance);
    InstallWindowCalls();  // before anything that may ask a prompt
    ChooseDataFolder();
    // Before anything is read or written: the settings file is the first copy's.
    if (HandedToFirstCopy(GetCommandLineA())) ExitProcess(0);
    if (LoadSettings()) AskFirstRunQuestion();
    InitCommonControls();
    NoteLayeredWindowSupport();

    RegisterMainClass(instance);
    HWND window = CreateMainWindow(instance);
    Handles().mainWindow = AsHandle(window);
    MarkMainWindow(window);
    if (G.transparent == 1 && LayeredWindowsSupported()) SetTransparency(G.transparencyAlpha);
    ApplyPlacement(window);
    SetOnTop(G.onTopTimer);
    ReadCommandLine(GetCommandLineA());
    BuildSystemMenu();

    RunMessageLoop(window);
    // The painter keeps its bitmaps selected in its own DCs; the end of the
    // process gives them all back.
    ExitProcess(0);
}
