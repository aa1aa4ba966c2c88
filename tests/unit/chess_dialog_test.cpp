/*
 * Runs the chess dialog against fake controls: a test writes settings, opens the dialog, changes
 * boxes and lists as a user would, and checks the controls, the stored settings and the game.
 * Setting a fake control sends nothing by itself, so ChessDialogCommand follows with the
 * notification when the dialog has to react. The delay and alarm kinds are stored as soon as they
 * are chosen, while names and times wait for command 1, which starts the game; command 2 closes
 * the dialog without them. Presets, boxes and enable rules are tested together, since a change to
 * one can alter the others.
 */
#include "core/chess.h"
#include "core/chess_controls.h"
#include "core/ticker.h"
#include "dialogs/chess_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/reserved_bytes.h"
#include "dialogs/open_dialogs.h"
#include "resources/resource.h"
#include "tests/fake/fake_choosers.h"
#include "tests/fake/fake_dialog.h"
#include "tests/fake/fake_platform.h"
#include "tests/unit/dialog_fixture.h"

namespace {

// An arbitrary handle under which the fake keeps its controls, so C and the calls to the dialog
// must use the same one.
constexpr Handle kDialog = 0x7200;
constexpr int kClick = 0;
constexpr int kSelChange = 1;

// Returns a reference, so a test can read what the dialog wrote and also set what the user typed
// or chose.
fake::Control& C(int id) { return fake::DialogControl(kDialog, id); }

class ChessDialog : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        fake::SetNow(10000);
    }
    // Clears the calls and posted commands after opening, so that later checks see only what the
    // test's own commands cause.
    void Open() {
        ChessDialogOpen(kDialog);
        fake::ClearCalls();
        fake::ClearPosted();
    }
};

TEST_F(ChessDialog, OpeningStopsEveryViewAndFillsFromTheRecord) {
    // Two running clocks, one of them outside the two views of a game: opening has to stop all
    // kViewCount views.
    G.views[0].runState = kRunning;
    G.views[2].runState = kRunning;
    std::strcpy(G.chessLeftName, "Ann");
    std::strcpy(G.chessRightName, "Bob");
    G.chessLeftMinutes = 12;
    G.chessRightSeconds = 45;
    G.chessDelaySecs = 7;
    G.chessAlarmKind = kAlarmRun;
    std::strcpy(G.chessAlarmFile, "C:\\flag.exe");
    G.chessHourglass = 1;
    G.chessAtStart = 1;
    Open();
    EXPECT_EQ(Opened().modal, 1u);
    for (int v = 0; v < kViewCount; ++v) EXPECT_EQ(G.views[v].runState, kStopped) << v;

    EXPECT_EQ(C(IDC_CHESS_LEFT_NAME).text, "Ann");
    EXPECT_EQ(C(IDC_CHESS_RIGHT_NAME).text, "Bob");
    EXPECT_EQ(C(IDC_CHESS_LEFT_MINUTES).text, "12");
    EXPECT_EQ(C(IDC_CHESS_RIGHT_SECONDS).text, "45");
    EXPECT_EQ(C(IDC_CHESS_DELAY).text, "7");
    EXPECT_EQ(C(IDC_CHESS_ALARM_FILE).text, "C:\\flag.exe");
    // The alarm kind is used directly as the row of its list, so the order of the rows must follow
    // the kinds.
    EXPECT_EQ(C(IDC_CHESS_ALARM_KIND).selection, 3);
    EXPECT_EQ(C(IDC_CHESS_ALARM_KIND).items.size(), 5u);
    EXPECT_TRUE(C(IDC_CHESS_HOURGLASS).checked);
    EXPECT_TRUE(C(IDC_CHESS_AT_START).checked);
    // Seven delay seconds do not choose a delay by themselves: their box is filled and the list
    // still shows None.
    EXPECT_EQ(C(IDC_CHESS_DELAY_KIND).selection, 0) << "None";
    // Every opening: left White, right Black.
    const std::vector<std::string> colours{"White", "Black"};
    EXPECT_EQ(C(IDC_CHESS_LEFT_COLOUR).items, colours);
    EXPECT_EQ(C(IDC_CHESS_RIGHT_COLOUR).items, colours);
    EXPECT_EQ(C(IDC_CHESS_LEFT_COLOUR).selection, 0);
    EXPECT_EQ(C(IDC_CHESS_RIGHT_COLOUR).selection, 1);
}

TEST_F(ChessDialog, SpinnersCountUpwards) {
    Open();
    for (int spin : {IDC_CHESS_LEFT_MINUTES_SPIN, IDC_CHESS_LEFT_SECONDS_SPIN, IDC_CHESS_RIGHT_MINUTES_SPIN,
                     IDC_CHESS_RIGHT_SECONDS_SPIN}) {
        // A Win32 spinner whose upper limit lies below its lower one counts backwards, so the
        // order of the two limits matters as much as their values. Seconds go up to 99 like the
        // minutes, not to 59.
        EXPECT_EQ(C(spin).spinLow, 0) << spin;
        EXPECT_EQ(C(spin).spinHigh, 99) << spin;
    }
    EXPECT_LT(C(IDC_CHESS_DELAY_SPIN).spinLow, C(IDC_CHESS_DELAY_SPIN).spinHigh);
}

TEST_F(ChessDialog, ColourListsAlwaysDiffer) {
    // All four rows run on one open dialog, and each really changes its list: left and right go
    // from 0/1 to 1/0, back to 0/1, then the same again started from the right list.
    const struct {
        int changed, item, other, otherItem;
    } cases[] = {
        {IDC_CHESS_LEFT_COLOUR, 1, IDC_CHESS_RIGHT_COLOUR, 0},
        {IDC_CHESS_LEFT_COLOUR, 0, IDC_CHESS_RIGHT_COLOUR, 1},
        {IDC_CHESS_RIGHT_COLOUR, 0, IDC_CHESS_LEFT_COLOUR, 1},
        {IDC_CHESS_RIGHT_COLOUR, 1, IDC_CHESS_LEFT_COLOUR, 0},
    };
    Open();
    for (const auto& c : cases) {
        C(c.changed).selection = c.item;
        EXPECT_EQ(ChessDialogCommand(kDialog, c.changed, kSelChange), kChessDialogOpen);
        EXPECT_EQ(C(c.other).selection, c.otherItem) << c.changed << " -> " << c.item;
    }
}

TEST_F(ChessDialog, EnableRulesFollowKindAndDelay) {
    for (uint32_t kind = kAlarmSystem; kind <= kAlarmRandomRun; ++kind) {
        for (uint32_t delay : {0u, 1u}) {
            // The rules are checked as opening applies them, so each pair of settings needs a
            // fresh record and a new opening.
            SetUp();
            G.chessAlarmKind = kind;
            G.chessDelayOn = delay;
            Open();
            // The system alarm needs no file; every other kind in the loop has the box and its
            // Change button enabled.
            EXPECT_EQ(C(IDC_CHESS_ALARM_FILE).enabled, kind != kAlarmSystem) << kind;
            EXPECT_EQ(C(IDC_CHESS_ALARM_CHANGE).enabled, kind != kAlarmSystem) << kind;
            EXPECT_EQ(C(IDC_CHESS_DELAY).enabled, delay == 1) << delay;
            EXPECT_EQ(C(IDC_CHESS_DELAY_SPIN).enabled, delay == 1) << delay;
        }
    }
}

// No command 1 is sent here: the choice in a list reaches the settings with its own notification.
TEST_F(ChessDialog, DelayAndAlarmKindAreStoredAtOnce) {
    Open();
    C(IDC_CHESS_DELAY_KIND).selection = 1;  // Simple delay
    ChessDialogCommand(kDialog, IDC_CHESS_DELAY_KIND, kSelChange);
    EXPECT_EQ(G.chessDelayOn, 1u);
    EXPECT_TRUE(C(IDC_CHESS_DELAY).enabled);

    C(IDC_CHESS_ALARM_KIND).selection = kAlarmAudio;
    ChessDialogCommand(kDialog, IDC_CHESS_ALARM_KIND, kSelChange);
    EXPECT_EQ(G.chessAlarmKind, kAlarmAudio);
    EXPECT_TRUE(C(IDC_CHESS_ALARM_FILE).enabled);

    // A list reports -1 when no row is selected. Stored as it is, that would become a huge
    // unsigned kind, so the earlier kind has to stay.
    C(IDC_CHESS_ALARM_KIND).selection = -1;
    ChessDialogCommand(kDialog, IDC_CHESS_ALARM_KIND, kSelChange);
    EXPECT_EQ(G.chessAlarmKind, kAlarmAudio) << "nothing selected is no kind";
}

TEST_F(ChessDialog, StartStoresTheGameAndStartsIt) {
    Open();
    // Names are cut to 15 characters on storing and the alarm path to 599, so the 20 typed here
    // end at "twent" and the 650 lose 51.
    C(IDC_CHESS_LEFT_NAME).text = "A name of twenty chr";
    C(IDC_CHESS_RIGHT_NAME).text = "Kim";
    C(IDC_CHESS_LEFT_MINUTES).text = "90";
    // An empty box and one without digits both count as 0, which leaves the right player just the
    // 20 seconds.
    C(IDC_CHESS_LEFT_SECONDS).text = "";
    C(IDC_CHESS_RIGHT_MINUTES).text = "abc";
    C(IDC_CHESS_RIGHT_SECONDS).text = "20";
    C(IDC_CHESS_ALARM_FILE).text = std::string(650, 'f');
    C(IDC_CHESS_HOURGLASS).checked = true;
    C(IDC_CHESS_DELAY_KIND).selection = 0;  // None
    // Stored even though None is chosen, so the length is still there when a delay is turned on
    // later.
    C(IDC_CHESS_DELAY).text = "9";
    C(IDC_CHESS_AT_START).checked = true;
    // Set without a notification, so the right list is not switched over here; the start still
    // gives White to view 1.
    C(IDC_CHESS_LEFT_COLOUR).selection = 1;  // the right player has White

    EXPECT_EQ(ChessDialogCommand(kDialog, 1, kClick), kChessDialogStarted);
    EXPECT_STREQ(G.chessLeftName, "A name of twent");
    EXPECT_STREQ(G.chessRightName, "Kim");
    EXPECT_EQ(G.chessLeftMinutes, 90u);
    EXPECT_EQ(G.chessLeftSeconds, 0u);
    EXPECT_EQ(G.chessRightMinutes, 0u);
    EXPECT_EQ(G.chessRightSeconds, 20u);
    EXPECT_EQ(std::string(G.chessAlarmFile), std::string(599, 'f'));
    EXPECT_EQ(G.chessHourglass, 1u);
    EXPECT_EQ(G.chessDelayOn, 0u);
    EXPECT_EQ(G.chessDelaySecs, 9u);
    EXPECT_EQ(G.chessAtStart, 1u);
    EXPECT_EQ(Opened().modal, 0u);

    // The game: two views, the right player (view 1) to move.
    EXPECT_EQ(ChessGame().mode, kChessOn);
    EXPECT_EQ(G.extraViews, 1u);
    EXPECT_EQ(ChessGame().turn, 1u);
    // The typed times reach the views in milliseconds: 90 minutes become 5400000, and 20 seconds
    // 20000.
    EXPECT_EQ(G.views[0].presetMs, 90u * 60 * 1000);
    EXPECT_EQ(G.views[1].presetMs, 20u * 1000);
    // The clock is started by a posted command, not during the call, so the queue is where the
    // start can be seen.
    EXPECT_FALSE(fake::Posted().empty()) << "no clock was started";
}

TEST_F(ChessDialog, RevertKeepsOnlyTheStartSetting) {
    std::strcpy(G.chessLeftName, "White");
    G.chessLeftMinutes = 60;
    Open();
    C(IDC_CHESS_LEFT_NAME).text = "Typed";
    C(IDC_CHESS_LEFT_MINUTES).text = "3";
    C(IDC_CHESS_HOURGLASS).checked = true;
    C(IDC_CHESS_AT_START).checked = true;
    // Command 2 keeps the tick for the start setting but drops the typed name, the minutes and the
    // hourglass, and no game begins.
    EXPECT_EQ(ChessDialogCommand(kDialog, 2, kClick), kChessDialogReverted);
    EXPECT_EQ(G.chessAtStart, 1u);
    EXPECT_STREQ(G.chessLeftName, "White");
    EXPECT_EQ(G.chessLeftMinutes, 60u);
    EXPECT_EQ(G.chessHourglass, 0u);
    EXPECT_EQ(ChessGame().mode, kChessOff);
    EXPECT_EQ(Opened().modal, 0u);
    EXPECT_TRUE(fake::Posted().empty());
}

TEST_F(ChessDialog, TestPlaysTheBoxWithNoStopState) {
    Open();
    // No notification follows, so the kind that is played comes from the list as it stands, just
    // as the file comes from the box.
    C(IDC_CHESS_ALARM_KIND).selection = kAlarmAudio;
    C(IDC_CHESS_ALARM_FILE).text = "C:\\gong.wav";
    EXPECT_EQ(ChessDialogCommand(kDialog, IDC_CHESS_TEST, kClick), kChessDialogOpen);
    EXPECT_TRUE(fake::Called("wave C:\\gong.wav"));
    EXPECT_STREQ(G.chessAlarmFile, "") << "the test stored the box";
    EXPECT_EQ(C(IDC_CHESS_TEST).text, "");
}

TEST_F(ChessDialog, ChangeUsesTheAlarmChoosers) {
    Open();
    C(IDC_CHESS_ALARM_KIND).selection = kAlarmRandomAudio;
    // The answer is scripted beforehand because the chooser runs to its end inside the command.
    // Random audio takes a folder, not a single file.
    fake::ScriptChooser(true, "D:\\Bells");
    ChessDialogCommand(kDialog, IDC_CHESS_ALARM_CHANGE, kClick);
    const auto shown = fake::ChoosersShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].folder);
    // The chooser flag is up while the chooser is shown and down again once the command returns.
    EXPECT_EQ(shown[0].chooserOpen, 1u);
    EXPECT_FALSE(FileChooserOpen());
    EXPECT_EQ(C(IDC_CHESS_ALARM_FILE).text, "D:\\Bells");
}

// The value of the Win32 EN_CHANGE notification, sent when the text of an edit box changes.
constexpr int kEditChange = 0x300;

// The boxes of the time controls as the dialog shows them.
std::vector<std::string> TimeBoxes() {
    std::vector<std::string> out;
    // The rows of the preset test list their texts in this order, so a change here has to be made
    // there too.
    for (int id : {IDC_CHESS_LEFT_MINUTES, IDC_CHESS_LEFT_SECONDS, IDC_CHESS_LEFT_INCREMENT, IDC_CHESS_RIGHT_MINUTES,
                   IDC_CHESS_RIGHT_SECONDS, IDC_CHESS_RIGHT_INCREMENT, IDC_CHESS_DELAY, IDC_CHESS_STAGE_MOVES,
                   IDC_CHESS_STAGE_MINUTES, IDC_CHESS_BYO_PERIODS, IDC_CHESS_BYO_SECONDS})
        out.push_back(C(id).text);
    return out;
}

TEST_F(ChessDialog, PresetFillsTheBoxesAndKeepsLengthsItHasNoUseFor) {
    struct Case {
        int row;
        std::vector<std::string> boxes;  // as TimeBoxes lists them
        int delayKind;
    };
    // The 7, 25 and 45 are the delay seconds, stage minutes and period seconds set before opening;
    // they stay unless the preset needs them. Classical 40/120 replaces 25 with 30, and Byo-yomi
    // replaces 45 with 30. The left seconds always count, so their 15 becomes 0.
    const Case cases[] = {
        {0, {"1", "0", "0", "1", "0", "0", "7", "0", "25", "0", "45"}, kDelayNone},         // Bullet 1+0
        {1, {"3", "0", "2", "3", "0", "2", "7", "0", "25", "0", "45"}, kDelayFischer},      // Blitz 3+2
        {5, {"90", "0", "30", "90", "0", "30", "7", "0", "25", "0", "45"}, kDelayFischer},  // Classical 90 + 30 s
        {6, {"120", "0", "0", "120", "0", "0", "7", "40", "30", "0", "45"}, kDelayNone},    // Classical 40/120 + 30
        {7, {"60", "0", "0", "60", "0", "0", "7", "0", "25", "5", "30"}, kDelayNone},       // Byo-yomi 60 + 5 x 30 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        SetUp();
        G.chessLeftSeconds = 15;
        G.chessDelayOn = 1;
        G.chessDelaySecs = 7;
        G.chessStageMinutes = 25;
        G.chessByoSeconds = 45;
        G.chessHourglass = 1;
        Open();
        C(IDC_CHESS_PRESET).selection = c.row;
        EXPECT_EQ(ChessDialogCommand(kDialog, IDC_CHESS_PRESET, kSelChange), kChessDialogOpen);
        EXPECT_EQ(TimeBoxes(), c.boxes);
        EXPECT_EQ(C(IDC_CHESS_DELAY_KIND).selection, c.delayKind);
        // The list stays on the chosen row although the boxes still hold lengths from before,
        // because unused lengths do not count in the match.
        EXPECT_EQ(C(IDC_CHESS_PRESET).selection, c.row);
        EXPECT_FALSE(C(IDC_CHESS_HOURGLASS).checked) << "a preset is a game of two clocks";
        // Only a Fischer preset opens the increment boxes; the period boxes are open for all, as
        // the hourglass is now off.
        EXPECT_EQ(C(IDC_CHESS_LEFT_INCREMENT).enabled, c.delayKind == kDelayFischer);
        EXPECT_TRUE(C(IDC_CHESS_BYO_PERIODS).enabled);
        // The delay kind is stored at once, as its list's choice always was.
        EXPECT_EQ(ReadChessControls().delayChoice, static_cast<uint32_t>(c.delayKind));
    }
}

TEST_F(ChessDialog, PresetListShowsWhatTheBoxesHold) {
    const int custom = static_cast<int>(ChessPresetCount());
    G.chessLeftMinutes = G.chessRightMinutes = 3;
    G.chessDelayKind = kChessDelayFischer;
    G.views[0].chessIncrement = G.views[1].chessIncrement = 2;
    Open();
    // One row more than there are presets: "Custom" comes last, at the index that also means no
    // match.
    EXPECT_EQ(C(IDC_CHESS_PRESET).items.size(), ChessPresetCount() + 1);
    EXPECT_EQ(C(IDC_CHESS_PRESET).items.back(), "Custom");
    EXPECT_EQ(C(IDC_CHESS_PRESET).selection, 1) << "Blitz 3+2";
    const struct {
        int box;
        const char* text;
        int preset;
    } edits[] = {
        {IDC_CHESS_RIGHT_INCREMENT, "3", custom},  // time odds
        {IDC_CHESS_RIGHT_INCREMENT, "2", 1},
        {IDC_CHESS_LEFT_MINUTES, "5", custom},
        {IDC_CHESS_RIGHT_MINUTES, "5", custom},
        {IDC_CHESS_DELAY, "9", custom},  // unused by Fischer, and the game is still 5+2
    };
    // Each edit builds on the one before. With the left minutes at 5 and the right at 3 the
    // players differ; with both at 5 the game is 5+2, which is no preset either.
    for (const auto& e : edits) {
        C(e.box).text = e.text;
        ChessDialogCommand(kDialog, e.box, kEditChange);
        EXPECT_EQ(C(IDC_CHESS_PRESET).selection, e.preset) << e.box << " " << e.text;
    }
    // Without Fischer the increments of 2 left in the boxes no longer count, so 5+2 turns into
    // Blitz 5+0.
    C(IDC_CHESS_DELAY_KIND).selection = kDelayNone;
    ChessDialogCommand(kDialog, IDC_CHESS_DELAY_KIND, kSelChange);
    EXPECT_EQ(C(IDC_CHESS_PRESET).selection, 2) << "Blitz 5+0";
    // Picking "Custom" keeps the boxes.
    C(IDC_CHESS_PRESET).selection = custom;
    // "Custom" has no controls of its own to fill in, so the command must leave the typed times
    // alone.
    ChessDialogCommand(kDialog, IDC_CHESS_PRESET, kSelChange);
    EXPECT_EQ(C(IDC_CHESS_LEFT_MINUTES).text, "5");
}

TEST_F(ChessDialog, EnableRulesFollowTheDelayKindAndHourglass) {
    struct Case {
        uint32_t choice, hourglass;
        bool delay, increment, stage;
    };
    // Hourglass timing closes the increment, stage and period boxes whatever the delay kind. The
    // delay box stays open in it for a simple delay, but not for Bronstein.
    const Case cases[] = {
        {kDelayNone, 0, false, false, true},     {kDelaySimple, 0, true, false, true},
        {kDelayBronstein, 0, true, false, true}, {kDelayFischer, 0, false, true, true},
        {kDelaySimple, 1, true, false, false},   {kDelayBronstein, 1, false, false, false},
        {kDelayFischer, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "choice " << c.choice << " hourglass " << c.hourglass);
        SetUp();
        Open();
        C(IDC_CHESS_HOURGLASS).checked = c.hourglass == 1;
        // Sent in the rows without hourglass too, so the state under test comes from the two
        // commands and not just from the opening.
        ChessDialogCommand(kDialog, IDC_CHESS_HOURGLASS, kClick);
        C(IDC_CHESS_DELAY_KIND).selection = static_cast<int>(c.choice);
        ChessDialogCommand(kDialog, IDC_CHESS_DELAY_KIND, kSelChange);
        EXPECT_EQ(C(IDC_CHESS_DELAY).enabled, c.delay);
        EXPECT_EQ(C(IDC_CHESS_DELAY_SPIN).enabled, c.delay);
        EXPECT_EQ(C(IDC_CHESS_LEFT_INCREMENT).enabled, c.increment);
        EXPECT_EQ(C(IDC_CHESS_RIGHT_INCREMENT_SPIN).enabled, c.increment);
        for (int id : {IDC_CHESS_STAGE_MOVES, IDC_CHESS_STAGE_MINUTES, IDC_CHESS_BYO_PERIODS, IDC_CHESS_BYO_SECONDS})
            EXPECT_EQ(C(id).enabled, c.stage) << id;
    }
}

TEST_F(ChessDialog, StartStoresEveryTimeControl) {
    Open();
    const struct {
        int box;
        const char* text;
    } typed[] = {
        {IDC_CHESS_LEFT_INCREMENT, "4"}, {IDC_CHESS_RIGHT_INCREMENT, "6"}, {IDC_CHESS_STAGE_MOVES, "40"},
        {IDC_CHESS_STAGE_MINUTES, "30"}, {IDC_CHESS_BYO_PERIODS, "5"},     {IDC_CHESS_BYO_SECONDS, "30"},
        {IDC_CHESS_DELAY, "3"},          {IDC_CHESS_LEFT_MINUTES, "10"},   {IDC_CHESS_RIGHT_MINUTES, "10"},
    };
    for (const auto& t : typed) C(t.box).text = t.text;
    C(IDC_CHESS_DELAY_KIND).selection = kDelayFischer;
    C(IDC_CHESS_LOW_TIME_BEEP).checked = true;
    EXPECT_EQ(ChessDialogCommand(kDialog, 1, kClick), kChessDialogStarted);
    // Fields in order: minutes, seconds, delay choice, delay seconds, increments, stage moves and
    // minutes, periods and their seconds. The delay seconds of 3 are stored although Fischer does
    // not use them.
    const ChessControls want{{10, 10}, {0, 0}, kDelayFischer, 3, {4, 6}, 40, 30, 5, 30};
    EXPECT_EQ(ReadChessControls(), want);
    EXPECT_EQ(G.chessDelayOn, 0u);
    EXPECT_EQ(G.chessLowTimeBeep, 1u);
    // And they come back at the next opening.
    Open();
    // Unticked by hand first, so the tick found after the next opening must come from the stored
    // setting and not be left over in the fake control.
    C(IDC_CHESS_LOW_TIME_BEEP).checked = false;
    ChessDialogOpen(kDialog);
    EXPECT_TRUE(C(IDC_CHESS_LOW_TIME_BEEP).checked);
    EXPECT_EQ(C(IDC_CHESS_RIGHT_INCREMENT).text, "6");
    EXPECT_EQ(C(IDC_CHESS_DELAY_KIND).selection, static_cast<int>(kDelayFischer));
}

}  // namespace
