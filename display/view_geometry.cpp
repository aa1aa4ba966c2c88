/*
 * Works out where and how large the parts of the time area are drawn, and when a view flashes,
 * shows its time-up text or carries the marker. Apart from the stored display area, the results
 * come from the arguments alone, so painting and invalidating agree as long as both pass the same
 * values. Divisions round down.
 */
#include "display/view_geometry.h"

#include <algorithm>

#include "core/modes.h"
#include "core/state_reset.h"

namespace {

DisplayArea display{};

// After a reset the area is 0 by 0, for which ShowsMarker answers false, until a layout stores a
// size.
[[maybe_unused]] const bool registered = RegisterStateReset([] { display = {}; });

Rect32 MakeRect(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) {
    return Rect32{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
                  static_cast<int32_t>(bottom)};
}

}  // namespace

DisplayArea& Display() { return display; }

Rect32 ViewCellRect(uint32_t view, uint32_t extraViews, uint32_t width, uint32_t height) {
    const uint32_t last = LastShownView(extraViews);
    if (view > last) return Rect32{0, 0, 0, 0};
    switch (last) {
        case 0: return MakeRect(0, 0, width, height);
        case 1: return view == 0 ? MakeRect(0, 0, width / 2, height) : MakeRect(width / 2, 0, width, height);
        case 2: {
            // The last column takes the remainder: width 100 gives 0-33, 33-66 and 66-100, with no
            // gap at the right edge.
            const uint32_t t = width / 3;
            if (view == 0) return MakeRect(0, 0, t, height);
            if (view == 1) return MakeRect(t, 0, 2 * t, height);
            return MakeRect(2 * t, 0, width, height);
        }
        default: {
            const uint32_t halfW = width / 2, halfH = height / 2;
            const bool right = view % 2 == 1, lower = view >= 2;
            return MakeRect(right ? halfW : 0, lower ? halfH : 0, right ? width : halfW, lower ? height : halfH);
        }
    }
}

uint32_t DigitHeight(uint32_t width, uint32_t height, uint32_t fontSize, uint32_t textSizeMode, uint32_t weight,
                     uint32_t extraViews, uint32_t dpi) {
    // 64 bits: the whole area times a hostile factor must not wrap round to a small size.
    uint64_t f;
    if (textSizeMode == 2) {
        f = fontSize;
    } else {
        if (height < static_cast<uint32_t>(Scale(kLowArea, dpi)))
            f = height + height / 2;
        else
            f = static_cast<uint64_t>(std::max(width, height)) * fontSize / 64;
        // Weight 0 must skip the division. In mode 1, weight 1 is sized like weight 2 (400 becomes
        // 200 for both), so the digits do not shrink when the weight goes from 1 to 2.
        if (weight != 0) f = (textSizeMode == 1 && weight == 1) ? f / 2 : f / weight;
    }
    // Applies in every mode, also to a fontSize taken as it is: 200 becomes 50 with two or more
    // views.
    if (extraViews != 0) f /= 4;
    f = std::min<uint64_t>(f, TallestDigitHeight(height, extraViews));
    return static_cast<uint32_t>(std::min<uint64_t>(f, kMaxDigitHeight));
}

uint32_t TallestDigitHeight(uint32_t height, uint32_t extraViews) {
    // Four views stand in two rows; the upper row's cells are a pixel shorter
    // when the height is odd, and all four views share one digit height.
    const uint64_t cell = LastShownView(extraViews) == 3 ? height / 2 : height;
    // Height 301 with four views: the cell is 150, the result 225.
    return static_cast<uint32_t>(std::min<uint64_t>(cell + cell / 2, kMaxDigitHeight));
}

bool FlashInverted(uint32_t flashDisplay, uint32_t runState) {
    if (flashDisplay != 1) return false;
    // The odd steps of the alarm phases, and the first step of the warning phase.
    switch (runState) {
        case kTimeUp:
        case kTimeUp + 2:
        case kTimeUp + 4:
        case kRestartedFirst:
        case kRestartedFirst + 2:
        case kRestartedFirst + 4:
        case kWarningFirst: return true;
        default: return false;
    }
}

bool ShowsTimeUpText(uint32_t textMode, uint32_t runState) {
    return textMode == kTextScreen &&
           (IsTimeUp(runState) || (runState >= kRestartedFirst && runState < kRestartedLast));
}

uint32_t TimeUpTextHeight(uint32_t digitHeight, size_t textLength) {
    return textLength < 10 ? digitHeight / 2 : digitHeight / 4;
}

void SplitCell(const Rect32& cell, Rect32* upper, Rect32* lower) {
    // Both halves are equally high; in a cell 101 high each gets 50 and the last row belongs to
    // neither.
    const int32_t h2 = (cell.bottom - cell.top) / 2;
    *upper = Rect32{cell.left, cell.top, cell.right, cell.top + h2};
    *lower = Rect32{cell.left, cell.top + h2, cell.right, cell.top + 2 * h2};
}

bool ShowsMarker(uint32_t view, uint32_t currentView, uint32_t chessMode, uint32_t extraViews, uint32_t width,
                 uint32_t height, uint32_t dpi) {
    // The limit itself is too small: at 96 DPI an area exactly 100 high has no marker.
    const uint32_t least = static_cast<uint32_t>(Scale(kLowArea, dpi));
    return view == currentView && chessMode == kChessOff && extraViews != 0 && width > least && height > least;
}

Rect32 MarkerRect(const Rect32& cell, uint32_t dpi) {
    const int32_t size = Scale(kMarkerSize, dpi);
    return Rect32{cell.left, cell.top, cell.left + size, cell.top + size};
}

int32_t ViewsCopyY(uint32_t hideButtons, uint32_t chessMode, uint32_t anyViewActive, int32_t repeatView, uint32_t dpi) {
    // A chess game keeps the band even with the buttons hidden, since the names and arrows are
    // drawn in it.
    const bool bandDropped =
        hideButtons == 1 && chessMode == kChessOff && (anyViewActive == 1 || repeatView != kNoView);
    return bandDropped ? 0 : Scale(kBandHeight, dpi);
}

ChessBandRects ChessBandLayout(uint32_t width, uint32_t dpi) {
    const uint32_t t = width / 3;
    const uint32_t h = static_cast<uint32_t>(Scale(kBandHeight, dpi));
    return ChessBandRects{MakeRect(0, 0, t, h), MakeRect(t, 0, 2 * t, h), MakeRect(2 * t, 0, width, h)};
}

int32_t FitFontHeight(int32_t height, int32_t widthAtHeight, int32_t room, int32_t least) {
    if (widthAtHeight <= room || widthAtHeight <= 0) return height;
    // Height 40 and width 200 in a room of 100 give 20; a room of 40 gives 8, which a least of 12
    // raises to 12. Capping least at height keeps that floor from enlarging the text.
    const int64_t fitted = room > 0 ? static_cast<int64_t>(height) * room / widthAtHeight : 0;
    return static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(fitted, height), std::min(least, height)));
}

Rect32 RingTextRect(const Rect32& timeRect, int32_t inkBottom, uint32_t digitHeight, uint32_t dpi) {
    const int32_t least = Scale(kLeastRingTextHeight, dpi);
    // At 96 DPI, with timeRect from 0 to 100, inkBottom 70 and digitHeight 80, top is 72, room 28
    // and the text 20 high, from 72 to 92. With inkBottom 95 only 3 pixels remain and the result
    // is empty.
    const int32_t top = std::max(inkBottom + Scale(kRingTextGap, dpi), timeRect.top + Scale(kMarkerSize, dpi));
    const int32_t room = timeRect.bottom - top;
    if (room < least || timeRect.right <= timeRect.left) return Rect32{0, 0, 0, 0};
    // Capped while still unsigned, so that a huge digitHeight cannot turn negative in the cast.
    const int32_t wanted = static_cast<int32_t>(std::min<uint32_t>(digitHeight / 4, kMaxDigitHeight));
    const int32_t height = std::min(std::max(wanted, least), room);
    return Rect32{timeRect.left, top, timeRect.right, top + height};
}
