// The chess clock: views 0 and 1 as the two players' clocks.
#pragma once

#include <cstdint>

// The game's words, shared by the window and ticking threads (through
// std::atomic_ref).
struct ChessState {
    uint32_t mode;       // 0: no game; 2: a game on; 1: a move under way; 3: paused
    uint32_t turn;       // the view (0 or 1) whose player is to move
    uint32_t delayEnd;   // the tick at which the mover's delay ends; 0: none (paused: not 0 while one is held)
    uint32_t delayLeft;  // while paused: the ms of a pending delay still to run
};
ChessState& ChessGame();

void ChessStart(uint32_t colour);  // 0: the left player has White
void ChessMove();                  // Space or a click while a game is on (kChessOn)
void ChessDelayCheck();            // per-view pass of a view that is not running
void ChessDelayEnded();            // the window thread, once a delay has ended: the clocks as the turn wants
// P or the menu's Pause: holds both clocks mid-game (kChessPaused), or
// resumes the side to move. The paused game is the mode word and delayLeft.
void ChessPause();
