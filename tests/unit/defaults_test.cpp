#include "core/defaults.h"

#include <cstring>

#include "tests/unit/engine_fixture.h"

namespace {

TEST_F(EngineTest, DefaultsGiveFiveMinutesOnOneWhiteOnBlackView) {
    EXPECT_EQ(G.boxDays + G.boxHours + G.boxSeconds, 0u);
    EXPECT_EQ(G.boxMinutes, 5u);
    EXPECT_EQ(G.extraViews, 0u);
    for (const ViewRecord& v : G.views) EXPECT_EQ(v.presetMs, 300000u);
    EXPECT_EQ(G.views[0].textColour, 0x04FFFFFFu);
    EXPECT_EQ(G.views[3].textColour, 0x0400FFFFu);
    EXPECT_EQ(G.views[0].backColour, 0u);
    EXPECT_STREQ(G.views[2].timeUpText, "The Jix is Done");
    EXPECT_STREQ(G.chessRightName, "Black");
    uint32_t values[12] = {30, 60, 90, 5, 10, 15, 30, 60, 90, 6, 12, 2};
    uint32_t units[12] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 3, 3};
    EXPECT_EQ(std::memcmp(G.quickSetValue, values, sizeof values), 0);
    EXPECT_EQ(std::memcmp(G.quickSetUnit, units, sizeof units), 0);
    EXPECT_EQ(G.simpleModeLevel, 6u);
}

TEST_F(EngineTest, DefaultsKeepFilesColoursPlacementAndSeed) {
    std::strcpy(G.views[1].alarmFile, "C:\\bell.wav");
    std::strcpy(G.chessAlarmFile, "C:\\gong.wav");
    G.customColours[3] = 0x123456;
    G.windowPlacement.left = 321;
    G.randomSeed = 99;
    LoadDefaults();
    EXPECT_STREQ(G.views[1].alarmFile, "C:\\bell.wav");
    EXPECT_STREQ(G.chessAlarmFile, "C:\\gong.wav");
    EXPECT_EQ(G.customColours[3], 0x123456u);
    EXPECT_EQ(G.windowPlacement.left, 321);
    EXPECT_EQ(G.randomSeed, 99u);
}

TEST_F(EngineTest, SimpleModeSetsViewZeroAndAllDirections) {
    for (ViewRecord& v : G.views) {
        v.countDown = 0;
        v.autoStart = 1;
        v.fontSize = 40;
    }
    G.extraViews = 3;
    G.currentView = 2;
    ApplySimpleMode();
    EXPECT_EQ(G.views[0].fontSize, 60u);
    EXPECT_EQ(G.views[1].fontSize, 40u);
    for (const ViewRecord& v : G.views) {
        EXPECT_EQ(v.countDown, 1u);
        EXPECT_EQ(v.autoStart, 0u);
    }
    EXPECT_EQ(G.extraViews, 0u);
    EXPECT_EQ(G.currentView, 0u);
    EXPECT_FALSE(fake::Called("on top 0"));  // no window yet
    G.mainWindow = 1;
    ApplySimpleMode();
    EXPECT_TRUE(fake::Called("on top 0"));
}

}  // namespace
