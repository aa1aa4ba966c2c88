// The painter of the time area: every cell into an off-screen bitmap, then
// one block copy to the window, so the per-tick repaint does not flicker.
// Window thread only.
#pragma once

#include <windows.h>

#include "core/global_record.h"
#include "display/paint_bitmaps.h"

#include <cstdint>

void PaintTimeArea(HWND window);         // the main window's WM_PAINT
// One view into its cell of a time area of the given size; its fonts are
// kept from paint to paint, and the last one stays selected in dc.
void PaintView(HDC dc, uint32_t view, const Rect32& cell, const PaintSize& area);
void PaintChessBand(HDC windowDc);       // the players' names and the turn arrows
