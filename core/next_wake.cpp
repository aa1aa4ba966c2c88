#include "core/next_wake.h"

#include <algorithm>

#include "core/time_text.h"

namespace {

constexpr uint32_t kMaxLeadMs = 1000;
// How late a moment may be seen so that it shares a wake with a later one:
// well inside the 20 ms within which a second turns and a count ends.
constexpr uint32_t kShareMs = 10;

// A tick at or before now is due now.
uint32_t DueIn(uint32_t tick, uint32_t now) { return static_cast<int32_t>(tick - now) > 0 ? tick - now : 0; }

}  // namespace

uint32_t PeriodLeadMs(uint32_t periodAhead, uint32_t startTick, uint32_t now) {
    uint32_t lead = startTick - now;
    return periodAhead && lead <= kMaxLeadMs ? lead : 0;
}

bool CountDownEnded(uint32_t elapsedMs, uint32_t targetMs) {
    return elapsedMs >= targetMs && elapsedMs - targetMs < 0x80000000u;
}

uint32_t ViewWakeMs(const ViewTiming& v, bool showSeconds, uint32_t now, bool tenths) {
    if (!IsRunning(v.runState)) return kNoWake;
    // A period not begun shows its full time until its start, then counts.
    const uint32_t lead = PeriodLeadMs(v.periodAhead, v.startTick, now);
    const uint32_t elapsed = lead ? v.offsetMs : now - v.startTick + v.offsetMs;
    if (!v.countDown) return lead + MsToNextTurn(elapsed, false, showSeconds);
    if (CountDownEnded(elapsed, v.targetMs)) return lead;
    const uint32_t left = v.targetMs - elapsed;
    // From 20.000 s down the next turn is the next tenth ("19.9" at 19.900 s).
    if (tenths && left <= kTenthsBelowMs) return lead + (left - 1) % kTenthMs + 1;
    return lead + MsToNextTurn(left, true, showSeconds);
}

uint32_t NextWakeMs(const WakeSources& s, uint32_t now) {
    uint32_t moments[kViewCount + 3];
    uint32_t n = 0;
    moments[n++] = s.otherMs;
    for (uint32_t k = 0; k < s.shownViews && k < static_cast<uint32_t>(kViewCount); ++k)
        moments[n++] = ViewWakeMs(s.views[k], s.showSeconds, now, s.chessClocks && k < 2);
    if (s.repeating) moments[n++] = DueIn(s.repeatTick, now);
    if (s.chessDelay) moments[n++] = DueIn(s.chessDelayEnd, now);
    const uint32_t first = *std::min_element(moments, moments + n);
    // Views started a few ms apart (each started by itself, one after the
    // other) would each cost a wake and a paint a second; moments that close
    // share the wake of the last of them, none more than kShareMs late.
    // Something due now is not held up.
    if (first == 0 || first == kNoWake) return first;
    uint32_t wake = first;
    for (uint32_t k = 0; k < n; ++k)
        if (moments[k] != kNoWake && moments[k] - first <= kShareMs) wake = std::max(wake, moments[k]);
    return wake;
}
