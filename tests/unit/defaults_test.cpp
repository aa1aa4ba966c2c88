#include "core/current_view.h"
#include "core/defaults.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/program_handles.h"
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
    SelectView(2);
    ApplySimpleMode();
    EXPECT_EQ(G.views[0].fontSize, 60u);
    EXPECT_EQ(G.views[1].fontSize, 40u);
    for (const ViewRecord& v : G.views) {
        EXPECT_EQ(v.countDown, 1u);
        EXPECT_EQ(v.autoStart, 0u);
    }
    EXPECT_EQ(G.extraViews, 0u);
    EXPECT_EQ(CurrentView(), 0u);
    EXPECT_FALSE(fake::Called("on top 0"));  // no window yet
    Handles().mainWindow = 1;
    ApplySimpleMode();
    EXPECT_TRUE(fake::Called("on top 0"));
}

}  // namespace

namespace {

struct WordDefault {
    std::string field;
    const uint32_t* word;
    uint32_t value;
};

struct TextDefault {
    std::string field;
    const char* text;
    const char* value;
};

// Every word and text the defaults set, with its value from the settings
// table; the block is filled with a pattern first, so a field the defaults
// forget keeps the pattern and fails here.
TEST(DefaultsTable, LoadDefaultsSetsEveryField) {
    ResetGlobalRecord();
    fake::Reset();
    std::memset(BlockBytes(), 0xA5, kBlockSize);
    LoadDefaults();

    std::vector<WordDefault> words = {
        {"rememberTimes", &G.rememberTimes, 1},         {"mute", &G.mute, 0},
        {"onTopTimer", &G.onTopTimer, 0},              {"hideButtons", &G.hideButtons, 0},
        {"rememberPosition", &G.rememberPosition, 1},  {"autoReset", &G.autoReset, 0},
        {"quickSetEnabled", &G.quickSetEnabled, 1},    {"quickSetAutoStart", &G.quickSetAutoStart, 1},
        {"autoMinimise", &G.autoMinimise, 0},          {"showSeconds", &G.showSeconds, 1},
        {"onTopAlarm", &G.onTopAlarm, 1},              {"transparent", &G.transparent, 0},
        {"chessHourglass", &G.chessHourglass, 0},      {"chessDelayOn", &G.chessDelayOn, 0},
        {"chessAtStart", &G.chessAtStart, 0},          {"lessButtons", &G.lessButtons, 0},
        {"menuWindowSize", &G.menuWindowSize, 1},      {"reverseReverse", &G.reverseReverse, 0},
        {"menuMode", &G.menuMode, 1},                  {"menuDayView", &G.menuDayView, 1},
        {"menuOnTop", &G.menuOnTop, 1},                {"menuTransparent", &G.menuTransparent, 1},
        {"menuMute", &G.menuMute, 1},                  {"menuHideButtons", &G.menuHideButtons, 1},
        {"menuSeconds", &G.menuSeconds, 1},            {"menuRandom", &G.menuRandom, 1},
        {"menuSound", &G.menuSound, 1},                {"menuText", &G.menuText, 1},
        {"trayIconMode", &G.trayIconMode, 0},          {"extraViews", &G.extraViews, 0},
        {"boxDays", &G.boxDays, 0},                    {"boxHours", &G.boxHours, 0},
        {"boxMinutes", &G.boxMinutes, 5},              {"boxSeconds", &G.boxSeconds, 0},
        {"chessLeftSeconds", &G.chessLeftSeconds, 0},  {"chessRightSeconds", &G.chessRightSeconds, 0},
        {"chessAlarmKind", &G.chessAlarmKind, 0},      {"startStopKey", &G.startStopKey, 0},
        {"transparencyAlpha", &G.transparencyAlpha, 65}, {"randomBaseMinutes", &G.randomBaseMinutes, 5},
        {"randomSpreadMinutes", &G.randomSpreadMinutes, 55}, {"dayView", &G.dayView, 2},
        {"chessLeftMinutes", &G.chessLeftMinutes, 60}, {"chessRightMinutes", &G.chessRightMinutes, 60},
        {"chessDelaySecs", &G.chessDelaySecs, 5},      {"simpleModeLevel", &G.simpleModeLevel, 6},
        {"mutExMode", &G.mutExMode, 0},                {"seriesMode", &G.seriesMode, 0},
    };
    const uint32_t quickValues[12] = {30, 60, 90, 5, 10, 15, 30, 60, 90, 6, 12, 2};
    const uint32_t quickUnits[12] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 3, 3};
    for (int i = 0; i < 12; ++i) {
        words.push_back({"quickSetValue " + std::to_string(i), &G.quickSetValue[i], quickValues[i]});
        words.push_back({"quickSetUnit " + std::to_string(i), &G.quickSetUnit[i], quickUnits[i]});
    }
    const uint32_t textColours[kViewCount] = {0x04FFFFFF, 0x04FFFF00, 0x04FF00FF, 0x0400FFFF};
    std::vector<TextDefault> texts = {{"chessLeftName", G.chessLeftName, "White"},
                                      {"chessRightName", G.chessRightName, "Black"}};
    for (int i = 0; i < 12; ++i) texts.push_back({"quickSetText " + std::to_string(i), G.quickSetText[i], ""});
    for (int k = 0; k < kViewCount; ++k) {
        const ViewRecord& v = G.views[k];
        const std::string view = "view " + std::to_string(k) + " ";
        const WordDefault perView[] = {
            {view + "presetMs", &v.presetMs, 300000},   {view + "repeatMs", &v.repeatMs, 1500},
            {view + "fontSize", &v.fontSize, 50},       {view + "textSizeMode", &v.textSizeMode, 1},
            {view + "countDown", &v.countDown, 1},      {view + "textMode", &v.textMode, 1},
            {view + "warnBeeps", &v.warnBeeps, 0},      {view + "autoStart", &v.autoStart, 0},
            {view + "blankScreen", &v.blankScreen, 0},  {view + "repeatSound", &v.repeatSound, 0},
            {view + "flashDisplay", &v.flashDisplay, 1}, {view + "backColour", &v.backColour, 0},
            {view + "restartMode", &v.restartMode, 0},  {view + "alarmKind", &v.alarmKind, 0},
            {view + "offsetMs", &v.offsetMs, 0},        {view + "targetMs", &v.targetMs, 0},
            {view + "startTick", &v.startTick, 0},      {view + "runState", &v.runState, 0},
            {view + "textColour", &v.textColour, textColours[k]},
        };
        words.insert(words.end(), std::begin(perView), std::end(perView));
        texts.push_back({view + "timeUpText", v.timeUpText, "The Jix is Done"});
        texts.push_back({view + "fontFace", v.fontFace, "Arial"});
    }
    for (const WordDefault& w : words) EXPECT_EQ(*w.word, w.value) << w.field;
    for (const TextDefault& t : texts) EXPECT_STREQ(t.text, t.value) << t.field;

    // What the defaults leave alone keeps the pattern.
    const uint32_t pattern = 0xA5A5A5A5;
    EXPECT_EQ(G.randomSeed, pattern);
    EXPECT_EQ(G.customColours[0], pattern);
    EXPECT_EQ(G.windowPlacement.length, pattern);
    EXPECT_EQ(static_cast<uint8_t>(G.chessAlarmFile[0]), 0xA5);
    for (const ViewRecord& v : G.views) EXPECT_EQ(static_cast<uint8_t>(v.alarmFile[0]), 0xA5);
}

// Simple mode's plain settings, each from a value it must change; the fields
// it does not name (views 1 to 3 but for their directions and auto start)
// keep theirs.
TEST(DefaultsTable, ApplySimpleModeSetsEveryField) {
    ResetGlobalRecord();
    fake::Reset();
    std::memset(BlockBytes(), 0xA5, kBlockSize);
    SelectView(3);
    ApplySimpleMode();

    const ViewRecord& v0 = G.views[0];
    std::vector<WordDefault> words = {
        {"rememberTimes", &G.rememberTimes, 1},       {"mute", &G.mute, 0},
        {"view 0 flashDisplay", &v0.flashDisplay, 1}, {"onTopTimer", &G.onTopTimer, 0},
        {"hideButtons", &G.hideButtons, 0},           {"rememberPosition", &G.rememberPosition, 1},
        {"autoReset", &G.autoReset, 0},               {"quickSetEnabled", &G.quickSetEnabled, 1},
        {"quickSetAutoStart", &G.quickSetAutoStart, 1}, {"autoMinimise", &G.autoMinimise, 0},
        {"showSeconds", &G.showSeconds, 1},           {"onTopAlarm", &G.onTopAlarm, 1},
        {"transparent", &G.transparent, 0},           {"view 0 warnBeeps", &v0.warnBeeps, 0},
        {"lessButtons", &G.lessButtons, 0},           {"chessAtStart", &G.chessAtStart, 0},
        {"view 0 restartMode", &v0.restartMode, 0},   {"extraViews", &G.extraViews, 0},
        {"view 0 alarmKind", &v0.alarmKind, 0},
        {"view 0 backColour", &v0.backColour, 0},     {"trayIconMode", &G.trayIconMode, 0},
        {"view 0 repeatMs", &v0.repeatMs, 1500},      {"view 0 textColour", &v0.textColour, 0x04FFFFFF},
        {"view 0 fontSize", &v0.fontSize, 60},        {"view 0 textSizeMode", &v0.textSizeMode, 1},
        {"dayView", &G.dayView, 2},                   {"view 0 textMode", &v0.textMode, 1},
    };
    for (int k = 0; k < kViewCount; ++k) {
        words.push_back({"view " + std::to_string(k) + " countDown", &G.views[k].countDown, 1});
        words.push_back({"view " + std::to_string(k) + " autoStart", &G.views[k].autoStart, 0});
    }
    for (const WordDefault& w : words) EXPECT_EQ(*w.word, w.value) << w.field;
    EXPECT_EQ(CurrentView(), 0u);
    EXPECT_STREQ(v0.timeUpText, "The Jix is Done");
    EXPECT_STREQ(v0.fontFace, "Arial");

    const uint32_t pattern = 0xA5A5A5A5;
    EXPECT_EQ(G.simpleModeLevel, pattern);  // the callers set it
    for (int k = 1; k < kViewCount; ++k) {
        EXPECT_EQ(G.views[k].fontSize, pattern) << k;
        EXPECT_EQ(G.views[k].textColour, pattern) << k;
        EXPECT_EQ(G.views[k].repeatMs, pattern) << k;
    }
    EXPECT_EQ(G.menuMode, pattern);
    EXPECT_EQ(G.chessLeftMinutes, pattern);
}

}  // namespace
