#include "core/chess.h"

#include "core/chess_controls.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/ticker.h"
#include "core/timer_engine.h"
#include "core/window_calls.h"
#include "resources/resource.h"

namespace {

ChessState chess;

[[maybe_unused]] const bool registered = RegisterStateReset([] { chess = {}; });

uint32_t Other(uint32_t side) { return side == 0 ? 1 : 0; }

// Between a flag fall and its prompt the game is over: a move then would start
// the opponent's clock, or turn the fallen one round, behind the prompt.
bool FlagFallen() { return IsTimeUp(Ld(G.views[0].runState)) || IsTimeUp(Ld(G.views[1].runState)); }

// 0 means "no delay pending", so a delay that would end exactly at tick 0 ends one tick later.
uint32_t DelayEnd() {
    uint32_t end = PlatTickCount() + Ld(G.chessDelaySecs) * 1000u;
    return end ? end : 1;
}

// The allocation goes through the time boxes, so it is carried, limited and
// shown like any typed time (and becomes a random time when those are on).
void SetClock(uint32_t view, uint32_t minutes, uint32_t seconds) {
    St(G.boxDays, 0);
    St(G.boxHours, 0);
    St(G.boxMinutes, minutes);
    St(G.boxSeconds, seconds);
    St(G.views[view].presetMs, NormaliseTime());
    ResetView(view);
}

// Brings each clock's run state to the one wanted, through the window
// thread's Start/Stop as the game's other commands: stops first, so that no
// moment has both clocks counting. The commands act on the states as they
// are when they run; a state already right posts nothing.
void SetClocks(bool run0, bool run1) {
    const bool want[2] = {run0, run1};
    bool first = true;
    auto toggle = [&first](uint32_t view) {
        if (first) {
            SelectView(view);
            PlatPostCommand(CMD_START_STOP);
        } else {
            PlatPostCommand(view == 0 ? CMD_START_STOP_VIEW_0 : CMD_START_STOP_VIEW_1);
        }
        first = false;
    };
    for (uint32_t k : {0u, 1u})
        if (IsRunning(Ld(G.views[k].runState)) && !want[k]) toggle(k);
    for (uint32_t k : {0u, 1u})
        if (!IsRunning(Ld(G.views[k].runState)) && want[k]) toggle(k);
}

// The clocks as the side to move wants them, whatever they were: its clock
// counts down; in hourglass timing the other one counts up, so the two keep
// their sum.
void RunTurn() {
    const uint32_t turn = Ld(chess.turn);
    if (Ld(G.chessHourglass) == 1) {
        for (uint32_t k : {0u, 1u})
            if ((Ld(G.views[k].countDown) == 1) != (k == turn)) ReverseView(k);
        SelectView(Other(turn));
        SetClocks(true, true);
        return;
    }
    // A clock that a stray command turned round counts down again.
    for (uint32_t k : {0u, 1u})
        if (Ld(G.views[k].countDown) == 0) ReverseView(k);
    SetClocks(turn == 0, turn == 1);
}

}  // namespace

ChessState& ChessGame() { return chess; }

void ChessStart(uint32_t colour) {
    St(G.views[0].countDown, 1);
    St(G.views[1].countDown, 1);

    uint32_t days = Ld(G.boxDays), hours = Ld(G.boxHours);
    uint32_t minutes = Ld(G.boxMinutes), seconds = Ld(G.boxSeconds);
    SetClock(0, Ld(G.chessLeftMinutes), Ld(G.chessLeftSeconds));
    SetClock(1, Ld(G.chessRightMinutes), Ld(G.chessRightSeconds));
    St(G.boxDays, days);
    St(G.boxHours, hours);
    St(G.boxMinutes, minutes);
    St(G.boxSeconds, seconds);

    St(G.extraViews, 1);
    St(chess.mode, kChessOn);
    St(chess.delayEnd, 0);
    ShowHideControls();

    // White moves first: view 0 when the left player has White.
    uint32_t white = colour == 0 ? 0 : 1;
    SelectView(white);
    St(chess.turn, white);

    bool hourglass = Ld(G.chessHourglass) == 1;
    if (Ld(G.chessDelayOn) == 1) {
        // The delay's end flips currentView (normal timing) or starts both
        // clocks and reverses view 1 (hourglass), so set up the opposite here.
        if (white == 1 && hourglass) {
            ReverseView(0);
            ReverseView(1);
        }
        SelectView(Other(white));
        St(chess.delayEnd, DelayEnd());
        St(Engine().anyViewActive, 1);  // busy passes, so that the delay's end is seen
    } else if (hourglass) {
        PlatPostCommand(CMD_START_STOP);
        PlatPostCommand(white == 0 ? CMD_START_STOP_VIEW_1 : CMD_START_STOP_VIEW_0);
        PlatPostCommand(CMD_REVERSE);
    } else {
        PlatPostCommand(CMD_START_STOP);
    }
    ChessControlsStart();
    WakeTicker();  // the game's passes run from now on, also while no clock runs
}

void ChessMove() {
    if (Ld(chess.mode) != kChessOn || FlagFallen()) return;
    // Keeps the ticking thread's delay check out while the move is made.
    St(chess.mode, kChessMoving);
    bool hourglass = Ld(G.chessHourglass) == 1;
    uint32_t turn = Ld(chess.turn);

    if (Ld(G.chessDelayOn) == 1) {
        St(chess.turn, Other(turn));
        bool pending = Ld(chess.delayEnd) != 0;
        St(chess.delayEnd, DelayEnd());
        if (!pending) {
            if (hourglass) {
                SelectView(0);
                ReverseView(0);
                PlatPostCommand(CMD_START_STOP);
                PlatPostCommand(CMD_START_STOP_VIEW_1);
            } else {
                SetClocks(false, false);  // no clock counts during the delay
            }
        } else if (hourglass) {
            // A second move within the delay gives the turn back.
            ReverseView(0);
            ReverseView(1);
        }
    } else {
        St(chess.turn, Other(turn));
        RunTurn();
    }

    ChessControlsAfterMove(turn);  // increment, Bronstein, second stage, byo-yomi
    PlatInvalidateChessBand();
    St(chess.mode, kChessOn);
    WakeTicker();  // a pass that saw the move under way may have found nothing to do
}

void ChessPause() {
    const uint32_t mode = Ld(chess.mode);
    if (mode == kChessOn && !FlagFallen()) {
        St(chess.mode, kChessPaused);
        // A pending delay keeps what is left of it.
        const uint32_t end = Ld(chess.delayEnd);
        const uint32_t now = PlatTickCount();
        St(chess.delayLeft, end != 0 && static_cast<int32_t>(end - now) > 0 ? end - now : 0);
        St(chess.delayEnd, end != 0 ? 1u : 0u);
        SetClocks(false, false);
        RefreshActiveFlag();  // no busy passes for a held delay
    } else if (mode == kChessPaused) {
        const uint32_t end = Ld(chess.delayEnd);
        if (end != 0) {
            const uint32_t resumed = PlatTickCount() + Ld(chess.delayLeft);
            St(chess.delayEnd, resumed ? resumed : 1);
            St(Engine().anyViewActive, 1);  // busy passes, so that the delay's end is seen
        } else {
            RunTurn();
        }
        St(chess.mode, kChessOn);
    } else {
        return;
    }
    PlatInvalidateChessBand();
    WakeTicker();
}

void ChessDelayCheck() {
    if (Ld(chess.mode) != kChessOn || Ld(G.chessDelayOn) != 1) return;
    uint32_t end = Ld(chess.delayEnd);
    // The delay ends at its tick, the moment the ticking thread wakes for.
    if (end == 0 || static_cast<int32_t>(PlatTickCount() - end) < 0) return;
    // Fires once, and not at all if a move has just set a new end.
    if (!Claim(chess.delayEnd, end, 0)) return;
    // The clocks are set on the window thread, after whatever it is doing: a
    // Pause or a move handled meanwhile must not be followed by this
    // thread's start of a clock it no longer wants.
    PlatPostCommand(CMD_CHESS_DELAY_END);
}

void ChessDelayEnded() {
    // Paused since: the resume runs the turn.
    if (Ld(chess.mode) != kChessOn || Ld(G.chessDelayOn) != 1) return;
    if (Ld(G.chessHourglass) == 1) {
        // Toggles, as a move made meanwhile posted its own after these.
        SelectView(0);
        PlatPostCommand(CMD_START_STOP);
        PlatPostCommand(CMD_START_STOP_VIEW_1);
        PlatPostCommand(CMD_REVERSE_VIEW_1);
    } else if (Ld(chess.delayEnd) == 0) {  // else a move made meanwhile began a new delay
        const uint32_t turn = Ld(chess.turn);
        SetClocks(turn == 0, turn == 1);
    }
}
