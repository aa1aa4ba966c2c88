/*
 * Keeps the extra rules of a chess game on top of the two view timers: increments, Bronstein
 * delay, a second stage, byo-yomi periods and low-time beeps. The settings words are read into one
 * value that can be stored again or matched against the presets. During a game, the start call
 * must come after both clocks are set, because it records the times they show; each move then
 * adjusts the mover's target and records new turn starts. An expired clock asks for another period
 * here before its flag falls. The per-game state is accessed through the shared-word helpers.
 */
#include "core/chess_controls.h"

#include <algorithm>
#include <cstdio>

#include "core/chess.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/reserved_bytes.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/timer_engine.h"
#include "core/view_time.h"

namespace {

ChessClocksState clocks;

[[maybe_unused]] const bool registered = RegisterStateReset([] { clocks = {}; });

// One more than the highest step that beeps, so the first drop to step 10 counts as a fall.
constexpr uint32_t kAboveLowTime = 11;

uint32_t Limited(const uint32_t& word, uint32_t most) { return std::min(Ld(word), most); }

// Both players get the same minutes and increment. The seconds and the delay length stay 0, so a
// preset never describes a simple or Bronstein delay.
constexpr ChessControls Game(uint32_t minutes, uint32_t choice, uint32_t increment, uint32_t stageMoves = 0,
                             uint32_t stageMinutes = 0, uint32_t periods = 0, uint32_t periodSecs = 0) {
    return ChessControls{{minutes, minutes}, {0, 0},       choice,  0,         {increment, increment},
                         stageMoves,         stageMinutes, periods, periodSecs};
}

const ChessPreset kPresets[] = {
    {"Bullet 1+0", Game(1, kDelayNone, 0)},
    {"Blitz 3+2", Game(3, kDelayFischer, 2)},
    {"Blitz 5+0", Game(5, kDelayNone, 0)},
    {"Rapid 10+5", Game(10, kDelayFischer, 5)},
    {"Rapid 15+10", Game(15, kDelayFischer, 10)},
    {"Classical 90 min + 30 s", Game(90, kDelayFischer, 30)},
    {"Classical 40/120 + 30 min", Game(120, kDelayNone, 0, 40, 30)},
    {"Byo-yomi 60 min + 5 x 30 s", Game(60, kDelayNone, 0, 0, 0, 5, 30)},
};

// Only what the game uses tells two games apart: the seconds of a delay that
// is off, the minutes of a stage that never comes.
ChessControls InUse(ChessControls c) {
    // Without this, a 5+0 game with 3 delay seconds left over from an earlier choice would not
    // match "Blitz 5+0". A stage or byo-yomi with either half at 0 is off, so both halves are
    // cleared.
    if (c.delayChoice != kDelaySimple && c.delayChoice != kDelayBronstein) c.delaySecs = 0;
    if (c.delayChoice != kDelayFischer) c.incrementSecs[0] = c.incrementSecs[1] = 0;
    if (c.stageMoves == 0 || c.stageMinutes == 0) c.stageMoves = c.stageMinutes = 0;
    if (c.byoPeriods == 0 || c.byoSecs == 0) c.byoPeriods = c.byoSecs = 0;
    return c;
}

// True for a paused game and for a move under way as well, not just while the mode is kChessOn.
bool GameOn() { return Ld(ChessGame().mode) != kChessOff; }
bool Hourglass() { return Ld(G.chessHourglass) == 1; }

// Time added to a clock, running or not, is added to its target; the longest
// time stays the longest.
void AddToClock(uint32_t view, uint32_t ms) {
    uint32_t& target = G.views[view].targetMs;
    // Another thread may change the target between the read and the claim; the loop then adds to
    // the fresh value instead of overwriting it. The minimum stops wrap-around: with 1000 ms of
    // room, adding 5000 adds 1000.
    uint32_t seen = Ld(target);
    while (!Claim(target, seen, seen + std::min(ms, UINT32_MAX - seen))) seen = Ld(target);
}

}  // namespace

ChessControls ReadChessControls() {
    ChessControls c{};
    c.minutes[0] = Ld(G.chessLeftMinutes);
    c.seconds[0] = Ld(G.chessLeftSeconds);
    c.minutes[1] = Ld(G.chessRightMinutes);
    c.seconds[1] = Ld(G.chessRightSeconds);
    const uint32_t kind = Ld(G.chessDelayKind);
    // The kind word is looked at first; the older on/off word only decides between simple and none
    // when the kind is neither Bronstein nor Fischer.
    c.delayChoice = kind == kChessDelayBronstein ? kDelayBronstein
                    : kind == kChessDelayFischer ? kDelayFischer
                    : Ld(G.chessDelayOn) == 1    ? kDelaySimple
                                                 : kDelayNone;
    c.delaySecs = Limited(G.chessDelaySecs, kChessMaxDelaySecs);
    for (uint32_t p = 0; p < 2; ++p) c.incrementSecs[p] = Limited(G.views[p].chessIncrement, kChessMaxIncrementSecs);
    c.stageMoves = Limited(G.chessStageMoves, kChessMaxStageMoves);
    c.stageMinutes = Limited(G.chessStageMinutes, kChessMaxStageMinutes);
    c.byoPeriods = Limited(G.chessByoPeriods, kChessMaxPeriods);
    c.byoSecs = Limited(G.chessByoSeconds, kChessMaxPeriodSecs);
    return c;
}

void StoreChessControls(const ChessControls& c) {
    St(G.chessLeftMinutes, c.minutes[0]);
    St(G.chessLeftSeconds, c.seconds[0]);
    St(G.chessRightMinutes, c.minutes[1]);
    St(G.chessRightSeconds, c.seconds[1]);
    StoreChessDelayChoice(c.delayChoice);
    St(G.chessDelaySecs, std::min(c.delaySecs, kChessMaxDelaySecs));
    for (uint32_t p = 0; p < 2; ++p)
        St(G.views[p].chessIncrement, std::min(c.incrementSecs[p], kChessMaxIncrementSecs));
    St(G.chessStageMoves, std::min(c.stageMoves, kChessMaxStageMoves));
    St(G.chessStageMinutes, std::min(c.stageMinutes, kChessMaxStageMinutes));
    St(G.chessByoPeriods, std::min(c.byoPeriods, kChessMaxPeriods));
    St(G.chessByoSeconds, std::min(c.byoSecs, kChessMaxPeriodSecs));
}

void StoreChessDelayChoice(uint32_t choice) {
    // None and Simple are the old switch, so an older program reading the file plays the same delay.
    St(G.chessDelayOn, choice == kDelaySimple ? 1 : 0);
    St(G.chessDelayKind, choice == kDelayBronstein ? kChessDelayBronstein
                         : choice == kDelayFischer ? kChessDelayFischer
                                                   : kChessDelayAsOnOff);
}

size_t ChessPresetCount() { return std::size(kPresets); }
// A row past the end gives the last preset, so the "no match" result of ChessPresetMatching must
// be tested before it is used here.
const ChessPreset& ChessPresetAt(size_t row) { return kPresets[std::min(row, std::size(kPresets) - 1)]; }

// Both sides go through InUse before the comparison. The preset count means that no row matches.
size_t ChessPresetMatching(const ChessControls& c) {
    const ChessControls used = InUse(c);
    for (size_t row = 0; row < std::size(kPresets); ++row)
        if (InUse(kPresets[row].controls) == used) return row;
    return std::size(kPresets);
}

ChessClocksState& ChessClocks() { return clocks; }

void ChessControlsStart() {
    const uint32_t now = PlatTickCount();
    for (uint32_t p = 0; p < 2; ++p) {
        St(clocks.moves[p], 0);
        St(clocks.inByoYomi[p], 0);
        St(clocks.periodsLeft[p], Limited(G.chessByoPeriods, kChessMaxPeriods));
        St(clocks.turnStartMs[p], ShownMs(p, now));
        St(clocks.lowTimeMark[p], kAboveLowTime);
    }
}

// The mover is the player who has just moved, passed in because ChessMove has already turned
// chess.turn over. In hourglass timing only the move count and the turn starts change.
void ChessControlsAfterMove(uint32_t mover) {
    if (mover > 1) return;
    const uint32_t other = mover == 0 ? 1 : 0;
    const uint32_t moves = AddTo(clocks.moves[mover], 1);
    const uint32_t now = PlatTickCount();
    if (!Hourglass()) {
        const ChessControls c = InUse(ReadChessControls());
        // The new target is the time already elapsed plus one full period: at 3,612,000 ms elapsed
        // with 30 s periods it becomes 3,642,000. No increment or stage time is added on this
        // path.
        if (Ld(clocks.inByoYomi[mover]) == 1) {
            // A move within a period keeps it: the next turn has it in full.
            St(G.views[mover].targetMs, ElapsedMs(mover, now) + c.byoSecs * 1000);
        } else {
            uint32_t add = 0;
            if (c.delayChoice == kDelayFischer) add = c.incrementSecs[mover] * 1000;
            if (c.delayChoice == kDelayBronstein) {
                // Bronstein gives back the time the turn used, up to the delay: with 3 s, a turn
                // of 2 s returns 2000 ms and one of 8 s returns 3000. The test of start against
                // left keeps the unsigned difference from wrapping.
                const uint32_t start = Ld(clocks.turnStartMs[mover]), left = ShownMs(mover, now);
                add = std::min(start > left ? start - left : 0, c.delaySecs * 1000);
            }
            // Equality gives the stage time at that one move only: at move 40 of "Classical 40/120
            // + 30 min" it adds 1,800,000 ms, on top of any increment.
            if (c.stageMoves != 0 && moves == c.stageMoves) add += c.stageMinutes * 60000;
            if (add) AddToClock(mover, add);
        }
        // The mover's clock stops now, and a stopped clock's pass draws nothing:
        // its new time is shown here.
        SetViewTime(mover, ShownMs(mover, now));
    }
    // Taken after the additions, so the next Bronstein refund is measured from the time the player
    // really starts with.
    St(clocks.turnStartMs[mover], ShownMs(mover, now));
    St(clocks.turnStartMs[other], ShownMs(other, now));
}

// True means the clock has been given another period and runs on; false lets the flag fall.
bool ChessNextPeriod(uint32_t view) {
    if (view > 1 || !GameOn() || Hourglass()) return false;
    const uint32_t periods = Limited(G.chessByoPeriods, kChessMaxPeriods);
    const uint32_t secs = Limited(G.chessByoSeconds, kChessMaxPeriodSecs);
    if (periods == 0 || secs == 0) return false;
    if (Ld(clocks.inByoYomi[view]) == 0) {
        // The main time is used up: the first period begins, none is lost.
        St(clocks.inByoYomi[view], 1);
        St(clocks.periodsLeft[view], periods);
    } else {
        // With 5 periods, the end of the main time stores 5, the next four expiries lower it to 1,
        // and the one after that stores 0 and returns false: five periods were played.
        const uint32_t left = Ld(clocks.periodsLeft[view]);
        St(clocks.periodsLeft[view], left > 0 ? left - 1 : 0);
        if (left <= 1) return false;  // the last period used in full: the flag falls
    }
    // The period runs from the moment the last one ended, not from this pass.
    AddToClock(view, secs * 1000);
    PlatInvalidateChessBand();
    return true;
}

// Steps fall as time runs out: 11 above 10 s, 10 down to just over 5 s, then the seconds rounded
// up. So 5000 and 4001 both give 5, 1 gives 1 and 0 gives 0.
uint32_t ChessLowTimeStep(uint32_t shownMs) {
    if (shownMs > 10000) return kAboveLowTime;
    if (shownMs > 5000) return 10;
    return (shownMs + 999) / 1000;
}

void ChessLowTimeCheck(uint32_t view, uint32_t shownMs) {
    if (view > 1 || Ld(ChessGame().mode) != kChessOn) return;
    const uint32_t step = ChessLowTimeStep(shownMs);
    // Time given back (an increment, a new period) lifts the mark again.
    const uint32_t last = Swap(clocks.lowTimeMark[view], step);
    // Each step beeps once as it is entered, at 10 s and then at 5, 4, 3, 2 and 1. A pass that
    // skips from 4 to 2 beeps once, and step 0 is silent. The mark moves even with beeps off, so
    // turning them on does not sound a step already passed.
    if (step < last && step >= 1 && step <= 10 && Ld(G.chessLowTimeBeep) == 1) PlatBeep();
}

bool ChessLowTime(uint32_t view, uint32_t shownMs) { return view < 2 && GameOn() && shownMs < 10000; }

size_t ChessNoteText(uint32_t view, char* out, size_t cap) {
    if (cap == 0) return 0;
    out[0] = '\0';
    if (view > 1 || !GameOn()) return 0;
    const uint32_t moves = Ld(clocks.moves[view]);
    const ChessControls c = InUse(ReadChessControls());
    const bool timed = !Hourglass();
    int n = 0;
    // The target is shown only until it is reached: "39/40 moves" is followed by "40 moves".
    if (timed && c.stageMoves != 0 && moves < c.stageMoves)
        n = std::snprintf(out, cap, "%u/%u moves", moves, c.stageMoves);
    else
        n = std::snprintf(out, cap, "%u %s", moves, moves == 1 ? "move" : "moves");
    // Appended only when the first part fitted whole; otherwise out + n would point past the
    // buffer.
    if (timed && c.byoPeriods != 0 && n > 0 && static_cast<size_t>(n) < cap) {
        const uint32_t left = Ld(clocks.inByoYomi[view]) == 1 ? Ld(clocks.periodsLeft[view]) : c.byoPeriods;
        n += std::snprintf(out + n, cap - static_cast<size_t>(n), ", %u %s", left, left == 1 ? "period" : "periods");
    }
    // snprintf returns the length it wanted, not what it wrote, so a cut text is reported as cap -
    // 1.
    return n < 0 ? 0 : std::min(static_cast<size_t>(n), cap - 1);
}
