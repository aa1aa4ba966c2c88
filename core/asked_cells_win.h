// Cells of the time area that the ticking thread asks to be drawn at once.
// A paint through the update region costs a round of window-server work
// each second (the focused box's caret hidden and shown, the update region
// read and emptied, the window DC made anew); drawing the changed cells
// into the window's own DC when the window thread takes the message costs
// none of it. Exposed or resized parts still come as WM_PAINT.
#pragma once

#include <windows.h>

#include "core/platform.h"

// Any thread but the window's: notes the cells and asks the window thread
// (kRequestDrawCells, which shares one message with any other request of
// the same pass). Returns false when the window shows nothing now
// (minimised, hidden, in the tray), where the caller invalidates instead and
// the system drops the paint.
bool AskCellsDrawn(HWND window, const Rect32* rects, int count);
// The window thread, at the message: the cells asked since the last take,
// as a region it owns (nullptr: none).
HRGN TakeAskedCells();
