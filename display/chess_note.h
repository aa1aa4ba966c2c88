// Where the chess band shows each player's note (moves made, byo-yomi periods
// left: core/chess_controls.h), and the colour of a clock short of time.
#pragma once

#include <cstdint>

#include "core/dpi_scale.h"
#include "core/global_record.h"

constexpr int32_t kChessNoteHeight = 14;           // the note's font, at 96 DPI
constexpr uint32_t kChessLowTimeInk = 0x001C1CE0;  // COLORREF: a clear red

// The note runs along the top of the player's name box, above the name's
// capitals (a name's font leaves its top quarter to the accents).
Rect32 ChessNoteRect(const Rect32& nameBox, uint32_t dpi = kBaseDpi);
