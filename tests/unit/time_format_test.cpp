#include "core/time_text.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/chess.h"
#include "core/current_view.h"
#include "core/modes.h"
#include "core/global_record.h"
#include "core/timer_engine.h"
#include "core/view_time.h"
#include "core/window_shown.h"
#include "tests/fake/fake_platform.h"

namespace {

class TimeFormat : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        G.showSeconds = 1;
        G.dayView = 2;
    }
};

struct Formatted {
    uint32_t ms;
    const char* text;
    uint32_t weight;
};

// The text is a function of its inputs only: the record's settings are set
// to the opposite of what is asked, so a formatter that read them would fail.
void ExpectFormats(const Formatted* cases, size_t count, uint32_t dayView, bool showSeconds) {
    G.dayView = dayView == 2 ? 0 : 2;
    G.showSeconds = showSeconds ? 0 : 1;
    for (size_t i = 0; i < count; ++i) {
        const TimeText t = FormatTime(cases[i].ms, dayView, showSeconds);
        EXPECT_EQ(t.weight, cases[i].weight) << cases[i].ms;
        EXPECT_STREQ(t.text, cases[i].text) << cases[i].ms;
    }
}

}  // namespace

TEST_F(TimeFormat, DaysAlwaysWithSeconds) {
    const Formatted cases[] = {
        {0, "0", 1},
        {999, "0", 1},
        {7000, "7", 1},
        {59000, "59", 1},
        {60000, "01:00", 2},
        {300000, "05:00", 2},
        {3599000, "59:59", 2},
        {3600000, "1:00:00", 3},
        {36000000, "10:00:00", 4},
        {86400000, "1:00:00:00", 4},
        {183845000, "2:03:04:05", 4},
        {864000000, "10:00:00:00", 5},
        {4294967000u, "49:17:02:47", 6},
        {4294967295u, "49:17:02:47", 6},
    };
    ExpectFormats(cases, std::size(cases), 2, true);
}

TEST_F(TimeFormat, DaysIfBigAndNever) {
    const Formatted ifBig[] = {{172800000, "48:00:00", 4}, {176400000, "2:01:00:00", 4}};
    ExpectFormats(ifBig, std::size(ifBig), 1, true);
    const Formatted never[] = {{4294967000u, "1193:02:47", 4}, {183845000, "51:04:05", 4}};
    ExpectFormats(never, std::size(never), 0, true);
}

TEST_F(TimeFormat, SecondsOff) {
    const Formatted cases[] = {{3600000, "1:00", 2}, {90000, "01", 1}, {59000, "59", 1}, {0, "0", 1}};
    ExpectFormats(cases, std::size(cases), 2, false);
}

TEST_F(TimeFormat, SetViewTimeAsksForARedrawOnlyWhenTheTextChanges) {
    SetViewTime(0, 300000);
    EXPECT_EQ(Engine().redrawRequest, 1u);
    Engine().redrawRequest = 0;
    SetViewTime(0, 300500);  // same whole second
    EXPECT_EQ(Engine().redrawRequest, 0u);
    SetViewTime(0, 299000);
    EXPECT_EQ(Engine().redrawRequest, 1u);
    EXPECT_STREQ(G.views[0].timeText, "04:59");
}

// A count-down shows what is left rounded up to the smallest unit shown, so
// it never shows less than is left: the full time at Start, 1 through the
// last second, 0 only at the end; with seconds hidden, the minute rounded up
// until the seconds show below one minute. A count-up shows its time cut off.
TEST_F(TimeFormat, ACountDownShowsItsTimeRoundedUpACountUpCutOff) {
    const struct {
        uint32_t countDown, showSeconds, ms;
        const char* text;
    } cases[] = {
        {1, 1, 300000, "05:00"},
        {1, 1, 299001, "05:00"},
        {1, 1, 299000, "04:59"},
        {1, 1, 1001, "2"},
        {1, 1, 1000, "1"},
        {1, 1, 1, "1"},
        {1, 1, 0, "0"},
        {0, 1, 999, "0"},
        {0, 1, 1000, "1"},
        {0, 1, 299999, "04:59"},
        {1, 0, 300000, "05"},
        {1, 0, 240001, "05"},
        {1, 0, 240000, "04"},
        {1, 0, 60001, "02"},
        {1, 0, 60000, "01"},
        {1, 0, 59001, "01"},
        {1, 0, 59000, "59"},
        {0, 0, 119999, "01"},
        {0, 0, 59999, "59"},
        // The longest time, rounded up to its minute, would pass 2^32 ms: it
        // shows its minute cut off rather than wrap round to a short time.
        {1, 0, 4294967000u, "1193:02"},
    };
    G.dayView = 0;
    for (const auto& c : cases) {
        G.views[0].countDown = c.countDown;
        G.showSeconds = c.showSeconds;
        SetViewTime(0, c.ms);
        EXPECT_STREQ(G.views[0].timeText, c.text) << c.countDown << " " << c.showSeconds << " " << c.ms;
    }
}

// As tournament clocks do: tenths below 20 s, rounded up to the tenth.
TEST_F(TimeFormat, AChessClockShowsTenthsBelowTwentySeconds) {
    const struct {
        uint32_t chessMode, view, countDown, showSeconds, ms;
        const char* text;
    } cases[] = {
        {kChessOn, 0, 1, 1, 20000, "20"},     {kChessOn, 0, 1, 1, 19901, "20"}, {kChessOn, 0, 1, 1, 19900, "19.9"},
        {kChessOn, 1, 1, 1, 5000, "5.0"},     {kChessOn, 1, 1, 1, 201, "0.3"},  {kChessOn, 1, 1, 1, 300, "0.3"},
        {kChessOn, 0, 1, 1, 1, "0.1"},        {kChessOn, 0, 1, 1, 0, "0"},      {kChessOn, 0, 1, 0, 19900, "19.9"},
        {kChessPaused, 0, 1, 1, 3050, "3.1"}, {kChessOn, 0, 0, 1, 15000, "15"},  // an hourglass clock counting up
        {kChessOn, 2, 1, 1, 15000, "15"},                                        // no chess clock
        {kChessOff, 0, 1, 1, 15000, "15"},                                       // no game
    };
    G.dayView = 0;
    for (const auto& c : cases) {
        ChessGame().mode = c.chessMode;
        G.views[c.view].countDown = c.countDown;
        G.showSeconds = c.showSeconds;
        SetViewTime(c.view, c.ms);
        EXPECT_STREQ(G.views[c.view].timeText, c.text) << c.chessMode << " " << c.view << " " << c.ms;
    }
    ChessGame().mode = kChessOff;
}

TEST_F(TimeFormat, SetViewTimeFollowsTheSettings) {
    G.dayView = 0;
    G.showSeconds = 0;
    SetViewTime(0, 183845000);
    EXPECT_STREQ(G.views[0].timeText, "51:04");
    EXPECT_EQ(G.views[0].timeTextWeight, 3u);
}

TEST_F(TimeFormat, OldTextWithoutTerminatorIsReplacedSafely) {
    std::memset(G.views[0].timeText, 'x', sizeof G.views[0].timeText);
    SetViewTime(0, 7000);
    EXPECT_STREQ(G.views[0].timeText, "7");
}

TEST_F(TimeFormat, SetViewTimeStoresWeightAndTitlesTheMinimisedWindow) {
    G.views[1].runState = 10;
    G.extraViews = 1;
    SetViewTime(1, 3600000);
    EXPECT_STREQ(G.views[1].timeText, "1:00:00");
    EXPECT_EQ(G.views[1].timeTextWeight, 3u);
    EXPECT_EQ(fake::CountCalls("title"), 0);  // not minimised

    WindowShown().state = kWindowMinimised;
    SetViewTime(1, 60000);
    EXPECT_TRUE(fake::Called("title 01:00"));
    fake::ClearCalls();
    SetViewTime(0, 7000);  // view 0 stopped: the title follows view 1
    EXPECT_EQ(fake::CountCalls("title"), 0);
    SetViewTime(4, 7000);  // no such view
    EXPECT_EQ(fake::CountCalls("title"), 0);
}

TEST_F(TimeFormat, TrayTipFollowsTheCountWhileTheIconShows) {
    G.views[0].runState = 10;
    SetViewTime(0, 5000);
    EXPECT_EQ(fake::CountCalls("tray"), 0);  // no icon
    WindowShown().state = kWindowInTray;
    SetViewTime(0, 4000);
    EXPECT_TRUE(fake::Called("tray 1 4"));
    WindowShown().state = kWindowNormal;
    G.trayIconMode = 2;
    SetViewTime(0, 3000);
    EXPECT_TRUE(fake::Called("tray 1 3"));
    EXPECT_EQ(fake::CountCalls("title"), 0);
}

TEST_F(TimeFormat, TitleViewPicksTheRunningView) {
    struct Case {
        uint32_t extraViews, currentView;
        uint32_t runStates[4];
        uint32_t want;
    } cases[] = {
        {0, 0, {0, 0, 0, 0}, 99},    {0, 0, {1, 0, 0, 0}, 99},  // showing its alarm is not running
        {0, 0, {10, 0, 0, 0}, 0},    {3, 3, {0, 0, 10, 0}, 2},
        {3, 3, {0, 10, 17, 0}, 1},   {3, 2, {10, 0, 11, 0}, 2},  // the current view first
        {1, 0, {0, 0, 10, 0}, 99},                               // view 2 is not shown
        {1000, 0, {0, 0, 0, 10}, 3},  // a view count from a damaged file stays inside the four views
    };
    for (const auto& c : cases) {
        ResetGlobalRecord();
        G.extraViews = c.extraViews;
        SelectView(c.currentView);
        for (int v = 0; v < 4; ++v) G.views[v].runState = c.runStates[v];
        EXPECT_EQ(TitleView(), c.want) << c.extraViews << "/" << c.currentView;
    }
}
