// The arithmetic of painting the time area: cells, digit height, flashing,
// the time-up text, the current-view marker and the chess band. The Windows
// painter calls these and only draws.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/dpi_scale.h"
#include "core/global_record.h"

// The time area as the last layout left it, set by the layout on any thread
// and read by the painter and the click (through std::atomic_ref).
struct DisplayArea {
    uint32_t width;
    uint32_t height;
    Rect32 cell;  // one view's cell
};
DisplayArea& Display();

constexpr int32_t kBandHeight = 60;       // the button band, or the chess band
constexpr uint32_t kMarkerSize = 20;      // the "*" square and its font height
constexpr int32_t kChessFontHeight = 40;  // the players' names and the arrows
constexpr uint32_t kLowArea = 100;        // a time area lower than this sizes its digits by its height
// The sizes above are at 96 DPI; the functions below take the window's DPI
// and scale them.
// A settings file can hold any fontSize; a digit taller than this is nonsense
// on any screen, and the font call takes a signed height.
constexpr uint32_t kMaxDigitHeight = 32767;

// LastShownView (extraViews): core/run_state.h.
// Cell of view v for the view count extraViews in a W x H area; the last cell
// of a row ends at W, of a column at H. Views that are not shown get an empty cell.
Rect32 ViewCellRect(uint32_t view, uint32_t extraViews, uint32_t width, uint32_t height);
// Height of the time digits; weight is the time text's weight (0: not yet known).
// "Use Font Size" takes fontSize as it is: the font chooser gave it in pixels
// of the screen it was chosen on. Whatever the mode and the size, the height
// is at most TallestDigitHeight: a font rasterised far taller than the window
// costs memory by the square of its height and shows nothing more.
uint32_t DigitHeight(uint32_t width, uint32_t height, uint32_t fontSize, uint32_t textSizeMode, uint32_t weight,
                     uint32_t extraViews, uint32_t dpi = kBaseDpi);
// The digit height at which a digit's ink (about two thirds of its font's
// height) fills the smallest view cell of an area of that height: half the
// cell's height more. The low-area rule sizes digits exactly so.
uint32_t TallestDigitHeight(uint32_t height, uint32_t extraViews);
bool FlashInverted(uint32_t flashDisplay, uint32_t runState);
bool ShowsTimeUpText(uint32_t textMode, uint32_t runState);
uint32_t TimeUpTextHeight(uint32_t digitHeight, size_t textLength);  // f/2 below 10 characters, else f/4
void SplitCell(const Rect32& cell, Rect32* upper, Rect32* lower);    // halves for time-up text and time
bool ShowsMarker(uint32_t view, uint32_t currentView, uint32_t chessMode, uint32_t extraViews, uint32_t width,
                 uint32_t height, uint32_t dpi = kBaseDpi);
Rect32 MarkerRect(const Rect32& cell, uint32_t dpi = kBaseDpi);
// Where the views' bitmap goes in the client area: 0 when the band is dropped, else the band's height.
int32_t ViewsCopyY(uint32_t hideButtons, uint32_t chessMode, uint32_t anyViewActive, int32_t repeatView,
                   uint32_t dpi = kBaseDpi);
struct ChessBandRects {
    Rect32 leftName, arrows, rightName;
};
ChessBandRects ChessBandLayout(uint32_t width, uint32_t dpi = kBaseDpi);
// The band's texts keep this far (at 96 DPI) from the edges of their thirds,
// so a long name never runs into the turn arrows.
constexpr int32_t kChessTextMargin = 6;
// The height a band text is drawn at to fit room pixels, given its width at
// height: smaller in proportion, never below least (what is still too wide
// then ends in an ellipsis), never larger than height.
int32_t FitFontHeight(int32_t height, int32_t widthAtHeight, int32_t room, int32_t least);

// The view's ring time ("rings at 14:30") goes small under its digits: in the
// band from just below the digits' ink (inkBottom) to the bottom of timeRect,
// below the marker's square, a quarter of the digits' height and no taller
// than the band. A band lower than kLeastRingTextHeight (at 96 DPI) takes
// nothing: the result is then empty and nothing is drawn.
constexpr int32_t kLeastRingTextHeight = 10;
constexpr int32_t kRingTextGap = 2;  // between the ink and the text, at 96 DPI
Rect32 RingTextRect(const Rect32& timeRect, int32_t inkBottom, uint32_t digitHeight, uint32_t dpi = kBaseDpi);
