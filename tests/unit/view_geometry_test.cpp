#include "display/view_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool Same(const Rect32& a, const Rect32& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST(ViewGeometry, CellsCoverTheAreaWithTheRemainderInTheLastCell) {
    struct Case {
        uint32_t view, extraViews;
        Rect32 want;
    } cases[] = {
        {0, 0, {0, 0, 301, 201}},      {0, 1, {0, 0, 150, 201}},   {1, 1, {150, 0, 301, 201}},
        {0, 2, {0, 0, 100, 201}},      {1, 2, {100, 0, 200, 201}}, {2, 2, {200, 0, 301, 201}},
        {0, 3, {0, 0, 150, 100}},      {1, 3, {150, 0, 301, 100}}, {2, 3, {0, 100, 150, 201}},
        {3, 3, {150, 100, 301, 201}},  {1, 0, {0, 0, 0, 0}},  // not shown
        {3, 77, {150, 100, 301, 201}},                        // a damaged view count counts as four views
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Same(ViewCellRect(c.view, c.extraViews, 301, 201), c.want)) << c.view << "/" << c.extraViews;
}

TEST(ViewGeometry, DigitHeight) {
    struct Case {
        uint32_t width, height, fontSize, mode, weight, extraViews, want;
    } cases[] = {
        {300, 200, 50, 1, 2, 0, 117},                                // 05:00: 300 x 50 / 64 = 234, halved by the weight
        {300, 200, 50, 1, 2, 1, 29},                                 // the same in Double mode
        {300, 200, 50, 0, 1, 0, 234},                                // 45 with Auto Scale
        {300, 200, 50, 1, 1, 0, 117},                                // 45 with No Big Seconds
        {300, 200, 50, 0, 0, 0, 234},                                // weight not yet known: no division
        {300, 200, 50, 2, 2, 0, 50},                                 // Use Font Size
        {300, 200, 50, 2, 1, 3, 12},   {300, 80, 50, 0, 1, 0, 120},  // low area: H + H/2 whatever the factor
        {300, 80, 9999, 0, 1, 0, 120}, {200, 300, 64, 0, 1, 0, 300},  // the larger side counts
        {0, 0, 50, 1, 2, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DigitHeight(c.width, c.height, c.fontSize, c.mode, c.weight, c.extraViews), c.want)
            << c.width << "x" << c.height << " size " << c.fontSize << " mode " << c.mode << " weight " << c.weight;
}

TEST(ViewGeometry, HostileFontSizeStaysAPlausibleHeight) {
    // A product that would wrap in 32 bits must not come out small, nor above
    // the limit, nor above what fills the cell (300 for a 200-pixel cell).
    EXPECT_EQ(DigitHeight(65535, 65535, 0xFFFFFFFFu, 0, 1, 0), kMaxDigitHeight);
    EXPECT_EQ(DigitHeight(300, 200, 0xFFFFFFFFu, 2, 1, 0), 300u);
    EXPECT_EQ(DigitHeight(300, 200, 0xFFFFFFFFu, 2, 1, 1), 300u);
    EXPECT_EQ(DigitHeight(300, 200, 0x80000000u, 1, 4, 0), 300u);
    EXPECT_EQ(DigitHeight(300, 200, 0, 0, 1, 0), 0u);
}

// The smallest cell's height, from the cells themselves.
uint32_t SmallestCellHeight(uint32_t extraViews, uint32_t width, uint32_t height) {
    uint32_t least = height;
    for (uint32_t v = 0; v <= LastShownView(extraViews); ++v) {
        const Rect32 cell = ViewCellRect(v, extraViews, width, height);
        least = std::min(least, static_cast<uint32_t>(cell.bottom - cell.top));
    }
    return least;
}

// A digit's ink is about two thirds of its font's height: at most half the
// cell's height more, whatever the size, the mode, the weight and the views.
TEST(ViewGeometry, DigitsNeverOutgrowTheirCell) {
    const struct {
        uint32_t width, height;
    } areas[] = {{139, 29},   {139, 30},  {464, 221},   {784, 501}, {1900, 100}, {1900, 99},
                 {100, 1900}, {700, 440}, {3840, 2100}, {1, 1},     {2, 3},      {65535, 65535}};
    const uint32_t sizes[] = {0, 1, 12, 50, 60, 2183, 6720, 8959, 32767, 0x7FFFFFFFu, 0xFFFFFFFFu};
    const uint32_t dpis[] = {96, 144};
    for (const auto& a : areas)
        for (uint32_t size : sizes)
            for (uint32_t mode = 0; mode <= 2; ++mode)
                for (uint32_t weight = 0; weight <= 5; ++weight)
                    for (uint32_t extra = 0; extra <= 4; ++extra)
                        for (uint32_t dpi : dpis) {
                            const uint32_t cell = SmallestCellHeight(extra, a.width, a.height);
                            const uint32_t f = DigitHeight(a.width, a.height, size, mode, weight, extra, dpi);
                            ASSERT_LE(f, std::min<uint64_t>(cell + cell / 2, kMaxDigitHeight))
                                << a.width << "x" << a.height << " size " << size << " mode " << mode << " weight "
                                << weight << " views " << extra + 1 << " dpi " << dpi;
                        }
}

// The sizes people use keep the digits they had: the windows' own sizes and
// a few dragged ones, the default factors and the fonts one picks.
TEST(ViewGeometry, OrdinarySizesKeepTheirDigits) {
    struct Case {
        const char* what;
        uint32_t width, height, fontSize, mode, weight, extraViews, want;
    } cases[] = {
        {"Small, 05:00", 139, 29, 50, 1, 2, 0, 21},          // low area: H + H/2, by the weight
        {"Small, 45 Auto Scale", 139, 29, 50, 0, 1, 0, 43},  // just the cell's own limit
        {"Small, 45", 139, 29, 50, 1, 1, 0, 21},
        {"Small, Quad", 139, 29, 50, 1, 2, 3, 5},
        {"Medium, 05:00", 464, 221, 50, 1, 2, 0, 181},
        {"Medium, 45", 464, 221, 50, 1, 1, 0, 181},
        {"Medium, 1:05:00", 464, 221, 60, 1, 3, 0, 145},
        {"Medium, Double", 464, 221, 50, 1, 2, 1, 45},
        {"Medium, Quad", 464, 221, 50, 1, 2, 3, 45},
        {"Large, 05:00", 784, 501, 50, 1, 2, 0, 306},
        {"Large, 45 Auto Scale", 784, 501, 60, 0, 1, 0, 735},
        {"Large, 12 pt font", 784, 501, 15, 2, 2, 0, 15},
        {"Large, 72 pt font", 784, 501, 95, 2, 2, 0, 95},
        {"Large, 200 pt font", 784, 501, 266, 2, 2, 0, 266},
        {"full screen 1080, 05:00", 1920, 1020, 60, 1, 2, 0, 900},
        {"full screen 1080, 300 pt font", 1920, 1020, 399, 2, 1, 0, 399},
        {"at 150 %, Medium, 05:00", 700, 331, 50, 1, 2, 0, 273},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            DigitHeight(c.width, c.height, c.fontSize, c.mode, c.weight, c.extraViews, c.what[0] == 'a' ? 144 : 96),
            c.want)
            << c.what;
}

TEST(ViewGeometry, FlashPhases) {
    const uint32_t inverted[] = {1, 3, 5, 11, 13, 15, 17};
    const uint32_t plain[] = {0, 2, 4, 6, 9, 10, 12, 16, 18, 19};
    for (uint32_t s : inverted) {
        EXPECT_TRUE(FlashInverted(1, s)) << s;
        EXPECT_FALSE(FlashInverted(0, s)) << s;
    }
    for (uint32_t s : plain) EXPECT_FALSE(FlashInverted(1, s)) << s;
}

TEST(ViewGeometry, TimeUpTextInTheView) {
    const uint32_t shown[] = {1, 5, 9, 11, 15};
    const uint32_t notShown[] = {0, 10, 16, 17};
    for (uint32_t s : shown) {
        EXPECT_TRUE(ShowsTimeUpText(kTextScreen, s)) << s;
        EXPECT_FALSE(ShowsTimeUpText(kTextWindow, s)) << s;
    }
    for (uint32_t s : notShown) EXPECT_FALSE(ShowsTimeUpText(kTextScreen, s)) << s;
    EXPECT_EQ(TimeUpTextHeight(117, 9), 58u);
    EXPECT_EQ(TimeUpTextHeight(117, 10), 29u);

    Rect32 upper, lower;
    SplitCell(Rect32{10, 60, 110, 161}, &upper, &lower);
    EXPECT_TRUE(Same(upper, Rect32{10, 60, 110, 110}));
    EXPECT_TRUE(Same(lower, Rect32{10, 110, 110, 160}));
}

TEST(ViewGeometry, CurrentViewMarker) {
    EXPECT_TRUE(ShowsMarker(1, 1, 0, 1, 300, 200));
    EXPECT_FALSE(ShowsMarker(0, 1, 0, 1, 300, 200));  // not the current view
    EXPECT_FALSE(ShowsMarker(0, 0, 0, 0, 300, 200));  // one view
    EXPECT_FALSE(ShowsMarker(0, 0, 2, 1, 300, 200));  // chess
    EXPECT_FALSE(ShowsMarker(0, 0, 0, 1, 100, 200));
    EXPECT_FALSE(ShowsMarker(0, 0, 0, 1, 300, 100));
    EXPECT_TRUE(Same(MarkerRect(Rect32{150, 100, 300, 200}), Rect32{150, 100, 170, 120}));
}

TEST(ViewGeometry, BitmapGoesBelowTheBandUnlessItIsDropped) {
    struct Case {
        uint32_t hideButtons, chessMode, anyViewActive;
        int32_t repeatView, want;
    } cases[] = {
        {0, 0, 1, 99, 60}, {1, 0, 1, 99, 0}, {1, 0, 0, 2, 0}, {1, 0, 0, 99, 60}, {1, 2, 1, 99, 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewsCopyY(c.hideButtons, c.chessMode, c.anyViewActive, c.repeatView), c.want);
}

TEST(ViewGeometry, ChessBandThirds) {
    const ChessBandRects r = ChessBandLayout(301);
    EXPECT_TRUE(Same(r.leftName, Rect32{0, 0, 100, 60}));
    EXPECT_TRUE(Same(r.arrows, Rect32{100, 0, 200, 60}));
    EXPECT_TRUE(Same(r.rightName, Rect32{200, 0, 301, 60}));
}

// A 15-letter name in a third of a 700-pixel band: smaller to fit, down to
// half the height; what is still too wide there ends in an ellipsis.
TEST(ViewGeometry, BandTextsShrinkToFitTheirThird) {
    const struct {
        int32_t height, width, room, least, want;
    } cases[] = {
        {40, 200, 221, 20, 40},  // fits: as it is
        {40, 221, 221, 20, 40},  // just fits
        {40, 330, 221, 20, 26},  // 15 letters at 40 px: 26 px
        {40, 800, 221, 20, 20},  // never below the least
        {40, 330, 0, 20, 20},    // no room at all
        {40, 0, 221, 20, 40},    // an empty name
        {10, 330, 221, 20, 10},  // a least above the height keeps the height
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitFontHeight(c.height, c.width, c.room, c.least), c.want) << c.width << " in " << c.room;
}

// The ring time goes under the digits' ink, below the marker, inside the
// time rectangle, a quarter of the digits' height; a band too low for the
// least height (scaled with the DPI) takes nothing.
TEST(ViewGeometry, RingTextGoesUnderTheDigitsOrNowhere) {
    const struct Case {
        const char* what;
        Rect32 timeRect;
        int32_t inkBottom;
        uint32_t digits, dpi;
        Rect32 want;
    } cases[] = {
        {"a quarter of the digits", {0, 0, 480, 200}, 140, 120, 96, {0, 142, 480, 172}},
        {"no taller than the band", {0, 0, 480, 200}, 180, 160, 96, {0, 182, 480, 200}},
        {"never smaller than the least", {0, 0, 200, 100}, 60, 20, 96, {0, 62, 200, 72}},
        {"the least at 144 DPI", {0, 0, 300, 150}, 90, 20, 144, {0, 93, 300, 108}},
        {"a band too low", {0, 0, 480, 100}, 91, 120, 96, {0, 0, 0, 0}},
        {"too low at 144 DPI, though not at 96", {0, 0, 480, 100}, 86, 120, 144, {0, 0, 0, 0}},
        {"below the marker in a flat cell", {0, 0, 200, 40}, 10, 40, 96, {0, 20, 200, 30}},
        {"an empty cell", {0, 0, 0, 0}, 0, 40, 96, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rect32 got = RingTextRect(c.timeRect, c.inkBottom, c.digits, c.dpi);
        EXPECT_EQ(got.left, c.want.left) << c.what;
        EXPECT_EQ(got.top, c.want.top) << c.what;
        EXPECT_EQ(got.right, c.want.right) << c.what;
        EXPECT_EQ(got.bottom, c.want.bottom) << c.what;
        if (got.bottom > got.top) {
            EXPECT_GT(got.top, c.inkBottom) << c.what;
            EXPECT_LE(got.bottom, c.timeRect.bottom) << c.what;
        }
    }
}
