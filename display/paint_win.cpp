#include "display/paint_win.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/asked_cells_win.h"
#include "core/chess.h"
#include "core/chess_controls.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/ring_time.h"
#include "core/shared_word.h"
#include "core/text_encoding.h"
#include "core/text_ops.h"
#include "core/time_text.h"
#include "core/timer_engine.h"
#include "core/win_handles_win.h"
#include "display/chess_note.h"
#include "display/chess_note_win.h"
#include "display/font_cache.h"
#include "display/gdi_holders_win.h"
#include "display/paint_bitmaps.h"
#include "display/view_changes.h"
#include "display/view_geometry.h"

namespace {

constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr uint32_t kColourBits = 0x00FFFFFF;

Handle MakeFont(const FontLook& look) {
    return AsHandle(CreateFontA(look.height, 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, look.face));
}

// A memory DC of the painter, made once, with its fonts. Between paints it
// keeps its bitmap and the font it last drew with: under Wine each selection
// of a font into a DC of the display, and of a bitmap (which selects the font
// again), reads the X resources anew. The selected font is the one its cache
// used last, which the cache never gives back.
class Painter {
public:
    // The DC with bitmap selected.
    HDC Hold(HBITMAP bitmap) {
        if (!dc_) {
            dc_ = CreateCompatibleDC(nullptr);
            if (dc_) own_ = GetCurrentObject(dc_, OBJ_BITMAP);
        }
        if (dc_ && GetCurrentObject(dc_, OBJ_BITMAP) != bitmap) SelectObject(dc_, bitmap);
        return dc_;
    }
    // A bitmap about to be given back must not be selected.
    void LetGo(Handle bitmap) {
        if (dc_ && GetCurrentObject(dc_, OBJ_BITMAP) == AsWin<HGDIOBJ>(bitmap)) SelectObject(dc_, own_);
    }
    FontCache fonts;

private:
    HDC dc_ = nullptr;
    HGDIOBJ own_ = nullptr;
};

Painter views;
Painter chess;

void ReleaseViewsBitmap(Handle bitmap) {
    views.LetGo(bitmap);
    PlatDeleteObject(bitmap);
}

void ReleaseChessBitmap(Handle bitmap) {
    chess.LetGo(bitmap);
    PlatDeleteObject(bitmap);
}

void DrawCentred(HDC dc, FontCache& fonts, const char* text, size_t length, const Rect32& where, int height,
                 const char* face) {
    const Handle made = fonts.FontFor(MakeFontLook(face, height), MakeFont);
    const HGDIOBJ font = made ? AsWin<HGDIOBJ>(made) : GetStockObject(SYSTEM_FONT);
    if (GetCurrentObject(dc, OBJ_FONT) != font) SelectObject(dc, font);
    RECT r = AsRect(where);
    DrawTextA(dc, text, static_cast<int>(length), &r, kCentred);
}

// A band text in its third: smaller when it is too wide for it, and cut
// with an ellipsis rather than drawn over its neighbour when still too wide.
void DrawFitted(HDC dc, FontCache& fonts, const char* text, size_t length, const Rect32& where, int height,
                const char* face, uint32_t dpi) {
    const int margin = Scale(kChessTextMargin, dpi);
    Rect32 inside = where;
    inside.left += margin;
    inside.right = std::max(inside.left, inside.right - margin);
    const Handle made = fonts.FontFor(MakeFontLook(face, height), MakeFont);
    const HGDIOBJ font = made ? AsWin<HGDIOBJ>(made) : GetStockObject(SYSTEM_FONT);
    if (GetCurrentObject(dc, OBJ_FONT) != font) SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, text, static_cast<int>(length), &extent);
    const int fitted = FitFontHeight(height, extent.cx, inside.right - inside.left, height / 2);
    if (fitted != height) {
        const Handle smaller = fonts.FontFor(MakeFontLook(face, fitted), MakeFont);
        if (smaller && GetCurrentObject(dc, OBJ_FONT) != AsWin<HGDIOBJ>(smaller))
            SelectObject(dc, AsWin<HGDIOBJ>(smaller));
    }
    RECT r = AsRect(inside);
    DrawTextA(dc, text, static_cast<int>(length), &r, kCentred | DT_END_ELLIPSIS);
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// The slot is empty or holds a bitmap of the size just taken
// (TakeViewsBitmapSize); an empty one is made here, on the window thread.
// A DIB section: text drawn into it stays in this process, where a bitmap
// compatible with the window may live in the display server and cost a
// round trip for every text.
HBITMAP BitmapFor(Handle& slot, const PaintSize& size) {
    if (!Ld(slot)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = static_cast<LONG>(size.width);
        info.bmiHeader.biHeight = -static_cast<LONG>(size.height);  // top-down rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        St(slot, AsHandle(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)));
    }
    return AsWin<HBITMAP>(Ld(slot));
}

// "rings at 14:30" small under the digits, whose font is still selected in
// dc; nothing where it would not fit whole at the least height.
void DrawRingTime(HDC dc, uint32_t v, const Rect32& timeRect, uint32_t digits, const char* face, uint32_t dpi) {
    char ring[kRingTextSize];
    ViewRingText(v, ring, sizeof ring);
    if (ring[0] == '\0') return;
    TEXTMETRICA metrics{};
    if (!GetTextMetricsA(dc, &metrics)) return;
    // The digits have no descenders: their ink ends at the baseline of the centred line.
    const int32_t lineTop = (timeRect.top + timeRect.bottom - metrics.tmHeight) / 2;
    const Rect32 where = RingTextRect(timeRect, lineTop + metrics.tmAscent, digits, dpi);
    if (where.bottom <= where.top) return;
    wchar_t wide[kRingTextSize];
    const int length = MultiByteToWideChar(CP_UTF8, 0, ring, -1, wide, kRingTextSize) - 1;
    if (length <= 0) return;
    const int height = where.bottom - where.top;
    const int room = where.right - where.left - 2 * Scale(kChessTextMargin, dpi);
    auto select = [&](int h) {
        const Handle made = views.fonts.FontFor(MakeFontLook(face, h), MakeFont);
        if (!made) return false;
        if (GetCurrentObject(dc, OBJ_FONT) != AsWin<HGDIOBJ>(made)) SelectObject(dc, AsWin<HGDIOBJ>(made));
        return true;
    };
    if (!select(height)) return;
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide, length, &extent);
    const int fitted = FitFontHeight(height, extent.cx, room, Scale(kLeastRingTextHeight, dpi));
    if (fitted != height) {
        if (!select(fitted)) return;
        GetTextExtentPoint32W(dc, wide, length, &extent);
        if (extent.cx > room) return;
    }
    RECT r = AsRect(where);
    DrawTextW(dc, wide, length, &r, kCentred);
}

// One view into its cell of a time area of the given size. Its fonts come
// from the views painter's cache and the last one stays selected in dc, so
// only that painter's own DC may be given.
void PaintView(HDC dc, uint32_t v, const Rect32& cell, const PaintSize& area) {
    const ViewRecord& view = G.views[v];
    const uint32_t dpi = WindowDpi();
    const uint32_t runState = Ld(view.runState);
    const uint32_t width = area.width, height = area.height;

    COLORREF ink = view.textColour & kColourBits;
    COLORREF paper = view.backColour & kColourBits;
    if (FlashInverted(view.flashDisplay, runState)) std::swap(ink, paper);
    if (ChessLowTime(v, ShownMs(v, PlatTickCount()))) ink = kChessLowTimeInk;
    Fill(dc, AsRect(cell), paper);
    SetTextColor(dc, ink);
    SetBkColor(dc, paper);

    const char* face = view.fontFace;
    const uint32_t digits =
        DigitHeight(width, height, view.fontSize, view.textSizeMode, Ld(view.timeTextWeight), Ld(G.extraViews), dpi);

    Rect32 timeRect = cell;
    if (ShowsTimeUpText(view.textMode, runState)) {
        Rect32 upper;
        SplitCell(cell, &upper, &timeRect);
        const size_t length = TextLength(view.timeUpText, sizeof view.timeUpText);
        // Sized by its characters: a Cyrillic text is drawn as large as a Latin one
        // of as many letters, though UTF-8 spells it in twice the bytes.
        const uint32_t textHeight = TimeUpTextHeight(digits, ShownCharacters(view.timeUpText, length));
        DrawCentred(dc, views.fonts, view.timeUpText, length, upper, static_cast<int>(textHeight), face);
    }

    char timeText[kTimeTextSize];
    LoadSharedText(timeText, view.timeText, sizeof timeText);
    DrawCentred(dc, views.fonts, timeText, TextLength(timeText, sizeof timeText), timeRect, static_cast<int>(digits),
                face);
    if (Ld(G.showRingTime) == 1) DrawRingTime(dc, v, timeRect, digits, face, dpi);

    if (ShowsMarker(v, CurrentView(), Ld(ChessGame().mode), Ld(G.extraViews), width, height, dpi))
        DrawCentred(dc, views.fonts, "*", 1, MarkerRect(cell, dpi), Scale(kMarkerSize, dpi), face);
}

}  // namespace

void PaintChessBand(HDC windowDc) {
    const PaintSize size = TakeChessBitmapSize(ReleaseChessBitmap);
    const int width = static_cast<int>(size.width);
    const int bandHeight = static_cast<int>(size.height);
    RECT band{0, 0, width, bandHeight};
    // A repaint of the views alone leaves the band as it is on the screen.
    if (!RectVisible(windowDc, &band)) return;
    const HBITMAP bitmap = BitmapFor(Bitmaps().chess, size);
    if (!bitmap) return;
    const uint32_t dpi = WindowDpi();
    const int fontHeight = Scale(kChessFontHeight, dpi);
    const HDC dc = chess.Hold(bitmap);
    if (!dc) return;
    // The band of the size taken above: chessBandRect may be rewritten by
    // a layout on another thread meanwhile.
    Fill(dc, band, G.views[0].textColour & kColourBits);
    // Black names and arrows in white boxes.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    const char* face = G.views[0].fontFace;
    const ChessBandRects rects = ChessBandLayout(static_cast<uint32_t>(width), dpi);
    // A paused game shows it where the turn arrows were; the turn comes back with the resume.
    const char* marker = Ld(ChessGame().mode) == kChessPaused ? "Paused"
                         : Ld(ChessGame().turn) == 0          ? "<<<<<<"
                                                              : ">>>>>>";
    DrawFitted(dc, chess.fonts, G.chessLeftName, TextLength(G.chessLeftName, sizeof G.chessLeftName), rects.leftName,
               fontHeight, face, dpi);
    DrawFitted(dc, chess.fonts, G.chessRightName, TextLength(G.chessRightName, sizeof G.chessRightName),
               rects.rightName, fontHeight, face, dpi);
    DrawFitted(dc, chess.fonts, marker, std::strlen(marker), rects.arrows, fontHeight, face, dpi);
    DrawChessNotes(dc, chess.fonts, rects, face, dpi);
    BitBlt(windowDc, 0, 0, width, bandHeight, dc, 0, 0, SRCCOPY);
}

namespace {

// The views into dc, as far as its clip reaches (a paint's update region, or
// the cells the ticking thread asked for).
void DrawTimeArea(HDC dc) {
    const PaintSize size = TakeViewsBitmapSize(ReleaseViewsBitmap);
    const uint32_t width = size.width, height = size.height;
    const HBITMAP bitmap = width > 0 && height > 0 ? BitmapFor(Bitmaps().views, size) : nullptr;
    const HDC memory = bitmap ? views.Hold(bitmap) : nullptr;
    if (!memory) return;
    const uint32_t extra = Ld(G.extraViews);
    const uint32_t last = LastShownView(extra);
    const int y = ViewsCopyY(Ld(G.hideButtons), Ld(ChessGame().mode), Ld(Engine().anyViewActive),
                             Ld(Engine().repeatView), WindowDpi());
    // Each cell is worked out here rather than kept in cellRect, which a
    // layout on another thread may be rewriting. Only the cells the clip
    // touches are drawn, and copied in one block: the clip keeps the others
    // (whole on the screen, maybe stale in the bitmap) as they are.
    RECT drawn{};
    for (uint32_t v = 0; v <= last; ++v) {
        RECT onWindow = AsRect(ViewCellOnWindow(v, extra, width, height, y));
        if (!RectVisible(dc, &onWindow)) continue;
        PaintView(memory, v, ViewCellRect(v, extra, width, height), size);
        UnionRect(&drawn, &drawn, &onWindow);
    }
    if (!IsRectEmpty(&drawn))
        BitBlt(dc, drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top, memory, drawn.left,
               drawn.top - y, SRCCOPY);
}

}  // namespace

void PaintTimeArea(HWND window) {
    PaintScope paint(window);
    DrawTimeArea(paint.get());
    St(Engine().redrawRequest, 0);
    if (Ld(ChessGame().mode) != kChessOff) PaintChessBand(paint.get());
}

void DrawAskedCells(HWND window) {
    const HRGN cells = TakeAskedCells();
    if (!cells) return;
    // The class's own DC: taken and given back without being made anew.
    WindowDc dc(window);
    if (dc.get()) {
        SelectClipRgn(dc.get(), cells);
        DrawTimeArea(dc.get());
        // The DC is the window's for good: a paint must not find this clip.
        SelectClipRgn(dc.get(), nullptr);
    }
    DeleteObject(cells);
}
