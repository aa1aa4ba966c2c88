#include "core/ticker.h"

#include "core/timer_engine.h"
#include "ui/command_line.h"
#include "tests/unit/engine_fixture.h"

namespace {

class TickerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetTickerState();
        G.startupRequestReady = 1;
    }
};

struct RequestCase {
    uint32_t request;
    std::vector<uint32_t> posted;
};

class StartupRequestTest : public TickerTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(StartupRequestTest, PostsWhatTheCommandLineAskedFor) {
    G.views[0].runState = GetParam().request;
    TickerStartup();
    EXPECT_EQ(fake::Posted(), GetParam().posted);
    EXPECT_EQ(G.views[0].runState, 0u);  // the request is consumed
}

INSTANTIATE_TEST_SUITE_P(Requests, StartupRequestTest,
                         ::testing::Values(RequestCase{0, {}}, RequestCase{3, {CMD_RESET}},
                                           RequestCase{10, {CMD_START_STOP}},
                                           RequestCase{12, {CMD_RESET, CMD_START_STOP}},
                                           RequestCase{21, {CMD_RESET, CMD_START_STOP}}));

TEST_F(TickerTest, StartupPutsEveryViewBackToItsPreset) {
    G.views[1].presetMs = 42000;
    G.views[1].startTick = 777;
    G.views[2].countDown = 0;
    G.views[2].targetMs = 5;
    TickerStartup();
    EXPECT_EQ(G.views[1].targetMs, 42000u);
    EXPECT_EQ(G.views[1].startTick, 0u);
    EXPECT_EQ(G.views[2].targetMs, 0u);
    EXPECT_EQ(G.repeatView, 99);
}

// Views that start by themselves are started one after another: the thread
// moves currentView on only after the window thread has started the view.
TEST_F(TickerTest, AutoStartViewsStartInOrderEachAfterTheLast) {
    G.extraViews = 2;
    G.views[0].autoStart = 1;
    G.views[2].autoStart = 1;
    std::vector<uint32_t> startedViews;
    fake::SetPostHook([&](uint32_t id) {
        if (id != CMD_START_STOP) return;
        startedViews.push_back(G.currentView);
        StartStopCurrentView();
    });
    TickerStartup();
    EXPECT_EQ(startedViews, (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(G.views[1].runState, 0u);
    EXPECT_EQ(G.views[2].runState, 10u);
    EXPECT_EQ(G.currentView, 0u);
}

TEST_F(TickerTest, ChessAtStartOpensTheChessOptionsInstead) {
    G.extraViews = 1;
    G.chessAtStart = 1;
    G.views[1].autoStart = 1;
    TickerStartup();
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_CHESS});
}

// The window thread acting on commands at once, as it does for a send from
// the ticking thread or from itself.
void CarryOutAtOnce(uint32_t id) {
    if (id == CMD_START_STOP) StartStopCurrentView();
    if (id == CMD_RESET) ResetView(G.currentView);
}

TEST_F(TickerTest, WaitsForTheCommandLineBeforeTakingTheRequest) {
    G.startupRequestReady = 0;
    fake::SetBox(IDC_BOX_MINUTES, 5);
    fake::SetSendHook(CarryOutAtOnce);
    fake::SetSleepHook([] {
        // The command line is read while the thread waits.
        if (fake::Now() == 1000000u + 3000u) ReadCommandLine("jix.exe /m=5 g");
    });
    TickerStartup();
    EXPECT_EQ(fake::Posted(), (std::vector<uint32_t>{CMD_RESET, CMD_START_STOP}));
    EXPECT_LT(fake::Now(), 1000000u + 3100u);  // it went on as soon as the line was read
    EXPECT_EQ(G.views[0].runState, kRunning);
    EXPECT_EQ(ShownMs(0, fake::Now()), 300000u);
}

// A command line read after the thread gave up waiting (a slow start) still
// starts view 0 from its full time, once, on the window thread.
TEST_F(TickerTest, ACommandLineReadTooLateIsStillCarriedOutOnce) {
    struct Case {
        const char* line;
        std::vector<uint32_t> sent;
        uint32_t runState, presetMs;
    } cases[] = {
        {"jix.exe /m=5 g", {CMD_RESET, CMD_START_STOP}, kRunning, 300000},
        {"jix.exe g", {CMD_START_STOP}, kRunning, 180000},
        {"jix.exe /m=5", {CMD_RESET}, kStopped, 300000},
        {"jix.exe", {}, kStopped, 180000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        G.startupRequestReady = 0;
        G.views[0].presetMs = 180000;
        ReadTime(kAllViews);
        fake::SetBox(IDC_BOX_MINUTES, 5);
        fake::SetSendHook(CarryOutAtOnce);
        TickerStartup();  // nobody reads the command line in time: the bounded wait gives up
        EXPECT_GE(fake::Now(), 1000000u + 9000u);
        EXPECT_TRUE(fake::Posted().empty());
        EXPECT_EQ(G.views[0].runState, kStopped);

        fake::Advance(60000);
        ReadCommandLine(c.line);
        EXPECT_EQ(fake::Posted(), c.sent);
        EXPECT_EQ(G.views[0].runState, c.runState);
        EXPECT_EQ(G.views[0].presetMs, c.presetMs);
        EXPECT_EQ(ShownMs(0, fake::Now()), c.presetMs);  // from its full time, not 60 s into it
        ReadCommandLine(c.line);  // never a second time
        EXPECT_EQ(fake::Posted(), c.sent);
    }
}

TEST_F(TickerTest, IdlePassSleepsHalfASecond) {
    uint32_t before = fake::Now();
    TickerPass();
    EXPECT_EQ(fake::Now() - before, 500u);
    EXPECT_FALSE(fake::Called("invalidate display"));
}

TEST_F(TickerTest, BusyPassRepaintsWhenATextChanged) {
    StartStopCurrentView();
    G.redrawRequest = 1;
    TickerPass();
    EXPECT_TRUE(fake::Called("invalidate display"));
}

}  // namespace

namespace {

// The repetition runs on the pass's half-second beat: an interval of 1500 ms
// gives one repeat step every third pass, and never two in one pass.
TEST_F(TickerTest, RepetitionFollowsTheIntervalAtMostOncePerPass) {
    struct Case {
        uint32_t intervalMs;
        int passes, beeps;
    } cases[] = {{1500, 10, 2}, {100, 6, 5}, {3000, 14, 2}};  // the first pass only notes the time
    for (const Case& c : cases) {
        SetUp();
        TickerStartup();
        ViewRecord& v = G.views[0];
        v.runState = 1;
        v.repeatSound = 1;
        v.flashDisplay = 0;
        G.anyViewActive = 1;
        G.repeatInterval = c.intervalMs;
        G.repeatView = 0;
        fake::ClearCalls();
        for (int i = 0; i < c.passes; ++i) TickerPass();
        EXPECT_EQ(fake::CountCalls("beep"), c.beeps) << c.intervalMs;
    }
}

TEST_F(TickerTest, AnOpenFileChooserHoldsTheRepetition) {
    TickerStartup();
    G.views[0].runState = 1;
    G.views[0].repeatSound = 1;
    G.anyViewActive = 1;
    G.repeatInterval = 100;
    G.repeatView = 0;
    G.fileChooserOpen = 1;
    fake::ClearCalls();
    for (int i = 0; i < 5; ++i) TickerPass();
    EXPECT_EQ(fake::CountCalls("beep"), 0);
    G.fileChooserOpen = 0;
    TickerPass();  // counts from this pass on
    EXPECT_EQ(fake::CountCalls("beep"), 0);
    TickerPass();
    EXPECT_EQ(fake::CountCalls("beep"), 1);
}

}  // namespace

namespace {

// The command line's request is carried out on view 0 even when a later
// view starts by itself and takes currentView right after it.
TEST_F(TickerTest, CommandLineRequestActsOnViewZeroBeforeOtherViewsStart) {
    struct Case {
        uint32_t request;
        uint32_t view0State, view1State;
    } cases[] = {{12, 10, 10}, {10, 10, 10}, {3, 0, 10}};
    for (const Case& c : cases) {
        SetUp();
        G.extraViews = 1;
        G.views[1].autoStart = 1;
        fake::SetBox(IDC_BOX_MINUTES, 7);
        G.views[0].runState = c.request;
        // Posted commands wait in the queue until the window thread gets to
        // them; sent ones run at once. Starting view 1 needs the queue drained.
        std::vector<uint32_t> queue;
        auto carryOut = [](uint32_t id) {
            if (id == CMD_START_STOP) StartStopCurrentView();
            if (id == CMD_RESET) ResetView(G.currentView);
        };
        fake::SetSendHook(carryOut);
        fake::SetPostHook([&](uint32_t id) { queue.push_back(id); });
        fake::SetSleepHook([&] {
            std::vector<uint32_t> now;
            now.swap(queue);
            for (uint32_t queued : now) carryOut(queued);
        });
        TickerStartup();
        EXPECT_EQ(G.views[0].runState, c.view0State) << c.request;
        EXPECT_EQ(G.views[1].runState, c.view1State) << c.request;
        EXPECT_EQ(G.views[0].presetMs, c.request == 10 ? 300000u : 420000u) << c.request;
        EXPECT_EQ(G.views[1].presetMs, 300000u) << c.request;
    }
}

}  // namespace
