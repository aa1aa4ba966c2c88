#include "core/dpi_scale.h"
#include "display/paint_bitmaps.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/global_record.h"
#include "display/view_geometry.h"
#include "tests/fake/fake_platform.h"

namespace {

class PaintBitmaps : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
    }
    // A paint at the current size that makes the bitmap when the slot is empty.
    PaintSize Paint(Handle made) {
        const PaintSize size = TakeViewsBitmapSize();
        if (Bitmaps().views == 0) Bitmaps().views = made;
        return size;
    }
    // A layout of a window whose client area is the time area and the band.
    void Layout(uint32_t width, uint32_t height, bool marks) {
        fake::SetClientSize(static_cast<int>(width), static_cast<int>(height) + kBandHeight);
        Display().width = width;
        Display().height = height;
        if (marks) Bitmaps().viewsStale = 1;
    }
};

// Whatever a layout on another thread leaves behind (a stale mark, a new size,
// or a new size whose mark an earlier paint has already taken), the bitmap
// painted into has the size the paint draws at.
TEST_F(PaintBitmaps, BitmapAlwaysHasTheSizeOfThePaint) {
    struct Case {
        const char* what;
        uint32_t width, height;
        bool marked;
        bool remade;
    } cases[] = {
        {"nothing changed", 300, 200, false, false},
        {"laid out again at the same size", 300, 200, true, true},
        {"laid out at a new size", 480, 260, true, true},
        {"a new size whose mark a paint took with the old size", 480, 260, false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Layout(300, 200, true);
        Paint(41);
        Layout(c.width, c.height, c.marked);
        fake::ClearCalls();
        const PaintSize size = Paint(42);
        EXPECT_EQ(size.width, c.width) << c.what;
        EXPECT_EQ(size.height, c.height) << c.what;
        EXPECT_EQ(fake::Called("delete object 41"), c.remade) << c.what;
        EXPECT_EQ(Bitmaps().views, c.remade ? 42u : 41u) << c.what;
        EXPECT_EQ(Bitmaps().viewsStale, 0u) << c.what;
    }
}

TEST_F(PaintBitmaps, ChessBandFollowsTheWidthAtTheBandsHeight) {
    fake::SetClientSize(640, 560);
    Display().width = 300;
    Display().height = 500;
    Bitmaps().chessStale = 1;
    PaintSize size = TakeChessBitmapSize();
    EXPECT_EQ(size.width, 300u);
    EXPECT_EQ(size.height, static_cast<uint32_t>(kBandHeight));
    Bitmaps().chess = 51;
    Display().width = 640;  // the mark already taken
    fake::ClearCalls();
    size = TakeChessBitmapSize();
    EXPECT_EQ(size.width, 640u);
    EXPECT_TRUE(fake::Called("delete object 51"));
    EXPECT_EQ(Bitmaps().chess, 0u);
}

// A window dragged lower than the band, a layout of a larger client than the
// one painted, a minimised window: neither bitmap outgrows the client area,
// whose size is all a paint draws on.
TEST_F(PaintBitmaps, NeitherBitmapOutgrowsTheClientArea) {
    struct Case {
        const char* what;
        int clientWidth, clientHeight;
        uint32_t displayWidth, displayHeight, dpi;
        PaintSize views, chess;
    } cases[] = {
        {"an ordinary window", 464, 281, 464, 221, 96, {464, 221}, {464, 60}},
        {"lower than the band", 104, 1, 104, 0, 96, {104, 0}, {104, 1}},
        {"lower than the band at 150 %", 300, 80, 300, 0, 144, {300, 0}, {300, 80}},
        {"laid out larger than it is now", 200, 100, 640, 500, 96, {200, 100}, {200, 60}},
        {"minimised", 0, 0, 464, 221, 96, {0, 0}, {0, 0}},
        {"no client area at all", -5, -5, 464, 221, 96, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        fake::SetClientSize(c.clientWidth, c.clientHeight);
        Display().width = c.displayWidth;
        Display().height = c.displayHeight;
        SetWindowDpi(c.dpi);
        const PaintSize views = TakeViewsBitmapSize();
        const PaintSize chess = TakeChessBitmapSize();
        EXPECT_EQ(views.width, c.views.width) << c.what;
        EXPECT_EQ(views.height, c.views.height) << c.what;
        EXPECT_EQ(chess.width, c.chess.width) << c.what;
        EXPECT_EQ(chess.height, c.chess.height) << c.what;
    }
}

// A first paint, or one after the bitmap could not be made, has nothing to release.
TEST_F(PaintBitmaps, EmptySlotReleasesNothing) {
    Display().width = 300;
    Display().height = 200;
    TakeViewsBitmapSize();
    Bitmaps().viewsStale = 1;
    TakeViewsBitmapSize();
    EXPECT_EQ(fake::CountCalls("delete object"), 0);
}

// The painter keeps its bitmap selected between paints and takes it out
// before it is deleted: a stale bitmap goes through the painter's release.
TEST_F(PaintBitmaps, StaleBitmapGoesThroughTheGivenRelease) {
    static std::vector<Handle> released;
    released.clear();
    const BitmapRelease release = [](Handle bitmap) { released.push_back(bitmap); };
    Layout(300, 200, true);
    TakeViewsBitmapSize(release);
    Bitmaps().views = 41;
    TakeViewsBitmapSize(release);
    EXPECT_TRUE(released.empty());
    Layout(300, 200, true);
    TakeViewsBitmapSize(release);
    EXPECT_EQ(released, std::vector<Handle>{41});
    EXPECT_EQ(fake::CountCalls("delete object"), 0);
    EXPECT_EQ(Bitmaps().views, 0u);
}

}  // namespace
