// The main window procedure: each message goes to one handler, and each
// handler hands the work to the portable logic.
#include "ui/main_window_win.h"

#include <commctrl.h>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/hot_keys.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/program_handles.h"
#include "core/taskbar_win.h"
#include "core/thumb_buttons.h"
#include "core/ticker.h"
#include "core/time_up_notice.h"
#include "core/win_handles_win.h"
#include "core/window_requests.h"
#include "core/window_shown.h"
#include "display/gdi_holders_win.h"
#include "display/paint_win.h"
#include "display/tooltip_win.h"
#include "resources/resource.h"
#include "store/settings_file.h"
#include "store/words_file.h"
#include "ui/band_layout.h"
#include "ui/context_menu.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/left_click.h"
#include "ui/window_states.h"

namespace {

constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kBoxStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_NUMBER;
// The up-down attaches itself to the box created just before it.
constexpr DWORD kSpinStyle =
    WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_HOTTRACK;

// Where the boxes and up-downs are made, at 96 DPI; they keep these places
// only until the first layout, which every size message runs.
constexpr int kCreatedBoxWidth = 40;
constexpr int kCreatedSpinX = 4;
constexpr int kCreatedSpinWidth = 35;

struct BoxPlace {
    int boxId, spinId;
    int x;
    int maxValue;
};

const BoxPlace kBoxes[] = {
    {IDC_BOX_DAYS, IDC_SPIN_DAYS, 4, 50},
    {IDC_BOX_HOURS, IDC_SPIN_HOURS, 4, 99},
    {IDC_BOX_MINUTES, IDC_SPIN_MINUTES, 45, 99},
    {IDC_BOX_SECONDS, IDC_SPIN_SECONDS, 87, 99},
};

struct Tool {
    int id;
    const char* text;
};

const Tool kTools[] = {
    {IDC_BOX_HOURS, "Countdown Hours"},
    {IDC_BOX_MINUTES, "Countdown Minutes"},
    {IDC_BOX_SECONDS, "Countdown Seconds"},
    {IDC_BOX_DAYS, "Countdown Days"},
    {IDC_BUTTON_START, "Start/Stop the count. Unless 'Auto Reset' is on this does not reset the time"},
    {IDC_BUTTON_RESET, "Resets the time to what is in the time windows"},
    {IDC_BUTTON_OPTIONS, "Shows the 'Options' window"},
    {IDC_BUTTON_DIRECTION, "Reverses the direction of the count"},
    {IDC_BUTTON_ABOUT, "Shows the version, the program and data folders and the system"},
};

// Lives as long as the window (or until its DPI changes): the buttons draw with it.
FontHolder buttonFont;
// The window's own icons, at its DPI (the class's are at the screen's).
IconHolder windowIconSmall;
IconHolder windowIconLarge;
// The shell broadcasts this when it makes a new taskbar (after a restart).
UINT taskbarCreatedMessage = 0;
// What the first showing of the window does not need waits for this timer:
// timer messages come after every paint, so the window is drawn first.
constexpr UINT_PTR kAfterShowTimer = 1;

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0  // Windows 8.1 and later; older headers lack it
#endif

static_assert(kStyleCaption == WS_CAPTION && kStyleSizingFrame == WS_THICKFRAME);
static_assert(kShowCmdMaximised == SW_SHOWMAXIMIZED && kSizeMinimised == SIZE_MINIMIZED);

HWND CreateChild(HWND parent, DWORD exStyle, const char* cls, const char* text, DWORD style, int x, int y, int width,
                 int height, int id) {
    return CreateWindowExA(exStyle, cls, text, style, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ModuleInstance(), nullptr);
}

HWND CreateScaled(HWND parent, DWORD exStyle, const char* cls, const char* text, DWORD style, int x, int y, int width,
                  int height, int id, uint32_t dpi) {
    const Edges e = ScaleEdges(x, y, width, height, dpi);
    return CreateChild(parent, exStyle, cls, text, style, e.left, e.top, e.right - e.left, e.bottom - e.top, id);
}

void CreateControls(HWND window) {
    const uint32_t dpi = WindowDpi();
    for (const ButtonPlace& b : kButtons)
        CreateScaled(window, 0, "BUTTON", b.text, kButtonStyle, b.x, b.y, b.width, b.height, b.id, dpi);
    for (const BoxPlace& b : kBoxes) {
        CreateScaled(window, WS_EX_CLIENTEDGE, "EDIT", "", kBoxStyle, b.x, kBoxTop, kCreatedBoxWidth, kBoxHeight,
                     b.boxId, dpi);
        CreateScaled(window, 0, UPDOWN_CLASSA, nullptr, kSpinStyle, kCreatedSpinX, kBoxTop, kCreatedSpinWidth,
                     kBoxHeight, b.spinId, dpi);
        SendDlgItemMessageA(window, b.spinId, UDM_SETRANGE, 0, MAKELPARAM(b.maxValue, 0));
    }
}

void AddTools(HWND window) {
    CreateTooltipControl();
    for (const Tool& t : kTools) AttachTooltip(GetDlgItem(window, t.id), t.text);
}

void SetButtonFont(HWND window) {
    const HFONT font = CreateFontA(Scale(kButtonFontHeight, WindowDpi()), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    for (const ButtonPlace& b : kButtons)
        SendDlgItemMessageA(window, b.id, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    buttonFont.reset(font);  // the old one goes: no button draws with it any more
}

void SetWindowIcons(HWND window) {
    const HICON smallIcon = LoadProgramIcon(true, WindowDpi());
    const HICON largeIcon = LoadProgramIcon(false, WindowDpi());
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon));
    // The old ones go once the window shows the new.
    windowIconSmall.reset(smallIcon);
    windowIconLarge.reset(largeIcon);
}

LRESULT OnCreate(HWND window) {
    // Everything below reaches the window through the record.
    Handles().mainWindow = AsHandle(window);
    // The window's DPI is known from now on; everything made below is sized by it.
    SetWindowDpi(DpiOfWindow(window));
    taskbarCreatedMessage = RegisterWindowMessageA("TaskbarCreated");
    CreateControls(window);
    PutTimeInBoxes();
    ReadWords();
    SetButtonFont(window);
    // At the screen's DPI the class icons are these very pictures.
    if (WindowDpi() != ScreenDpi()) SetWindowIcons(window);
    // The tooltips show only after the pointer rests on a control.
    SetTimer(window, kAfterShowTimer, USER_TIMER_MINIMUM, nullptr);
    if (G.trayIconMode == kTrayIconAlways) PlatTrayIcon(kTrayAdd, JIX_VERSION_TEXT);
    RegisterHotKeys();
    PlatStartThread(TickerThreadProc, AsHandle(window));
    return 0;
}

void OnClose(SaveNotice notice = SaveNotice::kTell) {
    UnregisterHotKeys();
    CloseMainWindow(notice);
    EndTaskbar();
    PostQuitMessage(0);
}

// Another program may still refuse the sign-out or shutdown, and then Jix
// goes on running; the settings are on the disk either way. No notice of a
// failed save here or at the end: a prompt would hold the sign-out up.
LRESULT OnQueryEndSession() {
    SaveSettings(SaveNotice::kQuiet);
    return TRUE;
}

// The session ends for certain only when the answer of every program was yes.
void OnEndSession(bool ending) {
    if (ending) OnClose(SaveNotice::kQuiet);
}

LRESULT OnGetMinMaxInfo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Ld(WindowShown().fullScreen) != 1) return DefWindowProcA(window, message, wParam, lParam);
    // The full-screen window has no caption and no frame: nothing lies
    // outside the monitor, and the limits never keep it from the monitor's size.
    const Rect32 monitor = PlatMonitorRect();
    MinMaxLimits limits = FullScreenLimits(monitor.right - monitor.left, monitor.bottom - monitor.top, 0, 0);
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMaxSize = POINT{limits.maxWidth, limits.maxHeight};
    info->ptMaxPosition = POINT{limits.maxX, limits.maxY};
    info->ptMinTrackSize = POINT{limits.minTrackWidth, limits.minTrackHeight};
    info->ptMaxTrackSize = POINT{limits.maxTrackWidth, limits.maxTrackHeight};
    return 0;
}

// Moved to a monitor of another scale (or the scale changed): the system
// suggests the rectangle that keeps the window's physical size there.
LRESULT OnDpiChanged(HWND window, WPARAM wParam, LPARAM lParam) {
    const uint32_t oldDpi = WindowDpi();
    ApplyWindowDpi(LOWORD(wParam));
    SetButtonFont(window);
    SetWindowIcons(window);
    ThumbButtonsLookChanged();  // the thumbnail's pictures at the new size
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    if (!KeepFullScreenAtDpi(oldDpi, WindowDpi()) && suggested)
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

void OnAfterShow(HWND window) {
    KillTimer(window, kAfterShowTimer);
    AddTools(window);
}

LRESULT OnCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The thumbnail's buttons act as the window's own: not while a dialog
    // holds the window, whose buttons cannot be pressed then either.
    if (HIWORD(wParam) == kThumbClicked) {
        const uint32_t command = ThumbClickCommand(static_cast<uint32_t>(wParam), IsWindowEnabled(window) != FALSE);
        if (command != 0) DispatchCommand(command);
        return 0;
    }
    if (DispatchCommand(static_cast<uint32_t>(wParam))) return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

// A global hot key: its action's command, as the button or key gives it.
void OnHotKey(WPARAM id) { DispatchHotKey(static_cast<uint32_t>(id)); }

LRESULT OnSysCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const uint32_t command = SystemMenuCommand(wParam);
    if (command == 0) return DefWindowProcA(window, message, wParam, lParam);
    PlatPostCommand(command);
    return 0;
}

}  // namespace

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: return OnCreate(window);
        case WM_CLOSE:
        case WM_DESTROY: OnClose(); return 0;
        case WM_QUERYENDSESSION: return OnQueryEndSession();
        case WM_ENDSESSION: OnEndSession(wParam != FALSE); return 0;
        case WM_SIZE: OnSize(static_cast<uint32_t>(wParam)); return 0;
        case WM_PAINT: PaintTimeArea(window); return 0;
        case WM_GETMINMAXINFO: return OnGetMinMaxInfo(window, message, wParam, lParam);
        case WM_DPICHANGED: return OnDpiChanged(window, wParam, lParam);
        case WM_COMMAND: return OnCommand(window, message, wParam, lParam);
        case WM_SYSCOMMAND: return OnSysCommand(window, message, wParam, lParam);
        case WM_HOTKEY: OnHotKey(wParam); return 0;
        case WM_LBUTTONDBLCLK: OnDoubleClick(); return 0;
        case WM_LBUTTONUP: OnLeftClick(static_cast<uint32_t>(lParam)); return 0;
        case WM_RBUTTONUP: ShowContextMenu(static_cast<uint32_t>(lParam)); return 0;
        case TRAY_CALLBACK_MESSAGE:
            OnTrayNotify(static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam));
            return 0;
        case WINDOW_REQUEST_MESSAGE:
            DrainWindowRequests();
            DrawAskedCells(window);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) NoticeWindowSeen();
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_TIMER:
            if (wParam != kAfterShowTimer) return DefWindowProcA(window, message, wParam, lParam);
            OnAfterShow(window);
            return 0;
        default:
            if (HandleTaskbarMessage(message)) return 0;
            if (message == taskbarCreatedMessage && message != 0) {
                OnTaskbarCreated();
                return 0;
            }
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
