#include "ui/window_states.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/global_record.h"
#include "core/platform.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

class WindowStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
    }
};

TEST_F(WindowStatesTest, MinimisingFollowsTheTrayMode) {
    struct Case {
        uint32_t trayIconMode;
        uint32_t state;
        bool hidden;
        bool iconAdded;
    } cases[] = {
        {0, kWindowMinimised, false, false},
        {1, kWindowInTray, true, true},
        {2, kWindowInTray, true, false},  // the icon is there already
    };
    for (const Case& c : cases) {
        SetUp();
        G.trayIconMode = c.trayIconMode;
        ApplySizeType(kSizeMinimised);
        EXPECT_EQ(G.windowState, c.state) << c.trayIconMode;
        EXPECT_EQ(fake::Called("show window " + std::to_string(kShowHide)), c.hidden) << c.trayIconMode;
        EXPECT_EQ(fake::Called("tray 0 " JIX_VERSION_TEXT), c.iconAdded) << c.trayIconMode;
        EXPECT_TRUE(fake::Called("title Jix"));
    }
}

TEST_F(WindowStatesTest, RestoringSetsNormalState) {
    G.windowState = kWindowMinimised;
    ApplySizeType(0);
    EXPECT_EQ(G.windowState, kWindowNormal);
}

TEST_F(WindowStatesTest, LeftClickOnIconTogglesTray) {
    struct Case {
        uint32_t trayIconMode, stateBefore, stateAfter;
        bool iconDeleted;
    } cases[] = {
        {1, kWindowInTray, kWindowNormal, true},
        {2, kWindowInTray, kWindowNormal, false},
        {2, kWindowNormal, kWindowInTray, false},
    };
    for (const Case& c : cases) {
        SetUp();
        G.trayIconMode = c.trayIconMode;
        G.windowState = c.stateBefore;
        OnTrayNotify(0, kMouseLeftDown);
        EXPECT_EQ(G.windowState, c.stateAfter);
        EXPECT_EQ(fake::Called("tray 2 " JIX_VERSION_TEXT), c.iconDeleted);
    }
}

TEST_F(WindowStatesTest, TipShowsRunningViewOrName) {
    G.extraViews = 2;
    G.currentView = 0;
    OnTrayNotify(0, 0x200);
    EXPECT_TRUE(fake::Called("tray 1 " JIX_VERSION_TEXT));
    G.views[2].runState = kRunning;
    std::strcpy(G.views[2].timeText, "04:59");
    OnTrayNotify(0, 0x200);
    EXPECT_TRUE(fake::Called("tray 1 04:59"));
}

TEST_F(WindowStatesTest, OtherIconIdsAreIgnored) {
    OnTrayNotify(1, kMouseLeftDown);
    EXPECT_TRUE(fake::Calls().empty());
}

TEST_F(WindowStatesTest, RightClickOpensMenu) {
    OnTrayNotify(0, kMouseRightDown);
    EXPECT_TRUE(fake::Called("post rbuttonup"));
}

TEST_F(WindowStatesTest, FullScreenLimitsPutFrameOutsideScreen) {
    SizeLimits l = FullScreenLimits(1024, 768, 23);
    EXPECT_EQ(l.maxWidth, 1038);
    EXPECT_EQ(l.maxHeight, 805);
    EXPECT_EQ(l.maxX, -7);
    EXPECT_EQ(l.maxY, -30);
    EXPECT_EQ(l.minTrackWidth, 0);
    EXPECT_EQ(l.maxTrackHeight, 5000);
}

}  // namespace
