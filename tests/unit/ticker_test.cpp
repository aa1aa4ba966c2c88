#include "core/alarm_actions.h"
#include "core/current_view.h"
#include "core/ticker.h"

#include <cstring>

#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/window_requests.h"
#include "core/window_shown.h"
#include "ui/command_line.h"
#include "ui/controls.h"
#include "tests/unit/engine_fixture.h"

namespace {

class TickerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetTickerState();
        StartupRequestState() = 1;
    }
    // A fresh start with view 0 at three seconds, its alarm the text "Tea"
    // in a window.
    ViewRecord& FreshThreeSecondTextAlarm(uint32_t restartMode) {
        SetUp();
        TickerStartup();
        SetBoxes(0, 0, 0, 3);
        ReadTime(0);
        ViewRecord& v = G.views[0];
        v.restartMode = restartMode;
        v.textMode = kTextWindow;
        std::strcpy(v.timeUpText, "Tea");
        return v;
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
    EXPECT_EQ(Engine().repeatView, 99);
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
        startedViews.push_back(CurrentView());
        StartStopCurrentView();
    });
    TickerStartup();
    EXPECT_EQ(startedViews, (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(G.views[1].runState, 0u);
    EXPECT_EQ(G.views[2].runState, 10u);
    EXPECT_EQ(CurrentView(), 0u);
}

void CarryOutAtOnce(uint32_t id);

// Each start at start-up waits for the window thread, so the views begin
// some ms apart; they are taken back to the first one's start and turn
// together. One started by the command line with time of its own keeps it.
TEST_F(TickerTest, ViewsStartedAtStartUpTurnTogether) {
    const struct Case {
        const char* what;
        uint32_t gapMs;    // the window thread's time for each start
        bool together[3];  // views 1 to 3 start with view 0
    } cases[] = {{"7 ms apart", 7, {true, true, true}},
                 {"100 ms apart: up to a quarter of a second", 100, {true, true, false}},
                 {"a second apart", 1000, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        G.extraViews = 3;
        for (ViewRecord& v : G.views) v.autoStart = 1;
        fake::SetSendHook([&](uint32_t id) {
            fake::Advance(c.gapMs);
            CarryOutAtOnce(id);
        });
        TickerStartup();
        for (uint32_t k = 0; k < 4; ++k) ASSERT_EQ(G.views[k].runState, 10u) << k;
        for (uint32_t k = 1; k < 4; ++k)
            EXPECT_EQ(G.views[k].startTick == G.views[0].startTick, c.together[k - 1]) << "view " << k;
    }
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
    if (id == CMD_RESET) ResetView(CurrentView());
}

TEST_F(TickerTest, WaitsForTheCommandLineBeforeTakingTheRequest) {
    StartupRequestState() = 0;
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
        StartupRequestState() = 0;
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
        ReadCommandLine(c.line);                         // never a second time
        EXPECT_EQ(fake::Posted(), c.sent);
    }
}

// No view runs: with nothing to watch the pass waits for a wake alone; with
// a media window to watch it waits half a second at most, as every idle pass did.
TEST_F(TickerTest, IdlePassWaitsForAWakeOrHalfASecondForAMediaWindow) {
    for (Handle media : {Handle{0}, Handle{100}}) {
        SetUp();
        Media().window = media;
        uint32_t before = fake::Now();
        TickerPass();
        EXPECT_EQ(fake::Now() - before, media ? 500u : 0u) << media;
        EXPECT_EQ(fake::Waits(), 1) << media;
        EXPECT_EQ(fake::EndlessWaits(), media ? 0 : 1) << media;
        EXPECT_FALSE(fake::Called("invalidate display"));
    }
}

TEST_F(TickerTest, BusyPassRepaintsWhenATextChanged) {
    StartStopCurrentView();
    TickerPass();
    fake::ClearCalls();
    G.views[0].timeText[0] = '9';  // as if a text changed behind the pass's back
    TickerPass();
    EXPECT_EQ(fake::CountCalls("invalidate"), 1);
}

// The platform calls of the ticking thread's passes, counted on the thread
// itself: a change that makes it call on every pass (the buttons, the title,
// a repaint of what did not change) fails here, not only in a benchmark.
class PassCalls : public TickerTest {
protected:
    void SetUp() override {
        TickerTest::SetUp();
        fake::SetClientSize(480, 260);  // the time area: 480 x 200, 60 pixels down
        LayoutControls();
        Forget();
    }
    // Views started at the given ticks (kNever: not started), then one pass
    // that repaints them all for the first time.
    static constexpr uint32_t kNever = 0xFFFFFFFF;
    void StartViews(uint32_t extraViews, const uint32_t (&startAt)[4]) {
        G.extraViews = extraViews;
        ReadTime(kAllViews);
        for (uint32_t v = 0; v < 4; ++v) {
            if (startAt[v] == kNever) continue;
            fake::SetNow(startAt[v]);
            SelectView(v);
            StartStopCurrentView();
        }
        SelectView(0);
        UpdateButtonTexts();
        BuildSystemMenu();
        Passes(1);
        Forget();
    }
    // Each pass on a thread of its own; then the window thread answers the
    // requests it posted, as its message loop would before the next pass.
    void Passes(int n) {
        for (int i = 0; i < n; ++i) {
            fake::OnAnotherThread([] { TickerPass(); });
            for (; answered < fake::CountCalls("post window requests"); ++answered) {
                if (PendingWindowRequests() & kRequestButtonTexts) ++textsAsked;
                DrainWindowRequests();
            }
        }
    }
    // Passes until the fake clock has moved on by ms (each pass ends in its
    // wait, which moves it to the next moment); returns how many there were,
    // the ticking thread's wakes.
    int PassesFor(uint32_t ms) {
        const uint32_t from = fake::Now();
        int n = 0;
        for (; fake::Now() - from < ms && n < 100000; ++n) Passes(1);
        return n;
    }
    void Forget() {
        fake::ClearCalls();
        fake::ClearPosted();
        answered = textsAsked = 0;
    }
    int answered = 0;
    int textsAsked = 0;  // drains that found the buttons' texts asked for
    static std::vector<std::string> CallsBut(const std::string& prefix, const std::string& also = "") {
        std::vector<std::string> rest;
        // The button's tooltip turns with the count as its progress does (ring_time_test).
        for (const std::string& call : fake::Calls())
            if (call.rfind(prefix, 0) != 0 && (also.empty() || call.rfind(also, 0) != 0) &&
                call.rfind("thumb tip", 0) != 0)
                rest.push_back(call);
        return rest;
    }
};

TEST_F(PassCalls, AnIdlePassCallsNothing) {
    TickerStartup();
    Forget();
    Passes(20);
    EXPECT_EQ(fake::Calls(), std::vector<std::string>{});
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{});
}

// The views show whole seconds: in ten seconds the thread wakes once at each
// turn of a shown second, and each view's cell is repainted ten times. Views
// whose seconds turn together, or within a few ms, share that wake and one
// repaint; views started half a second apart turn at two moments a second, each with its own wake
// and repaint. The only other call is the taskbar's once a second, which the
// window thread makes at the one message a second asks for.
TEST_F(PassCalls, ACountingPassCallsOnlyWhenAShownSecondTurns) {
    constexpr uint32_t t = 2000000;
    const std::string quad[] = {"0 60 240 160", "240 60 480 160", "0 160 240 260", "240 160 480 260"};
    const struct Case {
        const char* what;
        uint32_t extraViews;
        uint32_t startAt[4];
        std::vector<std::string> repaints;  // each one once a second, in this order, each at a wake of its own
    } cases[] = {
        {"one view", 0, {t, kNever, kNever, kNever}, {"invalidate 0 60 480 260"}},
        {"four views started together",
         3,
         {t, t, t, t},
         {"invalidate " + quad[0] + ", " + quad[1] + ", " + quad[2] + ", " + quad[3]}},
        {"four views, two of them half a second later",
         3,
         {t, t + 500, t, t + 500},
         {"invalidate " + quad[0] + ", " + quad[2], "invalidate " + quad[1] + ", " + quad[3]}},
        {"four views each started by itself, a few ms apart",
         3,
         {t, t + 3, t + 6, t + 9},
         {"invalidate " + quad[0] + ", " + quad[1] + ", " + quad[2] + ", " + quad[3]}},
        {"four views started at four moments",
         3,
         {t, t + 250, t + 500, t + 750},
         {"invalidate " + quad[0], "invalidate " + quad[1], "invalidate " + quad[2], "invalidate " + quad[3]}},
        {"two of four views counting", 3, {kNever, t, kNever, t}, {"invalidate " + quad[1] + ", " + quad[3]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        StartViews(c.extraViews, c.startAt);
        EXPECT_EQ(PassesFor(10000), 10 * static_cast<int>(c.repaints.size()));
        std::vector<std::string> want;
        for (int second = 0; second < 10; ++second) want.insert(want.end(), c.repaints.begin(), c.repaints.end());
        // The buttons already show "Stop": no request to set them, no text.
        EXPECT_EQ(CallsBut("taskbar", "post window requests"), want);
        EXPECT_EQ(fake::CountCalls("taskbar"), 10);
        EXPECT_EQ(fake::CountCalls("post window requests"), 10);
        EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{});
    }
}

// What the buttons should show changes on the ticking thread: one request,
// answered with the one text that changed, and the passes are silent again.
TEST_F(PassCalls, AChangeOfWhatTheButtonsShowAsksOnce) {
    // View 1 counts 3 s in a series; its expiry starts view 0, the one the
    // buttons show.
    G.seriesMode = 1;
    G.views[1].presetMs = 3000;
    G.views[1].restartMode = kRestartAtEnd;
    G.views[1].textMode = kTextNone;
    StartViews(1, {kNever, 2000000, kNever, kNever});
    ASSERT_EQ(fake::ControlText(IDC_BUTTON_START), "Start");
    PassesFor(10000);
    EXPECT_EQ(G.views[0].runState, kRunning);
    EXPECT_EQ(textsAsked, 1);
    EXPECT_EQ(fake::CountCalls("text "), 1);
    EXPECT_EQ(fake::CountCalls("system menu "), 1);
    EXPECT_EQ(fake::ControlText(IDC_BUTTON_START), "Stop");
}

// Minimised, the title shows the count; in the tray, the tip: each changes
// once a second, and is set once a second.
TEST_F(PassCalls, TheTitleAndTheTipAreSetOnceASecond) {
    const struct {
        uint32_t windowState, trayIconMode;
        int titles, tips;
    } cases[] = {
        {kWindowMinimised, 0, 10, 0}, {kWindowInTray, 1, 0, 10}, {kWindowNormal, 2, 0, 10}, {kWindowNormal, 0, 0, 0}};
    for (const auto& c : cases) {
        SetUp();
        WindowShown().state = c.windowState;
        G.trayIconMode = c.trayIconMode;
        StartViews(0, {2000000, kNever, kNever, kNever});
        PassesFor(10000);
        EXPECT_EQ(fake::CountCalls("title "), c.titles) << c.windowState << " " << c.trayIconMode;
        EXPECT_EQ(fake::CountCalls("tray "), c.tips) << c.windowState << " " << c.trayIconMode;
    }
}

// Minimised, a counting second changes the title and the taskbar button
// together: the window thread is woken once for both, also when it takes the
// word the moment a message comes, before the pass has asked everything.
TEST_F(PassCalls, ASecondsRequestsShareOneMessage) {
    WindowShown().state = kWindowMinimised;
    StartViews(0, {2000000, kNever, kNever, kNever});
    std::vector<uint32_t> taken;  // the word as the window thread took it at each message
    fake::SetWindowRequestsPostHook([&] {
        taken.push_back(PendingWindowRequests());
        ResetWindowRequests();
    });
    const uint32_t from = fake::Now();
    size_t carried = 0;
    for (int n = 0; fake::Now() - from < 10000 && n < 1000; ++n) {
        fake::OnAnotherThread([] { TickerPass(); });
        for (; carried < taken.size(); ++carried) AskWindow(taken[carried]);  // carried out here, the window thread
    }
    EXPECT_EQ(taken, std::vector<uint32_t>(10, kRequestTitle | kRequestTaskbarProgress | kRequestRingTip));
    EXPECT_EQ(fake::CountCalls("title "), 10);
    EXPECT_EQ(fake::CountCalls("taskbar "), 10);
}

// A flashing alarm changes its colours at every repeat step: one repaint of
// its cell a step, and nothing else.
TEST_F(PassCalls, AFlashingAlarmRepaintsItsCellAtEveryStep) {
    StartViews(1, {kNever, kNever, kNever, kNever});
    G.views[1].runState = kTimeUp;
    G.views[1].flashDisplay = 1;
    G.views[1].repeatSound = 0;
    Engine().anyViewActive = 1;
    G.repeatInterval = 400;
    Engine().repeatView = 1;
    Passes(2);  // the first notes the time, the second steps
    Forget();
    EXPECT_EQ(PassesFor(4000), 10);  // one wake a step
    EXPECT_EQ(CallsBut("taskbar"), std::vector<std::string>(10, "invalidate 240 60 480 260"));
    EXPECT_EQ(fake::CountCalls("taskbar"), 0);
}

}  // namespace

namespace {

// The repeat steps come at the interval, each at a wake of its own, from the
// pass that began the repetition; an interval below the options' least
// (100 ms, from a settings file) steps at that least.
TEST_F(TickerTest, RepetitionStepsAtItsIntervalOneWakeAStep) {
    struct Case {
        uint32_t intervalMs;
        int beeps;  // in 6 s
    } cases[] = {{1500, 3}, {100, 59}, {3000, 1}, {40, 59}};
    for (const Case& c : cases) {
        SetUp();
        TickerStartup();
        ViewRecord& v = G.views[0];
        v.runState = 1;
        v.repeatSound = 1;
        v.flashDisplay = 0;
        Engine().anyViewActive = 1;
        G.repeatInterval = c.intervalMs;
        Engine().repeatView = 0;
        fake::ClearCalls();
        const uint32_t from = fake::Now();
        const int waits = fake::Waits();
        std::vector<uint32_t> beepsAt;
        while (fake::Now() - from < 6000 && fake::Waits() - waits < 1000) {
            const int before = fake::CountCalls("beep");
            const uint32_t at = fake::Now() - from;
            TickerPass();
            if (fake::CountCalls("beep") > before) beepsAt.push_back(at);
        }
        ASSERT_EQ(static_cast<int>(beepsAt.size()), c.beeps) << c.intervalMs;
        const uint32_t step = c.intervalMs < 100 ? 100 : c.intervalMs;
        for (size_t k = 0; k < beepsAt.size(); ++k) EXPECT_EQ(beepsAt[k], (k + 1) * step) << c.intervalMs;
        EXPECT_EQ(fake::Waits() - waits, c.beeps + 1) << c.intervalMs;  // the first pass only notes the time
    }
}

// An answer that starts a short count-down again ("Repeat Time"; "OK" on a
// view that restarts on the button), or a Stop and Start, leaves the view
// running while its last alarm is still marked as repeated until the next
// repeat step. An expiry that comes first is a new alarm: it prompts again.
TEST_F(TickerTest, ACountDownStartedAgainBeforeTheNextRepeatStepAlarmsAgain) {
    const struct Case {
        const char* what;
        uint32_t restartMode, repeatMs;
        bool stopAndStart;  // pressed while the first prompt is open
        uint32_t firstAnswer, secondAnswer;
        uint32_t endState;
    } cases[] = {
        {"Repeat Time", kRestartOff, 1500, false, 2, 1, kStopped},
        {"Repeat Time, a long repeat interval", kRestartOff, 10000, false, 2, 1, kStopped},
        {"OK on a view that restarts on the button", kRestartOnButton, 1500, false, 1, 2, kStopped},
        // The second expiry restarts the view again, and "OK" leaves it so.
        {"Stop and Start of a view that restarted by itself", kRestartAtEnd, 10000, true, 1, 1, kRestartedFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewRecord& v = FreshThreeSecondTextAlarm(c.restartMode);
        v.repeatMs = c.repeatMs;
        fake::ScriptPrompt(c.firstAnswer);
        fake::ScriptPrompt(c.secondAnswer);
        bool pressed = false;
        if (c.stopAndStart) {
            fake::SetPromptHook([&] {
                if (pressed) return;
                pressed = true;
                StartStopCurrentView();  // the count stops; its alarm goes on to the next repeat step
                StartStopCurrentView();  // and starts again
            });
        }
        // An alarm thread runs while the ticking thread waits, and its
        // prompt is answered 70 ms into that wait.
        fake::SetWaitHook([] {
            if (fake::PendingThreads() == 0) return;
            fake::Advance(70);
            fake::RunPendingThreads();
        });
        StartStopCurrentView();
        for (int pass = 0; pass < 40 && fake::Prompts().size() < 2; ++pass) TickerPass();
        EXPECT_EQ(fake::Prompts().size(), 2u);
        if (fake::Prompts().size() < 2) continue;
        EXPECT_EQ(fake::Prompts()[1].text, "Tea");
        EXPECT_EQ(v.runState, c.endState);
    }
}

// A view that restarted by itself still repeats its last alarm when it
// expires again: the new expiry adds no alarm of its own. A view counting
// at 10 has no alarm left to repeat, so its expiry alarms afresh. So does one
// whose repetition would hold back another view's waiting alarm for ever.
TEST_F(TickerTest, AnExpiryWhileTheLastAlarmRepeatsAlarmsOnlyWhenNotRestartedByItself) {
    const struct Case {
        const char* what;
        uint32_t countingState;
        size_t prompts;
        int32_t repeating;      // repeatView after the expiry's alarm thread ran
        uint32_t otherPending;  // another view's alarm waits (its thread is not run here)
    } cases[] = {
        {"restarted by itself", kRestartedFirst, 0, 0, 0},
        {"started again by the user", kRunning, 1, 0, 0},
        {"restarted by itself, another view's alarm waiting", kRestartedFirst, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewRecord& v = FreshThreeSecondTextAlarm(kRestartAtEnd);
        v.repeatMs = 100000;
        fake::ScriptPrompt(1);
        StartStopCurrentView();
        v.runState = c.countingState;
        G.repeatInterval = 100000;
        Alarms().pending[1] = c.otherPending;
        Engine().repeatView = 0;  // the last period's alarm is being repeated
        fake::SetWaitHook([] { fake::RunPendingThreads(); });
        const uint32_t from = fake::Now();
        for (int pass = 0; pass < 100 && fake::Now() - from < 5000; ++pass) TickerPass();  // one expiry
        EXPECT_EQ(fake::Prompts().size(), c.prompts);
        EXPECT_EQ(Engine().repeatView, c.repeating);
        EXPECT_TRUE(IsRestarted(v.runState)) << v.runState;  // it went on counting its next period
    }
}

TEST_F(TickerTest, AnOpenFileChooserHoldsTheRepetition) {
    TickerStartup();
    G.views[0].runState = 1;
    G.views[0].repeatSound = 1;
    Engine().anyViewActive = 1;
    G.repeatInterval = 100;
    Engine().repeatView = 0;
    SetFileChooserOpen(true);
    fake::ClearCalls();
    for (int i = 0; i < 5; ++i) TickerPass();
    EXPECT_EQ(fake::CountCalls("beep"), 0);
    SetFileChooserOpen(false);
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
            if (id == CMD_RESET) ResetView(CurrentView());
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
