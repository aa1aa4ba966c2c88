#include "core/current_view.h"
#include "core/taskbar_progress.h"

#include <string>
#include <vector>

#include "core/ticker.h"
#include "core/window_requests.h"
#include "core/window_shown.h"
#include "tests/unit/engine_fixture.h"

namespace {

constexpr uint32_t kPeriodMs = 300000;

class TaskbarTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetTickerState();  // also forgets what the taskbar shows
        for (ViewRecord& v : G.views) {
            v.presetMs = kPeriodMs;
            v.targetMs = kPeriodMs;
            v.countDown = 1;
        }
    }
    // A view with elapsed ms of its period behind it, in the given run state.
    void SetView(uint32_t view, uint32_t runState, uint32_t elapsedMs) {
        ViewRecord& v = G.views[view];
        v.runState = runState;
        v.offsetMs = 0;
        v.startTick = IsRunning(runState) || IsTimeUp(runState) ? fake::Now() - elapsedMs : elapsedMs;
        RefreshActiveFlag();
    }
    static std::vector<std::string> TaskbarCalls() {
        std::vector<std::string> seen;
        for (const std::string& c : fake::Calls())
            if (c.rfind("taskbar ", 0) == 0 || c.rfind("flash taskbar", 0) == 0) seen.push_back(c);
        return seen;
    }
};

struct ViewSetup {
    uint32_t runState;
    uint32_t countDown;
    uint32_t elapsedMs;
};

struct ShownCase {
    const char* what;
    uint32_t extraViews;
    uint32_t currentView;
    std::vector<ViewSetup> views;  // views 0, 1, ... in order; the rest stay stopped at their start
    uint32_t view;                 // TaskbarView
    TaskbarShown shown;
};

TEST_F(TaskbarTest, ShowsTheTitleViewsCountOrWhatTheUserLooksAt) {
    const ShownCase cases[] = {
        {"counting down", 0, 0, {{10, 1, 60000}}, 0, {kTaskbarNormal, 60, 300}},
        {"counting down in its warning phase", 0, 0, {{18, 1, 296000}}, 0, {kTaskbarNormal, 296, 300}},
        {"counting down, part of a second gone", 0, 0, {{10, 1, 999}}, 0, {kTaskbarNormal, 0, 300}},
        {"counting up", 0, 0, {{10, 0, 60000}}, 0, {kTaskbarNone, 0, 0}},
        {"stopped part-way", 0, 0, {{0, 1, 60000}}, 0, {kTaskbarPaused, 60, 300}},
        {"stopped past its end", 0, 0, {{0, 1, 301000}}, 0, {kTaskbarPaused, 300, 300}},
        {"stopped at its start", 0, 0, {{0, 1, 0}}, kNoView, {kTaskbarNone, 0, 0}},
        {"stopped part-way counting up", 0, 0, {{0, 0, 60000}}, kNoView, {kTaskbarNone, 0, 0}},
        {"time up", 0, 0, {{1, 1, 300000}}, 0, {kTaskbarError, 300, 300}},
        {"alarm repeating", 0, 0, {{4, 1, 300000}}, 0, {kTaskbarError, 300, 300}},
        {"a running view before a stopped current one",
         3,
         3,
         {{0, 1, 0}, {0, 1, 0}, {10, 1, 30000}},
         2,
         {kTaskbarNormal, 30, 300}},
        {"the running current view before the first",
         1,
         1,
         {{10, 1, 10000}, {10, 1, 20000}},
         1,
         {kTaskbarNormal, 20, 300}},
        {"the current view counting up hides a count-down",
         1,
         1,
         {{10, 1, 10000}, {10, 0, 20000}},
         1,
         {kTaskbarNone, 0, 0}},
        {"nothing runs: the paused current view", 1, 1, {{0, 1, 0}, {0, 1, 45000}}, 1, {kTaskbarPaused, 45, 300}},
        {"nothing runs: an expired view before a fresh current one",
         1,
         0,
         {{0, 1, 0}, {1, 1, 300000}},
         1,
         {kTaskbarError, 300, 300}},
        {"a view that is not shown does not count", 0, 0, {{0, 1, 0}, {1, 1, 300000}}, kNoView, {kTaskbarNone, 0, 0}},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        G.extraViews = c.extraViews;
        SelectView(c.currentView);
        for (size_t v = 0; v < c.views.size(); ++v) {
            G.views[v].countDown = c.views[v].countDown;
            SetView(static_cast<uint32_t>(v), c.views[v].runState, c.views[v].elapsedMs);
        }
        EXPECT_EQ(TaskbarView(), c.view);
        TaskbarShown shown = TaskbarShownNow(fake::Now());
        EXPECT_EQ(shown.state, c.shown.state);
        EXPECT_EQ(shown.completed, c.shown.completed);
        EXPECT_EQ(shown.total, c.shown.total);
    }
}

TEST_F(TaskbarTest, APeriodBelowASecondStillHasATotal) {
    G.views[0].targetMs = 400;
    SetView(0, 10, 100);
    EXPECT_EQ(TaskbarShownNow(fake::Now()), (TaskbarShown{kTaskbarNormal, 0, 1}));
}

// Through the ticking pass itself: the button follows the whole seconds,
// once for each, at the passes that come as the shown second turns.
TEST_F(TaskbarTest, CountingPassesShowEachSecondOnce) {
    SetView(0, 10, 0);
    fake::ClearCalls();
    const uint32_t start = fake::Now();
    while (fake::Now() - start < 3500) TickerPass();  // 3.5 s of counting
    EXPECT_EQ(TaskbarCalls(),
              (std::vector<std::string>{"taskbar 1 0/300", "taskbar 1 1/300", "taskbar 1 2/300", "taskbar 1 3/300"}));
}

TEST_F(TaskbarTest, FastPassesStillShowAtMostOnceASecond) {
    G.extraViews = 1;
    SetView(0, 10, 0);
    SetView(1, 10, 100000);
    UpdateTaskbarProgress();
    fake::ClearCalls();
    // The 50 ms passes right after a view starts, kept up for 3 s, while the
    // user clicks from one running view to the other at every pass: the
    // value wanted changes every time.
    for (int step = 0; step < 60; ++step) {
        fake::Advance(50);
        SelectView(1 - CurrentView());
        UpdateTaskbarProgress();
    }
    EXPECT_EQ(TaskbarCalls().size(), 3u);
}

TEST_F(TaskbarTest, IdlePassesMakeNoTaskbarCall) {
    for (int pass = 0; pass < 10; ++pass) TickerPass();
    SetView(0, 0, 60000);  // stopped part-way: one call, then nothing more
    fake::ClearCalls();
    for (int pass = 0; pass < 10; ++pass) TickerPass();
    EXPECT_EQ(TaskbarCalls(), std::vector<std::string>{"taskbar 2 60/300"});
}

TEST_F(TaskbarTest, ANewStateShowsAtOnce) {
    SetView(0, 10, 10000);
    UpdateTaskbarProgress();
    fake::Advance(100);
    SetView(0, 0, 10100);  // stopped a tenth of a second after the last update
    UpdateTaskbarProgress();
    fake::Advance(100);
    SetView(0, 0, 0);  // reset
    UpdateTaskbarProgress();
    EXPECT_EQ(TaskbarCalls(), (std::vector<std::string>{"taskbar 1 10/300", "taskbar 2 10/300", "taskbar 0 0/0"}));
}

TEST_F(TaskbarTest, ANewButtonGetsTheStateAgain) {
    SetView(0, 0, 60000);
    UpdateTaskbarProgress();
    TaskbarButtonMadeAnew();
    UpdateTaskbarProgress();
    UpdateTaskbarProgress();
    EXPECT_EQ(TaskbarCalls(), (std::vector<std::string>{"taskbar 2 60/300", "taskbar 2 60/300"}));
}

// Where the shell has no taskbar interface (Wine) or has not made the button
// yet, a counting second asks the window thread nothing, a stopped view lets
// the ticking thread wait, and the button, once made, shows the count at once.
TEST_F(TaskbarTest, WithoutTheButtonCountingAsksTheWindowNothing) {
    fake::SetTaskbarReady(false);
    SetView(0, 10, 0);
    fake::ClearCalls();
    for (int pass = 0; pass < 7; ++pass) {  // 3.5 s of counting
        fake::Advance(500);
        UpdateTaskbarProgress();
    }
    EXPECT_EQ(TaskbarCalls(), std::vector<std::string>{});
    EXPECT_EQ(fake::CountCalls("post window requests"), 0);
    EXPECT_EQ(PendingWindowRequests() & kRequestTaskbarProgress, 0u);

    fake::SetTaskbarReady(true);
    TaskbarButtonMadeAnew();
    UpdateTaskbarProgress();
    EXPECT_EQ(TaskbarCalls(), std::vector<std::string>{"taskbar 1 3/300"});

    SetView(0, 0, 60000);  // stopped part-way, on a shell without the interface
    fake::SetTaskbarReady(false);
    UpdateTaskbarProgress();
    EXPECT_TRUE(TaskbarSettled());
}

struct FlashCase {
    uint32_t windowState;
    bool foreground;
    bool flashes;
};

TEST_F(TaskbarTest, TimeUpFlashesTheButtonUntilAnsweredUnlessTheWindowIsInFront) {
    const FlashCase cases[] = {
        {kWindowNormal, true, false},
        {kWindowNormal, false, true},
        {kWindowMinimised, true, true},
        {kWindowMinimised, false, true},
    };
    for (const FlashCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "window state " << c.windowState << ", in front " << c.foreground);
        SetUp();
        WindowShown().state = c.windowState;
        fake::SetForeground(c.foreground);
        SetView(0, 1, kPeriodMs);
        for (int pass = 0; pass < 4; ++pass) UpdateTaskbarProgress();  // the alarm rings on
        SetView(0, 0, 0);                                              // answered
        UpdateTaskbarProgress();
        UpdateTaskbarProgress();
        std::vector<std::string> want{"taskbar 3 300/300"};
        if (c.flashes) want.insert(want.end(), "flash taskbar");
        want.push_back("taskbar 0 0/0");
        if (c.flashes) want.push_back("flash taskbar stop");
        EXPECT_EQ(TaskbarCalls(), want);
    }
}

TEST_F(TaskbarTest, FlashingGoesOnWhileAnyViewsTimeIsUp) {
    G.extraViews = 1;
    fake::SetForeground(false);
    SetView(0, 1, kPeriodMs);
    SetView(1, 1, kPeriodMs);
    UpdateTaskbarProgress();
    SetView(0, 0, 0);  // one answered, the other still rings
    UpdateTaskbarProgress();
    SetView(1, 0, 0);
    UpdateTaskbarProgress();
    std::vector<std::string> flashes;
    for (const std::string& c : TaskbarCalls())
        if (c.rfind("flash", 0) == 0) flashes.push_back(c);
    EXPECT_EQ(flashes, (std::vector<std::string>{"flash taskbar", "flash taskbar stop"}));
}

}  // namespace
