#include "display/paint_win.h"

#include <utility>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/win_handles_win.h"
#include "display/gdi_holders_win.h"
#include "display/paint_bitmaps.h"
#include "display/time_format.h"
#include "display/view_changes.h"
#include "display/view_geometry.h"

namespace {

constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr uint32_t kColourBits = 0x00FFFFFF;

// A face name has at most 31 characters: the rest of the field is not used.
void FaceOf(const char* fontFace, char (&face)[LF_FACESIZE]) { TextCopy(face, fontFace); }

void DrawCentred(HDC dc, const char* text, size_t length, const Rect32& where, int height, const char* face) {
    FontHolder font(height, 0, face);
    SelectHolder selected(dc, font.get());
    RECT r = AsRect(where);
    DrawTextA(dc, text, static_cast<int>(length), &r, kCentred);
}

// The slot is empty or holds a bitmap of the size just taken
// (TakeViewsBitmapSize); an empty one is made here, on the window thread.
HBITMAP BitmapFor(Handle& slot, HDC like, const PaintSize& size) {
    if (!Ld(slot))
        St(slot, AsHandle(CreateCompatibleBitmap(like, static_cast<int>(size.width), static_cast<int>(size.height))));
    return AsWin<HBITMAP>(Ld(slot));
}

}  // namespace

void PaintView(HDC dc, uint32_t v, const Rect32& cell, const PaintSize& area) {
    const ViewRecord& view = G.views[v];
    const uint32_t dpi = WindowDpi();
    const uint32_t runState = Ld(view.runState);
    const uint32_t width = area.width, height = area.height;

    COLORREF ink = view.textColour & kColourBits;
    COLORREF paper = view.backColour & kColourBits;
    if (FlashInverted(view.flashDisplay, runState)) std::swap(ink, paper);
    {
        BrushHolder brush(paper);
        RECT r = AsRect(cell);
        FillRect(dc, &r, brush.get());
    }
    SetTextColor(dc, ink);
    SetBkColor(dc, paper);

    char face[LF_FACESIZE];
    FaceOf(view.fontFace, face);
    const uint32_t digits =
        DigitHeight(width, height, view.fontSize, view.textSizeMode, Ld(view.timeTextWeight), Ld(G.extraViews), dpi);

    Rect32 timeRect = cell;
    if (ShowsTimeUpText(view.textMode, runState)) {
        Rect32 upper;
        SplitCell(cell, &upper, &timeRect);
        const size_t length = TextLength(view.timeUpText, sizeof view.timeUpText);
        DrawCentred(dc, view.timeUpText, length, upper, static_cast<int>(TimeUpTextHeight(digits, length)), face);
    }

    char timeText[kTimeTextSize];
    LoadSharedText(timeText, view.timeText, sizeof timeText);
    DrawCentred(dc, timeText, TextLength(timeText, sizeof timeText), timeRect, static_cast<int>(digits), face);

    if (ShowsMarker(v, Ld(G.currentView), Ld(G.chessMode), Ld(G.extraViews), width, height, dpi))
        DrawCentred(dc, "*", 1, MarkerRect(cell, dpi), Scale(kMarkerSize, dpi), face);
}

void PaintChessBand(HDC windowDc) {
    const PaintSize size = TakeChessBitmapSize();
    const int width = static_cast<int>(size.width);
    const int bandHeight = static_cast<int>(size.height);
    const uint32_t dpi = WindowDpi();
    const int fontHeight = Scale(kChessFontHeight, dpi);
    MemoryDc memory(windowDc);
    SelectHolder bitmap(memory.get(), BitmapFor(G.chessBitmap, windowDc, size));
    {
        // The band of the size taken above: chessBandRect may be rewritten by
        // a layout on another thread meanwhile.
        BrushHolder brush(G.views[0].textColour & kColourBits);
        RECT r{0, 0, width, bandHeight};
        FillRect(memory.get(), &r, brush.get());
    }
    // Black on white boxes: the memory surface's own colours, left as they are.
    char face[LF_FACESIZE];
    FaceOf(G.views[0].fontFace, face);
    const ChessBandRects band = ChessBandLayout(static_cast<uint32_t>(width), dpi);
    const char* arrows = Ld(G.chessTurn) == 0 ? "<<<<<<" : ">>>>>>";
    DrawCentred(memory.get(), G.chessLeftName, TextLength(G.chessLeftName, sizeof G.chessLeftName), band.leftName,
                fontHeight, face);
    DrawCentred(memory.get(), G.chessRightName, TextLength(G.chessRightName, sizeof G.chessRightName),
                band.rightName, fontHeight, face);
    DrawCentred(memory.get(), arrows, 6, band.arrows, fontHeight, face);
    BitBlt(windowDc, 0, 0, width, bandHeight, memory.get(), 0, 0, SRCCOPY);
}

void PaintTimeArea(HWND window) {
    PaintScope paint(window);
    const PaintSize size = TakeViewsBitmapSize();
    const uint32_t width = size.width, height = size.height;
    if (width > 0 && height > 0) {
        MemoryDc memory(paint.get());
        SelectHolder bitmap(memory.get(), BitmapFor(G.viewsBitmap, paint.get(), size));
        const uint32_t extra = Ld(G.extraViews);
        const uint32_t last = LastShownView(extra);
        const int y = ViewsCopyY(Ld(G.hideButtons), Ld(G.chessMode), Ld(G.anyViewActive), Ld(G.repeatView), WindowDpi());
        // Each cell is worked out here rather than kept in cellRect, which a
        // layout on another thread may be rewriting. Only the cells the paint
        // is for are drawn, and copied in one block: the paint's clip keeps
        // the others (whole on the screen, maybe stale in the bitmap) as they are.
        RECT drawn{};
        for (uint32_t v = 0; v <= last; ++v) {
            RECT onWindow = AsRect(ViewCellOnWindow(v, extra, width, height, y));
            if (!RectVisible(paint.get(), &onWindow)) continue;
            PaintView(memory.get(), v, ViewCellRect(v, extra, width, height), size);
            UnionRect(&drawn, &drawn, &onWindow);
        }
        if (!IsRectEmpty(&drawn))
            BitBlt(paint.get(), drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top,
                   memory.get(), drawn.left, drawn.top - y, SRCCOPY);
    }
    St(G.redrawRequest, 0);
    if (Ld(G.chessMode) != 0) PaintChessBand(paint.get());
}
