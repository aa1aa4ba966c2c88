// A view's time text ("7", "05:00", "1:02:03", "2:03:04:05") and its weight,
// as a pure function of the count and the two display settings.
#pragma once

#include <cstdint>

constexpr uint32_t kTimeTextSize = 64;

struct TimeText {
    char text[kTimeTextSize];
    uint32_t weight;  // the number of digit groups, plus one per group of two digits or more at the front
};

// dayView: 0 never shows days, 1 from two days on, 2 always. Below one minute
// the seconds show even when showSeconds is false.
TimeText FormatTime(uint32_t ms, uint32_t dayView, bool showSeconds);
