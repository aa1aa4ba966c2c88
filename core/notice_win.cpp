// The time-up notice's Windows side: how the main window is seen, and the
// tray's balloon (which Windows 10 and 11 show as a toast).
#include <windows.h>

#include <shellapi.h>
#include <shobjidl.h>

#include <cassert>
#include <cstring>

#include "core/platform.h"
#include "core/system_library_win.h"
#include "core/text_ops.h"
#include "core/win_handles_win.h"
#include "resources/resource.h"

namespace {

SystemEntry notifyEntry{"shell32.dll", "Shell_NotifyIconA"};
SystemEntry createEntry{"ole32.dll", "CoCreateInstance"};
SystemEntry userStateEntry{"shell32.dll", "SHQueryUserNotificationState"};

constexpr UINT kOwnIconId = 1;  // the user's tray icon is id 0

// The window thread's desktop manager, made at the first look; none where the
// system has no virtual desktops (Wine, Windows before 10).
IVirtualDesktopManager* desktops = nullptr;
bool desktopsTried = false;

IVirtualDesktopManager* Desktops() {
    if (desktopsTried) return desktops;
    desktopsTried = true;
    // COM stays started on the window thread: the manager lives as long.
    if (FAILED(ComStart())) return nullptr;
    const auto create = EntryOf<decltype(&CoCreateInstance)>(createEntry);
    if (!create) return nullptr;
    // The class's id, written out: older headers lack its definition.
    static const CLSID kVirtualDesktopManager = {
        0xaa509086, 0x5ca9, 0x4c25, {0x8f, 0x95, 0x58, 0x9d, 0x3c, 0x07, 0xb4, 0x8a}};
    if (FAILED(create(kVirtualDesktopManager, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IVirtualDesktopManager),
                      reinterpret_cast<void**>(&desktops))))
        desktops = nullptr;
    return desktops;
}

bool OnOtherDesktop(HWND window) {
    IVirtualDesktopManager* manager = Desktops();
    BOOL onCurrent = TRUE;
    // A failed question leaves it on the current desktop: no notice by mistake.
    if (manager && FAILED(manager->IsWindowOnCurrentVirtualDesktop(window, &onCurrent))) onCurrent = TRUE;
    return !onCurrent;
}

// The foreground window is another program's and covers the whole monitor
// our window is on: a game, a film, a slide show. The desktop itself (the
// shell's window and its wallpaper holder) covers it too, but hides nothing.
bool CoveredByFullScreen(HWND window) {
    HWND front = GetForegroundWindow();
    if (!front || front == window || front == GetShellWindow() || front == GetDesktopWindow()) return false;
    DWORD process = 0;
    GetWindowThreadProcessId(front, &process);
    if (process == GetCurrentProcessId()) return false;
    char name[16] = {};
    GetClassNameA(front, name, sizeof name);
    if (std::strcmp(name, "Progman") == 0 || std::strcmp(name, "WorkerW") == 0) return false;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return false;
    RECT r{};
    if (!GetWindowRect(front, &r)) return false;
    const RECT& m = monitor.rcMonitor;
    return r.left <= m.left && r.top <= m.top && r.right >= m.right && r.bottom >= m.bottom;
}

// The end-to-end tests read what was asked of the shell where they cannot
// see the balloon: JIX_NOTICE_RECORD names a file that each call appends a
// line to. Unset (always, outside the tests), nothing is written.
void Record(const char* line) {
    char path[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA("JIX_NOTICE_RECORD", path, sizeof path);
    if (n == 0 || n >= sizeof path) return;
    HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(std::strlen(line)), &written, nullptr);
    WriteFile(file, "\r\n", 2, &written, nullptr);
    CloseHandle(file);
}

NOTIFYICONDATAA IconData(int icon) {
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = MainWindow();
    data.uID = icon == kNoticeOwnIcon ? kOwnIconId : 0;
    return data;
}

}  // namespace

WindowSight PlatWindowSight() {
    assert(PlatOnWindowThread());  // the desktop manager is the window thread's
    HWND window = MainWindow();
    WindowSight sight{};
    sight.minimised = IsIconic(window) != FALSE;
    sight.hidden = IsWindowVisible(window) == FALSE;
    sight.coveredByFullScreen = CoveredByFullScreen(window);
    sight.onOtherDesktop = OnOtherDesktop(window);
    return sight;
}

bool PlatUserBusy() {
    const auto query = EntryOf<decltype(&SHQueryUserNotificationState)>(userStateEntry);
    QUERY_USER_NOTIFICATION_STATE state = QUNS_ACCEPTS_NOTIFICATIONS;
    if (!query || FAILED(query(&state))) return false;
    return state == QUNS_PRESENTATION_MODE || state == QUNS_BUSY || state == QUNS_RUNNING_D3D_FULL_SCREEN;
}

bool PlatShowNotice(int icon, const char* title, const char* text) {
    assert(PlatOnWindowThread());
    const auto notify = EntryOf<decltype(&Shell_NotifyIconA)>(notifyEntry);
    if (!notify) return false;
    NOTIFYICONDATAA data = IconData(icon);
    data.uFlags = NIF_INFO;
    TextCopy(data.szInfoTitle, title ? title : "");
    TextCopy(data.szInfo, text ? text : "");
    // The program's own icon in the balloon, at its large size.
    data.hBalloonIcon = reinterpret_cast<HICON>(SendMessageA(MainWindow(), WM_GETICON, ICON_BIG, 0));
    data.dwInfoFlags = data.hBalloonIcon ? NIIF_USER | NIIF_LARGE_ICON : NIIF_INFO;
    if (icon == kNoticeOwnIcon) {
        // An icon of its own, clicked as the balloon is.
        data.uFlags |= NIF_MESSAGE | NIF_ICON | NIF_TIP;
        data.uCallbackMessage = TRAY_CALLBACK_MESSAGE;
        data.hIcon = AsWin<HICON>(Handles().smallIcon);
        TextCopy(data.szTip, "Jix");
    }
    auto send = [&]() -> bool {
        if (icon != kNoticeOwnIcon) return notify(NIM_MODIFY, &data) != FALSE;
        // Still there from a notice before: given the new balloon.
        return notify(NIM_ADD, &data) || notify(NIM_MODIFY, &data);
    };
    bool ok = send();
    if (!ok) {
        // A shell that knows only the older record (no balloon icon of our own).
        data.cbSize = NOTIFYICONDATAA_V2_SIZE;
        data.dwInfoFlags = NIIF_INFO;
        ok = send();
    }
    char line[sizeof data.szInfo + 80];
    TextCopy(line, ok ? "shown " : "refused ", sizeof line);
    TextAppend(line, icon == kNoticeOwnIcon ? "own icon: " : "tray icon: ", sizeof line);
    TextAppend(line, data.szInfoTitle, sizeof line);
    TextAppend(line, ": ", sizeof line);
    TextAppend(line, data.szInfo, sizeof line);
    Record(line);
    return ok;
}

void PlatRemoveNotice(int icon) {
    assert(PlatOnWindowThread());
    const auto notify = EntryOf<decltype(&Shell_NotifyIconA)>(notifyEntry);
    if (!notify) return;
    NOTIFYICONDATAA data = IconData(icon);
    if (icon == kNoticeOwnIcon) {
        notify(NIM_DELETE, &data);
    } else {
        // An empty balloon text takes the balloon away and leaves the icon.
        data.uFlags = NIF_INFO;
        notify(NIM_MODIFY, &data);
    }
    Record(icon == kNoticeOwnIcon ? "removed own icon" : "removed from tray icon");
}
