#include "core/chess.h"
#include "core/current_view.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "display/paint_bitmaps.h"
#include "display/view_geometry.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_record.h"
#include "core/modes.h"
#include "core/window_requests.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
    }
};

int XOf(const LayoutPlan& plan, int id) {
    for (int i = 0; i < plan.placeCount; ++i)
        if (plan.places[i].id == id) return plan.places[i].x;
    return -1;
}

int WidthOf(const LayoutPlan& plan, int id) {
    for (int i = 0; i < plan.placeCount; ++i)
        if (plan.places[i].id == id) return plan.places[i].width;
    return -1;
}

}  // namespace

TEST(LayoutPlan, DefaultWindowPlacesThreeBoxes) {
    const LayoutPlan plan = PlanLayout(139, 54, 0, 0, 0);
    EXPECT_EQ(plan.daysVisibility, 0);
    ASSERT_EQ(plan.placeCount, 6);
    const struct {
        int id, x, width;
    } want[] = {{IDC_BOX_HOURS, 4, 31},     {IDC_SPIN_HOURS, 33, 15},  {IDC_BOX_MINUTES, 49, 31},
                {IDC_SPIN_MINUTES, 78, 15}, {IDC_BOX_SECONDS, 94, 31}, {IDC_SPIN_SECONDS, 123, 15}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(plan.places[i].id, want[i].id);
        EXPECT_EQ(plan.places[i].x, want[i].x) << want[i].id;
        EXPECT_EQ(plan.places[i].width, want[i].width) << want[i].id;
        EXPECT_EQ(plan.places[i].y, 31);
        EXPECT_EQ(plan.places[i].height, 22);
    }
}

TEST(LayoutPlan, BoxSizesAndTheDaysBox) {
    struct Case {
        int width;
        uint32_t hideButtons, anyViewActive;
        int daysVisibility, boxWidth, hoursX;
    } cases[] = {
        {210, 0, 0, 0, 55, 4},                             // 210 / 3 = 70
        {211, 0, 0, 1, 37, 55},                            // 211 / 4 = 52, days first
        {211, 1, 1, -1, 37, 55},                           // hidden while running: the days box is left alone
        {211, 1, 0, 1, 37, 55},  {2000, 0, 0, 1, 80, 98},  // never wider than 80
        {50, 0, 0, 0, 25, 4},                              // never narrower than 25
        {0, 0, 0, 0, 25, 4},
    };
    for (const auto& c : cases) {
        const LayoutPlan plan = PlanLayout(c.width, 300, c.hideButtons, c.anyViewActive, 0);
        EXPECT_EQ(plan.daysVisibility, c.daysVisibility) << c.width;
        EXPECT_EQ(WidthOf(plan, IDC_BOX_HOURS), c.boxWidth) << c.width;
        EXPECT_EQ(XOf(plan, IDC_BOX_HOURS), c.hoursX) << c.width;
        EXPECT_EQ(XOf(plan, IDC_BOX_DAYS), c.daysVisibility == 0 ? -1 : 4) << c.width;
    }
}

TEST(LayoutPlan, TimeAreaBelowOrOverTheBand) {
    struct Case {
        int width, height;
        uint32_t hideButtons, anyViewActive, chessMode;
        int32_t top;
        uint32_t displayHeight;
        bool placeBoxes;
    } cases[] = {
        {300, 260, 0, 0, 0, 60, 200, true},  {300, 260, 1, 0, 0, 60, 200, true},
        {300, 260, 1, 1, 0, 0, 260, true},    // hidden while running: the time fills the window
        {300, 260, 1, 1, 2, 60, 200, false},  // chess keeps its band and leaves the boxes
        {300, 40, 0, 0, 0, 60, 0, true},      // lower than the band
        {0, 0, 0, 0, 0, 60, 0, true},         // minimised
        {-5, -5, 0, 0, 0, 60, 0, true},
    };
    for (const auto& c : cases) {
        const LayoutPlan plan = PlanLayout(c.width, c.height, c.hideButtons, c.anyViewActive, c.chessMode);
        EXPECT_EQ(plan.displayRect.top, c.top) << c.width << "x" << c.height;
        EXPECT_EQ(plan.displayHeight, c.displayHeight) << c.width << "x" << c.height;
        EXPECT_EQ(plan.placeBoxes, c.placeBoxes);
        EXPECT_EQ(plan.displayWidth, static_cast<uint32_t>(c.width > 0 ? c.width : 0));
        if (!c.placeBoxes) {
            EXPECT_EQ(plan.placeCount, 0);
            EXPECT_EQ(plan.daysVisibility, -1);
        }
    }
}

TEST_F(Controls, LayoutAppliesThePlanAndMarksTheBitmapsStale) {
    fake::SetClientSize(480, 260);
    Bitmaps().views = 71;
    Bitmaps().chess = 72;
    LayoutControls();
    EXPECT_EQ(Display().width, 480u);
    EXPECT_EQ(Display().height, 200u);
    EXPECT_EQ(G.displayRect.top, 60);
    EXPECT_EQ(G.displayRect.bottom, 260);
    EXPECT_EQ(Display().cell.right, 480);
    EXPECT_EQ(Display().cell.bottom, 200);
    EXPECT_TRUE(fake::ControlShown(IDC_BOX_DAYS));
    EXPECT_TRUE(fake::Called("move 1005 4 31 80 22"));
    EXPECT_TRUE(fake::Called("move 1103 364 31 15 22"));
    // Only the painter, on the window thread, deletes them.
    EXPECT_EQ(fake::CountCalls("delete object"), 0);
    EXPECT_EQ(Bitmaps().viewsStale, 1u);
    EXPECT_EQ(Bitmaps().chessStale, 0u);  // kept outside chess mode
    EXPECT_EQ(fake::Calls().back(), "invalidate window");

    fake::ClearCalls();
    ChessGame().mode = kChessOn;
    LayoutControls();
    EXPECT_EQ(G.chessBandRect.right, 480);
    EXPECT_EQ(G.chessBandRect.bottom, 60);
    EXPECT_EQ(Bitmaps().chessStale, 1u);
    EXPECT_EQ(fake::CountCalls("move"), 0);
}

TEST_F(Controls, ShowHideFollowsHideButtonsLessButtonsAndChess) {
    const int timeControls[] = {IDC_BUTTON_START, IDC_BUTTON_RESET, IDC_BOX_HOURS,    IDC_BOX_MINUTES,
                                IDC_BOX_SECONDS,  IDC_SPIN_HOURS,   IDC_SPIN_MINUTES, IDC_SPIN_SECONDS};
    const int extraButtons[] = {IDC_BUTTON_OPTIONS, IDC_BUTTON_ABOUT, IDC_BUTTON_DIRECTION};
    struct Case {
        uint32_t hideButtons, anyViewActive, lessButtons, chessMode;
        bool timeShown, extraShown;
    } cases[] = {
        {0, 1, 0, 0, true, true},  {1, 0, 0, 0, true, true},   {1, 1, 0, 0, false, false},
        {0, 0, 1, 0, true, false}, {0, 0, 0, 2, false, false},
    };
    fake::SetClientSize(480, 260);
    for (const auto& c : cases) {
        G.hideButtons = c.hideButtons;
        Engine().anyViewActive = c.anyViewActive;
        G.lessButtons = c.lessButtons;
        ChessGame().mode = c.chessMode;
        fake::ClearCalls();
        ShowHideControls();
        for (int id : timeControls) EXPECT_EQ(fake::ControlShown(id), c.timeShown) << id;
        for (int id : extraButtons) EXPECT_EQ(fake::ControlShown(id), c.extraShown) << id;
        EXPECT_EQ(fake::Called("invalidate window erase"), c.chessMode == kChessOff);
    }
}

TEST_F(Controls, NarrowWindowKeepsTheDaysBoxHiddenAfterShowing) {
    fake::SetClientSize(139, 54);
    ShowHideControls();
    EXPECT_FALSE(fake::ControlShown(IDC_BOX_DAYS));
    EXPECT_FALSE(fake::ControlShown(IDC_SPIN_DAYS));
    EXPECT_TRUE(fake::ControlShown(IDC_BOX_HOURS));
}

TEST_F(Controls, ButtonTexts) {
    struct Case {
        uint32_t runState, countDown, reverseReverse;
        const char* startText;
        const char* directionText;
    } cases[] = {
        {0, 1, 0, "Start", "Up"},
        {10, 1, 1, "Stop", "Down"},
        {1, 0, 0, "Stop", "Down"},
        {17, 0, 1, "Stop", "Up"},
    };
    for (const auto& c : cases) {
        SelectView(2);
        G.views[2].runState = c.runState;
        G.views[2].countDown = c.countDown;
        G.reverseReverse = c.reverseReverse;
        UpdateButtonTexts();
        EXPECT_EQ(fake::ControlText(IDC_BUTTON_START), c.startText) << c.runState;
        EXPECT_EQ(fake::ControlText(IDC_BUTTON_DIRECTION), c.directionText) << c.countDown << c.reverseReverse;
    }
    ChessGame().mode = kChessOn;
    G.views[2].runState = 0;
    UpdateButtonTexts();  // chess leaves the buttons alone
    EXPECT_EQ(fake::ControlText(IDC_BUTTON_START), "Stop");
}

TEST_F(Controls, BoxesBothWays) {
    G.boxDays = 1;
    G.boxHours = 2;
    G.boxMinutes = 3;
    G.boxSeconds = 4000000000u;
    PutTimeInBoxes();
    EXPECT_EQ(fake::ControlText(IDC_BOX_DAYS), "1");
    EXPECT_EQ(fake::ControlText(IDC_BOX_HOURS), "2");
    EXPECT_EQ(fake::ControlText(IDC_BOX_MINUTES), "3");
    EXPECT_EQ(fake::ControlText(IDC_BOX_SECONDS), "4000000000");

    fake::SetBox(IDC_BOX_DAYS, 9);
    fake::SetBox(IDC_BOX_HOURS, 8);
    fake::SetBox(IDC_BOX_MINUTES, 7);
    fake::SetBox(IDC_BOX_SECONDS, 6);
    ReadBoxes();
    EXPECT_EQ(G.boxDays, 9u);
    EXPECT_EQ(G.boxHours, 8u);
    EXPECT_EQ(G.boxMinutes, 7u);
    EXPECT_EQ(G.boxSeconds, 6u);
}

TEST_F(Controls, SystemMenuNamesStartOrStop) {
    const struct {
        uint32_t runState;
        const char* call;
    } cases[] = {
        {0, "system menu Start"}, {1, "system menu Start"}, {10, "system menu Stop"}, {17, "system menu Stop"}};
    for (const auto& c : cases) {
        fake::ClearCalls();
        ResetGlobalRecord();  // the menu not built yet
        G.views[0].runState = c.runState;
        BuildSystemMenu();
        EXPECT_EQ(fake::Calls(), std::vector<std::string>{c.call});
    }
}

// The ticking thread asks on every pass; only a change rebuilds the menu.
TEST_F(Controls, SystemMenuIsRebuiltOnlyWhenItsEntryChanges) {
    for (uint32_t state : {0u, 0u, 10u, 10u, 11u, 17u, 1u, 0u}) {
        G.views[0].runState = state;
        BuildSystemMenu();
    }
    EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"system menu Start", "system menu Stop", "system menu Start"}));
}

// An alarm's answer or its repetition's end stops the view on a thread
// other than the one that started it; the system menu reads "Start" then,
// not at the next Start/Stop.
TEST_F(Controls, SystemMenuReadsStartOnceAnAlarmStopsItsView) {
    const struct {
        const char* what;
        uint32_t restartMode, textMode, answer;
        bool repeatEnds;  // no prompt: the repetition ends by itself
    } cases[] = {
        {"OK, no restart", kRestartOff, kTextWindow, 1, false},
        {"Stop Repeat, restart on button", kRestartOnButton, kTextNone, 2, false},
        {"OK, presentation", kRestartPresentation, kTextWindow, 1, false},
        {"the repetition ends", kRestartOff, kTextNone, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fake::SetNow(100000);
        ViewRecord& v = G.views[0];
        v.presetMs = v.targetMs = 5000;
        v.countDown = 1;
        v.startTick = fake::Now();
        v.runState = kRunning;
        v.repeatMs = 1500;
        v.restartMode = c.restartMode;
        v.textMode = c.textMode;
        Engine().anyViewActive = 1;
        BuildSystemMenu();
        ASSERT_EQ(fake::SystemMenuText(), "Stop");
        fake::ScriptPrompt(c.answer);
        fake::Advance(5000);
        ViewPass(0);
        fake::RunPendingThreads();
        if (c.repeatEnds) RepeatStep(0);
        ASSERT_EQ(v.runState, kStopped);
        EXPECT_EQ(fake::SystemMenuText(), "Start");
    }
}

namespace {

// Only the window thread rebuilds the system menu. Another thread that sees
// the entry out of date asks once; the window thread then rebuilds it for
// the state at that moment, so the label never sticks at the wrong one.
TEST_F(Controls, SystemMenuIsRebuiltOnTheWindowThreadOnly) {
    BuildSystemMenu();
    ASSERT_EQ(fake::SystemMenuText(), "Start");
    G.views[0].runState = 10;
    fake::ClearCalls();
    fake::OnAnotherThread([] {
        BuildSystemMenu();
        BuildSystemMenu();  // a second pass before the window thread has answered
    });
    EXPECT_EQ(fake::CountCalls("system menu "), 0);
    EXPECT_EQ(fake::CountCalls("post window requests"), 1);
    DrainWindowRequests();  // the request, on the window thread
    EXPECT_EQ(fake::SystemMenuText(), "Stop");
}

// The ticking thread's requests reach the window thread later, after
// whatever commands come first; every one it posts is answered. However the
// two interleave, the label ends at the state, and a request answered never
// keeps the ticking thread from asking again.
TEST_F(Controls, SystemMenuFollowsTheStateWhateverTheThreadsDo) {
    enum Who { kTicker, kCommand, kDeliver };  // the ticking thread; a Start/Stop; the queued requests
    struct Step {
        Who who;
        uint32_t runState;
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
        const char* label;
    } cases[] = {
        {"stopped while the request was on its way, then running again",
         {{kTicker, 10}, {kCommand, 0}, {kDeliver, 0}, {kTicker, 10}, {kDeliver, 10}},
         "Stop"},
        {"two passes before the answer", {{kTicker, 10}, {kTicker, 10}, {kDeliver, 10}}, "Stop"},
        {"expired on the ticking thread", {{kCommand, 10}, {kTicker, 1}, {kDeliver, 1}}, "Start"},
        {"started and stopped by commands meanwhile",
         {{kTicker, 10}, {kCommand, 0}, {kCommand, 10}, {kDeliver, 10}, {kCommand, 0}},
         "Start"},
    };
    for (const auto& c : cases) {
        SetUp();
        BuildSystemMenu();
        int delivered = 0;
        for (const Step& step : c.steps) {
            G.views[0].runState = step.runState;
            if (step.who == kTicker) {
                fake::OnAnotherThread([] { BuildSystemMenu(); });
            } else if (step.who == kCommand) {
                BuildSystemMenu();
            } else {
                for (; delivered < fake::CountCalls("post window requests"); ++delivered) DrainWindowRequests();
            }
        }
        EXPECT_EQ(fake::SystemMenuText(), c.label) << c.what;
    }
}

}  // namespace

namespace {

// The ticking thread refreshes the buttons on every pass. A label it worked
// out before a Stop must never land after the window thread's "Start": only
// the window thread sets the texts, from the state it reads then.
TEST_F(Controls, ButtonTextsAreSetOnlyByTheWindowThread) {
    UpdateButtonTexts();
    ASSERT_EQ(fake::ControlText(IDC_BUTTON_START), "Start");
    fake::ClearCalls();
    fake::OnAnotherThread([] {
        G.views[0].runState = 10;  // started on another thread (a series hands over)
        UpdateButtonTexts();       // a pass while the view runs
        UpdateButtonTexts();       // and another before the window thread answers
    });
    EXPECT_EQ(fake::CountCalls("post window requests"), 1);
    EXPECT_EQ(fake::CountCalls("text "), 0);
    EXPECT_EQ(fake::ControlText(IDC_BUTTON_START), "Start");
    G.views[0].runState = 0;  // the user's Stop, on the window thread
    UpdateButtonTexts();
    DrainWindowRequests();  // the pass's request arrives after it
    EXPECT_EQ(fake::ControlText(IDC_BUTTON_START), "Start");
    fake::OnAnotherThread([] {
        G.views[0].runState = 10;
        UpdateButtonTexts();  // answered: the next pass may ask again
    });
    EXPECT_EQ(fake::CountCalls("post window requests"), 2);
}

// Twice a second the ticking thread compares what it would show with what the
// buttons show: it asks nothing while they agree, and the window thread sets
// only the text that changed.
TEST_F(Controls, ButtonTextsAreSetOnlyWhenTheyChange) {
    G.views[0].countDown = 1;
    UpdateButtonTexts();
    EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"text 1000 Start", "text 1009 Up"}));
    fake::ClearCalls();
    UpdateButtonTexts();
    fake::OnAnotherThread([] {
        for (int pass = 0; pass < 10; ++pass) UpdateButtonTexts();
    });
    EXPECT_TRUE(fake::Calls().empty());
    G.views[0].runState = 10;
    UpdateButtonTexts();
    G.views[0].runState = 11;  // still "Stop"
    UpdateButtonTexts();
    G.views[0].countDown = 0;
    UpdateButtonTexts();
    EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"text 1000 Stop", "text 1009 Down"}));
}

// The window thread reads the state, then sets the texts; another thread that
// changes the state in between compares with the texts shown before and so
// does not ask. The window thread looks once more and sets them again.
TEST_F(Controls, AStateChangedWhileTheTextsAreSetIsShownToo) {
    G.views[0].runState = 10;
    UpdateButtonTexts();
    G.views[0].runState = 0;  // the user's Stop
    bool once = false;
    fake::SetSeamHook([&](const std::string& call) {
        if (call != "text 1000 Start" || once) return;
        once = true;
        fake::OnAnotherThread([] {
            G.views[0].runState = 10;  // an alarm's answer starts the view again
            UpdateButtonTexts();
        });
    });
    UpdateButtonTexts();
    ASSERT_TRUE(once);
    EXPECT_EQ(fake::ControlText(IDC_BUTTON_START), "Stop");
}

}  // namespace
