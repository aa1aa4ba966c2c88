// How long until the local clock next shows a clock time: today, or tomorrow
// when that moment has passed (a time equal to now is tomorrow's, since a
// count of nothing is no count). Worked out in UTC through the time-zone
// rules, so a count across a daylight-saving change is right: a local time
// the clock skips is taken as the first moment after the skip, one it shows
// twice as the first of the two.
#pragma once

#include <cstdint>

#include "core/clock_time.h"
#include "core/platform.h"

struct UntilAnswer {
    bool found = false;     // false: the time zone could not be read
    uint32_t seconds = 0;   // from now, at least 1
    bool tomorrow = false;  // the moment falls on tomorrow's date
};

UntilAnswer TimeUntil(const ClockTime& time);

// The calendar, proleptic Gregorian: a date and time as seconds from
// 1970-01-01 0:00 of the same clock.
int64_t CivilSeconds(const CivilTime& civil);
