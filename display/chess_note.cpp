/*
 * Works out a DPI-scaled strip just below a name box's top, never past its bottom.
 */
#include "display/chess_note.h"

#include <algorithm>

Rect32 ChessNoteRect(const Rect32& nameBox, uint32_t dpi) {
    const int32_t top = nameBox.top + Scale(1, dpi);
    const int32_t bottom = std::min(nameBox.bottom, top + Scale(kChessNoteHeight, dpi));
    return Rect32{nameBox.left, top, nameBox.right, bottom};
}
