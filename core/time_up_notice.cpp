#include "core/time_up_notice.h"

#include "core/global_record.h"
#include "core/modes.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_ops.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/window_requests.h"
#include "core/window_shown.h"

namespace {

// The shell takes up to 255 characters of a balloon's text.
constexpr size_t kNoticeTextSize = 256;

struct NoticeState {
    // Shared: the view asked plus one (0: none asked), and its text, stored
    // before the view is published.
    uint32_t askedView;
    char askedText[kNoticeTextSize];
    // The same for a reminder, with the start word of the run it tells of.
    uint32_t askedReminderView;
    uint32_t askedReminderStart;
    char askedReminderText[kNoticeTextSize];
    // The window thread's own: the notice shown, if any.
    bool up;
    bool reminder;  // it is a reminder's, over once seen, whatever the alarms
    uint32_t reminderStart;
    uint32_t view;
    int icon;
    char text[kNoticeTextSize];  // kept to show again on a new taskbar
};
NoticeState notice{};

[[maybe_unused]] const bool registered = RegisterStateReset([] { notice = NoticeState{}; });

// The view's alarm is not over: its thread waits its turn or shows the
// prompt, or its time-up still repeats.
bool AlarmOutstanding(uint32_t view) { return Ld(Alarms().pending[view]) != 0 || AlarmOn(Ld(G.views[view].runState)); }

bool TrayIconShown() { return Ld(WindowShown().state) == kWindowInTray || Ld(G.trayIconMode) == kTrayIconAlways; }

void TakeBack() {
    if (!notice.up) return;
    PlatRemoveNotice(notice.icon);
    notice.up = false;
}

// A reminder's "minutes left" is untrue once its count no longer runs on:
// stopped, reset, or its time up (the time-up's own notice may follow), or
// once time added takes it back above the minutes (it reminds again there).
// A Reset while it runs starts another run: a new start word.
bool ReminderOver(uint32_t view, uint32_t runStart) {
    const ViewRecord& v = G.views[view];
    const uint32_t s = Ld(v.runState);
    if (!IsRunning(s) || AlarmOn(s) || Ld(v.startTick) != runStart) return true;
    return ShownMs(view, PlatTickCount()) > uint32_t{Ld(v.reminderMinutes)} * 60000;
}

void TakeBackIfOver() {
    if (!notice.up) return;
    if (notice.reminder ? ReminderOver(notice.view, notice.reminderStart) : !AlarmOutstanding(notice.view)) TakeBack();
}

bool ShowText(uint32_t view, const char* text, bool reminder) {
    const int icon = NoticeIconFor(TrayIconShown());
    // A notice of Jix's own icon while the user's now shows (or the other
    // way round) goes first: one notice at a time.
    if (notice.up && notice.icon != icon) TakeBack();
    if (!PlatShowNotice(icon, kNoticeTitle, text)) return false;
    // Field by field: the asked words are the alarm threads' meanwhile.
    notice.up = true;
    notice.reminder = reminder;
    notice.view = view;
    notice.icon = icon;
    TextCopy(notice.text, text, sizeof notice.text);
    return true;
}

void Show(uint32_t view, const char* alarmText) {
    const NoticeCase c{Ld(G.notifyWhenHidden) == 1, Ld(G.mute) == 1, PlatWindowSight(),
                       Ld(G.views[view].restartMode) == kRestartPresentation, PlatUserBusy()};
    if (!NoticeWanted(c)) return;
    char text[kNoticeTextSize];
    NoticeText(alarmText, view, text, sizeof text);
    ShowText(view, text, false);
}

}  // namespace

bool OutOfSight(const WindowSight& s) { return s.minimised || s.hidden || s.coveredByFullScreen || s.onOtherDesktop; }

bool NoticeWanted(const NoticeCase& c) {
    return c.optionOn && !c.muted && !c.presentation && !c.userBusy && OutOfSight(c.sight);
}

void NoticeText(const char* alarmText, uint32_t view, char* out, size_t cap) {
    if (cap == 0) return;
    const char* text = alarmText ? alarmText : "";
    bool blank = true;
    for (const char* p = text; *p; ++p)
        if (*p != ' ' && *p != '\t') blank = false;
    if (!blank) {
        TextCopy(out, text, cap);
        return;
    }
    char number[12];
    NumberToText(static_cast<int32_t>(view + 1), number, sizeof number);
    TextCopy(out, "Time is up (view ", cap);
    TextAppend(out, number, cap);
    TextAppend(out, ")", cap);
}

int NoticeIconFor(bool trayIconShown) { return trayIconShown ? kNoticeOnTrayIcon : kNoticeOwnIcon; }

void AskTimeUpNotice(uint32_t view, const char* alarmText) {
    if (!IsView(view)) return;
    StoreSharedText(notice.askedText, alarmText ? alarmText : "", sizeof notice.askedText);
    St(notice.askedView, view + 1);
    AskWindow(kRequestTimeUpNotice);
}

void AskNoticeCheck() { AskWindow(kRequestTimeUpNotice); }

void ShowAskedTimeUpNotice() {
    TakeWindowRequest(kRequestTimeUpNotice);
    const uint32_t asked = Swap(notice.askedView, 0);
    // An alarm answered before this drain has nothing left to tell.
    if (asked != 0 && AlarmOutstanding(asked - 1)) {
        char text[kNoticeTextSize];
        LoadSharedText(text, notice.askedText, sizeof text);
        Show(asked - 1, text);
    }
    TakeBackIfOver();
}

void AskReminderNotice(uint32_t view, uint32_t runStart, const char* text) {
    if (!IsView(view)) return;
    StoreSharedText(notice.askedReminderText, text ? text : "", sizeof notice.askedReminderText);
    St(notice.askedReminderStart, runStart);
    St(notice.askedReminderView, view + 1);
    AskWindow(kRequestReminder);
}

void ShowAskedReminder() {
    TakeWindowRequest(kRequestReminder);
    const uint32_t asked = Swap(notice.askedReminderView, 0);
    if (asked == 0) return;
    // A time-up notice still up is the more urgent one: it stays.
    if (notice.up && !notice.reminder) return;
    char text[kNoticeTextSize];
    LoadSharedText(text, notice.askedReminderText, sizeof text);
    const uint32_t runStart = Ld(notice.askedReminderStart);
    // Its run may have ended before this drain: nothing left to remind of.
    if (ReminderOver(asked - 1, runStart)) return;
    if (ShowText(asked - 1, text, true)) notice.reminderStart = runStart;
}

bool NoticeUp() { return notice.up; }

void NoticeWindowSeen() {
    if (notice.reminder)
        TakeBack();
    else
        TakeBackIfOver();
}

void EndTimeUpNotice() { TakeBack(); }

void NoticeAfterShellRestart() {
    if (notice.up && !PlatShowNotice(notice.icon, kNoticeTitle, notice.text)) notice.up = false;
}
