// The seam between the portable logic and the operating system: plain
// functions, implemented by platform_win.cpp in the program and by a fake
// (settable clock, recorded calls, scripted answers) in the tests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/global_record.h"
#include "core/prompt_request.h"

// ---- time and threads ----
uint32_t PlatTickCount();                                      // milliseconds, wraps at 2^32 (GetTickCount)
void PlatSleep(uint32_t ms);                                   // Sleep
bool PlatStartThread(void (*proc)(uintptr_t), uintptr_t arg);  // CreateThread, handle closed at once; false: no thread
uint32_t PlatProcessId();                                      // GetCurrentProcessId
bool PlatProcessRunning(uint32_t pid);                         // a process of that id exists and has not ended
// One waiting thread's wake-up (an auto-reset event): PlatWaitWake returns at
// a PlatWake, or after ms (kWaitForever: only at a PlatWake); a PlatWake made
// while nobody waits ends the next wait at once.
constexpr uint32_t kWaitForever = 0xFFFFFFFF;
void PlatWaitWake(uint32_t ms);
void PlatWake();

// ---- the wall clock and the time zone ----
// Both read one clock and convert through one set of the system's rules: a
// count to a clock time and the ring time shown for it always agree.
struct CivilTime {
    int32_t year, month, day, hour, minute, second;  // month and day from 1
};
int64_t PlatUtcNow();     // GetSystemTimeAsFileTime, in whole seconds since 1970-01-01 UTC
uint64_t PlatUtcNowMs();  // the same moment in ms since 1601
// The local time the clock shows at utc, by the system's time-zone rules for
// that year (SystemTimeToTzSpecificLocalTimeEx); false when they cannot be read.
bool PlatUtcToLocal(int64_t utc, CivilTime* local);
// A UTC moment (ms since 1601) as the local clock shows it, by the same
// rules: the local day (days since 1601), its weekday (0 Sunday) and the
// time in the user's own format without seconds (GetTimeFormatEx,
// LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS), in UTF-8. False when the moment
// cannot be converted.
struct LocalClock {
    uint32_t day;
    uint32_t weekday;
    char text[48];
};
bool PlatLocalClock(uint64_t utcMs, LocalClock* out);

// ---- the main window ----
// The calls that change the window (its controls, title, system menu, place,
// styles and taskbar button) are the window thread's alone, and a debug build
// checks it; another thread asks through core/window_requests.h. Posting,
// invalidating and reading may come from any thread.
void PlatPostCommand(uint32_t id);      // PostMessage WM_COMMAND id to mainWindow
void PlatSendCommand(uint32_t id);      // SendMessage: returns once the window thread has carried it out
void PlatInvalidateDisplay();           // displayRect of mainWindow, no erase
void PlatInvalidateWindow(bool erase);  // the whole client area
void PlatInvalidateChessBand();         // chessBandRect, no erase
void PlatInvalidateRects(const Rect32* rects, int count);  // client rectangles, as one update region, no erase
void PlatMinimiseWindow();                                 // ShowWindow SW_MINIMIZE
void PlatSetWindowTitle(const char* text);                 // SetWindowTextA on mainWindow; window thread
void PlatClientSize(int* width, int* height);              // GetClientRect of mainWindow
void PlatGetPlacement(Placement32* out);                   // GetWindowPlacement of mainWindow
void PlatSetSystemMenu(const char* startStopText);         // revert, then separator, entry 1, "Reset" 3, "Small" 2017
bool PlatOnWindowThread();                                 // the caller is the thread that owns mainWindow
void PlatPostWindowRequests();  // PostMessage WINDOW_REQUEST_MESSAGE: the window thread drains them

// ---- controls of the main window, by id ----
void PlatSetControlText(int id, const char* text);
void PlatSetControlUint(int id, uint32_t value);  // SetDlgItemInt, unsigned
uint32_t PlatGetControlUint(int id);              // GetDlgItemInt, unsigned; 0 for no number
void PlatShowControl(int id, bool show);
void PlatMoveControl(int id, int x, int y, int width, int height);
void PlatEnableControl(int id, bool enable);

// ---- sound, media, shell ----
void PlatBeep();                           // MessageBeep(MB_OK)
void PlatReminderSound();                  // MessageBeep(MB_ICONASTERISK): the system's notification sound
void PlatPlayWave(const char* file);       // PlaySoundA, SND_FILENAME, returns at once; a new wave ends the last
bool PlatWavePlaying();                    // a wave PlatPlayWave started has not ended yet
void PlatStopWave();                       // PlaySoundA(NULL): the wave playing ends
bool PlatShellOpen(const char* file);      // ShellExecuteA, default verb, SW_SHOWNORMAL; false: not opened
Handle PlatMediaCreate(const char* file);  // hidden MCI child window of mainWindow; 0 on failure
uint32_t PlatMediaEnd(Handle media);       // MCIWNDM_GETEND
uint32_t PlatMediaPosition(Handle media);  // MCIWNDM_GETPOSITION
void PlatMediaPlay(Handle media);          // MCI_PLAY
void PlatMediaClose(Handle media);         // WM_CLOSE, sent
// The default web browser as a link starts it, for a page no program is tied to.
bool PlatBrowserCommand(char* command, size_t cap);  // the http links' open command (AssocQueryString); false: none
bool PlatRunCommand(const char* commandLine);        // CreateProcess; false: not started, or ended at once failing

// ---- files and folders ----
bool PlatFileOpens(const char* path, bool exclusive);  // opens an existing file for reading, then closes it
uint32_t PlatFolderCount(const char* mask);            // names FindFirstFile/FindNextFile list for mask
bool PlatFolderName(const char* mask, uint32_t n, char* name, size_t cap);  // the n-th of them, from 1
// Reads up to cap bytes of an existing file, opened for reading with other
// readers let in (and writers too when shareWrite): the byte count, or one of
// the two failures below, which the callers must tell apart.
constexpr int64_t kReadNotFound = -1;  // there is no such file
constexpr int64_t kReadRefused = -2;   // it exists but could not be opened or read (locked, denied)
int64_t PlatReadFile(const char* path, void* buffer, size_t cap, bool shareWrite);
bool PlatFileReadOnly(const char* path);  // the file's read-only attribute; false when there is no file
Handle PlatFileCreate(const char* path);  // create or truncate for writing; 0 on failure
bool PlatFileWrite(Handle file, const void* data, size_t size);
bool PlatFileFlush(Handle file);  // FlushFileBuffers
void PlatFileClose(Handle file);
// MoveFileEx, replace existing, write through. Busy: the target or the
// source is in use at this instant (another copy replacing it, a scanner).
enum ReplaceResult : int { kReplaced = 0, kReplaceBusy = 1, kReplaceFailed = 2 };
int PlatFileReplace(const char* from, const char* to);
void PlatFileDelete(const char* path);
uint32_t PlatFileNames(const char* path);  // hard links of an existing file (nNumberOfLinks); 0 when none or not asked
bool PlatFileCopy(const char* from, const char* to);  // CopyFileA, overwriting
bool PlatFindProgram(char* path, size_t cap);    // SearchPathA for "Jix.exe"; false when not found or too long for cap
bool PlatIsRemovableDrive(const char* root);     // GetDriveTypeA == DRIVE_REMOVABLE
bool PlatAppDataFolder(char* path, size_t cap);  // per-user roaming application data, no trailing slash
void PlatCreateFolder(const char* path);         // an existing folder is no error
// Creates path as a file (one of that name is replaced) and removes it on
// the spot: false when the folder refuses files (read-only folder or
// medium, no permission).
bool PlatFileCreatable(const char* path);
// UTF-16 text to the ANSI code page (WideCharToMultiByte CP_ACP, unmappable
// characters become the default character); bytes written, 0 on failure.
size_t PlatWideToAnsi(const uint16_t* text, size_t count, char* out, size_t cap);
// The system's legacy ANSI code page (the one older copies wrote the settings
// in), and the one this process's ANSI calls use: UTF-8 where the manifest's
// code page is honoured, the legacy one where it is not.
uint32_t PlatLegacyCodePage();
uint32_t PlatProcessCodePage();  // GetACP
// Text from code page `from` to code page `to` (MultiByteToWideChar, then
// WideCharToMultiByte without best-fit): the bytes written, no terminator;
// 0 when it does not fit cap or fails. *lost is set when some character has
// no form in `to` (it became the default character) or was no character in `from`.
size_t PlatConvertText(uint32_t from, uint32_t to, const char* text, size_t size, char* out, size_t cap, bool* lost);

// ---- random ----
bool PlatRandomBytes(void* out, size_t size);  // CryptGenRandom (container "JIXY"); false when no provider

// ---- prompt and desktops ----
Handle PlatThreadDesktop();                  // GetThreadDesktop(GetCurrentThreadId())
Handle PlatOpenInputDesktop();               // OpenInputDesktop, DESKTOP_SWITCHDESKTOP
Handle PlatCreateDesktop(const char* name);  // CreateDesktopA, GENERIC_ALL; 0 on failure
bool PlatSetThreadDesktop(Handle desktop);
bool PlatSwitchDesktop(Handle desktop);
void PlatCloseDesktop(Handle desktop);

// ---- window states ----
enum ShowHow : int { kShowNormal, kShowRestore, kShowMaximised, kShowMinimised, kShowHide, kShowPlain };
void PlatShowWindow(int how);                         // ShowWindow on mainWindow
void PlatSetWindowSize(int width, int height);        // outer size, place and z-order kept
void PlatSetPlacement(const Placement32& placement);  // SetWindowPlacement of mainWindow
uint32_t PlatGetWindowStyle();                        // GWL_STYLE of mainWindow
void PlatSetWindowStyle(uint32_t style);     // GWL_STYLE, then the frame is worked out again (SWP_FRAMECHANGED)
Rect32 PlatMonitorRect();                    // the whole monitor mainWindow is on (MonitorFromWindow, rcMonitor)
void PlatSetWindowRect(const Rect32& rect);  // outer rectangle in screen pixels, z-order kept
void PlatSetOnTop(bool onTop);               // HWND_TOPMOST / HWND_NOTOPMOST, no move, size or activation
bool PlatSetLayered(uint32_t alpha);         // WS_EX_LAYERED alone + SetLayeredWindowAttributes if present
void PlatClearExStyle();                     // extended style 0: layering ends
void PlatForeground();                       // SetForegroundWindow(mainWindow)
void PlatDestroyMainWindow();
void PlatPostMouseUp(bool right);  // WM_RBUTTONUP / WM_LBUTTONUP, both parameters 0
enum TrayAction : int { kTrayAdd = 0, kTrayModify = 1, kTrayDelete = 2 };
void PlatTrayIcon(int action,
                  const char* tip);  // Shell_NotifyIconW with smallIcon, id 0, TRAY_CALLBACK_MESSAGE; tip in UTF-8

// ---- the time-up notice (core/time_up_notice.h); window thread ----
// How the main window is seen: IsIconic; not IsWindowVisible; the foreground
// window is another process's and covers the whole monitor of mainWindow;
// IVirtualDesktopManager says it is not on the current virtual desktop
// (where that interface is absent: on the current one).
struct WindowSight {
    bool minimised, hidden, coveredByFullScreen, onOtherDesktop;
};
WindowSight PlatWindowSight();
// SHQueryUserNotificationState says the user is presenting, busy or in a
// full-screen Direct3D program; false where that call is absent or fails.
bool PlatUserBusy();
enum NoticeIcon : int {
    kNoticeOnTrayIcon = 0,  // the user's tray icon (id 0) carries the balloon
    kNoticeOwnIcon = 1,     // an icon of the notice's own (id 1), added with it
};
// Shell_NotifyIconA NIF_INFO with the program's icon: NIM_MODIFY on id 0, or
// NIM_ADD of id 1 with it; false when the shell took none.
bool PlatShowNotice(int icon, const char* title, const char* text);
// The balloon goes: id 0 is given an empty balloon text (the icon stays), id 1 is deleted.
void PlatRemoveNotice(int icon);

// ---- taskbar ----
// state is a TaskbarState (core/taskbar_progress.h); nothing happens where
// the system has no taskbar interface. Both changes are the window thread's.
void PlatTaskbarProgress(uint32_t state, uint32_t completed, uint32_t total);  // ITaskbarList3 on mainWindow
bool PlatTaskbarReady();         // any thread: the shell made the button and its interface is at hand
void PlatFlashTaskbar(bool on);  // FlashWindowEx: the taskbar button until stopped, or stop
bool PlatIsForeground();         // GetForegroundWindow() == mainWindow
// The thumbnail's toolbar (core/thumb_buttons.h), shown as ThumbButtonAt
// gives its buttons for shown; window thread. Add: ThumbBarAddButtons, false
// when the shell refused it (or has no interface); Update: ThumbBarUpdateButtons.
bool PlatThumbBarAdd(uint32_t shown);
void PlatThumbBarUpdate(uint32_t shown);
// SetThumbnailTooltip, the text in UTF-8; nullptr gives the button its default tooltip again. Window thread.
void PlatThumbnailTooltip(const char* text);

// ---- global hot keys (window thread) ----
// RegisterHotKey on mainWindow under id, with MOD_NOREPEAT so a held key acts
// once; false when the combination is held already (by any window).
bool PlatRegisterHotKey(uint32_t id, uint32_t modifiers, uint32_t key);
void PlatUnregisterHotKey(uint32_t id);                   // UnregisterHotKey on mainWindow
size_t PlatKeyName(uint32_t key, char* out, size_t cap);  // GetKeyNameText of a virtual key, process code page; 0: none

// ---- start at sign-in: the value "Jix" of HKCU\...\CurrentVersion\Run, in UTF-8 ----
bool PlatProgramPath(char* out, size_t cap);   // GetModuleFileNameW of Jix.exe; false when it does not fit
bool PlatReadRunValue(char* out, size_t cap);  // false when there is no such value (or no text that fits)
bool PlatWriteRunValue(const char* text);      // REG_SZ; false when the registry refused
bool PlatDeleteRunValue();                     // true when it is gone (or was never there)

// ---- dialogs opened by commands (modal, owned by mainWindow) ----
void PlatOpenOptions();                // the options sheet
void PlatOpenAbout();                  // the About sheet
bool PlatOpenChessDialog();            // the chess clock options; true when a game started
void PlatOpenUntilDialog();            // "Until..." (template 1800); its OK calls UntilChosen
uint32_t PlatQuickSetPopup();          // template 1006; the chosen preset's id 1201..1212, 2, or CMD_UNTIL
void PlatDeleteObject(Handle object);  // DeleteObject (bitmaps of the time area)

// ---- the context menu ----
struct MenuItem;
// Builds the popup (and its submenus) from the items, brings mainWindow to the
// foreground and tracks it at the pointer, bottom right corner there.
void PlatShowMenu(const MenuItem* items, int count);
