#include "core/time_up_notice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/global_record.h"
#include "core/modes.h"
#include "core/shared_word.h"
#include "core/time_up.h"
#include "core/window_requests.h"
#include "core/window_shown.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr WindowSight kInSight{};
constexpr WindowSight kMinimised{true, false, false, false};
constexpr WindowSight kInTray{false, true, false, false};
constexpr WindowSight kUnderFullScreen{false, false, true, false};
constexpr WindowSight kOtherDesktop{false, false, false, true};

// ---- the rule ----

TEST(TimeUpNoticeRule, ToldOnlyWhenOnUnmutedNotPresentingAndOutOfSight) {
    struct Case {
        const char* name;
        NoticeCase c;
        bool wanted;
    };
    const Case cases[] = {
        {"in sight", {true, false, kInSight}, false},
        {"minimised", {true, false, kMinimised}, true},
        {"hidden in the tray", {true, false, kInTray}, true},
        {"under a full-screen program", {true, false, kUnderFullScreen}, true},
        {"on another desktop", {true, false, kOtherDesktop}, true},
        {"minimised and on another desktop", {true, false, {true, false, false, true}}, true},
        {"option off, minimised", {false, false, kMinimised}, false},
        {"option off, in the tray", {false, false, kInTray}, false},
        {"muted, minimised", {true, true, kMinimised}, false},
        {"muted, under a full-screen program", {true, true, kUnderFullScreen}, false},
        {"muted and off, in sight", {false, true, kInSight}, false},
        {"presentation view, minimised", {true, false, kMinimised, true, false}, false},
        {"presentation view, under a full-screen program", {true, false, kUnderFullScreen, true, false}, false},
        {"Windows says presenting, in the tray", {true, false, kInTray, false, true}, false},
        {"Windows says presenting, on another desktop", {true, false, kOtherDesktop, false, true}, false},
        {"Windows says presenting, in sight", {true, false, kInSight, false, true}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(NoticeWanted(c.c), c.wanted) << c.name;
}

TEST(TimeUpNoticeRule, TextIsThePromptsOrTimeIsUpWithTheViewsNumber) {
    struct Case {
        const char* alarmText;
        uint32_t view;
        size_t cap;
        const char* want;
    };
    const Case cases[] = {
        {"Tea is ready", 0, 256, "Tea is ready"},
        {"Tea is ready (3 times)", 2, 256, "Tea is ready (3 times)"},
        {"", 0, 256, "Time is up (view 1)"},
        {"", 3, 256, "Time is up (view 4)"},
        {"   \t ", 1, 256, "Time is up (view 2)"},
        {nullptr, 1, 256, "Time is up (view 2)"},
        {"Tea is ready", 0, 4, "Tea"},
        {"", 0, 11, "Time is up"},
    };
    for (const Case& c : cases) {
        char out[256];
        std::memset(out, 'x', sizeof out);
        NoticeText(c.alarmText, c.view, out, c.cap);
        EXPECT_STREQ(out, c.want) << (c.alarmText ? c.alarmText : "(none)") << " view " << c.view;
    }
}

TEST(TimeUpNoticeRule, BalloonRidesOnTheUsersIconOnlyWhenOneIsShown) {
    EXPECT_EQ(NoticeIconFor(true), kNoticeOnTrayIcon);
    EXPECT_EQ(NoticeIconFor(false), kNoticeOwnIcon);
}

// ---- the window thread's side, through the fake ----

class TimeUpNotice : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        G.notifyWhenHidden = 1;
        fake::SetWindowSight(kMinimised);
        St(WindowShown().state, kWindowMinimised);
    }
    void TearDown() override { fake::Reset(); }
    // The view's alarm is on, as its alarm thread has it while it shows the prompt.
    static void AlarmShowing(uint32_t view) {
        G.views[view].runState = kTimeUp;
        Alarms().pending[view] = 1;
    }
    static void Answered(uint32_t view) {
        G.views[view].runState = kStopped;
        Alarms().pending[view] = 0;
    }
    // The alarm thread's ask, then the window thread's drain.
    static void AskFromAlarmThread(uint32_t view, const char* text) {
        fake::OnAnotherThread([&] { AskTimeUpNotice(view, text); });
    }
};

TEST_F(TimeUpNotice, OneNoticePerTimeUpTakenBackWhenAnswered) {
    AlarmShowing(1);
    AskFromAlarmThread(1, "Tea is ready");
    EXPECT_EQ(fake::CountCalls("notice"), 0) << "only the window thread calls the shell";
    EXPECT_TRUE(PendingWindowRequests() & kRequestTimeUpNotice);
    DrainWindowRequests();
    EXPECT_EQ(fake::CountCalls("notice 1 Jix: Tea is ready"), 1);
    EXPECT_TRUE(NoticeUp());
    // A check while the prompt still shows keeps the notice.
    fake::OnAnotherThread([] { AskNoticeCheck(); });
    DrainWindowRequests();
    EXPECT_EQ(fake::CountCalls("notice"), 1);

    Answered(1);
    fake::OnAnotherThread([] { AskNoticeCheck(); });
    DrainWindowRequests();
    EXPECT_EQ(fake::CountCalls("notice removed 1"), 1);
    EXPECT_FALSE(NoticeUp());
    // Nothing more to take back, nothing shown again.
    AskNoticeCheck();
    EXPECT_EQ(fake::CountCalls("notice"), 2);
}

// The user's tray icon carries the balloon and keeps its place: taking the
// notice back never deletes it. Without it, Jix's own icon comes and goes.
TEST_F(TimeUpNotice, UsesTheUsersTrayIconWhenShownAndNeverRemovesIt) {
    struct Case {
        const char* name;
        uint32_t trayMode, state;
        WindowSight sight;
        const char* shown;
        const char* removed;
    };
    const Case cases[] = {
        {"minimised, no tray icon", kTrayIconNone, kWindowMinimised, kMinimised, "notice 1 Jix: Tea",
         "notice removed 1"},
        {"hidden in the tray", kTrayIconIfMinimised, kWindowInTray, kInTray, "notice 0 Jix: Tea", "notice removed 0"},
        {"icon always, minimised", kTrayIconAlways, kWindowMinimised, kMinimised, "notice 0 Jix: Tea",
         "notice removed 0"},
        {"icon always, under a full-screen program", kTrayIconAlways, kWindowNormal, kUnderFullScreen,
         "notice 0 Jix: Tea", "notice removed 0"},
        {"no icon, on another desktop", kTrayIconNone, kWindowNormal, kOtherDesktop, "notice 1 Jix: Tea",
         "notice removed 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        G.trayIconMode = c.trayMode;
        St(WindowShown().state, c.state);
        fake::SetWindowSight(c.sight);
        AlarmShowing(0);
        AskFromAlarmThread(0, "Tea");
        DrainWindowRequests();
        Answered(0);
        AskNoticeCheck();
        const auto calls = fake::Calls();
        ASSERT_EQ(calls.size(), 3u);  // the ask's message, the notice, its removal
        EXPECT_EQ(calls[1], c.shown);
        EXPECT_EQ(calls[2], c.removed);
        EXPECT_EQ(fake::CountCalls("tray"), 0) << "the user's icon is left alone";
    }
}

TEST_F(TimeUpNotice, NothingShownInSightWhenOffMutedPresentingOrAlreadyAnswered) {
    struct Case {
        const char* name;
        WindowSight sight;
        uint8_t option;
        uint32_t mute;
        bool answeredFirst;
        uint32_t restartMode = kRestartOff;
        bool userBusy = false;
    };
    const Case cases[] = {
        {"in sight", kInSight, 1, 0, false},
        {"option off", kMinimised, 0, 0, false},
        {"muted", kMinimised, 1, 1, false},
        {"answered before the window thread looked", kMinimised, 1, 0, true},
        {"the view restarts off (presentation)", kMinimised, 1, 0, false, kRestartPresentation},
        {"Windows says the user is presenting", kMinimised, 1, 0, false, kRestartOff, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fake::SetWindowSight(c.sight);
        fake::SetUserBusy(c.userBusy);
        G.notifyWhenHidden = c.option;
        G.mute = c.mute;
        G.views[2].restartMode = c.restartMode;
        AlarmShowing(2);
        AskFromAlarmThread(2, "Tea");
        if (c.answeredFirst) Answered(2);
        DrainWindowRequests();
        EXPECT_EQ(fake::CountCalls("notice"), 0);
        EXPECT_FALSE(NoticeUp());
    }
}

// Two alarms told before the window thread's turn: one notice, the latest's.
// The earlier one's answer leaves it; the latest's takes it back.
TEST_F(TimeUpNotice, SeveralTimeUpsShowTheLatestOnce) {
    AlarmShowing(0);
    AlarmShowing(3);
    AskFromAlarmThread(0, "First");
    AskFromAlarmThread(3, "");
    DrainWindowRequests();
    EXPECT_EQ(fake::CountCalls("notice"), 1);
    EXPECT_TRUE(fake::Called("notice 1 Jix: Time is up (view 4)"));
    Answered(0);
    AskNoticeCheck();
    EXPECT_TRUE(NoticeUp());
    Answered(3);
    AskNoticeCheck();
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(fake::CountCalls("notice removed 1"), 1);
}

// Jix closing with its alarm unanswered leaves no icon of its own behind.
TEST_F(TimeUpNotice, ClosingTakesTheNoticeAndItsIconAway) {
    AlarmShowing(0);
    AskFromAlarmThread(0, "Tea");
    DrainWindowRequests();
    ASSERT_TRUE(NoticeUp());
    EndTimeUpNotice();
    EXPECT_EQ(fake::CountCalls("notice removed 1"), 1);
    EXPECT_FALSE(NoticeUp());
    EndTimeUpNotice();
    EXPECT_EQ(fake::CountCalls("notice removed"), 1);
}

TEST_F(TimeUpNotice, ShellRefusingTheBalloonLeavesNothingToTakeBack) {
    fake::SetNoticeTaken(false);
    AlarmShowing(0);
    AskFromAlarmThread(0, "Tea");
    DrainWindowRequests();
    EXPECT_FALSE(NoticeUp());
    Answered(0);
    AskNoticeCheck();
    EXPECT_EQ(fake::CountCalls("notice removed"), 0);
}

// Through the alarm itself: a count-down that runs out while the window is
// minimised shows the notice with the prompt's text while the prompt is up,
// and answering the prompt takes it back.
TEST_F(TimeUpNotice, AlarmOfAMinimisedWindowToldWhileItsPromptShows) {
    ViewRecord& v = G.views[0];
    std::strcpy(v.timeUpText, "Tea is ready");
    v.textMode = kTextWindow;
    v.presetMs = v.targetMs = 3000;
    v.countDown = 1;
    v.repeatMs = 1500;
    fake::SetNow(100000);
    v.startTick = fake::Now();
    v.runState = kRunning;
    bool upInPrompt = false;
    fake::SetPromptHook([&] { upInPrompt = NoticeUp(); });
    fake::ScriptPrompt(1);
    fake::Advance(3000);
    ViewPass(0);
    fake::RunPendingThreads();
    ASSERT_EQ(fake::Prompts().size(), 1u);
    EXPECT_TRUE(upInPrompt);
    EXPECT_EQ(fake::CountCalls("notice 1 Jix: Tea is ready"), 1);
    EXPECT_EQ(fake::CountCalls("notice removed 1"), 1);
    EXPECT_FALSE(NoticeUp());
}

// An alarm without a prompt ends by itself at its repetition's end: the
// notice stays for the one who was away (a toast gone within seconds would
// leave nothing in the notification centre) until the window is seen again.
TEST_F(TimeUpNotice, AlarmWithoutPromptKeptUntilTheWindowIsSeen) {
    ViewRecord& v = G.views[0];
    v.textMode = kTextNone;
    v.presetMs = v.targetMs = 3000;
    v.countDown = 1;
    v.repeatMs = 1500;
    fake::SetNow(100000);
    v.startTick = fake::Now();
    v.runState = kRunning;
    fake::Advance(3000);
    ViewPass(0);
    fake::RunPendingThreads();
    EXPECT_EQ(fake::CountCalls("notice 1 Jix: Time is up (view 1)"), 1);
    EXPECT_TRUE(NoticeUp());
    NoticeWindowSeen();  // seen while the alarm still sounds: it stays
    EXPECT_TRUE(NoticeUp());
    RepeatStep(0);  // no repetition asked: the alarm ends here
    EXPECT_FALSE(AlarmOn(v.runState));
    DrainWindowRequests();
    EXPECT_TRUE(NoticeUp()) << "ended with nobody there";
    EXPECT_EQ(fake::CountCalls("notice removed"), 0);
    NoticeWindowSeen();
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(fake::CountCalls("notice removed 1"), 1);
}

}  // namespace
