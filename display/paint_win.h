// The painter of the time area: every cell into an off-screen bitmap, then
// one block copy to the window, so the per-tick repaint does not flicker.
// Window thread only.
#pragma once

#include <windows.h>

#include "core/global_record.h"
#include "display/paint_bitmaps.h"

#include <cstdint>

void PaintTimeArea(HWND window);    // the main window's WM_PAINT
void DrawAskedCells(HWND window);   // after a drain of the window requests: the cells the ticking thread asked for
void PaintChessBand(HDC windowDc);  // the players' names and the turn arrows
