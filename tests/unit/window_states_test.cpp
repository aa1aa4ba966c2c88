#include "ui/window_states.h"

#include <cstring>

#include "core/platform.h"
#include "tests/unit/engine_fixture.h"

namespace {

TEST(WindowStates, TransparencyPercentBothWays) {
    struct Case {
        uint32_t alpha, shown;
    } shown[] = {{65, 75}, {255, 0}, {0, 100}, {130, 50}};
    for (const auto& c : shown) EXPECT_EQ(AlphaToPercent(c.alpha), c.shown) << c.alpha;
    struct Entered {
        uint32_t percent, alpha;
    } entered[] = {{0, 255}, {1, 255}, {50, 130}, {99, 5}, {100, 5}, {1000, 5}};
    for (const auto& c : entered) EXPECT_EQ(PercentToAlpha(c.percent), c.alpha) << c.percent;
}

TEST(WindowStates, FullScreenPutsFrameAndCaptionOutsideTheScreen) {
    MinMaxLimits m = FullScreenLimits(1024, 768, 19);
    EXPECT_EQ(m.maxWidth, 1038);
    EXPECT_EQ(m.maxHeight, 768 + 19 + 14);
    EXPECT_EQ(m.maxX, -7);
    EXPECT_EQ(m.maxY, -26);
    EXPECT_EQ(m.maxTrackWidth, 5000);
    EXPECT_EQ(m.minTrackHeight, 0);
}

class WindowStateTest : public EngineTest {};

TEST_F(WindowStateTest, MinimisingByTrayMode) {
    struct Case {
        uint32_t mode, state;
        bool hidden, iconAdded;
    } cases[] = {{0, kWindowMinimised, false, false}, {1, kWindowInTray, true, true}, {2, kWindowInTray, true, false}};
    for (const Case& c : cases) {
        SetUp();
        G.trayIconMode = c.mode;
        OnSize(kSizeMinimised);
        EXPECT_EQ(G.windowState, c.state) << c.mode;
        EXPECT_EQ(fake::Called("show window " + std::to_string(kShowHide)), c.hidden) << c.mode;
        EXPECT_EQ(fake::Called("tray 0 Jix 1.54"), c.iconAdded) << c.mode;
        EXPECT_TRUE(fake::Called("title Jix"));
        OnSize(0);
        EXPECT_EQ(G.windowState, kWindowNormal);
    }
}

TEST_F(WindowStateTest, TrayClickRestoresAndRemovesTheIconUnlessAlways) {
    for (uint32_t mode : {1u, 2u}) {
        SetUp();
        G.trayIconMode = mode;
        G.windowState = kWindowInTray;
        OnTrayNotify(0, kMouseLeftDown);
        EXPECT_EQ(G.windowState, kWindowNormal);
        EXPECT_EQ(fake::Called("tray 2 Jix 1.54"), mode == 1);
        EXPECT_TRUE(fake::Called("show window " + std::to_string(kShowRestore)));
        EXPECT_TRUE(fake::Called("foreground"));
        // A click while the window shows sends it to the tray.
        OnTrayNotify(0, kMouseLeftDown);
        EXPECT_EQ(G.windowState, kWindowInTray);
    }
}

TEST_F(WindowStateTest, TrayTipFollowsTheRunningView) {
    OnTrayNotify(0, 0x200);
    EXPECT_TRUE(fake::Called("tray 1 Jix 1.54"));
    G.extraViews = 2;
    G.views[2].runState = 10;
    std::strcpy(G.views[2].timeText, "04:59");
    OnTrayNotify(0, 0x200);
    EXPECT_TRUE(fake::Called("tray 1 04:59"));
    fake::ClearCalls();
    OnTrayNotify(3, kMouseLeftDown);  // another icon id
    EXPECT_TRUE(fake::Calls().empty());
}

TEST_F(WindowStateTest, RightClickOnTheIconOpensTheMenu) {
    OnTrayNotify(0, kMouseRightDown);
    EXPECT_TRUE(fake::Called("post rbuttonup"));
}

}  // namespace

namespace {

TEST(WindowStates, OnlyASavedPlacementIsApplied) {
    Placement32 p{};
    EXPECT_FALSE(PlacementUsable(p));  // never saved
    p = Placement32{44, 0, 1, 0, 0, 0, 0, 10, 20, 165, 140};
    EXPECT_TRUE(PlacementUsable(p));
    p.length = 40;
    EXPECT_FALSE(PlacementUsable(p));
    p = Placement32{44, 0, 1, 0, 0, 0, 0, 10, 20, 10, 140};  // no width
    EXPECT_FALSE(PlacementUsable(p));
}

TEST(WindowStates, OwnSystemMenuEntriesAndNothingElse) {
    struct Case {
        uint64_t wParam;
        uint32_t command;
    } cases[] = {{1, CMD_START_STOP}, {3, CMD_RESET}, {2017, CMD_SMALL_RESTORE}, {0xF060, 0}, {2, 0},
                 {(1ull << 16) | 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(SystemMenuCommand(c.wParam), c.command) << c.wParam;
}

TEST(WindowStates, FullScreenWithAWiderFrame) {
    MinMaxLimits m = FullScreenLimits(1920, 1080, 23, 8);
    EXPECT_EQ(m.maxWidth, 1936);
    EXPECT_EQ(m.maxX, -8);
    EXPECT_EQ(m.maxY, -31);
}

}  // namespace
