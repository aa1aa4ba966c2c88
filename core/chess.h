// The chess clock: views 0 and 1 as the two players' clocks.
#pragma once

#include <cstdint>

void ChessStart(uint32_t colour);  // 0: the left player has White
void ChessMove();                  // Space or a click while a game is on (kChessOn)
void ChessDelayCheck();            // per-view pass of a view that is not running
