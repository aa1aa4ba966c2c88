// The chess clock's time controls: what a move does to the mover's clock
// (Fischer increment, Bronstein delay, the second stage, byo-yomi), each
// player's move count, the low-time warning, and the presets the options
// dialog offers. Hourglass timing has none of them: its two clocks always sum
// to the allocation.
#pragma once

#include <cstddef>
#include <cstdint>

// The rows of the dialog's "Delay kind" list. The record keeps None and
// Simple in the old chessDelayOn, so an older file means the same game.
enum ChessDelayChoice : uint32_t { kDelayNone = 0, kDelaySimple = 1, kDelayBronstein = 2, kDelayFischer = 3 };

// The longest each control may be, whatever a file holds.
constexpr uint32_t kChessMaxDelaySecs = 100;
constexpr uint32_t kChessMaxIncrementSecs = 600;
constexpr uint32_t kChessMaxStageMoves = 999;
constexpr uint32_t kChessMaxStageMinutes = 999;
constexpr uint32_t kChessMaxPeriods = 99;
constexpr uint32_t kChessMaxPeriodSecs = 3600;

// A game's time controls, as the dialog shows them.
struct ChessControls {
    uint32_t minutes[2], seconds[2];  // the allocation of the left and right player
    uint32_t delayChoice;             // ChessDelayChoice
    uint32_t delaySecs;               // simple and Bronstein
    uint32_t incrementSecs[2];        // Fischer, per player
    uint32_t stageMoves, stageMinutes;
    uint32_t byoPeriods, byoSecs;
    bool operator==(const ChessControls&) const = default;
};
ChessControls ReadChessControls();                // from the record
void StoreChessControls(const ChessControls& c);  // into the record
void StoreChessDelayChoice(uint32_t choice);      // the delay kind alone

struct ChessPreset {
    const char* name;
    ChessControls controls;
};
// Bullet 1+0 to Byo-yomi 60 min + 5 x 30 s; "Custom" is no row.
size_t ChessPresetCount();
const ChessPreset& ChessPresetAt(size_t row);
// The row whose controls are exactly c, or ChessPresetCount() (Custom).
size_t ChessPresetMatching(const ChessControls& c);

// The game's words per player (view 0 and 1); the window thread writes the
// counts, the ticking thread the periods (through std::atomic_ref).
struct ChessClocksState {
    uint32_t moves[2];
    uint32_t inByoYomi[2];    // 1 once the main time is used up
    uint32_t periodsLeft[2];  // byo-yomi periods, the one running included
    uint32_t turnStartMs[2];  // the clock's time when its player's turn began (Bronstein)
    uint32_t lowTimeMark[2];  // the last low-time step beeped (ChessLowTimeStep)
};
ChessClocksState& ChessClocks();

// A game begins: counts and periods afresh; each turn starts at the clock's time.
void ChessControlsStart();
// After a move of mover (0 or 1): its clock gets what the controls give, its
// count goes up, and the other player's turn begins.
void ChessControlsAfterMove(uint32_t mover);
// view's time ran out: true when byo-yomi gives it its next period (the flag
// does not fall; the clock runs on from the period's full length).
bool ChessNextPeriod(uint32_t view);

// The low-time rule: 11 above 10 s, 10 at 10 s and below down to 5 s, then the
// seconds left counted up (5 .. 1), 0 at zero. A step down beeps.
uint32_t ChessLowTimeStep(uint32_t shownMs);
// A running clock's pass: beeps (when chosen) on each step down.
void ChessLowTimeCheck(uint32_t view, uint32_t shownMs);
// The clock is drawn in the warning colour: a game is on and it shows less than 10 s.
bool ChessLowTime(uint32_t view, uint32_t shownMs);

// The band's note under a player's name: "12 moves", "12/40 moves" before the
// second stage, ", 5 periods" with byo-yomi. Returns its length (0: no game).
size_t ChessNoteText(uint32_t view, char* out, size_t cap);
