#include "display/chess_note.h"

#include <gtest/gtest.h>

#include "display/view_geometry.h"

namespace {

// The note keeps inside its name box, along its top, at every scale.
TEST(ChessNote, NoteLiesAlongTheTopOfEachNameBox) {
    for (uint32_t dpi : {96u, 144u, 192u}) {
        const ChessBandRects band = ChessBandLayout(700, dpi);
        for (const Rect32& name : {band.leftName, band.rightName}) {
            const Rect32 note = ChessNoteRect(name, dpi);
            SCOPED_TRACE(testing::Message() << "dpi " << dpi << " box from " << name.left);
            EXPECT_EQ(note.left, name.left);
            EXPECT_EQ(note.right, name.right);
            EXPECT_GT(note.top, name.top);
            EXPECT_EQ(note.bottom - note.top, Scale(kChessNoteHeight, dpi));
            // Above the middle, where the name's capitals begin.
            EXPECT_LE(note.bottom, (name.top + name.bottom) / 2);
        }
    }
    // A box lower than a note keeps the note inside it.
    const Rect32 low = ChessNoteRect(Rect32{0, 0, 100, 8});
    EXPECT_EQ(low.bottom, 8);
}

}  // namespace
