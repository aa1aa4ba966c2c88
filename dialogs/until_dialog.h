// "Until...": the current view counts down to a clock time. The dialog
// (until_dialog_win.cpp, template IDD_UNTIL) holds a time picker in the
// user's own time format, "Today" or "Tomorrow" for the time it shows, and
// an optional time-up text; its OK comes here.
#pragma once

#include "core/clock_time.h"

// The command CMD_UNTIL: the dialog, unless another modal one or the
// options sheet is open, a game is on (a game's clocks are not the boxes')
// or Random times are (a Reset draws a random time in place of the boxes').
void UntilCommand();
// The day the clock next shows time on: "Today", "Tomorrow", or "" when the
// time zone cannot be read.
const char* UntilDayText(const ClockTime& time);
// OK, as the dialog closes: the boxes get the time left until then (days
// none), the current view its time-up text when one was typed, and the view
// is reset to the boxes and started when quick set's auto start is on, as a
// preset is. The view keeps that duration: Reset gives it again, not the
// time left until the clock time. A zone that cannot be read is told, and
// nothing changes.
void UntilChosen(const ClockTime& time, const char* timeUpText);
