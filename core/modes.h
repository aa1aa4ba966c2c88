// The values of the record's mode words, named once.
#pragma once

#include <cstdint>

// ---- chessMode: the chess clock ----
constexpr uint32_t kChessOff = 0;
constexpr uint32_t kChessMoving = 1;  // a move is being made: neither clock counts
constexpr uint32_t kChessOn = 2;      // a game is on: the side to move counts down
constexpr uint32_t kChessPaused = 3;  // a game is on, held: neither clock counts, no move is made
// From the first move to the flag fall or leaving chess: the single views' commands are locked.
constexpr bool ChessGameOn(uint32_t chessMode) { return chessMode != kChessOff; }

// ---- simpleModeLevel ----
// Loading turns any other level into kNormalModeLevel, so these two are all there is.
constexpr uint32_t kSimpleModeLevel = 0;
constexpr uint32_t kNormalModeLevel = 6;
constexpr bool IsSimpleMode(uint32_t level) { return level == kSimpleModeLevel; }

// ---- trayIconMode: the Misc page's "Tray" list, in its order ----
constexpr uint32_t kTrayIconNone = 0;
constexpr uint32_t kTrayIconIfMinimised = 1;
constexpr uint32_t kTrayIconAlways = 2;

// ---- dayView: the menu's "No Days", "If Big" (over two days) and "Always" ----
constexpr uint32_t kDaysNone = 0;
constexpr uint32_t kDaysIfBig = 1;
constexpr uint32_t kDaysAlways = 2;
