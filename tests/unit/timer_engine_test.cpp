/*
 * Drives the timer engine through its public calls and checks the shared record G, the engine and
 * media state, and the commands posted to the window thread. A test types a time into the fake
 * boxes, starts or stops a view, moves the fake clock by hand with fake::Advance, and then asks
 * ShownMs or ElapsedMs for the value at that tick. Nothing runs between the calls, so a view's
 * time is up only when the test itself writes the expired state. Unless a test says otherwise it
 * starts from a countdown of five minutes, 300000 ms.
 */
#include "core/alarm_actions.h"
#include "core/chess.h"
#include "core/current_view.h"
#include "core/modes.h"
#include "core/timer_engine.h"

#include "tests/unit/engine_fixture.h"

namespace {

// One row of the box test: the time typed, the time the boxes show once it has been read, and the
// same time in milliseconds. The two groups differ wherever the reading carries or limits.
struct BoxCase {
    uint32_t d, h, m, s;      // typed into the boxes
    uint32_t wd, wh, wm, ws;  // shown afterwards
    uint32_t ms;
};

class NormaliseTest : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

// ReadTime has to return the time, write it back into the boxes and set both presetMs and
// targetMs. All three are checked, so the boxes cannot show one time while the view counts
// another.
TEST_P(NormaliseTest, CarriesLimitsAndShowsTheTimeUsed) {
    const BoxCase& c = GetParam();
    SetBoxes(c.d, c.h, c.m, c.s);
    EXPECT_EQ(ReadTime(0), c.ms);
    EXPECT_EQ(fake::Box(IDC_BOX_DAYS), c.wd);
    EXPECT_EQ(fake::Box(IDC_BOX_HOURS), c.wh);
    EXPECT_EQ(fake::Box(IDC_BOX_MINUTES), c.wm);
    EXPECT_EQ(fake::Box(IDC_BOX_SECONDS), c.ws);
    EXPECT_EQ(G.views[0].presetMs, c.ms);
    EXPECT_EQ(G.views[0].targetMs, c.ms);
}

// A total must fit 32 bits of milliseconds, so the most whole seconds are 4294967, which is 49
// days 17:02:47. With 4294967295 typed as both minutes and seconds, the seconds carry 71582788
// minutes and the sum passes 32 bits; computed without wrapping it leaves 10 hours, 43 minutes and
// 15 seconds beside the days, which are cut to 49.
INSTANTIATE_TEST_SUITE_P(
    Boxes, NormaliseTest,
    ::testing::Values(BoxCase{0, 0, 0, 0, 0, 0, 0, 3, 3000},                                 // below 3 s
                      BoxCase{0, 0, 0, 2, 0, 0, 0, 3, 3000},                                 //
                      BoxCase{0, 0, 90, 75, 0, 1, 31, 15, 5475000},                          // carries
                      BoxCase{0, 25, 61, 61, 1, 2, 2, 1, 93721000},                          //
                      BoxCase{60, 0, 0, 0, 49, 0, 0, 0, 4233600000u},                        // 49 days at most
                      BoxCase{49, 23, 59, 59, 49, 17, 2, 47, 4294967000u},                   // the longest time
                      BoxCase{0, 0, 0, 4294967295u, 49, 6, 28, 15, 4256895000u},             // days cut, the rest kept
                      BoxCase{0, 0, 4294967295u, 4294967295u, 49, 10, 43, 15, 4272195000u},  // no wrap in the carries
                      BoxCase{0, 0, 5, 0, 0, 0, 5, 0, 300000}));

TEST_F(EngineTest, StopAndStartResumesWhereItStopped) {
    StartStopCurrentView();
    EXPECT_EQ(G.views[0].runState, 10u);
    fake::Advance(10000);
    StartStopCurrentView();
    EXPECT_EQ(G.views[0].runState, 0u);
    // Ten seconds were counted, so 290000 ms remain and the minute spent stopped must not reduce
    // them. After the restart one more second gives 289000.
    fake::Advance(60000);  // time passes while stopped
    EXPECT_EQ(ShownMs(0, fake::Now()), 290000u);
    StartStopCurrentView();
    fake::Advance(1000);
    EXPECT_EQ(ShownMs(0, fake::Now()), 289000u);
}

TEST_F(EngineTest, AutoResetStartsFromTheBoxes) {
    G.autoReset = 1;
    SetBoxes(0, 0, 2, 0);
    StartStopCurrentView();
    fake::Advance(10000);
    StartStopCurrentView();
    // The third press starts the view again. With autoReset it shows the full 120000 ms, not the
    // 110000 left when it was stopped.
    StartStopCurrentView();
    EXPECT_EQ(ShownMs(0, fake::Now()), 120000u);
}

TEST_F(EngineTest, ElapsedTimeIsRightAcrossTheTickCounterWrap) {
    fake::SetNow(0xFFFFF000u);
    StartStopCurrentView();
    fake::Advance(0x3000);  // the counter wraps to 0x2000
    // Unsigned subtraction gives the right span over the wrap: 0x2000 - 0xFFFFF000 is 0x3000 in 32
    // bits. A signed or widened difference would not.
    EXPECT_EQ(ElapsedMs(0, fake::Now()), 0x3000u);
    EXPECT_EQ(ShownMs(0, fake::Now()), 300000u - 0x3000u);
    StartStopCurrentView();
    EXPECT_EQ(G.views[0].startTick, 0x3000u);  // stopped: the elapsed time
}

TEST_F(EngineTest, TimeUpStartStopAcknowledgesAndReloads) {
    SetBoxes(0, 0, 1, 0);
    StartStopCurrentView();
    fake::Advance(60000);
    G.views[0].runState = 1;  // expired
    Engine().repeatView = 0;
    Media().endPos = 5;
    // On an expired view the button neither starts nor resumes a count: it ends the repetition and
    // the sound and loads the full minute again. The 99 it leaves in repeatView is the index of no
    // view.
    StartStopCurrentView();
    EXPECT_EQ(G.views[0].runState, 0u);
    EXPECT_EQ(Engine().repeatView, 99);
    EXPECT_EQ(ShownMs(0, fake::Now()), 60000u);
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_TERMINATE_SOUND});
}

// Stop the Alarm answers every view whose time is up, current or not, as
// Start/Stop answers it, and ends the sound; a running view, and a view
// restarted while its alarm repeats, go on counting.
TEST_F(EngineTest, StopTheAlarmAnswersEveryExpiredViewAndStartsOrStopsNoCount) {
    G.extraViews = 3;
    SetBoxes(0, 0, 1, 0);
    for (uint32_t k : {0u, 1u, 2u, 3u}) G.views[k].runState = 0;
    // Loads the one minute into all the views, so that an answered view has 60000 ms to go back
    // to.
    ReadTime(kAllViews);
    G.views[1].runState = kTimeUp;
    // States above kTimeUp count as expired too, so the answer must not test for equality alone.
    G.views[2].runState = kTimeUp + 3;
    G.views[3].runState = kRunning;
    G.views[3].startTick = fake::Now() - 5000;
    Engine().repeatView = 2;
    Media().endPos = 5;
    StopAlarms();
    EXPECT_EQ(G.views[0].runState, kStopped);
    EXPECT_EQ(G.views[1].runState, kStopped);
    EXPECT_EQ(G.views[2].runState, kStopped);
    EXPECT_EQ(ShownMs(2, fake::Now()), 60000u);
    EXPECT_EQ(G.views[3].runState, kRunning);
    EXPECT_EQ(ElapsedMs(3, fake::Now()), 5000u);
    EXPECT_EQ(Engine().repeatView, kNoView);
    EXPECT_TRUE(fake::Called("wave stop"));
    // How many times the sound is told to end is left open; there must be at least one command and
    // no other kind.
    EXPECT_NE(fake::Posted().size(), 0u);
    for (uint32_t id : fake::Posted()) EXPECT_EQ(id, static_cast<uint32_t>(CMD_TERMINATE_SOUND));

    // Restarted while its alarm repeats: the repetition ends, the count goes on.
    G.views[3].runState = kRestartedFirst;
    Engine().repeatView = 3;
    StopAlarms();
    EXPECT_EQ(G.views[3].runState, kRestartedFirst);
    EXPECT_EQ(Engine().repeatView, kNoView);

    // A fallen flag is the game's to answer.
    G.views[1].runState = kTimeUp;
    // With chess on, the expired view keeps its state and StopAlarms leaves it alone.
    ChessGame().mode = kChessOn;
    StopAlarms();
    EXPECT_EQ(G.views[1].runState, kTimeUp);
}

TEST_F(EngineTest, CountUpResetKeepsRunningFromZeroOrShowsZero) {
    G.views[0].countDown = 0;
    ReadTime(kAllViews);
    StartStopCurrentView();
    fake::Advance(7000);
    // Reset while running keeps the state and drops the 7000 ms counted so far, so two seconds
    // later the view shows 2000.
    ResetView(0);
    EXPECT_EQ(G.views[0].runState, 10u);
    fake::Advance(2000);
    EXPECT_EQ(ShownMs(0, fake::Now()), 2000u);
    StartStopCurrentView();
    ResetView(0);
    EXPECT_EQ(ShownMs(0, fake::Now()), 0u);
    EXPECT_STREQ(G.views[0].timeText, "0");
}

TEST_F(EngineTest, CountDownResetReadsTheBoxesAndKeepsRunning) {
    StartStopCurrentView();
    fake::Advance(30000);
    SetBoxes(0, 0, 10, 0);
    ResetView(0);
    EXPECT_EQ(G.views[0].runState, 10u);
    fake::Advance(1000);
    EXPECT_EQ(ShownMs(0, fake::Now()), 599000u);
}

// Reversing keeps the shown value in that instant, in all four cases.
TEST_F(EngineTest, ReverseKeepsTheShownValue) {
    struct Case {
        uint32_t countDown;
        bool running;
    } cases[] = {{1, false}, {1, true}, {0, false}, {0, true}};
    for (const Case& c : cases) {
        // Sets the fixture up afresh for each case, as the loop shares one test.
        SetUp();
        G.views[0].countDown = c.countDown;
        ReadTime(kAllViews);
        StartStopCurrentView();
        // Three of the five minutes leave 120000 ms shown counting down and 180000 counting up. As
        // the two differ, a reversal that merely kept the elapsed time would be noticed.
        fake::Advance(180000);
        if (!c.running) StartStopCurrentView();
        uint32_t before = ShownMs(0, fake::Now());
        ReverseView(0);
        EXPECT_EQ(G.views[0].countDown, 1 - c.countDown);
        EXPECT_EQ(ShownMs(0, fake::Now()), before) << c.countDown << c.running;
        if (c.running) {
            fake::Advance(1000);
            EXPECT_EQ(ShownMs(0, fake::Now()), c.countDown ? before + 1000 : before - 1000);
        }
    }
}

TEST_F(EngineTest, MutExStartStopsTheOthersButStartAllIgnoresIt) {
    G.extraViews = 2;
    ToggleMutExMode();
    EXPECT_EQ(G.mutExMode, 1u);
    SelectView(0);
    StartStopCurrentView();
    SelectView(1);
    StartStopCurrentView();
    EXPECT_EQ(G.views[0].runState, 0u);
    EXPECT_EQ(G.views[1].runState, 10u);
    // Starting one view stops the others in this mode, but starting all of them must leave views 0
    // to 2 running together. View 3 stays out because extraViews is 2.
    StartAllViews();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(G.views[k].runState, 10u) << k;
    EXPECT_EQ(G.views[3].runState, 0u);  // not shown
    EXPECT_EQ(Engine().anyViewActive, 1u);
    StopAllViews();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(G.views[k].runState, 0u);
    EXPECT_EQ(Engine().anyViewActive, 0u);
}

TEST_F(EngineTest, TurningSeriesOnStopsEveryViewAndOffLeavesThem) {
    G.extraViews = 1;
    StartAllViews();
    ToggleSeriesMode();
    EXPECT_EQ(G.seriesMode, 1u);
    EXPECT_EQ(G.views[0].runState + G.views[1].runState, 0u);
    StartStopCurrentView();
    ToggleSeriesMode();
    EXPECT_EQ(G.seriesMode, 0u);
    EXPECT_EQ(G.views[0].runState, 10u);
}

TEST_F(EngineTest, AutoMinimiseAndMediaOnStart) {
    G.autoMinimise = 1;
    Media().endPos = 9;
    StartStopCurrentView();
    EXPECT_TRUE(fake::Called("minimise"));
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_TERMINATE_SOUND});
}

TEST_F(EngineTest, RandomTimeReplacesTheBoxes) {
    Engine().randomTimes = 1;
    G.randomBaseMinutes = 5;
    G.randomSpreadMinutes = 1;  // base + 1 minute, whatever the draw
    SetBoxes(1, 2, 3, 4);
    // The draw is repeated because one reading could be right by luck: a spread of 1 has to give 5
    // + 1 minutes, 360000 ms, each time.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ReadTime(0), 360000u);
    EXPECT_EQ(fake::Box(IDC_BOX_DAYS), 0u);
    EXPECT_EQ(fake::Box(IDC_BOX_MINUTES), 6u);
}

}  // namespace
