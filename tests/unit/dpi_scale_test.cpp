// Sizes at the window's DPI: the helper, the main window's layout at 150 %
// against its 100 % layout, and where a remembered rectangle comes back.
#include "core/dpi_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/global_record.h"
#include "display/paint_bitmaps.h"
#include "display/view_geometry.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"
#include "ui/band_layout.h"
#include "ui/controls.h"
#include "ui/window_states.h"

namespace {

TEST(DpiScale, ScalesWithMulDivRounding) {
    struct Case {
        int32_t value;
        uint32_t dpi;
        int32_t want;
    } cases[] = {
        {155, 96, 155},
        {155, 120, 194},
        {155, 144, 233},
        {155, 192, 310},  // 193.75, 232.5
        {1, 144, 2},
        {1, 120, 1},
        {3, 144, 5},
        {15, 144, 23},  // halves away from zero
        {2, 120, 3},
        {-1, 144, -2},
        {-3, 144, -5},
        {0, 192, 0},
        {60, 0, 60},                    // DPI not known yet: 100 %
        {2000000000, 192, 2147483647},  // no wrap-round
    };
    for (const auto& c : cases) EXPECT_EQ(Scale(c.value, c.dpi), c.want) << c.value << " at " << c.dpi;
}

TEST(DpiScale, UnscaleUndoesScale) {
    struct Case {
        int32_t value;
        uint32_t dpi;
        int32_t want;
    } cases[] = {{233, 144, 155}, {315, 144, 210}, {316, 144, 211}, {310, 192, 155}, {-4, 144, -3}, {77, 0, 77}};
    for (const auto& c : cases) EXPECT_EQ(Unscale(c.value, c.dpi), c.want) << c.value << " at " << c.dpi;
    for (uint32_t dpi : {96u, 120u, 144u, 192u})
        for (int32_t v = 0; v < 1000; ++v) ASSERT_EQ(Unscale(Scale(v, dpi), dpi), v) << v << " at " << dpi;
}

TEST(DpiScale, WindowSizesAtEachDpi) {
    struct Case {
        uint32_t dpi;
        WindowSize small, medium, large;
    } cases[] = {
        {96, {155, 120}, {480, 320}, {800, 600}},
        {120, {194, 150}, {600, 400}, {1000, 750}},
        {144, {233, 180}, {720, 480}, {1200, 900}},
        {192, {310, 240}, {960, 640}, {1600, 1200}},
    };
    for (const auto& c : cases) {
        const WindowSize s = ScaledWindowSize(kSmallWindow, c.dpi), m = ScaledWindowSize(kMediumWindow, c.dpi),
                         l = ScaledWindowSize(kLargeWindow, c.dpi);
        EXPECT_EQ(s.width, c.small.width) << c.dpi;
        EXPECT_EQ(s.height, c.small.height) << c.dpi;
        EXPECT_EQ(m.width, c.medium.width) << c.dpi;
        EXPECT_EQ(m.height, c.medium.height) << c.dpi;
        EXPECT_EQ(l.width, c.large.width) << c.dpi;
        EXPECT_EQ(l.height, c.large.height) << c.dpi;
    }
}

// ---- the layout at 150 % is the 100 % layout x 1.5, within a pixel ----

constexpr double kFactor = 1.5;

void ExpectScaled(int32_t at144, int32_t at96, const std::string& what) {
    EXPECT_LE(std::fabs(at144 - at96 * kFactor), 1.0) << what << ": " << at144 << " at 144, " << at96 << " at 96";
}

void ExpectScaledRect(const Rect32& at144, const Rect32& at96, const std::string& what) {
    ExpectScaled(at144.left, at96.left, what + " left");
    ExpectScaled(at144.top, at96.top, what + " top");
    ExpectScaled(at144.right, at96.right, what + " right");
    ExpectScaled(at144.bottom, at96.bottom, what + " bottom");
}

TEST(DpiLayout, BandAndBoxesAt150Percent) {
    // Client sizes at 96 DPI (even, so 1.5 x is a whole client size).
    struct Case {
        int width, height;
        uint32_t hideButtons, anyViewActive, chessMode;
    } cases[] = {
        {140, 54, 0, 0, 0},  {210, 100, 0, 0, 0},  {212, 100, 0, 0, 0}, {300, 200, 0, 0, 0},
        {464, 260, 0, 0, 0}, {2000, 900, 0, 0, 0}, {464, 260, 1, 1, 0}, {464, 260, 1, 1, 2},
    };
    for (const auto& c : cases) {
        const LayoutPlan at96 = PlanLayout(c.width, c.height, c.hideButtons, c.anyViewActive, c.chessMode, 96);
        const LayoutPlan at144 =
            PlanLayout(c.width * 3 / 2, c.height * 3 / 2, c.hideButtons, c.anyViewActive, c.chessMode, 144);
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        ExpectScaledRect(at144.displayRect, at96.displayRect, size + " time area");
        ExpectScaled(static_cast<int32_t>(at144.displayHeight), static_cast<int32_t>(at96.displayHeight), size);
        EXPECT_EQ(at144.daysVisibility, at96.daysVisibility) << size;
        ASSERT_EQ(at144.placeCount, at96.placeCount) << size;
        for (int i = 0; i < at96.placeCount; ++i) {
            const ControlPlace &a = at96.places[i], &b = at144.places[i];
            EXPECT_EQ(b.id, a.id);
            ExpectScaledRect(Rect32{b.x, b.y, b.x + b.width, b.y + b.height},
                             Rect32{a.x, a.y, a.x + a.width, a.y + a.height},
                             size + " control " + std::to_string(a.id));
        }
    }
}

TEST(DpiLayout, ButtonsAt150Percent) {
    for (int i = 0; i < static_cast<int>(sizeof kButtons / sizeof kButtons[0]); ++i) {
        const ControlPlace at96 = ButtonPlaceAt(i, 96), at144 = ButtonPlaceAt(i, 144);
        EXPECT_EQ(at96.x, kButtons[i].x);  // 100 %: the classic places
        EXPECT_EQ(at96.width, kButtons[i].width);
        ExpectScaledRect(Rect32{at144.x, at144.y, at144.x + at144.width, at144.y + at144.height},
                         Rect32{at96.x, at96.y, at96.x + at96.width, at96.y + at96.height}, kButtons[i].text);
    }
}

TEST(DpiLayout, ViewsAndChessBandAt150Percent) {
    // A time area at 96 DPI. Its width is whole thirds at both scales: the
    // third cell starts at 2 x (W / 3), which doubles the first cell's
    // rounding at either scale.
    const uint32_t w = 462, h = 200;
    for (uint32_t extra = 0; extra <= 3; ++extra) {
        for (uint32_t v = 0; v <= extra; ++v) {
            const std::string what = "view " + std::to_string(v) + " of " + std::to_string(extra + 1);
            ExpectScaledRect(ViewCellRect(v, extra, w * 3 / 2, h * 3 / 2), ViewCellRect(v, extra, w, h), what);
            // One digit height per weight and size mode; f is floored twice, so allow two pixels.
            for (uint32_t weight = 1; weight <= 3; ++weight) {
                const uint32_t f96 = DigitHeight(w, h, 50, 1, weight, extra, 96);
                const uint32_t f144 = DigitHeight(w * 3 / 2, h * 3 / 2, 50, 1, weight, extra, 144);
                EXPECT_LE(std::fabs(f144 - f96 * kFactor), 2.0) << what << " weight " << weight;
            }
        }
    }
    // A low area sizes the digits by its height at both scales.
    EXPECT_EQ(DigitHeight(300, 98, 50, 0, 1, 0, 96), 147u);
    EXPECT_EQ(DigitHeight(450, 147, 50, 0, 1, 0, 144), 220u);
    const ChessBandRects band96 = ChessBandLayout(w, 96), band144 = ChessBandLayout(w * 3 / 2, 144);
    ExpectScaledRect(band144.leftName, band96.leftName, "left name");
    ExpectScaledRect(band144.arrows, band96.arrows, "arrows");
    ExpectScaledRect(band144.rightName, band96.rightName, "right name");
    EXPECT_EQ(band144.arrows.bottom, 90);
    EXPECT_EQ(ViewsCopyY(0, 0, 0, kNoView, 144), 90);
    EXPECT_EQ(ViewsCopyY(1, 0, 1, kNoView, 144), 0);
    ExpectScaledRect(MarkerRect(Rect32{231, 100, 462, 200}, 144), MarkerRect(Rect32{154, 67, 308, 133}, 96), "marker");
    // The marker needs more than 100 pixels at 100 %, more than 150 at 150 %.
    EXPECT_FALSE(ShowsMarker(0, 0, 0, 1, 150, 400, 144));
    EXPECT_TRUE(ShowsMarker(0, 0, 0, 1, 151, 151, 144));
}

class DpiChange : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
    }
};

TEST_F(DpiChange, ButtonsMoveBitmapsGoAndTheBandIsLaidOutAgain) {
    fake::SetClientSize(720, 390);
    Bitmaps().chessStale = 0;
    Bitmaps().viewsStale = 0;
    ApplyWindowDpi(144);
    EXPECT_EQ(WindowDpi(), 144u);
    EXPECT_TRUE(fake::Called("move 1000 6 6 105 38"));   // Start: (4,4) 70 x 25
    EXPECT_TRUE(fake::Called("move 1008 470 6 97 38"));  // About: (313,4) 65 x 25
    EXPECT_TRUE(fake::Called("move 1005 6 47 120 33"));  // the days box: (4,31) 80 x 22
    EXPECT_EQ(G.displayRect.top, 90);
    EXPECT_EQ(Display().height, 300u);
    // Both bitmaps are made again at the next paint, the chess band's too:
    // its height follows the DPI.
    EXPECT_EQ(Bitmaps().viewsStale, 1u);
    EXPECT_EQ(Bitmaps().chessStale, 1u);

    fake::ClearCalls();
    ApplyWindowDpi(96);  // back on a 100 % monitor: the classic places
    EXPECT_TRUE(fake::Called("move 1000 4 4 70 25"));
    EXPECT_TRUE(fake::Called("move 1005 4 31 80 22"));
    EXPECT_EQ(G.displayRect.top, 60);
}

// ---- a remembered rectangle, made whole on the nearest monitor's work area ----

TEST(RememberedRectangle, ComesBackWholeOnTheWorkArea) {
    const Rect32 work{0, 0, 1920, 1040};  // a taskbar below
    struct Case {
        const char* what;
        Rect32 rect, want;
    } cases[] = {
        {"inside: kept", {100, 100, 580, 420}, {100, 100, 580, 420}},
        {"on a monitor to the right, gone", {2100, 200, 2580, 520}, {1440, 200, 1920, 520}},
        {"on a monitor above, gone", {300, -900, 780, -580}, {300, 0, 780, 320}},
        {"half off the left edge", {-240, 100, 240, 420}, {0, 100, 480, 420}},
        {"half under the taskbar", {100, 880, 580, 1200}, {100, 720, 580, 1040}},
        {"larger than the work area", {-50, -50, 2450, 1650}, {0, 0, 1920, 1040}},
        {"wider only, off to the right", {1000, 10, 3500, 330}, {0, 10, 1920, 330}},
    };
    for (const auto& c : cases) {
        const Rect32 got = FitInWorkArea(c.rect, work);
        EXPECT_TRUE(got.left == c.want.left && got.top == c.want.top && got.right == c.want.right &&
                    got.bottom == c.want.bottom)
            << c.what << ": (" << got.left << "," << got.top << ")-(" << got.right << "," << got.bottom << ")";
    }
    // A work area that does not start at 0 (a taskbar on the left of a second monitor).
    const Rect32 right{1968, 0, 3840, 1080};
    const Rect32 got = FitInWorkArea(Rect32{1900, 50, 2380, 370}, right);
    EXPECT_EQ(got.left, 1968);
    EXPECT_EQ(got.right, 2448);
}

}  // namespace
