// The reminder some minutes before the end of a count-down: once per run, as
// the shown time goes from above the view's reminderMinutes to at or below
// them. A count started with that much or less left gives none; each period
// of an automatic restart gives its own. Separate from the warning beeps of
// the last seconds.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kReminderMostMinutes = 999;

enum ReminderSide : uint8_t { kReminderUnseen = 0, kReminderAbove = 1, kReminderReached = 2 };

// What the ticking thread last saw of one view's count. A run is known by
// the view's start word: a Start, a Reset while running and a restart each
// write a new one, time added does not. A new run is looked at afresh, so a
// run that starts at or below the minutes gives none, and a stop and start
// re-arms the reminder only if the time had not reached them yet.
struct ReminderWatch {
    uint32_t runStart;
    uint32_t minutes;
    uint8_t side;
};

// True once, at the look that sees the shown time (ms, as the display rounds
// it) reach minutes * 60 s from above within one run. Time added that takes
// the count back above them arms it again; time taken that carries it across
// them gives it then. minutes 0: off, never due.
bool ReminderCrossed(ReminderWatch& watch, uint32_t runStart, uint32_t shownMs, uint32_t minutes);

// The notification's text: "5 minutes left: " and the view's time-up text,
// or "1 minute left (view N)" when that is blank, N counted from 1.
void ReminderText(uint32_t minutes, const char* timeUpText, uint32_t view, char* out, size_t cap);

// The ticking thread, at each pass of a running count-down view outside a
// chess game, with its remaining time: sounds the system's sound once and/or
// asks the window thread for the notification (kRequestReminder), as the
// view's reminderKind says.
void ReminderPass(uint32_t view, uint32_t remainingMs);
