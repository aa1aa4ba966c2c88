/*
 * Checks what a left click in the time area does. SelectViewAt makes the view under the point
 * current; OnLeftClick may post Start/Stop to acknowledge an expired view or open the quick-set
 * popup, whose scripted answer fills the time boxes or adds to the count. A chess game turns all
 * of these off, and disabled quick set or random times keep the popup shut. Commands are posted,
 * not run, so the tests compare the list of posted ids, and its order matters: Reset must come
 * before Start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/chess.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/timer_engine.h"
#include "display/view_geometry.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"
#include "dialogs/quick_set_popup.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/left_click.h"

namespace {

// Packs a point as a mouse message does, x in the low 16 bits and y in the high ones. Both must be
// 0 to 65535: a negative x would overwrite y.
uint32_t Packed(int x, int y) { return static_cast<uint32_t>(x) | (static_cast<uint32_t>(y) << 16); }

class LeftClick : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        // A 400 x 260 client area with the button band: time area 400 x 200 from y 60.
        G.displayRect = Rect32{0, 60, 400, 260};
        Display().width = 400;
        Display().height = 200;
        G.quickSetEnabled = 1;
        G.quickSetAutoStart = 1;
    }
    // Fills entry i of the popup. The popup answers 1201 + i for it, so entry 4 is chosen with
    // 1205.
    void Entry(int i, uint32_t value, uint32_t unit) {
        G.quickSetValue[i] = value;
        G.quickSetUnit[i] = unit;
    }
};

}  // namespace

TEST_F(LeftClick, ViewUnderThePoint) {
    // Two views split the width of 400 at 200. Three split it at 133 and 266, the thirds rounded
    // down, so x 132 is still view 0 and 133 is view 1. Four are quarters, numbered row by row.
    struct Case {
        uint32_t extraViews;
        int x, y;
        uint32_t want;
    } cases[] = {
        {1, 199, 100, 0},
        {1, 200, 100, 1},
        {2, 132, 100, 0},
        {2, 133, 100, 1},
        {2, 265, 100, 1},
        {2, 266, 100, 2},
        {3, 100, 100, 0},
        {3, 300, 100, 1},
        {3, 100, 200, 2},
        {3, 300, 200, 3},
        // The middle row counts as the upper half: y must lie below 100 + 60.
        {3, 300, 160, 1},
        {0, 390, 250, 2},  // one view: the current view stays
        {9, 390, 250, 2},  // a damaged view count selects nothing
    };
    for (const auto& c : cases) {
        G.extraViews = c.extraViews;
        // View 2 is current beforehand, so the rows that select nothing are seen to return the
        // current view and not simply 0.
        SelectView(2);
        EXPECT_EQ(ViewAt(c.x, c.y), c.want) << c.extraViews << " " << c.x << "," << c.y;
    }
}

TEST_F(LeftClick, SelectionRepaintsOnlyOnAChange) {
    G.extraViews = 3;
    // Zeroed so that the 1 below can come only from this selection.
    Engine().redrawRequest = 0;
    SelectViewAt(Packed(350, 250));  // lower right quarter
    EXPECT_EQ(CurrentView(), 3u);
    EXPECT_EQ(Engine().redrawRequest, 1u);
    EXPECT_TRUE(fake::Called("invalidate display"));
    EXPECT_EQ(fake::ControlText(IDC_BUTTON_START), "Start");

    fake::ClearCalls();
    // Another point in the same lower right quarter: the view is current already and nothing is
    // painted again.
    SelectViewAt(Packed(390, 255));
    EXPECT_EQ(fake::CountCalls("invalidate"), 0);
}

TEST_F(LeftClick, KeyboardClickAndChessKeepTheView) {
    G.extraViews = 3;
    // A click sent by a key has no meaningful position, so the first SelectViewAt must ignore it
    // and use up the mark; the same click then works the second time.
    MarkKeyboardClick();
    SelectViewAt(Packed(350, 250));
    EXPECT_EQ(CurrentView(), 0u);
    EXPECT_FALSE(TakeKeyboardClick());  // skipped once only
    SelectViewAt(Packed(350, 250));
    EXPECT_EQ(CurrentView(), 3u);

    ChessGame().mode = kChessOn;
    SelectViewAt(Packed(10, 70));
    EXPECT_EQ(CurrentView(), 3u);
}

TEST_F(LeftClick, ExpiredViewIsAcknowledgedInsteadOfQuickSet) {
    G.views[0].runState = 3;
    // An answer lies ready, so a popup opened by mistake would return at once and show up in the
    // count below.
    fake::ScriptPrompt(1201);
    OnLeftClick(Packed(10, 70));
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_START_STOP});
    EXPECT_EQ(fake::CountCalls("quick set popup"), 0);
}

TEST_F(LeftClick, ChessClickOpensNoPopup) {
    ChessGame().mode = kChessOn;
    OnLeftClick(Packed(10, 70));
    EXPECT_EQ(fake::CountCalls("quick set popup"), 0);
}

// The fallen clock keeps its "0" under the flag-fall prompt: a click is no
// acknowledgement that would reload it from the time boxes.
TEST_F(LeftClick, ChessClickAfterAFlagFallLeavesTheClock) {
    ChessGame().mode = kChessOn;
    G.extraViews = 1;
    // View 1 is already current and x 300 lies in its half, so the click changes no selection and
    // only a wrong acknowledgement could alter anything.
    SelectView(1);
    G.views[1].runState = 1;
    OnLeftClick(Packed(300, 70));
    EXPECT_TRUE(fake::Posted().empty());
    EXPECT_EQ(G.views[1].runState, 1u);
}

TEST_F(LeftClick, QuickSetOnlyWhenEnabledAndNotRandom) {
    G.quickSetEnabled = 0;
    OnLeftClick(Packed(10, 70));
    G.quickSetEnabled = 1;
    // Random times are tested with quick set enabled again, so each of the two conditions is shown
    // to keep the popup shut by itself.
    Engine().randomTimes = 1;
    OnLeftClick(Packed(10, 70));
    EXPECT_EQ(fake::CountCalls("quick set popup"), 0);
    EXPECT_TRUE(fake::Posted().empty());
}

TEST_F(LeftClick, QuickSetEntryGoesIntoOneBox) {
    // Units 0, 1 and 2 are seconds, minutes and hours. A value of 0 or 1500 is out of range and
    // becomes 5 in its own unit, while 999 is accepted.
    struct Case {
        uint32_t value, unit;
        uint32_t days, hours, minutes, seconds;
    } cases[] = {
        {30, 0, 0, 0, 0, 30},   {1500, 1, 0, 0, 5, 0}, {0, 1, 0, 0, 5, 0},
        {999, 2, 0, 999, 0, 0}, {2, 3, 2, 0, 0, 0},    {1, 7, 1, 0, 0, 0},  // any other unit is days
    };
    for (const auto& c : cases) {
        fake::Reset();
        // 77 is expected in no row, so a box that the entry fails to clear is noticed.
        G.boxDays = G.boxHours = G.boxMinutes = G.boxSeconds = 77;
        Entry(4, c.value, c.unit);
        fake::ScriptPrompt(1205);
        OnLeftClick(Packed(10, 70));
        EXPECT_EQ(G.boxDays, c.days) << c.value << "/" << c.unit;
        EXPECT_EQ(G.boxHours, c.hours) << c.value << "/" << c.unit;
        EXPECT_EQ(G.boxMinutes, c.minutes) << c.value << "/" << c.unit;
        EXPECT_EQ(G.boxSeconds, c.seconds) << c.value << "/" << c.unit;
        // The time goes to the record and to the boxes in the window; the two must not drift
        // apart.
        EXPECT_EQ(fake::Box(IDC_BOX_DAYS), c.days);
        EXPECT_EQ(fake::Box(IDC_BOX_SECONDS), c.seconds);
    }
}

TEST_F(LeftClick, QuickSetResetsAndStartsAStoppedView) {
    Entry(0, 5, 1);
    fake::ScriptPrompt(1201);
    OnLeftClick(Packed(10, 70));
    EXPECT_EQ(fake::Posted(), (std::vector<uint32_t>{CMD_RESET, CMD_START_STOP}));

    // Only the platform is reset here. The record keeps entry 0 and the quick-set switches, so
    // each part changes just the one word it is about.
    fake::Reset();
    G.views[0].runState = 10;  // running: only the new time
    fake::ScriptPrompt(1201);
    OnLeftClick(Packed(10, 70));
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_RESET});

    fake::Reset();
    G.views[0].runState = 0;
    // With auto-start off a stopped view is reset to the new time but stays stopped.
    G.quickSetAutoStart = 0;
    fake::ScriptPrompt(1201);
    OnLeftClick(Packed(10, 70));
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_RESET});
}

// "Until..." at the popup's foot opens its dialog as the menu's entry does,
// and the boxes keep their time meanwhile.
TEST_F(LeftClick, QuickSetUntilOpensItsDialog) {
    G.boxHours = 7;
    // Here the popup's answer is a command id, not an entry number, and it is posted as it is.
    fake::ScriptPrompt(CMD_UNTIL);
    OnLeftClick(Packed(10, 70));
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_UNTIL});
    EXPECT_EQ(G.boxHours, 7u);
}

// Chosen with Ctrl, a preset's time goes on top of the current view's count:
// a running one counts on with it, a stopped one has it on its boxes, and
// nothing is reset or started.
TEST_F(LeftClick, QuickSetWithCtrlAddsItsTime) {
    // The view starts at 1 minute, 60000 ms. Running for 50 s leaves 10000, and 2 minutes more
    // make 130000; 30 s more make 40000. Stopped, an hour on top of the full minute makes 3660000.
    struct Case {
        const char* name;
        uint32_t value, unit;
        bool running;
        uint32_t wantShownMs;
        uint32_t boxMinutes;
    } cases[] = {
        {"running, 2 min", 2, 1, true, 130000, 1},
        {"running, 30 s", 30, 0, true, 40000, 1},
        {"stopped, 1 h", 1, 2, false, 3660000, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        fake::SetNow(500000);
        G.views[0].countDown = 1;
        fake::SetBox(IDC_BOX_MINUTES, 1);
        // Takes the time from the boxes into view 0; this must come before the start, which counts
        // from it.
        ReadTime(0);
        if (c.running) {
            StartStopCurrentView();
            fake::Advance(50000);
        }
        Entry(0, c.value, c.unit);
        // Ctrl arrives as a flag added to the entry's number, so the handler must strip it before
        // it looks up the entry.
        fake::ScriptPrompt(1201 | kQuickSetAdding);
        OnLeftClick(Packed(10, 70));
        EXPECT_EQ(ShownMs(0, fake::Now()), c.wantShownMs) << c.name;
        EXPECT_EQ(IsRunning(G.views[0].runState), c.running) << c.name;
        EXPECT_TRUE(fake::Posted().empty()) << c.name;  // no Reset, no Start
        // A running view keeps its boxes at 0 h 1 min, so a later Reset goes back to the original
        // time; a stopped one shows 1 h 1 min.
        EXPECT_EQ(fake::Box(IDC_BOX_HOURS), c.running ? 0u : 1u) << c.name;
        EXPECT_EQ(G.boxMinutes, c.boxMinutes) << c.name;
    }
}

TEST_F(LeftClick, CancelOrAStrayAnswerChangesNothing) {
    // 1200 and 1213 lie just outside the range of entry answers, and using them as entries would
    // read beyond the quick-set arrays.
    const uint32_t answers[] = {2, 0, 1200, 1213, 1299};
    for (uint32_t answer : answers) {
        fake::Reset();
        G.boxMinutes = 9;
        fake::ScriptPrompt(answer);
        OnLeftClick(Packed(10, 70));
        // The popup did open, once, so it is the answer that was ignored and not the click.
        EXPECT_EQ(fake::CountCalls("quick set popup"), 1);
        EXPECT_EQ(G.boxMinutes, 9u) << answer;
        EXPECT_TRUE(fake::Posted().empty()) << answer;
    }
}
