// The ticking thread, the alarm thread and the window thread write the same
// view words. These cases let the "other" thread act at the worst moment,
// from inside a seam call (the alarm played, a beep, a tick read), and check
// that no update is lost and no half-made view is acted on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/current_view.h"
#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr uint32_t kStart = 100000;

class LostUpdates : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(kStart);
        fake::SetBox(IDC_BOX_MINUTES, 1);
    }
    void TearDown() override { fake::Reset(); }

    // A count-down view that started ranMs ago with ms to go in all.
    static void Running(uint32_t view, uint32_t ms, uint32_t ranMs) {
        ViewRecord& v = G.views[view];
        v.presetMs = ms;
        v.targetMs = ms;
        v.countDown = 1;
        v.startTick = fake::Now() - ranMs;
        v.runState = kRunning;
        v.repeatMs = 1500;
        Engine().anyViewActive = 1;
    }
    // Start/Stop pressed on the window thread the first time the seam sees call.
    static void StopOnFirst(const std::string& call) {
        fake::SetSeamHook([call, done = false](const std::string& seen) mutable {
            if (done || seen != call) return;
            done = true;
            StartStopCurrentView();
        });
    }
};

// The repeat step plays the alarm before it counts: a Start/Stop pressed
// while it plays ends the alarm for good.
TEST_F(LostUpdates, StartStopDuringTheRepeatedAlarmIsNotUndone) {
    struct Case {
        const char* name;
        uint32_t state, restartMode;
    } cases[] = {
        {"time up, repeating", 2, kRestartOff},
        {"restarted by itself, repeating", kRestartedFirst + 1, kRestartAtEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Running(0, 5000, 4600);
        ViewRecord& v = G.views[0];
        v.runState = c.state;
        v.restartMode = c.restartMode;
        v.repeatSound = 1;
        v.flashDisplay = 1;
        Engine().repeatView = 0;
        StopOnFirst("beep");
        RepeatStep(0);
        EXPECT_EQ(fake::CountCalls("beep"), 1);
        EXPECT_EQ(v.runState, kStopped);
        EXPECT_EQ(Engine().repeatView, kNoView);  // the acknowledged alarm does not come back
        EXPECT_EQ(Engine().anyViewActive, 0u);
        fake::SetSeamHook(nullptr);
        fake::Advance(10000);
        ViewPass(0);
        RepeatStep(0);
        EXPECT_EQ(v.runState, kStopped);
        EXPECT_EQ(fake::CountCalls("thread"), 0);  // no spurious alarm
    }
}

// The same for the warning beeps: a Stop pressed during a beep stays a stop.
TEST_F(LostUpdates, StopDuringAWarningBeepStaysStopped) {
    Running(0, 5000, 2500);  // shows 3: the first beep
    G.views[0].warnBeeps = 1;
    StopOnFirst("beep");
    ViewPass(0);
    EXPECT_EQ(fake::CountCalls("beep"), 1);
    EXPECT_EQ(G.views[0].runState, kStopped);
    fake::SetSeamHook(nullptr);
    for (int pass = 0; pass < 20; ++pass) {
        fake::Advance(500);
        ViewPass(0);
    }
    EXPECT_EQ(G.views[0].runState, kStopped);
    EXPECT_EQ(fake::PendingThreads(), 0u);
}

// A pass may run at any seam call of a reset (reading the boxes, writing
// them, reading the clock): it must never see a half-made view and expire
// it. The boxes hold 1 minute, so a start tick of 0 would read as 100 s run.
// (The reverse has no seam call between its writes: tests/threads covers it.)
TEST_F(LostUpdates, APassDuringAResetNeverExpiresTheView) {
    struct Case {
        const char* name;
        uint32_t countDown, targetMs, ranMs;
        void (*operation)(uint32_t);
    } cases[] = {
        {"count-down reset to a shorter time", 1, 3600000, 3000000, ResetView},
        {"count-down reset early", 1, 600000, 1000, ResetView},
        {"count-up reset", 0, 0, 420000, ResetView},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Running(0, c.targetMs, c.ranMs);
        G.views[0].countDown = c.countDown;
        G.views[0].presetMs = 300000;
        int passes = 0;
        fake::SetSeamHook([&](const std::string&) {
            ++passes;
            ViewPass(0);
        });
        c.operation(0);
        fake::SetSeamHook(nullptr);
        EXPECT_GT(passes, 0);
        EXPECT_EQ(fake::PendingThreads(), 0u);
        EXPECT_EQ(G.views[0].runState, kRunning);
        ViewPass(0);
        EXPECT_EQ(fake::PendingThreads(), 0u);
    }
}

// Stopping one view that waits at time up leaves another view's repetition alone.
TEST_F(LostUpdates, StoppingOneViewKeepsAnotherViewsRepetition) {
    G.extraViews = 1;
    Running(0, 5000, 5000);
    Running(1, 5000, 5000);
    G.views[0].runState = kTimeUp;  // its alarm waits for view 1's
    G.views[1].runState = 2;
    Engine().repeatView = 1;
    SelectView(0);
    StartStopCurrentView();
    EXPECT_EQ(G.views[0].runState, kStopped);
    EXPECT_EQ(Engine().repeatView, 1);

    MarkRepeatView(0);  // view 0 is over: view 1's mark stays
    EXPECT_EQ(Engine().repeatView, 1);
}

}  // namespace
