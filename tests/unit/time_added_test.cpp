#include "core/chess.h"
#include "core/current_view.h"
#include "core/modes.h"
#include "core/shared_word.h"
#include "core/time_added.h"
#include "core/ticker.h"
#include "core/time_text.h"
#include "core/time_up.h"
#include "ui/dispatcher.h"

#include "tests/unit/engine_fixture.h"

namespace {

constexpr uint32_t kFiveMinutes = 300000;

class TimeAdded : public EngineTest {
protected:
    // View 0 as a five-minute count-down started at the clock's now.
    uint32_t StartCountDown() {
        SetBoxes(0, 0, 5, 0);
        ReadTime(0);
        StartStopCurrentView();
        return G.views[0].startTick;
    }
    static uint32_t Shown() { return ShownMs(0, fake::Now()); }
};

enum RunBefore : uint32_t { kFresh, kCounting, kPaused };

// Every way a view can stand when time is added: what it shows afterwards.
TEST_F(TimeAdded, WhatTheViewShowsAfterwards) {
    struct Case {
        const char* name;
        uint32_t countDown;
        RunBefore run;
        uint32_t elapsedMs;  // run before the change
        int64_t deltaMs;
        uint32_t wantShownMs;
        bool changed;
    } cases[] = {
        {"+1 min counting down", 1, kCounting, 100000, kMinuteMs, 260000, true},
        {"+5 min counting down", 1, kCounting, 100000, kFiveMinutesMs, 500000, true},
        {"-1 min counting down", 1, kCounting, 100000, -kMinuteMs, 140000, true},
        {"-1 min with 30 s left leaves one second", 1, kCounting, 270000, -kMinuteMs, 1000, true},
        {"-1 min with 0.4 s left takes nothing", 1, kCounting, 299600, -kMinuteMs, 400, false},
        {"+1 min stopped partway", 1, kPaused, 100000, kMinuteMs, 260000, true},
        {"-1 min stopped partway", 1, kPaused, 290000, -kMinuteMs, 1000, true},
        {"+1 min counting up", 0, kCounting, 10000, kMinuteMs, 70000, true},
        {"-1 min counting up", 0, kCounting, 70000, -kMinuteMs, 10000, true},
        {"-1 min counting up at 10 s goes to 0", 0, kCounting, 10000, -kMinuteMs, 0, true},
        {"-1 min counting up at 0 takes nothing", 0, kFresh, 0, -kMinuteMs, 0, false},
        {"+1 min stopped counting up", 0, kPaused, 90000, kMinuteMs, 150000, true},
        {"+1 min on a fresh count-up", 0, kFresh, 0, kMinuteMs, 60000, true},
    };
    for (const Case& c : cases) {
        SetUp();
        G.views[0].countDown = c.countDown;
        SetBoxes(0, 0, 5, 0);
        ReadTime(0);
        const uint32_t preset = G.views[0].presetMs;
        if (c.run != kFresh) {
            StartStopCurrentView();
            fake::Advance(c.elapsedMs);
            if (c.run == kPaused) StartStopCurrentView();
        }
        EXPECT_EQ(AddTimeToView(0, c.deltaMs), c.changed) << c.name;
        EXPECT_EQ(Shown(), c.wantShownMs) << c.name;
        EXPECT_EQ(IsRunning(G.views[0].runState), c.run == kCounting) << c.name;  // never stopped or started
        EXPECT_EQ(G.views[0].presetMs, preset) << c.name;                         // Reset and a restart keep their time
    }
}

// The end moves by exactly the time added, whenever the ticking thread looks.
TEST_F(TimeAdded, TheEndMovesByExactlyTheTimeAdded) {
    struct Case {
        int64_t deltaMs;
        uint32_t endMs;  // from the start
    } cases[] = {{kMinuteMs, 360000}, {kFiveMinutesMs, 600000}, {-kMinuteMs, 240000}};
    for (const Case& c : cases) {
        SetUp();
        const uint32_t start = StartCountDown();
        fake::SetNow(start + 123457);
        ASSERT_TRUE(AddTimeToView(0, c.deltaMs));
        fake::SetNow(start + c.endMs - 1);
        ViewPass(0);
        EXPECT_TRUE(IsRunning(G.views[0].runState)) << c.deltaMs;
        EXPECT_EQ(Shown(), 1u) << c.deltaMs;
        fake::SetNow(start + c.endMs);
        ViewPass(0);
        EXPECT_EQ(G.views[0].runState, kTimeUp) << c.deltaMs;
    }
}

// A count in its warning seconds given more time beeps again in its new last
// ones: after a minute more, from 3 s left on; after two seconds more, at once
// for the second it shows again.
TEST_F(TimeAdded, AddedTimeBringsTheWarningBeepsBackWithTheLastSeconds) {
    struct Case {
        uint32_t leftMs;  // when the time is added
        int64_t deltaMs;
        uint32_t stateAfter;  // after the pass the change wakes
        int beepsAfter;
    } cases[] = {{1500, kMinuteMs, kRunning, 0}, {500, 2000, kWarningFirst, 1}, {2500, kFiveMinutesMs, kRunning, 0}};
    for (const Case& c : cases) {
        SetUp();
        G.views[0].warnBeeps = 1;
        const uint32_t start = StartCountDown();
        fake::SetNow(start + kFiveMinutes - c.leftMs);
        ViewPass(0);
        ASSERT_TRUE(IsWarning(G.views[0].runState)) << c.leftMs;
        ASSERT_TRUE(AddTimeToView(0, c.deltaMs));
        fake::ClearCalls();
        ViewPass(0);
        EXPECT_EQ(G.views[0].runState, c.stateAfter) << c.leftMs;
        EXPECT_EQ(fake::CountCalls("beep"), c.beepsAfter) << c.leftMs;
        // The new last seconds beep at 2 s as ever.
        fake::SetNow(start + kFiveMinutes + static_cast<uint32_t>(c.deltaMs) - 1500);
        ViewPass(0);
        EXPECT_EQ(fake::CountCalls("beep"), c.beepsAfter + 1) << c.leftMs;
    }
}

// A count-down stopped at its full time takes the time on its boxes, as typed.
TEST_F(TimeAdded, AStoppedViewAtItsFullTimeHasItOnItsBoxes) {
    struct Case {
        uint32_t d, h, m, s;  // in the boxes
        int64_t deltaMs;
        uint32_t wd, wh, wm, ws;
        uint32_t wantMs;
    } cases[] = {
        {0, 0, 5, 0, kMinuteMs, 0, 0, 6, 0, 360000},
        {0, 0, 59, 30, kFiveMinutesMs, 0, 1, 4, 30, 3870000},  // carried
        {0, 0, 10, 0, -kMinuteMs, 0, 0, 9, 0, 540000},
        {0, 0, 0, 30, -kMinuteMs, 0, 0, 0, 3, 3000},                 // the boxes' shortest time
        {49, 17, 0, 0, kFiveMinutesMs, 49, 17, 2, 47, 4294967000u},  // and their longest
    };
    for (const Case& c : cases) {
        SetUp();
        ReadTime(0);  // the view shows five minutes, whatever the boxes say now
        SetBoxes(c.d, c.h, c.m, c.s);
        EXPECT_TRUE(AddTimeToView(0, c.deltaMs));
        EXPECT_EQ(fake::Box(IDC_BOX_DAYS), c.wd);
        EXPECT_EQ(fake::Box(IDC_BOX_HOURS), c.wh);
        EXPECT_EQ(fake::Box(IDC_BOX_MINUTES), c.wm);
        EXPECT_EQ(fake::Box(IDC_BOX_SECONDS), c.ws);
        EXPECT_EQ(Shown(), c.wantMs);
        EXPECT_EQ(G.views[0].presetMs, c.wantMs);         // Start and Reset count it
        EXPECT_TRUE(fake::Called("invalidate display"));  // shown at once: no pass remakes it
        EXPECT_EQ(G.views[0].runState, kStopped);
    }
}

// Under Auto Reset a Start reads the boxes: a view stopped partway gets the
// time on its boxes, or the added time would be lost at the Start.
TEST_F(TimeAdded, UnderAutoResetAStoppedViewGoesByItsBoxes) {
    G.autoReset = 1;
    StartCountDown();
    fake::Advance(100000);
    StartStopCurrentView();
    ASSERT_TRUE(AddTimeToView(0, kMinuteMs));
    EXPECT_EQ(fake::Box(IDC_BOX_MINUTES), 6u);
    EXPECT_EQ(Shown(), 360000u);
    StartStopCurrentView();
    fake::Advance(1000);
    EXPECT_EQ(Shown(), 359000u);
}

// Nothing changes where the count is not the user's to change.
TEST_F(TimeAdded, NothingInAGameNorOnAViewWhoseTimeIsUp) {
    struct Case {
        const char* name;
        uint32_t chessMode, runState;
    } cases[] = {
        {"game on", kChessOn, kRunning},
        {"game paused", kChessPaused, kStopped},
        {"time up", kChessOff, kTimeUp},
        {"time up, repeating", kChessOff, 4},
    };
    for (const Case& c : cases) {
        SetUp();
        StartCountDown();
        fake::Advance(1000);
        G.views[0].runState = c.runState;
        ChessGame().mode = c.chessMode;
        const ViewRecord before = G.views[0];
        fake::ClearCalls();
        for (uint32_t command : {CMD_ADD_MINUTE, CMD_ADD_FIVE_MINUTES, CMD_TAKE_MINUTE}) DispatchCommand(command);
        EXPECT_EQ(G.views[0].targetMs, before.targetMs) << c.name;
        EXPECT_EQ(G.views[0].startTick, before.startTick) << c.name;
        EXPECT_EQ(G.views[0].offsetMs, before.offsetMs) << c.name;
        EXPECT_EQ(fake::CountCalls("readBoxes"), 0) << c.name;
    }
}

// The commands act on the current view, and a running one is shown anew at
// once: the waiting ticking thread is woken and remakes its text.
TEST_F(TimeAdded, CommandsChangeTheCurrentViewAndShowItAtOnce) {
    struct Case {
        uint32_t command;
        int64_t deltaMs;
    } cases[] = {{CMD_ADD_MINUTE, kMinuteMs}, {CMD_ADD_FIVE_MINUTES, kFiveMinutesMs}, {CMD_TAKE_MINUTE, -kMinuteMs}};
    for (const Case& c : cases) {
        SetUp();
        ResetTickerState();
        G.extraViews = 1;
        SelectView(1);
        SetBoxes(0, 0, 5, 0);
        ReadTime(1);
        StartStopCurrentView();
        TickerPass();  // it waits for the next second to turn, which passes
        const uint32_t before = ShownMs(1, fake::Now());
        const int wakes = fake::Wakes();
        EXPECT_TRUE(DispatchCommand(c.command));
        EXPECT_EQ(ShownMs(1, fake::Now()), before + c.deltaMs) << c.command;
        EXPECT_EQ(ShownMs(0, fake::Now()), kFiveMinutes) << c.command;  // the other view keeps its time
        EXPECT_EQ(fake::Wakes(), wakes + 1) << c.command;
        const uint32_t now = fake::Now();
        TickerPass();  // the woken pass: its text is made before it waits again
        const TimeText want = FormatTime(CountDownShownMs(ShownMs(1, now), true), G.dayView, true);
        EXPECT_STREQ(G.views[1].timeText, want.text) << c.command;
    }
}

}  // namespace
