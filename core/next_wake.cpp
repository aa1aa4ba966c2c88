#include "core/next_wake.h"

#include <algorithm>

#include "core/time_text.h"

namespace {

constexpr uint32_t kMaxLeadMs = 1000;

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
    uint32_t wake = s.otherMs;
    for (uint32_t k = 0; k < s.shownViews && k < static_cast<uint32_t>(kViewCount); ++k)
        wake = std::min(wake, ViewWakeMs(s.views[k], s.showSeconds, now, s.chessClocks && k < 2));
    if (s.repeating) wake = std::min(wake, DueIn(s.repeatTick, now));
    if (s.chessDelay) wake = std::min(wake, DueIn(s.chessDelayEnd, now));
    return wake;
}
