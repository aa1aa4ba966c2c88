/*
 * Draws both players' notes in one font from the caller's cache. PaintChessBand calls it after the
 * names and before the copy to the window.
 */
#include "display/chess_note_win.h"

#include "core/chess_controls.h"
#include "core/win_handles_win.h"
#include "display/chess_note.h"

namespace {

// The cache compares looks, not makers, so this must build the same font as MakeFont in
// display/paint_win.cpp, which fills the same cache.
Handle MakeNoteFont(const FontLook& look) {
    return AsHandle(CreateFontA(look.height, 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, look.face));
}

}  // namespace

void DrawChessNotes(HDC dc, FontCache& fonts, const ChessBandRects& rects, const char* face, uint32_t dpi) {
    const Handle made = fonts.FontFor(MakeFontLook(face, Scale(kChessNoteHeight, dpi)), MakeNoteFont);
    // Without a font the notes are left out; the names are already drawn.
    if (!made) return;
    const HGDIOBJ font = AsWin<HGDIOBJ>(made);
    if (GetCurrentObject(dc, OBJ_FONT) != font) SelectObject(dc, font);
    for (uint32_t player = 0; player < 2; ++player) {
        char note[48];
        const size_t length = ChessNoteText(player, note, sizeof note);
        if (length == 0) continue;
        const Rect32 where = ChessNoteRect(player == 0 ? rects.leftName : rects.rightName, dpi);
        RECT r{where.left, where.top, where.right, where.bottom};
        DrawTextA(dc, note, static_cast<int>(length), &r, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
}
