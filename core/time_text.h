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

// The ms a count-down's text is made from: its remaining time rounded up to
// the smallest unit shown (the second, or the minute while seconds are hidden
// and more than a minute remains), so that it never shows less than is left:
// 5:00 at Start, 0:01 through the last second, 0:00 only at the end.
// A count-up shows its time cut off, as FormatTime cuts it.
uint32_t CountDownShownMs(uint32_t remainingMs, bool showSeconds);
// The ms from now until the text of a view showing ms (its remaining time
// counting down, its elapsed time counting up) changes: 1 up to a minute.
uint32_t MsToNextTurn(uint32_t ms, bool countDown, bool showSeconds);

// A chess clock shows tenths below 20 s, as tournament clocks do ("19.9",
// "0.3"): its remaining time rounded up to the tenth. From 19.901 s up it
// reads "20" and more; at 0 it reads "0", as any ended count.
constexpr uint32_t kTenthsBelowMs = 20000;
constexpr uint32_t kTenthMs = 100;
constexpr bool ShowsTenths(uint32_t remainingMs) { return remainingMs > 0 && remainingMs <= kTenthsBelowMs - kTenthMs; }
TimeText FormatTenths(uint32_t remainingMs);  // "s.t" of a remaining time that ShowsTenths
