/*
 * Checks how a chosen clock time turns into a countdown: the time left goes into the number boxes,
 * the reset and start commands are posted, and the text goes to the current view. The tests either
 * hand a time and text straight to UntilChosen or run UntilCommand and count the openings the fake
 * platform records. G and the fake platform are shared by the tests, so the fixture resets both
 * and sets the clock to noon UTC before each one.
 */
#include "dialogs/open_dialogs.h"
#include "dialogs/until_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chess.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/text_ops.h"
#include "core/timer_engine.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr int64_t kNoonUtc = 1772366400;  // 2026-03-01 12:00:00, the zone UTC

class UntilDialog : public ::testing::Test {
protected:
    // The boxes start at four different values, none of them zero, so a box that is left unwritten
    // or mixed up with another shows in the checks.
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        fake::SetUtcAtZero(kNoonUtc);
        G.quickSetAutoStart = 1;
        G.boxDays = 1;
        G.boxHours = 2;
        G.boxMinutes = 3;
        G.boxSeconds = 4;
        for (auto& view : G.views) TextCopy(view.timeUpText, "The Jix is Done");
        SelectView(0);
    }
};

TEST_F(UntilDialog, OkSetsTheBoxesAndResetsAndStartsAsAPresetDoes) {
    struct Case {
        const char* what;
        uint32_t autoStart, view, runState;
        const char* text;
        std::vector<uint32_t> posted;
        const char* timeUpText;
    } cases[] = {
        {"stopped, auto start", 1, 0, 0, "Meeting", {CMD_RESET, CMD_START_STOP}, "Meeting"},
        {"no auto start", 0, 0, 0, "", {CMD_RESET}, "The Jix is Done"},
        {"running: the new time alone", 1, 0, 10, nullptr, {CMD_RESET}, "The Jix is Done"},
        {"the current view's text", 1, 2, 0, "Call home", {CMD_RESET, CMD_START_STOP}, "Call home"},
    };
    for (const auto& c : cases) {
        // Run again for each case, or the boxes, posted commands and texts of the case before
        // would carry over.
        SetUp();
        G.quickSetAutoStart = c.autoStart;
        G.extraViews = 3;
        SelectView(c.view);
        G.views[c.view].runState = c.runState;
        Opened().modal = 1;  // the dialog's own
        UntilChosen({14, 30, 15}, c.text);
        // From 12:00:00 to 14:30:15 is 2:30:15, packed here as 23015; the fixture's one day, if
        // left behind, would add 1000000.
        EXPECT_EQ(G.boxDays * 1000000 + G.boxHours * 10000 + G.boxMinutes * 100 + G.boxSeconds, 23015u) << c.what;
        EXPECT_EQ(fake::Box(IDC_BOX_DAYS), 0u) << c.what;
        EXPECT_EQ(fake::Box(IDC_BOX_HOURS), 2u) << c.what;
        EXPECT_EQ(fake::Box(IDC_BOX_MINUTES), 30u) << c.what;
        EXPECT_EQ(fake::Box(IDC_BOX_SECONDS), 15u) << c.what;
        EXPECT_EQ(fake::Posted(), c.posted) << c.what;
        EXPECT_STREQ(G.views[c.view].timeUpText, c.timeUpText) << c.what;
        EXPECT_STREQ(G.views[c.view == 0 ? 1 : 0].timeUpText, "The Jix is Done") << c.what;
        // Closed: the posted Reset and Start are not dropped as under a modal window.
        EXPECT_EQ(Opened().modal, 0u) << c.what;
    }
}

TEST_F(UntilDialog, AZoneThatCannotBeReadIsToldAndChangesNothing) {
    fake::SetTimeZoneFails(true);
    UntilChosen({14, 30, 0}, "Meeting");
    ASSERT_EQ(fake::Prompts().size(), 1u);
    EXPECT_NE(fake::Prompts()[0].text.find("time zone"), std::string::npos);
    // The fixture's 2 hours and 3 minutes; a count to 14:30 would have made this 230.
    EXPECT_EQ(G.boxHours * 100 + G.boxMinutes, 203u);
    EXPECT_TRUE(fake::Posted().empty());
    EXPECT_STREQ(G.views[0].timeUpText, "The Jix is Done");
    EXPECT_EQ(UntilDayText({14, 30, 0}), std::string());
}

TEST_F(UntilDialog, OpensUnlessAModalOneIsOpenOrAGameIsOn) {
    uint32_t modalInside = 0;
    // The flag is up only while the dialog is open, so it has to be read from inside.
    fake::SetUntilDialogHook([&] { modalInside = Opened().modal; });
    UntilCommand();
    EXPECT_EQ(fake::CountCalls("open until"), 1);
    EXPECT_EQ(modalInside, 1u);  // nothing else opens under it
    EXPECT_EQ(Opened().modal, 0u);

    // Each obstacle is lowered before the next is raised, so a count that stays at 1 shows that
    // each is enough by itself.
    Opened().modal = 1;
    UntilCommand();
    Opened().modal = 0;
    // The options sheet, reached under it through the tray icon's menu.
    Opened().options = 1;
    UntilCommand();
    Opened().options = 0;
    ChessGame().mode = kChessOn;
    UntilCommand();
    ChessGame().mode = kChessOff;
    // Random times: the Reset that follows OK would draw a random time.
    Engine().randomTimes = 1;
    UntilCommand();
    EXPECT_EQ(fake::CountCalls("open until"), 1);
}

TEST_F(UntilDialog, DayFollowsTheClock) {
    EXPECT_STREQ(UntilDayText({12, 0, 1}), "Today");
    EXPECT_STREQ(UntilDayText({12, 0, 0}), "Tomorrow");  // now: no count of nothing
    EXPECT_STREQ(UntilDayText({11, 59, 59}), "Tomorrow");
    // It is now 12:00:02, so 12:00:01 has passed.
    fake::Advance(2000);
    EXPECT_STREQ(UntilDayText({12, 0, 1}), "Tomorrow");
}

}  // namespace
