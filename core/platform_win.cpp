// The seam for Windows: time, threads, the main window and its controls,
// sound and media, random bytes, window states and the dialogs' entry points.
// Files are in core/files_win.cpp, desktops in core/desktop_win.cpp.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <vfw.h>
#include <wincrypt.h>

#include <cassert>
#include <cstring>
#include <new>

#include "core/asked_cells_win.h"
#include "core/platform.h"
#include "core/program_handles.h"
#include "core/shared_word.h"
#include "core/system_library_win.h"
#include "core/text_ops.h"
#include "core/win_handles_win.h"
#include "resources/resource.h"

// ---- time and threads ----

uint32_t PlatTickCount() { return GetTickCount(); }

void PlatSleep(uint32_t ms) { Sleep(ms); }

namespace {

HANDLE WakeEvent() {
    static const HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    return event;
}

}  // namespace

void PlatWaitWake(uint32_t ms) {
    // Without an event the wait is a pass's pause, so the passes go on as before.
    if (HANDLE event = WakeEvent())
        WaitForSingleObject(event, ms);
    else
        Sleep(ms == kWaitForever ? 500 : ms);
}

void PlatWake() {
    if (HANDLE event = WakeEvent()) SetEvent(event);
}

namespace {

struct ThreadStart {
    void (*proc)(uintptr_t);
    uintptr_t arg;
};

DWORD WINAPI ThreadTrampoline(LPVOID param) {
    ThreadStart start = *static_cast<ThreadStart*>(param);
    delete static_cast<ThreadStart*>(param);
    start.proc(start.arg);
    return 0;
}

}  // namespace

bool PlatStartThread(void (*proc)(uintptr_t), uintptr_t arg) {
    auto* start = new (std::nothrow) ThreadStart{proc, arg};
    if (!start) return false;
    HANDLE thread = CreateThread(nullptr, 0, ThreadTrampoline, start, 0, nullptr);
    if (!thread) {
        delete start;
        return false;
    }
    CloseHandle(thread);  // nothing ever waits for our threads
    return true;
}

uint32_t PlatProcessId() { return GetCurrentProcessId(); }

bool PlatProcessRunning(uint32_t pid) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!process) {
        // Denied means it exists (another user's, or a protected one).
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// ---- the main window ----

namespace {

// Changing the window is the window thread's work alone; another thread
// asks through window_requests.h. Before the window exists there is no owner.
void CheckWindowThread() { assert(!MainWindow() || PlatOnWindowThread()); }

}  // namespace

void PlatPostCommand(uint32_t id) { PostMessageA(MainWindow(), WM_COMMAND, id, 0); }

void PlatSendCommand(uint32_t id) { SendMessageA(MainWindow(), WM_COMMAND, id, 0); }

void PlatInvalidateDisplay() {
    // The window thread rewrites displayRect at every size change; take each word whole.
    RECT r{Ld(G.displayRect.left), Ld(G.displayRect.top), Ld(G.displayRect.right), Ld(G.displayRect.bottom)};
    InvalidateRect(MainWindow(), &r, FALSE);
}

void PlatInvalidateWindow(bool erase) { InvalidateRect(MainWindow(), nullptr, erase ? TRUE : FALSE); }

void PlatInvalidateChessBand() {
    RECT r{Ld(G.chessBandRect.left), Ld(G.chessBandRect.top), Ld(G.chessBandRect.right), Ld(G.chessBandRect.bottom)};
    InvalidateRect(MainWindow(), &r, FALSE);
}

void PlatInvalidateRects(const Rect32* rects, int count) {
    HWND window = MainWindow();
    if (!PlatOnWindowThread() && AskCellsDrawn(window, rects, count)) return;
    // One region: a single request, and the cells between stay valid.
    HRGN region = count > 1 ? CreateRectRgn(0, 0, 0, 0) : nullptr;
    for (int i = 0; i < count; ++i) {
        HRGN cell = region ? CreateRectRgn(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom) : nullptr;
        if (cell) {
            CombineRgn(region, region, cell, RGN_OR);
            DeleteObject(cell);
        } else {
            RECT r = AsRect(rects[i]);
            InvalidateRect(window, &r, FALSE);
        }
    }
    if (region) {
        InvalidateRgn(window, region, FALSE);
        DeleteObject(region);
    }
}

void PlatMinimiseWindow() {
    CheckWindowThread();
    ShowWindow(MainWindow(), SW_MINIMIZE);
}

void PlatSetWindowTitle(const char* text) {
    CheckWindowThread();
    SetWindowTextA(MainWindow(), text);
}

void PlatClientSize(int* width, int* height) {
    RECT r{};
    GetClientRect(MainWindow(), &r);
    *width = r.right - r.left;
    *height = r.bottom - r.top;
}

static_assert(sizeof(WINDOWPLACEMENT) == sizeof(Placement32), "the record keeps the platform's layout");

void PlatGetPlacement(Placement32* out) {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (GetWindowPlacement(MainWindow(), &wp)) std::memcpy(out, &wp, sizeof wp);
}

void PlatSetSystemMenu(const char* startStopText) {
    CheckWindowThread();
    HWND window = MainWindow();
    GetSystemMenu(window, TRUE);  // back to the system's own menu
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu) return;
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, SYS_START_STOP, startStopText);
    AppendMenuA(menu, MF_STRING, SYS_RESET, "Reset");
    AppendMenuA(menu, MF_STRING, SYS_SMALL, "Small");
}

bool PlatOnWindowThread() { return GetWindowThreadProcessId(MainWindow(), nullptr) == GetCurrentThreadId(); }

void PlatPostWindowRequests() { PostMessageA(MainWindow(), WINDOW_REQUEST_MESSAGE, 0, 0); }

// ---- controls of the main window, by id ----

void PlatSetControlText(int id, const char* text) {
    CheckWindowThread();
    SetDlgItemTextA(MainWindow(), id, text);
}

void PlatSetControlUint(int id, uint32_t value) {
    CheckWindowThread();
    SetDlgItemInt(MainWindow(), id, value, FALSE);
}

uint32_t PlatGetControlUint(int id) {
    BOOL translated = FALSE;
    UINT value = GetDlgItemInt(MainWindow(), id, &translated, FALSE);
    return translated ? value : 0;
}

void PlatShowControl(int id, bool show) {
    CheckWindowThread();
    ShowWindow(GetDlgItem(MainWindow(), id), show ? SW_SHOW : SW_HIDE);
}

void PlatMoveControl(int id, int x, int y, int width, int height) {
    CheckWindowThread();
    MoveWindow(GetDlgItem(MainWindow(), id), x, y, width, height, TRUE);
}

void PlatEnableControl(int id, bool enable) {
    CheckWindowThread();
    EnableWindow(GetDlgItem(MainWindow(), id), enable ? TRUE : FALSE);
}

// ---- sound, media, shell ----

namespace {

// Found on first use: the program starts without these libraries.
SystemEntry playSoundEntry{"winmm.dll", "PlaySoundA"};
SystemEntry shellExecuteEntry{"shell32.dll", "ShellExecuteA"};
SystemEntry assocQueryEntry{"shlwapi.dll", "AssocQueryStringA"};
SystemEntry mediaCreateEntry{"msvfw32.dll", "MCIWndCreateA"};
SystemEntry notifyIconWideEntry{"shell32.dll", "Shell_NotifyIconW"};

}  // namespace

void PlatBeep() { MessageBeep(MB_OK); }
void PlatReminderSound() { MessageBeep(MB_ICONASTERISK); }

namespace {

// A wave plays synchronously on a thread of its own, so that its end can be
// seen: PlaySound returns when the sound is over, could not play, or was
// ended by the next PlaySound of the process (a new wave, or a stop).
uint32_t wavesPlaying = 0;  // threads inside PlaySound
uint32_t waveStops = 0;     // PlatStopWave calls: a wave whose thread starts later stays silent

struct WaveStart {
    char file[sizeof G.alarmFileNow];
    uint32_t stops;  // waveStops when it was asked for
};

void PlayWaveThread(uintptr_t arg) {
    WaveStart* start = reinterpret_cast<WaveStart*>(arg);
    const auto playSound = EntryOf<decltype(&PlaySoundA)>(playSoundEntry);
    if (playSound && Ld(waveStops) == start->stops) playSound(start->file, nullptr, SND_FILENAME | SND_SYNC);
    delete start;
    AddTo(wavesPlaying, -1);
}

}  // namespace

void PlatPlayWave(const char* file) {
    const auto playSound = EntryOf<decltype(&PlaySoundA)>(playSoundEntry);
    if (!playSound) return;
    auto* start = new (std::nothrow) WaveStart{};
    if (start) {
        TextCopy(start->file, file, sizeof start->file);
        start->stops = Ld(waveStops);
        AddTo(wavesPlaying, 1);
        if (PlatStartThread(PlayWaveThread, reinterpret_cast<uintptr_t>(start))) return;
        AddTo(wavesPlaying, -1);
        delete start;
    }
    // No thread: it plays all the same, only its end goes unseen.
    playSound(file, nullptr, SND_FILENAME | SND_ASYNC);
}

bool PlatWavePlaying() { return Ld(wavesPlaying) != 0; }

void PlatStopWave() {
    AddTo(waveStops, 1);
    const auto playSound = EntryOf<decltype(&PlaySoundA)>(playSoundEntry);
    if (playSound) playSound(nullptr, nullptr, 0);
}

bool PlatShellOpen(const char* file) {
    // The shell may hand the file to a handler that starts through COM; it
    // needs COM on the calling thread, which may be an alarm thread.
    const auto shellExecute = EntryOf<decltype(&ShellExecuteA)>(shellExecuteEntry);
    if (!shellExecute) return false;
    const HRESULT com = ComStart();
    // Above 32 is success; the smaller values are the old error codes.
    const bool opened =
        reinterpret_cast<INT_PTR>(shellExecute(nullptr, nullptr, file, nullptr, nullptr, SW_SHOWNORMAL)) > 32;
    ComEnd(com);
    return opened;
}

bool PlatBrowserCommand(char* command, size_t cap) {
    // The program the http links open with is the default web browser. Asked
    // as a protocol (Windows 8 on), the answer is the user's own choice of
    // it; older systems know no such query and answer from the http class.
    const auto assocQuery = EntryOf<decltype(&AssocQueryStringA)>(assocQueryEntry);
    if (!assocQuery || cap == 0) return false;
    const ASSOCF queries[] = {ASSOCF_NOTRUNCATE | ASSOCF_IS_PROTOCOL, ASSOCF_NOTRUNCATE};
    for (const ASSOCF flags : queries) {
        command[0] = '\0';
        DWORD size = static_cast<DWORD>(cap);
        if (SUCCEEDED(assocQuery(flags, ASSOCSTR_COMMAND, "http", "open", command, &size)) && command[0]) return true;
    }
    command[0] = '\0';
    return false;
}

bool PlatRunCommand(const char* commandLine) {
    char line[8192];
    // CreateProcess may write into the line it is given.
    const size_t length = std::strlen(commandLine);
    if (length >= sizeof line) return false;
    std::memcpy(line, commandLine, length + 1);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) return false;
    // A launcher that cannot show the page ends at once with an error code
    // (Wine's winebrowser where the desktop has no browser); a browser hands
    // the page on and ends with 0, or goes on running. The wait is short and
    // only on the way a help page takes where no program opens .htm files.
    constexpr DWORD kLaunchCheckMs = 1500;
    DWORD code = 0;
    const bool failed = WaitForSingleObject(started.hProcess, kLaunchCheckMs) == WAIT_OBJECT_0 &&
                        GetExitCodeProcess(started.hProcess, &code) && code != 0;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return !failed;
}

Handle PlatMediaCreate(const char* file) {
    const auto create = EntryOf<decltype(&MCIWndCreateA)>(mediaCreateEntry);
    if (!create) return 0;
    HWND media = create(MainWindow(), ModuleInstance(),
                        WS_CHILD | MCIWNDF_NOPLAYBAR | MCIWNDF_NOMENU | MCIWNDF_NOERRORDLG | MCIWNDF_NOOPEN, file);
    return AsHandle(media);
}

uint32_t PlatMediaEnd(Handle media) {
    return static_cast<uint32_t>(SendMessageA(AsWin<HWND>(media), MCIWNDM_GETEND, 0, 0));
}

uint32_t PlatMediaPosition(Handle media) {
    return static_cast<uint32_t>(SendMessageA(AsWin<HWND>(media), MCIWNDM_GETPOSITIONA, 0, 0));
}

void PlatMediaPlay(Handle media) { SendMessageA(AsWin<HWND>(media), MCI_PLAY, 0, 0); }

void PlatMediaClose(Handle media) { SendMessageA(AsWin<HWND>(media), WM_CLOSE, 0, 0); }

// ---- random ----

bool PlatRandomBytes(void* out, size_t size) {
    HCRYPTPROV provider = 0;
    if (!CryptAcquireContextA(&provider, "JIXY", nullptr, PROV_RSA_FULL, 0) &&
        !CryptAcquireContextA(&provider, "JIXY", nullptr, PROV_RSA_FULL, CRYPT_NEWKEYSET))
        return false;
    BOOL ok = CryptGenRandom(provider, static_cast<DWORD>(size), static_cast<BYTE*>(out));
    CryptReleaseContext(provider, 0);
    return ok != FALSE;
}

// ---- window states ----

void PlatShowWindow(int how) {
    CheckWindowThread();
    static const int kCommands[] = {SW_SHOWNORMAL, SW_RESTORE, SW_SHOWMAXIMIZED, SW_MINIMIZE, SW_HIDE, SW_SHOW};
    if (how < 0 || how >= static_cast<int>(sizeof kCommands / sizeof kCommands[0])) return;
    ShowWindow(MainWindow(), kCommands[how]);
}

void PlatSetWindowSize(int width, int height) {
    CheckWindowThread();
    SetWindowPos(MainWindow(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

void PlatSetPlacement(const Placement32& placement) {
    CheckWindowThread();
    WINDOWPLACEMENT wp{};
    std::memcpy(&wp, &placement, sizeof wp);
    wp.length = sizeof wp;
    SetWindowPlacement(MainWindow(), &wp);
}

uint32_t PlatGetWindowStyle() { return static_cast<uint32_t>(GetWindowLongA(MainWindow(), GWL_STYLE)); }

void PlatSetWindowStyle(uint32_t style) {
    CheckWindowThread();
    HWND window = MainWindow();
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(style));
    // The frame is worked out anew only when the window is told it changed.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
}

Rect32 PlatMonitorRect() {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    HMONITOR monitor = MonitorFromWindow(MainWindow(), MONITOR_DEFAULTTONEAREST);
    if (monitor && GetMonitorInfoA(monitor, &info))
        return Rect32{info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
    return Rect32{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void PlatSetWindowRect(const Rect32& rect) {
    CheckWindowThread();
    SetWindowPos(MainWindow(), nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOOWNERZORDER);
}

void PlatSetOnTop(bool onTop) {
    CheckWindowThread();
    SetWindowPos(MainWindow(), onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool PlatSetLayered(uint32_t alpha) {
    CheckWindowThread();
    HWND window = MainWindow();
    SetWindowLongA(window, GWL_EXSTYLE, WS_EX_LAYERED);
    // Looked up at run time: systems without per-window alpha lack the entry.
    using SetLayeredFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    HMODULE user32 = GetModuleHandleA("USER32.dll");
    if (!user32) return false;
    auto setLayered = reinterpret_cast<SetLayeredFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "SetLayeredWindowAttributes")));
    if (!setLayered) return false;
    setLayered(window, 0, static_cast<BYTE>(alpha > 255 ? 255 : alpha), LWA_ALPHA);
    return true;
}

void PlatClearExStyle() {
    CheckWindowThread();
    SetWindowLongA(MainWindow(), GWL_EXSTYLE, 0);
    // A window that stops being layered must be asked to paint itself again.
    RedrawWindow(MainWindow(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

void PlatForeground() { SetForegroundWindow(MainWindow()); }

void PlatDestroyMainWindow() {
    CheckWindowThread();
    DestroyWindow(MainWindow());
}

void PlatPostMouseUp(bool right) { PostMessageA(MainWindow(), right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, 0); }

void PlatTrayIcon(int action, const char* tip) {
    NOTIFYICONDATAW data{};
    // The version 2 record: icon, message and a 128-character tip are all we
    // use. Wide, so that the tip's dash and the user's clock text show in any
    // code page.
    data.cbSize = NOTIFYICONDATAW_V2_SIZE;
    data.hWnd = MainWindow();
    data.uID = 0;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = TRAY_CALLBACK_MESSAGE;
    data.hIcon = AsWin<HICON>(Handles().smallIcon);
    const int cap = static_cast<int>(sizeof data.szTip / sizeof data.szTip[0]);
    if (MultiByteToWideChar(CP_UTF8, 0, tip ? tip : "", -1, data.szTip, cap) == 0) data.szTip[0] = L'\0';
    DWORD message = action == kTrayAdd ? NIM_ADD : action == kTrayModify ? NIM_MODIFY : NIM_DELETE;
    const auto notify = EntryOf<decltype(&Shell_NotifyIconW)>(notifyIconWideEntry);
    if (notify) notify(message, &data);
}

// The dialogs opened by commands live in dialogs/*_win.cpp.

void PlatDeleteObject(Handle object) {
    if (object) DeleteObject(AsWin<HGDIOBJ>(object));
}
