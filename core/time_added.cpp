#include "core/time_added.h"

#include <algorithm>

#include "core/chess.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/run_state.h"
#include "core/shared_word.h"
#include "core/ticker.h"
#include "core/timer_engine.h"
#include "core/view_time.h"
#include "core/window_calls.h"

namespace {

// The longest time the boxes hold (49 days 17:02:47): a target or a counted
// time beyond it would wrap the tick arithmetic.
constexpr int64_t kLongestMs = 4294967000;

// One word changes, the target: the ticking thread reads the old or the new
// one whole, and either is a count that ends where it should.
bool MoveTarget(ViewRecord& v, uint32_t elapsed, int64_t deltaMs) {
    const int64_t target = Ld(v.targetMs);
    const int64_t left = std::max<int64_t>(target - elapsed, 0);
    // A count ending now is the ticking thread's to end: too late to add.
    if (left == 0 && IsRunning(Ld(v.runState))) return false;
    const int64_t least = std::min(left, kLeastLeftMs);  // what is left already is kept
    const int64_t most = std::max(kLongestMs - elapsed, least);
    const int64_t newLeft = std::clamp(left + deltaMs, least, most);
    if (newLeft == left) return false;
    // The warning steps follow on the ticking thread's next pass (WarnAt).
    St(v.targetMs, static_cast<uint32_t>(elapsed + newLeft));
    return true;
}

// The counted time is the start word plus the offset: the offset alone moves.
bool MoveCountedTime(ViewRecord& v, uint32_t elapsed, int64_t deltaMs) {
    const int64_t most = std::max<int64_t>(kLongestMs, elapsed);
    const int64_t moved = std::clamp<int64_t>(elapsed + deltaMs, 0, most) - elapsed;
    if (moved == 0) return false;
    St(v.offsetMs, Ld(v.offsetMs) + static_cast<uint32_t>(moved));  // modulo 2^32, as the start word
    return true;
}

// The boxes as the user left them, plus the time; they keep their carries
// and their shortest time (NormaliseTime), and the view takes them.
bool MoveBoxes(uint32_t view, int64_t deltaMs) {
    ReadBoxes();
    const int64_t seconds =
        ((static_cast<int64_t>(Ld(G.boxDays)) * 24 + Ld(G.boxHours)) * 60 + Ld(G.boxMinutes)) * 60 + Ld(G.boxSeconds);
    const int64_t wanted = std::clamp<int64_t>(seconds + deltaMs / 1000, 1, kLongestMs / 1000);
    St(G.boxDays, 0);
    St(G.boxHours, 0);
    St(G.boxMinutes, 0);
    St(G.boxSeconds, static_cast<uint32_t>(wanted));
    ApplyTime(view, kApplyValue, NormaliseTime());
    return true;
}

}  // namespace

bool AddTimeToView(uint32_t view, int64_t deltaMs) {
    if (!IsView(view) || deltaMs == 0) return false;
    // A game's clocks have their own rules of time (increments, delays).
    if (ChessGameOn(Ld(ChessGame().mode))) return false;
    ViewRecord& v = G.views[view];
    const uint32_t state = Ld(v.runState);
    // The alarm is answered first; a count that has ended takes no time.
    if (IsTimeUp(state)) return false;
    const uint32_t now = PlatTickCount();
    const uint32_t elapsed = ElapsedMs(view, now);
    const bool running = IsRunning(state);
    // Stopped partway (or reversed) it resumes from where it is, unless its
    // Start reads the boxes afresh (Auto Reset): then the boxes are its time.
    const bool partway = elapsed != 0 || Ld(v.targetMs) != Ld(v.presetMs);
    bool changed;
    if (!Ld(v.countDown))
        changed = MoveCountedTime(v, elapsed, deltaMs);
    else if (running || (partway && Ld(G.autoReset) == 0))
        changed = MoveTarget(v, elapsed, deltaMs);
    else
        changed = MoveBoxes(view, deltaMs);
    if (!changed) return false;
    if (!running) {
        // No pass remakes a stopped view's text.
        SetViewTime(view, ShownMs(view, now));
        if (Ld(Engine().redrawRequest) == 1) PlatInvalidateDisplay();
    }
    // A running view shows its new time at once, and the taskbar follows.
    WakeTicker();
    return true;
}
