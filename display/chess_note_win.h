// Draws the players' notes into the chess band (display/chess_note.h).
#pragma once

#include <windows.h>

#include "display/font_cache.h"
#include "display/view_geometry.h"

// Black on the band's white name boxes, in the band painter's DC and fonts.
void DrawChessNotes(HDC dc, FontCache& fonts, const ChessBandRects& rects, const char* face, uint32_t dpi);
