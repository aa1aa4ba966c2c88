#include "core/chess.h"
#include "core/current_view.h"
#include "core/hot_keys.h"
#include "core/window_shown.h"
#include "dialogs/open_dialogs.h"
#include "store/data_folder.h"
#include "store/words_file.h"
#include "ui/dispatcher.h"

#include <cstdlib>
#include <cstring>

#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/time_up.h"
#include "core/time_up_notice.h"
#include "core/timer_engine.h"
#include "core/window_requests.h"
#include "tests/unit/engine_fixture.h"

namespace {

class DispatcherTest : public EngineTest {};

// Commands that flip one setting and ask the window for nothing else.
TEST_F(DispatcherTest, TogglesFlipTheirSettingBothWays) {
    struct Case {
        uint32_t id;
        uint32_t* flag;
    } cases[] = {{CMD_MUTE, &G.mute},
                 {CMD_NO_SECONDS, &G.showSeconds},
                 {CMD_ON_TOP, &G.onTopTimer},
                 {CMD_HIDE_BUTTONS, &G.hideButtons},
                 {CMD_RANDOM, &Engine().randomTimes},
                 {CMD_TRANSPARENT, &G.transparent}};
    for (const Case& c : cases) {
        uint32_t before = *c.flag;
        EXPECT_TRUE(DispatchCommand(c.id));
        EXPECT_EQ(*c.flag, 1 - before) << c.id;
        EXPECT_TRUE(DispatchCommand(c.id));
        EXPECT_EQ(*c.flag, before) << c.id;
    }
}

TEST_F(DispatcherTest, UnknownIdsGoToTheDefaultProcessing) {
    for (uint32_t id : {1023u, 1001u, 1005u, 0u, 2019u, 2300u, 2400u}) EXPECT_FALSE(DispatchCommand(id)) << id;
}

TEST_F(DispatcherTest, ButtonNotificationInTheHighHalfIsIgnored) {
    EXPECT_TRUE(DispatchCommand((0u << 16) | CMD_START_STOP));
    EXPECT_EQ(G.views[0].runState, 10u);
    EXPECT_TRUE(DispatchCommand((5u << 16) | CMD_START_STOP));
    EXPECT_EQ(G.views[0].runState, 0u);
}

TEST_F(DispatcherTest, ChoosingDoubleMakesTheLastShownViewCurrent) {
    G.extraViews = 3;
    SelectView(3);
    DispatchCommand(CMD_VIEWS_DOUBLE);
    EXPECT_EQ(G.extraViews, 1u);
    EXPECT_EQ(CurrentView(), 1u);
    EXPECT_TRUE(fake::Called("invalidate window erase"));
}

TEST_F(DispatcherTest, SoundEntryGivesTheViewThatFile) {
    MenuWords().soundCount = 2;
    MenuWords().sounds = static_cast<char*>(std::calloc(2, kWordSoundSize));
    std::strcpy(MenuWords().sounds + kWordSoundSize, "Gong");
    std::strcpy(MenuWords().sounds + kWordSoundSize + kWordSoundNameSize, "C:\\Windows\\Media\\gong.wav");
    SelectView(0);
    EXPECT_TRUE(DispatchCommand(CMD_QUICK_SOUND_FIRST + 1));
    EXPECT_STREQ(G.views[0].alarmFile, "C:\\Windows\\Media\\gong.wav");
    EXPECT_EQ(G.views[0].alarmKind, 1u);
    // An entry past the list changes nothing.
    std::strcpy(G.views[0].alarmFile, "kept");
    EXPECT_TRUE(DispatchCommand(CMD_QUICK_SOUND_FIRST + 5));
    EXPECT_STREQ(G.views[0].alarmFile, "kept");
    std::free(MenuWords().sounds);
    MenuWords().sounds = nullptr;
}

TEST_F(DispatcherTest, TextEntryBecomesTheTimeUpText) {
    MenuWords().textCount = 1;
    MenuWords().texts = static_cast<char*>(std::calloc(1, kWordTextSize));
    std::strcpy(MenuWords().texts, "Tea is ready");
    DispatchCommand(CMD_QUICK_TEXT_FIRST);
    EXPECT_STREQ(G.views[0].timeUpText, "Tea is ready");
    DispatchCommand(CMD_QUICK_TEXT_FIRST + 1);
    EXPECT_STREQ(G.views[0].timeUpText, "Tea is ready");
    std::free(MenuWords().texts);
    MenuWords().texts = nullptr;
}

// A current view out of range names no view: the commands on the current
// view leave every view as it was, never some view the number wraps onto.
TEST_F(DispatcherTest, CommandsOnACurrentViewOutOfRangeChangeNoView) {
    MenuWords().textCount = 1;
    MenuWords().texts = static_cast<char*>(std::calloc(1, kWordTextSize));
    std::strcpy(MenuWords().texts, "Tea is ready");
    MenuWords().soundCount = 1;
    MenuWords().sounds = static_cast<char*>(std::calloc(1, kWordSoundSize));
    std::strcpy(MenuWords().sounds + kWordSoundNameSize, "C:\\gong.wav");
    G.extraViews = 3;
    for (ViewRecord& v : G.views) {
        v.countDown = 1;
        v.presetMs = 60000;
        v.targetMs = 60000;
    }
    ViewRecord before[kViewCount];
    std::memcpy(before, G.views, sizeof before);
    for (uint32_t current : {4u, 7u, 99u}) {
        SelectView(current);
        for (uint32_t id : {uint32_t{CMD_RESET}, uint32_t{CMD_REVERSE}, uint32_t{CMD_QUICK_TEXT_FIRST},
                            uint32_t{CMD_QUICK_SOUND_FIRST}}) {
            DispatchCommand(id);
            EXPECT_EQ(std::memcmp(G.views, before, sizeof before), 0) << current << " " << id;
        }
    }
    std::free(MenuWords().texts);
    MenuWords().texts = nullptr;
    std::free(MenuWords().sounds);
    MenuWords().sounds = nullptr;
}

TEST_F(DispatcherTest, ChessWhileTheClockRunsEndsItWithoutAQuestion) {
    ChessGame().mode = kChessOn;
    DispatchCommand(CMD_CHESS);
    EXPECT_EQ(ChessGame().mode, kChessOff);
    EXPECT_FALSE(fake::Called("open chess"));
    G.mutExMode = 1;
    DispatchCommand(CMD_CHESS);
    EXPECT_TRUE(fake::Called("open chess"));
    EXPECT_EQ(G.mutExMode, 0u);
    fake::ClearCalls();
    Opened().modal = 1;
    DispatchCommand(CMD_CHESS);
    EXPECT_FALSE(fake::Called("open chess"));
}

// Left during a move delay: no clock runs, so the views are not active and
// Hide Buttons gives the buttons back; a clock that runs goes on as a view.
TEST_F(DispatcherTest, ChessEndedInAMoveDelayShowsTheButtons) {
    for (uint32_t running : {0u, 1u}) {
        SetUp();
        G.hideButtons = 1;
        G.extraViews = 1;
        ChessGame().mode = kChessOn;
        ChessGame().delayEnd = 1234;
        Engine().anyViewActive = 1;
        G.views[1].runState = running ? kRunning : kStopped;
        DispatchCommand(CMD_CHESS);
        EXPECT_EQ(Engine().anyViewActive, running) << running;
        EXPECT_EQ(fake::ControlShown(IDC_BUTTON_START), running == 0) << running;
    }
}

// Until a chess dialog opens, the command leaves MutEx and Series as they were.
TEST_F(DispatcherTest, ChessKeepsTheModesWhenNoDialogOpens) {
    struct Case {
        uint32_t mutEx, series;
        bool opens;
    } cases[] = {{1, 0, false}, {0, 1, false}, {1, 0, true}, {0, 1, true}};
    for (const Case& c : cases) {
        SetUp();
        fake::SetChessDialogOpens(c.opens);
        G.mutExMode = c.mutEx;
        G.seriesMode = c.series;
        DispatchCommand(CMD_CHESS);
        EXPECT_TRUE(fake::Called("open chess"));
        EXPECT_EQ(G.mutExMode, c.opens ? 0u : c.mutEx) << c.opens;
        EXPECT_EQ(G.seriesMode, c.opens ? 0u : c.series) << c.opens;
    }
}

// A stopped view shows the new text at once, whether or not another view
// runs: nothing else would ask for a repaint while it stands still.
TEST_F(DispatcherTest, NoSecondsAndDayViewRepaintAStoppedViewAtOnce) {
    struct Case {
        uint32_t id;
        uint32_t days, hours;
        bool otherViewRuns;
        const char* before;
        const char* after;
    } cases[] = {
        {CMD_NO_SECONDS, 0, 1, false, "1:00:00", "1:00"},
        {CMD_NO_SECONDS, 0, 1, true, "1:00:00", "1:00"},
        {CMD_DAYS_ALWAYS, 1, 1, false, "25:00:00", "1:01:00:00"},
        {CMD_DAYS_ALWAYS, 1, 1, true, "25:00:00", "1:01:00:00"},
    };
    for (const Case& c : cases) {
        SetUp();
        G.dayView = 0;
        G.extraViews = 1;
        G.views[0].countDown = 1;
        SetBoxes(c.days, c.hours, 0, 0);
        ResetView(0);
        if (c.otherViewRuns) {
            SelectView(1);
            DispatchCommand(CMD_START_STOP);
            SelectView(0);
        }
        ASSERT_STREQ(G.views[0].timeText, c.before);
        Engine().redrawRequest = 0;  // painted since
        fake::ClearCalls();
        DispatchCommand(c.id);
        EXPECT_STREQ(G.views[0].timeText, c.after) << c.id;
        EXPECT_TRUE(fake::Called("invalidate display") || fake::Called("invalidate window"))
            << c.id << (c.otherViewRuns ? " with another view running" : "");
    }
}

TEST_F(DispatcherTest, OptionsAreRefusedWhenOpenOrInChess) {
    Opened().options = 1;
    DispatchCommand(CMD_OPTIONS);
    Opened().options = 0;
    ChessGame().mode = kChessOn;
    DispatchCommand(CMD_OPTIONS);
    EXPECT_FALSE(fake::Called("open options"));
    ChessGame().mode = kChessOff;
    DispatchCommand(CMD_OPTIONS);
    EXPECT_TRUE(fake::Called("open options"));
}

// The Quick Set hot key opens the popup in front, but never a second one, nor
// one under the sheet or a prompt, nor in a game; its answer sets the time
// as a click's does.
TEST_F(DispatcherTest, QuickSetAtThePointerOnlyWhenNothingElseIsOpen) {
    const struct {
        uint32_t options, modal, chess, quickSet, randomTimes;
        bool opens;
    } cases[] = {{0, 0, kChessOff, 1, 0, true}, {1, 0, kChessOff, 1, 0, false}, {0, 1, kChessOff, 1, 0, false},
                 {0, 0, kChessOn, 1, 0, false}, {0, 0, kChessOff, 0, 0, false}, {0, 0, kChessOff, 1, 1, false}};
    for (const auto& c : cases) {
        SetUp();
        G.quickSetEnabled = c.quickSet;
        Engine().randomTimes = c.randomTimes;
        G.quickSetAutoStart = 0;
        Opened().options = c.options;
        Opened().modal = c.modal;
        ChessGame().mode = c.chess;
        fake::ScriptPrompt(1203);  // the popup's answer: the third entry
        DispatchCommand(CMD_QUICK_SET_AT_POINTER);
        EXPECT_EQ(fake::Called("quick set popup"), c.opens) << c.options << c.modal << c.chess << c.quickSet;
        // Brought to the front for nothing, Jix would take the focus from the user's program.
        EXPECT_EQ(fake::Called("foreground"), c.opens) << c.options << c.modal << c.chess << c.quickSet;
        if (c.opens) {
            EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_RESET});
        }
        Opened().options = Opened().modal = 0;
        Engine().randomTimes = 0;
    }
}

// Under the sheet, a prompt (the time-up's), the popup or the chess options
// the main window takes no click or key: the Start/Stop and Reset hot keys
// change no count either, while Show / Hide and Stop the Alarm still act.
TEST_F(DispatcherTest, StartStopAndResetHotKeysWaitWhileAModalWindowIsOpen) {
    const struct {
        uint32_t options, modal;
        bool acts;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}};
    for (const auto& c : cases) {
        SetUp();
        Opened().options = c.options;
        Opened().modal = c.modal;
        DispatchHotKey(kHotStartStop);
        EXPECT_EQ(G.views[0].runState != 0, c.acts) << c.options << c.modal;
        Opened().options = Opened().modal = 0;
        if (G.views[0].runState == 0) DispatchHotKey(kHotStartStop);  // the count runs in every case
        ASSERT_NE(G.views[0].runState, 0u);
        const uint32_t started = G.views[0].startTick;
        fake::SetNow(1005000);
        Opened().options = c.options;
        Opened().modal = c.modal;
        DispatchHotKey(kHotReset);
        EXPECT_EQ(G.views[0].startTick != started, c.acts) << c.options << c.modal;
        fake::SetForeground(false);
        fake::ClearCalls();
        DispatchHotKey(kHotShowHide);
        EXPECT_TRUE(fake::Called("foreground")) << c.options << c.modal;
        Opened().options = Opened().modal = 0;
    }
}

TEST_F(DispatcherTest, FullScreenIsOnTopAndEndingItBringsBackTheSetting) {
    DispatchCommand(CMD_FULL_SCREEN);
    EXPECT_EQ(WindowShown().fullScreen, 1u);
    EXPECT_EQ(fake::Calls().back(), "on top 1");
    DispatchCommand(CMD_FULL_SCREEN);
    EXPECT_EQ(WindowShown().fullScreen, 0u);
    EXPECT_EQ(fake::Calls().back(), "on top 0");
}

TEST_F(DispatcherTest, SizesShowTheWindowNormallyFirst) {
    struct Case {
        uint32_t id;
        const char* size;
    } cases[] = {{CMD_SIZE_SMALL, "window size 155 120"},
                 {CMD_SMALL_RESTORE, "window size 155 120"},
                 {CMD_SIZE_MEDIUM, "window size 480 320"},
                 {CMD_SIZE_LARGE, "window size 800 600"}};
    for (const Case& c : cases) {
        fake::ClearCalls();
        DispatchCommand(c.id);
        auto calls = fake::Calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0], "show window " + std::to_string(kShowNormal));
        EXPECT_EQ(calls[1], c.size);
    }
}

TEST_F(DispatcherTest, RandomDisablesTheFourBoxes) {
    DispatchCommand(CMD_RANDOM);
    for (int id : {1001, 1002, 1003, 1005}) EXPECT_TRUE(fake::Called("disable " + std::to_string(id)));
    DispatchCommand(CMD_RANDOM);
    for (int id : {1001, 1002, 1003, 1005}) EXPECT_TRUE(fake::Called("enable " + std::to_string(id)));
}

TEST_F(DispatcherTest, ViewCommandsMakeTheirViewCurrentFirst) {
    DispatchCommand(CMD_START_STOP_VIEW_1);
    EXPECT_EQ(CurrentView(), 1u);
    DispatchCommand(CMD_REVERSE_VIEW_1);
    DispatchCommand(CMD_START_STOP_VIEW_0);
    EXPECT_EQ(CurrentView(), 0u);
    EXPECT_EQ(fake::Posted(), (std::vector<uint32_t>{CMD_START_STOP, CMD_REVERSE, CMD_START_STOP}));
}

TEST_F(DispatcherTest, HelpOpensTheReadMeBesideTheProgram) {
    std::strcpy(Folders().programFolder, "C:\\Tools\\");
    DispatchCommand(CMD_HELP);
    EXPECT_TRUE(fake::Called("shell C:\\Tools\\ReadMe.htm"));
}

TEST_F(DispatcherTest, ExitDestroysTheWindow) {
    DispatchCommand(CMD_EXIT);
    EXPECT_TRUE(fake::Called("destroy"));
}

// A notice of a view whose alarm still repeats (no prompt holds it) goes at
// the command that answers the alarm, and stays through one that does not
// (Reset times the expired view anew but leaves its alarm on).
TEST_F(DispatcherTest, CommandsThatAnswerTheAlarmTakeTheNoticeBack) {
    struct Case {
        uint32_t id;
        bool takenBack;
    };
    const Case cases[] = {{CMD_START_STOP, true}, {CMD_RESET, false}, {CMD_STOP_ALL, true}, {CMD_NO_SECONDS, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SetUp();
        G.notifyWhenHidden = 1;
        fake::SetWindowSight(WindowSight{true, false, false, false});
        St(WindowShown().state, kWindowMinimised);
        G.views[0].runState = kTimeUp;
        Alarms().pending[0] = 0;
        fake::OnAnotherThread([] { AskTimeUpNotice(0, "Tea"); });
        DrainWindowRequests();
        ASSERT_TRUE(NoticeUp());
        EXPECT_TRUE(DispatchCommand(c.id));
        EXPECT_EQ(!NoticeUp(), c.takenBack);
        EXPECT_EQ(fake::Called("notice removed 1"), c.takenBack);
        EndTimeUpNotice();
    }
}

}  // namespace
