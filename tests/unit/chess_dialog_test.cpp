#include "core/chess.h"
#include "core/ticker.h"
#include "dialogs/chess_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "dialogs/open_dialogs.h"
#include "resources/resource.h"
#include "tests/fake/fake_choosers.h"
#include "tests/fake/fake_dialog.h"
#include "tests/fake/fake_platform.h"
#include "tests/unit/dialog_fixture.h"

namespace {

constexpr Handle kDialog = 0x7200;
constexpr int kClick = 0;
constexpr int kSelChange = 1;

fake::Control& C(int id) { return fake::DialogControl(kDialog, id); }

class ChessDialog : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        fake::SetNow(10000);
    }
    void Open() {
        ChessDialogOpen(kDialog);
        fake::ClearCalls();
        fake::ClearPosted();
    }
};

TEST_F(ChessDialog, OpeningStopsEveryViewAndFillsFromTheRecord) {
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
    EXPECT_EQ(C(IDC_CHESS_ALARM_KIND).selection, 3);
    EXPECT_EQ(C(IDC_CHESS_ALARM_KIND).items.size(), 5u);
    EXPECT_TRUE(C(IDC_CHESS_HOURGLASS).checked);
    EXPECT_TRUE(C(IDC_CHESS_AT_START).checked);
    EXPECT_FALSE(C(IDC_CHESS_DELAY_ON).checked);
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
        EXPECT_EQ(C(spin).spinLow, 0) << spin;
        EXPECT_EQ(C(spin).spinHigh, 99) << spin;
    }
    EXPECT_LT(C(IDC_CHESS_DELAY_SPIN).spinLow, C(IDC_CHESS_DELAY_SPIN).spinHigh);
}

TEST_F(ChessDialog, ColourListsAlwaysDiffer) {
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
            SetUp();
            G.chessAlarmKind = kind;
            G.chessDelayOn = delay;
            Open();
            EXPECT_EQ(C(IDC_CHESS_ALARM_FILE).enabled, kind != kAlarmSystem) << kind;
            EXPECT_EQ(C(IDC_CHESS_ALARM_CHANGE).enabled, kind != kAlarmSystem) << kind;
            EXPECT_EQ(C(IDC_CHESS_DELAY).enabled, delay == 1) << delay;
            EXPECT_EQ(C(IDC_CHESS_DELAY_SPIN).enabled, delay == 1) << delay;
        }
    }
}

TEST_F(ChessDialog, DelayAndAlarmKindAreStoredAtOnce) {
    Open();
    C(IDC_CHESS_DELAY_ON).checked = true;
    ChessDialogCommand(kDialog, IDC_CHESS_DELAY_ON, kClick);
    EXPECT_EQ(G.chessDelayOn, 1u);
    EXPECT_TRUE(C(IDC_CHESS_DELAY).enabled);

    C(IDC_CHESS_ALARM_KIND).selection = kAlarmAudio;
    ChessDialogCommand(kDialog, IDC_CHESS_ALARM_KIND, kSelChange);
    EXPECT_EQ(G.chessAlarmKind, kAlarmAudio);
    EXPECT_TRUE(C(IDC_CHESS_ALARM_FILE).enabled);

    C(IDC_CHESS_ALARM_KIND).selection = -1;
    ChessDialogCommand(kDialog, IDC_CHESS_ALARM_KIND, kSelChange);
    EXPECT_EQ(G.chessAlarmKind, kAlarmAudio) << "nothing selected is no kind";
}

TEST_F(ChessDialog, StartStoresTheGameAndStartsIt) {
    Open();
    C(IDC_CHESS_LEFT_NAME).text = "A name of twenty chr";
    C(IDC_CHESS_RIGHT_NAME).text = "Kim";
    C(IDC_CHESS_LEFT_MINUTES).text = "90";
    C(IDC_CHESS_LEFT_SECONDS).text = "";
    C(IDC_CHESS_RIGHT_MINUTES).text = "abc";
    C(IDC_CHESS_RIGHT_SECONDS).text = "20";
    C(IDC_CHESS_ALARM_FILE).text = std::string(650, 'f');
    C(IDC_CHESS_HOURGLASS).checked = true;
    C(IDC_CHESS_DELAY_ON).checked = false;
    C(IDC_CHESS_DELAY).text = "9";
    C(IDC_CHESS_AT_START).checked = true;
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
    EXPECT_EQ(G.views[0].presetMs, 90u * 60 * 1000);
    EXPECT_EQ(G.views[1].presetMs, 20u * 1000);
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
    fake::ScriptChooser(true, "D:\\Bells");
    ChessDialogCommand(kDialog, IDC_CHESS_ALARM_CHANGE, kClick);
    const auto shown = fake::ChoosersShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].folder);
    EXPECT_EQ(shown[0].chooserOpen, 1u);
    EXPECT_FALSE(FileChooserOpen());
    EXPECT_EQ(C(IDC_CHESS_ALARM_FILE).text, "D:\\Bells");
}

}  // namespace
