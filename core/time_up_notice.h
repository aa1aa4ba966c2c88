// The Windows notification at time-up: while the main window is out of
// sight, a view's alarm also shows the tray's balloon (a toast on Windows 10
// and 11), and it is taken back once that alarm is answered. The rule is
// plain; the window thread makes the shell calls through core/platform.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/platform.h"  // WindowSight

constexpr const char kNoticeTitle[] = "Jix";

// What decides whether a time-up is told: the option, Mute (it silences the
// alarm, so the notice is silenced too), how the window is seen, and whether
// a toast would land on someone's presentation.
struct NoticeCase {
    bool optionOn;  // notifyWhenHidden
    bool muted;     // mute
    WindowSight sight;
    bool presentation = false;  // the view restarts "Off (Presentation)": its slides may cover Jix
    bool userBusy = false;      // Windows says the user presents, is busy or plays full screen
};
// Minimised, hidden in the tray, covered by another program's full-screen
// window, or on another virtual desktop.
bool OutOfSight(const WindowSight& sight);
bool NoticeWanted(const NoticeCase& c);
// The notice's text: what the alarm's prompt says, or "Time is up (view N)",
// N counted from 1 as the menu counts the views, when that is empty or blank.
void NoticeText(const char* alarmText, uint32_t view, char* out, size_t cap);
// The balloon rides on the user's tray icon when it is shown; otherwise Jix
// adds an icon of its own for it, removed with the notice.
int NoticeIconFor(bool trayIconShown);  // kNoticeOnTrayIcon or kNoticeOwnIcon

// An alarm thread, as a view's alarm takes its turn: the notice for it, with
// the prompt's text. Asked again before the window thread gets to it, the
// latest view's is the one shown.
void AskTimeUpNotice(uint32_t view, const char* alarmText);
// Any thread, where an alarm may just have been answered (its prompt, a
// Start/Stop): the window thread takes the notice back once the view it told
// of has no alarm left. An alarm that ends by itself (no prompt, its
// repetition over) asks none: the notice stays until the window is seen.
void AskNoticeCheck();
// The window thread, as the main window is activated: a notice whose alarm
// is over has been seen to.
void NoticeWindowSeen();
// The window thread, at kRequestTimeUpNotice.
void ShowAskedTimeUpNotice();
// The ticking thread, as a view's reminder comes (core/reminder.h) in the
// run of that start word (startTick): the notice with that text, shown in
// sight or not (the user asked for it), on the same icon as the time-up's.
// It stays until the window is activated, the view's time-up notice takes
// its place, or the check above finds its count no longer running on
// (stopped, reset, its time up) or given time back above the minutes.
void AskReminderNotice(uint32_t view, uint32_t runStart, const char* text);
// The window thread, at kRequestReminder.
void ShowAskedReminder();
bool NoticeUp();  // window thread: a notice is shown now
// The window thread, as the window closes: a notice still up goes with it,
// so that no icon of Jix's own is left in the tray.
void EndTimeUpNotice();
// The window thread, once a restarted shell has made a new taskbar with none
// of the old icons: a notice still up is shown again, its own icon with it.
void NoticeAfterShellRestart();
