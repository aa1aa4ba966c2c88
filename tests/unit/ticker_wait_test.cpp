// While nothing needs a pass the ticking thread waits for a wake; whatever
// makes a pass needed again wakes it, also at the moment it decides to wait.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/alarm_actions.h"
#include "core/chess.h"
#include "core/current_view.h"
#include "core/modes.h"
#include "core/taskbar_progress.h"
#include "core/ticker.h"
#include "core/time_up.h"
#include "core/text_ops.h"
#include "core/timer_engine.h"
#include "dialogs/options_sheet.h"
#include "store/data_folder.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/left_click.h"
#include "ui/window_states.h"
#include "tests/unit/engine_fixture.h"

namespace {

// The user picks Simple mode in the options, which shows the seconds; the
// settings the closing sheet saves go to the test's own folder.
void ChooseSimpleMode(const OptionsSheetRequest&) {
    TextCopy(Folders().dataFolder, fake::TempDir().c_str());
    G.simpleModeLevel = kSimpleModeLevel;
}

class TickerWait : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetTickerState();
        StartupRequestState() = 1;
        fake::SetPostHook([](uint32_t id) { DispatchCommand(id); });
        TickerStartup();
    }
    // Passes until one waits (the fake's wait returns at once on one thread;
    // the program's would last until a wake). False when none does.
    bool SettleIntoWait() {
        const int before = fake::UnwokenWaits();
        for (int pass = 0; pass < 4; ++pass) {
            TickerPass();
            if (fake::UnwokenWaits() > before) return true;
        }
        return false;
    }
    // The next pass's wait, with what happens on another thread as it begins.
    void PassWithWhileWaiting(std::function<void()> meanwhile) {
        bool done = false;
        fake::SetWaitHook([&] {
            if (done) return;
            done = true;
            meanwhile();
        });
        TickerPass();
        fake::SetWaitHook(nullptr);
    }
    static int TaskbarCalls() { return fake::CountCalls("taskbar "); }
};

TEST_F(TickerWait, AfterTheStartUpAnIdleThreadOnlyWaits) {
    ASSERT_TRUE(SettleIntoWait());
    fake::ClearCalls();
    const int waits = fake::Waits(), endless = fake::EndlessWaits(), sleeps = fake::Sleeps();
    for (int pass = 0; pass < 20; ++pass) TickerPass();
    // Each pass is one wait without a limit and nothing else: no pause, no
    // repaint, no request, no taskbar, no post.
    EXPECT_EQ(fake::Waits() - waits, 20);
    EXPECT_EQ(fake::EndlessWaits() - endless, 20);
    EXPECT_EQ(fake::Sleeps() - sleeps, 0);
    EXPECT_EQ(fake::Calls(), std::vector<std::string>{});
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{});
    EXPECT_EQ(fake::Wakes(), 0);
}

// Everything that needs passes again wakes the waiting thread, and passes go
// on from the wake; what only the taskbar must show costs one pass.
TEST_F(TickerWait, WhateverNeedsPassesWakesTheWaitingThread) {
    const struct Case {
        const char* what;
        std::function<void()> prepare;  // before the thread settles
        std::function<void()> act;      // on another thread, as the thread begins to wait
        bool passesGoOn;                // busy passes from the wake on; otherwise back to waiting
    } cases[] = {
        {"Start", [] {}, [] { DispatchCommand(CMD_START_STOP); }, true},
        {"Start All", [] { G.extraViews = 2; }, [] { DispatchCommand(CMD_START_ALL); }, true},
        {"a quick-set entry that starts the view",
         [] {
             G.quickSetEnabled = 1;
             G.quickSetAutoStart = 1;
             fake::ScriptPrompt(1201);
         },
         [] { OnLeftClick(0); }, true},
        {"a command line read after the start-up gave up waiting", [] { StartupRequestState() = 2; },
         [] {
             G.views[0].runState = kRunning;
             PublishStartupRequest();
         },
         true},
        {"Repeat Time in a series starts the next view",
         [] {
             G.extraViews = 1;
             G.seriesMode = 1;
             G.views[0].textMode = kTextWindow;
             G.views[0].restartMode = kRestartOff;
             G.views[0].repeatSound = 0;
             fake::ScriptPrompt(2);
         },
         [] {
             G.views[0].runState = kTimeUp;  // as the expiry left it
             AlarmThreadProc(0);
         },
         true},
        {"a chess game", [] {}, [] { ChessStart(0); }, true},
        {"a chess game with a move delay", [] { G.chessDelayOn = 1; }, [] { ChessStart(0); }, true},
        {"a test sound played in a media window", [] { fake::SetMediaEnd(4000); }, [] { PlayMedia("C:\\bell.mp3"); },
         true},
        {"an alarm repetition", [] { G.repeatInterval = 60000; },  // no repeat step within the passes
         [] {
             G.views[0].runState = kTimeUp;
             MarkRepeatView(0);
         },
         true},
        {"the taskbar made the button anew", [] {}, [] { TaskbarButtonMadeAnew(); }, false},
        {"Reset of a view stopped part-way",
         [] {
             G.views[0].countDown = 1;
             G.views[0].startTick = 60000;  // stopped a minute in: the taskbar shows it paused
         },
         [] { DispatchCommand(CMD_RESET); }, false},
        {"a click on a view stopped part-way",
         [] {
             G.extraViews = 1;
             G.views[1].countDown = 1;
             G.views[1].startTick = 60000;
         },
         [] {
             SelectView(1);  // what a click on it does
             UpdateButtonTexts();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.prepare();
        ASSERT_TRUE(SettleIntoWait());
        fake::ClearCalls();
        const int unwoken = fake::UnwokenWaits();
        const int taskbarBefore = TaskbarCalls();
        PassWithWhileWaiting(c.act);
        EXPECT_EQ(fake::Wakes(), 1);
        EXPECT_EQ(fake::UnwokenWaits(), unwoken);  // the wait ended at the wake
        const int waits = fake::EndlessWaits();
        for (int pass = 0; pass < 6; ++pass) TickerPass();
        if (c.passesGoOn) {
            EXPECT_EQ(fake::EndlessWaits(), waits);
        } else {
            EXPECT_GT(fake::EndlessWaits(), waits);    // waiting again
            EXPECT_GT(TaskbarCalls(), taskbarBefore);  // after showing what changed
        }
    }
}

// A running view's next turn depends on what it shows: a change of the
// seconds shown, of the day view or of the direction wakes the thread out of
// its wait for that turn (a minute away while seconds are hidden), and the
// next pass shows the view the new way at once.
TEST_F(TickerWait, AChangeOfHowACountShowsWakesTheThread) {
    const struct Case {
        const char* what;
        uint32_t showSeconds;
        std::function<void()> act;
        const char* shown;  // by the pass the wake brings
    } cases[] = {
        {"No Seconds off", 0, [] { DispatchCommand(CMD_NO_SECONDS); }, "04:50"},
        {"No Seconds on", 1, [] { DispatchCommand(CMD_NO_SECONDS); }, "05"},
        {"Day View: always", 0, [] { DispatchCommand(CMD_DAYS_ALWAYS); }, "05"},
        {"Reverse", 1, [] { DispatchCommand(CMD_REVERSE); }, "04:49"},  // 289.5 s, now counting up
        {"Simple mode chosen in the options", 0, [] { OpenOptionsSheet(ChooseSimpleMode); }, "04:50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        G.showSeconds = c.showSeconds;
        G.dayView = 0;
        DispatchCommand(CMD_START_STOP);  // five minutes counting down
        TickerPass();
        fake::SetNow(G.views[0].startTick + 10500);  // 10.5 s in: 04:50, or 05
        const int wakes = fake::Wakes();
        uint32_t woken = 0;
        PassWithWhileWaiting([&] {
            c.act();
            woken = fake::Now();
        });
        EXPECT_EQ(fake::Wakes(), wakes + 1);
        EXPECT_EQ(fake::Now(), woken);  // the wait ended at the wake
        TickerPass();
        EXPECT_STREQ(G.views[0].timeText, c.shown);
    }
}

// A minimise puts "Jix" in the title until a pass brings the count back:
// it wakes the thread out of its wait for the next turn (a minute away while
// seconds are hidden), so the minimised title shows the count at once.
TEST_F(TickerWait, AMinimiseBringsTheCountToTheTitleAtOnce) {
    G.showSeconds = 0;
    DispatchCommand(CMD_START_STOP);  // five minutes counting down: 05
    TickerPass();
    fake::SetNow(G.views[0].startTick + 10500);
    const int wakes = fake::Wakes();
    uint32_t woken = 0;
    PassWithWhileWaiting([&] {
        OnSize(kSizeMinimised);
        woken = fake::Now();
    });
    EXPECT_EQ(fake::Wakes(), wakes + 1);
    EXPECT_EQ(fake::Now(), woken);  // the wait ended at the wake
    fake::ClearCalls();
    TickerPass();
    EXPECT_TRUE(fake::Called("title 05"));
}

// Both chess clocks started from the menu (Start All) during a move delay
// run on through the delay's end, which no pass acts on while no clock is
// stopped: the thread waits for the clocks' turns, once a second, and does
// not wake at once again and again for that end.
TEST_F(TickerWait, ADelayEndThatNoPassActsOnDoesNotSpinTheThread) {
    G.chessDelayOn = 1;
    G.chessDelaySecs = 2;
    ChessStart(0);  // the delay begins; no clock runs
    DispatchCommand(CMD_START_ALL);
    ASSERT_TRUE(IsRunning(G.views[0].runState) && IsRunning(G.views[1].runState));
    const uint32_t from = fake::Now();
    const int waits = fake::Waits();
    for (int pass = 0; pass < 1000 && fake::Now() - from < 10000; ++pass) TickerPass();
    EXPECT_GE(fake::Now() - from, 10000u);
    EXPECT_LE(fake::Waits() - waits, 11);  // one wake a shown second
    EXPECT_NE(ChessGame().delayEnd, 0u);   // still there for the first clock that stops
}

// A pass that looks while a chess move is under way (chessMode 1, no clock
// running during a move delay) finds nothing to do and waits: the end of the
// move wakes it, or the game's delay would never end.
TEST_F(TickerWait, APassThatLooksDuringAChessMoveIsWokenAtItsEnd) {
    G.chessDelayOn = 1;
    ChessStart(0);
    fake::Advance(G.chessDelaySecs * 1000 + 1000);
    TickerPass();  // the delay ends: White's clock runs
    ASSERT_EQ(Engine().anyViewActive, 1u);
    ChessMove();  // White's clock stops; Black's delay begins
    TickerPass();
    ASSERT_EQ(Engine().anyViewActive, 0u);  // no clock runs during the delay
    int wakesAtTheLook = -1;
    fake::SetSeamHook([&](const std::string& call) {
        // The ticking thread looks now, and finds nothing to do.
        if (call != "invalidate chess band") return;
        TickerPass();
        wakesAtTheLook = fake::Wakes();
    });
    const int unwoken = fake::UnwokenWaits();
    ChessMove();
    fake::SetSeamHook(nullptr);
    ASSERT_EQ(fake::UnwokenWaits(), unwoken + 1);  // it did wait
    EXPECT_EQ(fake::Wakes(), wakesAtTheLook + 1);  // and the end of the move woke it
    const int waits = fake::EndlessWaits();
    fake::Advance(G.chessDelaySecs * 1000 + 1000);
    for (int pass = 0; pass < 4; ++pass) TickerPass();
    EXPECT_EQ(fake::EndlessWaits(), waits);
    EXPECT_EQ(Engine().anyViewActive, 1u);  // the delay ended and a clock runs
}

// A Start between the look at what needs passes and the turn to waiting
// (here: as the look reads the clock for the taskbar, after the run states):
// the thread does not wait, and passes go on.
TEST_F(TickerWait, AStartDuringTheLookIsNotLost) {
    G.views[0].countDown = 0;  // counting up: the taskbar shows nothing either way
    ASSERT_TRUE(SettleIntoWait());
    bool started = false;
    fake::SetSeamHook([&](const std::string& call) {
        if (call != "tick" || started) return;
        started = true;
        StartStopCurrentView();
    });
    const int waits = fake::EndlessWaits();
    TickerPass();
    fake::SetSeamHook(nullptr);
    ASSERT_TRUE(started);
    EXPECT_EQ(G.views[0].runState, kRunning);
    for (int pass = 0; pass < 4; ++pass) TickerPass();
    EXPECT_EQ(fake::EndlessWaits(), waits);
    EXPECT_EQ(fake::Wakes(), 0);  // nobody waited: the look saw the Start
}

// A change made after a pass has shown the taskbar and before the next pass
// looks: the look sees the wake and does not wait with the button showing
// a view that is no longer paused.
TEST_F(TickerWait, AChangeJustBeforeTheLookIsShownBeforeWaiting) {
    G.views[0].countDown = 1;
    G.views[0].startTick = 60000;
    ASSERT_TRUE(SettleIntoWait());
    ASSERT_TRUE(fake::Called("taskbar 2 60/300"));
    fake::ClearCalls();
    G.views[0].startTick = 90000;  // a tap of Start and Stop, as far as the button knows
    fake::Advance(1000);           // the new value is due
    fake::SetSeamHook([](const std::string& call) {
        if (call.rfind("taskbar 2 90", 0) == 0) DispatchCommand(CMD_RESET);
    });
    const int waits = fake::EndlessWaits();
    WakeTicker();
    TickerPass();
    fake::SetSeamHook(nullptr);
    ASSERT_TRUE(fake::Called("taskbar 2 90/300"));
    EXPECT_EQ(fake::EndlessWaits(), waits);  // looked again instead of waiting for a wake
    TickerPass();
    EXPECT_TRUE(fake::Called("taskbar 0 0/0"));
}

// A Stop at time-up wakes the thread (the run state changes) before it puts
// the view back to its full time; a thread that looked in between saw
// "paused, full" and must not wait with the button showing it.
TEST_F(TickerWait, AStopAtTimeUpIsShownOnTheTaskbarBeforeWaiting) {
    G.views[0].countDown = 1;
    G.views[0].targetMs = 300000;
    G.views[0].startTick = fake::Now() - 300000;
    G.views[0].runState = kTimeUp;
    Engine().anyViewActive = 1;
    for (int pass = 0; pass < 3; ++pass) TickerPass();
    bool looked = false;
    int wakesThen = 0;
    fake::SetSeamHook([&](const std::string& call) {
        if (looked || call.find(" Start") == std::string::npos) return;
        looked = true;  // the window thread sets "Start", and has not reset the view yet
        TickerPass();
        TickerPass();  // this look finds nothing to do and waits
        wakesThen = fake::Wakes();
    });
    const int unwoken = fake::UnwokenWaits();
    DispatchCommand(CMD_START_STOP);
    fake::SetSeamHook(nullptr);
    ASSERT_TRUE(looked);
    ASSERT_GT(fake::UnwokenWaits(), unwoken);  // it began to wait inside the Stop
    // Waiting is right only if the button already shows the reset view, or
    // the reset woke the thread again.
    EXPECT_TRUE(TaskbarSettled() || fake::Wakes() > wakesThen);
}

// An alarm stopped just after a pass flashed the button: the thread stops
// the flashing before it waits.
TEST_F(TickerWait, AStoppedAlarmStopsTheFlashingBeforeWaiting) {
    fake::SetForeground(false);
    G.extraViews = 1;
    G.views[0].countDown = 0;  // a stopwatch in the title: the button shows no progress
    G.views[0].startTick = fake::Now();
    G.views[0].runState = kRunning;
    G.views[1].countDown = 1;
    G.views[1].targetMs = 300000;
    G.views[1].startTick = fake::Now() - 300000;
    G.views[1].runState = kTimeUp;
    Engine().anyViewActive = 1;
    TickerPass();
    ASSERT_TRUE(fake::Called("flash taskbar"));
    DispatchCommand(CMD_STOP_ALL);
    bool stoppedBeforeWait = false, waited = false;
    fake::SetWaitHook([&] {
        if (waited) return;
        waited = true;
        stoppedBeforeWait = fake::Called("flash taskbar stop");
    });
    for (int pass = 0; pass < 3; ++pass) TickerPass();
    fake::SetWaitHook(nullptr);
    ASSERT_TRUE(waited);
    EXPECT_TRUE(stoppedBeforeWait);
}

}  // namespace
