// When the ticking thread must next wake: a pure function of the views'
// timing words, the other moments it looks after and the tick counter, all
// of them modulo 2^32 (the counter wraps every 49.7 days).
#pragma once

#include <cstdint>

#include "core/run_state.h"

constexpr uint32_t kNoWake = 0xFFFFFFFF;  // nothing to wake for: the wait lasts until a wake

// A view's words as the engine keeps them (ViewRecord and periodAhead).
struct ViewTiming {
    uint32_t runState, countDown, targetMs, startTick, offsetMs;
    uint32_t periodAhead;  // 1: startTick may lie up to a second ahead (an automatic restart)
};

struct WakeSources {
    ViewTiming views[kViewCount];
    uint32_t shownViews;  // views 0 .. shownViews - 1 are shown
    bool showSeconds;
    bool repeating;  // a repeat step is due at repeatTick
    uint32_t repeatTick;
    bool chessClocks;  // views 0 and 1 are a game's clocks: tenths below 20 s
    bool chessDelay;   // a chess move's delay ends at chessDelayEnd
    uint32_t chessDelayEnd;
    uint32_t otherMs;  // the soonest of the moments that are kept in ms from now; kNoWake for none
};

// The lead of a restarted period that has not begun yet; 0 once it has. A
// lead is at most a second; anything further ahead is a long period's elapsed
// time seen after a gap between passes.
uint32_t PeriodLeadMs(uint32_t periodAhead, uint32_t startTick, uint32_t now);
// A count-down's time is used up: its elapsed time reached the target, and
// is not a start tick set just ahead of now (which reads as almost 2^32).
bool CountDownEnded(uint32_t elapsedMs, uint32_t targetMs);
// The ms from now to the next moment at which a running view's shown text
// changes or its count-down ends (0: now); kNoWake for a view not running.
// A chess clock (tenths) turns every tenth below 20 s.
uint32_t ViewWakeMs(const ViewTiming& view, bool showSeconds, uint32_t now, bool tenths = false);
// The earliest of every source; kNoWake when there is none.
uint32_t NextWakeMs(const WakeSources& sources, uint32_t now);
