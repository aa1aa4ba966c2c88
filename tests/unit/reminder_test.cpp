/*
 * Tests the reminder that comes when a count-down falls to a set number of minutes. The rule is
 * tried first on its own, with a watch that carries state from one look at the shown time to the
 * next, and then through ViewPass on a fake clock. A reminder can be a sound, a notice or both.
 * The later tests follow the notice: it stays up until the window is seen or its count no longer
 * runs towards the end, and one asked for by another thread waits for a drain.
 */
#include "core/reminder.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/chess.h"
#include "core/current_view.h"
#include "core/modes.h"
#include "core/reserved_bytes.h"
#include "core/time_added.h"
#include "core/time_up.h"
#include "core/time_up_notice.h"
#include "core/window_requests.h"
#include "tests/unit/engine_fixture.h"

namespace {

// ---- the rule ----

struct Look {
    // A changed value means a new run, for which the watch forgets what it saw of the old one.
    uint32_t runStart;
    uint32_t shownMs;
};

// The reminder is due when an earlier look of the same run was above the minutes and this one is
// at or below them. In the late case 5 minutes are 300000 ms: 400000 is above, the next look of
// 200000 is below, so it comes at look 1 although 300000 itself was never seen.
TEST(ReminderRule, ComesOnceAsTheShownTimeReachesTheMinutesFromAbove) {
    struct Case {
        const char* name;
        uint32_t minutes;
        std::vector<Look> looks;
        std::vector<size_t> due;  // the looks at which it comes
    };
    const Case cases[] = {
        {"started above", 1, {{1, 90000}, {1, 61000}, {1, 60000}, {1, 59000}, {1, 1000}}, {2}},
        {"started below", 1, {{1, 50000}, {1, 40000}, {1, 1000}}, {}},
        {"started exactly at the minutes", 1, {{1, 60000}, {1, 59000}}, {}},
        {"a late look still gives it once", 5, {{1, 400000}, {1, 200000}, {1, 100000}}, {1}},
        {"each restarted period gives its own",
         1,
         {{1, 90000}, {1, 60000}, {1, 1000}, {91, 90000}, {91, 60000}, {91, 1000}},
         {1, 4}},
        {"a restarted period at or below the minutes gives none", 1, {{1, 90000}, {1, 60000}, {61, 60000}}, {1}},
        {"stopped above and started again", 1, {{1, 90000}, {1, 80000}, {7, 80000}, {7, 60000}}, {3}},
        {"stopped after it and started again", 1, {{1, 90000}, {1, 60000}, {1, 50000}, {7, 50000}, {7, 1000}}, {1}},
        {"time added back above arms it again",
         1,
         {{1, 90000}, {1, 60000}, {1, 50000}, {1, 110000}, {1, 60000}},
         {1, 4}},
        {"time taken across the minutes gives it", 1, {{1, 90000}, {1, 30000}, {1, 1000}}, {1}},
        {"off", 0, {{1, 90000}, {1, 60000}, {1, 1000}}, {}},
    };
    for (const Case& c : cases) {
        // The watch remembers earlier looks, so each case needs a fresh one.
        ReminderWatch watch{};
        std::vector<size_t> due;
        for (size_t i = 0; i < c.looks.size(); ++i)
            if (ReminderCrossed(watch, c.looks[i].runStart, c.looks[i].shownMs, c.minutes)) due.push_back(i);
        EXPECT_EQ(due, c.due) << c.name;
    }
}

// Minutes raised past the time left while it counts: it was never above them.
TEST(ReminderRule, MinutesRaisedPastTheTimeLeftGiveNone) {
    ReminderWatch watch{};
    EXPECT_FALSE(ReminderCrossed(watch, 1, 180000, 1));
    // 180000 was above the old limit of 60000 but not above the new 300000. A mark kept from the
    // old minutes would give a false reminder here.
    EXPECT_FALSE(ReminderCrossed(watch, 1, 179000, 5));
    EXPECT_FALSE(ReminderCrossed(watch, 1, 1000, 5));
}

// One minute takes the singular. A text of nothing but blanks counts as empty, and the view index
// is then shown counted from 1, so view 3 reads "view 4".
TEST(ReminderRule, TextSaysTheMinutesLeftAndTheTimeUpTextOrTheView) {
    struct Case {
        uint32_t minutes;
        const char* timeUpText;
        uint32_t view;
        const char* want;
    } cases[] = {
        {5, "Tea is ready", 0, "5 minutes left: Tea is ready"},
        {1, "Talk ends", 2, "1 minute left: Talk ends"},
        {1, "", 0, "1 minute left (view 1)"},
        {10, "  \t", 3, "10 minutes left (view 4)"},
    };
    for (const Case& c : cases) {
        char out[80];
        ReminderText(c.minutes, c.timeUpText, c.view, out, sizeof out);
        EXPECT_STREQ(out, c.want);
    }
}

// ---- on the ticking thread's passes ----

class Reminder : public EngineTest {
protected:
    // Pending window requests are cleared too, so that one left by an earlier case cannot be
    // drained into the next.
    void SetUp() override {
        EngineTest::SetUp();
        ResetWindowRequests();
        fake::SetWindowSight(WindowSight{});
    }
    // View 0 as a count-down of the boxes' seconds, started now.
    void StartCountDown(uint32_t seconds, uint16_t minutes, uint8_t kind = kReminderSound) {
        G.views[0].countDown = 1;
        G.views[0].reminderMinutes = minutes;
        G.views[0].reminderKind = kind;
        SetBoxes(0, 0, 0, seconds);
        ReadTime(0);
        // This call toggles, so the view must be stopped beforehand; the boxes are set and read
        // first so that the run starts from the new seconds.
        StartStopCurrentView();
    }

public:
    // Passes every 250 ms for ms; the shown ms at each reminder sound.
    std::vector<uint32_t> PassFor(uint32_t ms) {
        std::vector<uint32_t> at;
        // The clock moves before each pass, so 89000 ms make 356 passes and the last one falls
        // exactly at the end of the span.
        for (uint32_t t = 0; t < ms; t += 250) {
            fake::Advance(250);
            const int before = fake::CountCalls("reminder sound");
            ViewPass(0);
            // The call count is compared around the pass, which ties each sound to the time shown
            // at that moment.
            if (fake::CountCalls("reminder sound") > before) at.push_back(ShownMs(0, fake::Now()));
        }
        return at;
    }
};

// An unknown kind, here 7, behaves as a sound. Stopping at 89 of 90 seconds keeps the time-up
// alarm out of the counts.
TEST_F(Reminder, ASoundOrANoticeOnceAtTheMinuteForEachKind) {
    struct Case {
        uint8_t kind;
        int sounds;
        int notices;
    } cases[] = {{kReminderSound, 1, 0}, {kReminderNotice, 0, 1}, {kReminderBoth, 1, 1}, {7, 1, 0}};
    for (const Case& c : cases) {
        SetUp();
        StartCountDown(90, 1, c.kind);
        PassFor(89000);
        EXPECT_EQ(fake::CountCalls("reminder sound"), c.sounds) << int{c.kind};
        EXPECT_EQ(fake::CountCalls("notice 1 Jix: 1 minute left: The Jix is Done"), c.notices) << int{c.kind};
        EXPECT_EQ(fake::CountCalls("beep"), 0) << "the warning beeps are their own";
    }
}

TEST_F(Reminder, ComesAsTheDisplayShowsTheMinuteLeft) {
    StartCountDown(90, 1);
    const std::vector<uint32_t> at = PassFor(89000);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_GT(at[0], 59000u);
    EXPECT_LE(at[0], 60000u);
}

TEST_F(Reminder, EachPeriodOfAnAutomaticRestartGivesItAgain) {
    G.views[0].restartMode = kRestartAtEnd;
    StartCountDown(90, 1);
    // 269 seconds cover three periods of 90 but for the last second, so the minute is crossed at
    // about 30, 120 and 210 seconds.
    PassFor(3 * 90000 - 1000);
    EXPECT_EQ(fake::CountCalls("reminder sound"), 3);
}

TEST_F(Reminder, StopAndStartReArmsOnlyAboveTheMinutes) {
    StartCountDown(90, 1);
    PassFor(10000);  // 1:20 left
    StartStopCurrentView();
    // These seconds pass while the view is stopped, so the count resumes at 80 seconds, still
    // above the minute and able to remind.
    fake::Advance(5000);
    StartStopCurrentView();
    PassFor(40000);  // 0:40 left, reminded once
    EXPECT_EQ(fake::CountCalls("reminder sound"), 1);
    StartStopCurrentView();
    fake::Advance(5000);
    // This run begins at 40 seconds, already below the minute, so the 30 seconds that follow give
    // no second sound.
    StartStopCurrentView();
    PassFor(30000);
    EXPECT_EQ(fake::CountCalls("reminder sound"), 1);
}

TEST_F(Reminder, TimeAddedBackAboveTheMinutesGivesItAgain) {
    StartCountDown(90, 1);
    PassFor(40000);  // 0:50 left, reminded
    // 50 seconds left plus 60 make 110, above the minute again; the next 60 seconds lead back down
    // to 50 and cross it a second time.
    ASSERT_TRUE(AddTimeToView(0, kMinuteMs));
    PassFor(60000);
    EXPECT_EQ(fake::CountCalls("reminder sound"), 2);
}

// A Start/Stop elsewhere asks the time-up notice's check, which takes back a
// notice whose alarm is over: a reminder's has no alarm, and stays until seen.
TEST_F(Reminder, ItsNoticeStaysUntilTheWindowIsSeen) {
    StartCountDown(90, 1, kReminderNotice);
    // 31 seconds leave 59, just past the crossing, so the notice is up.
    PassFor(31000);
    ASSERT_TRUE(NoticeUp());
    AskNoticeCheck();
    EXPECT_TRUE(NoticeUp());
    EXPECT_EQ(fake::CountCalls("notice removed"), 0);
    NoticeWindowSeen();
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(fake::CountCalls("notice removed 1"), 1);
}

// "1 minute left" is untrue once the count is stopped, reset, up or given
// more time than that: the check that follows a command or a time-up takes
// the notice back.
TEST_F(Reminder, ItsNoticeGoesWhenItsCountNoLongerRunsOn) {
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain pointer, so the fixture has to be
        // passed in. PassFor is public because a test's class cannot reach a protected member
        // through a Reminder reference.
        void (*arrange)(Reminder&);
    } cases[] = {
        {"stopped", [](Reminder&) { StartStopCurrentView(); }},
        {"reset while running",
         [](Reminder&) {
             fake::Advance(1000);
             ResetView(0);
         }},
        {"its time up", [](Reminder& t) { t.PassFor(60000); }},
        {"time added back above the minutes", [](Reminder&) { AddTimeToView(0, kMinuteMs); }},
    };
    for (const Case& c : cases) {
        SetUp();
        StartCountDown(90, 1, kReminderNotice);
        PassFor(31000);
        ASSERT_TRUE(NoticeUp()) << c.name;
        c.arrange(*this);
        AskNoticeCheck();
        EXPECT_FALSE(NoticeUp()) << c.name;
        EXPECT_EQ(fake::CountCalls("notice removed 1"), 1) << c.name;
    }
}

// Asked by a pass, shown by a drain after the count was stopped: not shown.
TEST_F(Reminder, ANoticeAskedForARunEndedBeforeTheDrainIsNotShown) {
    // 29 seconds leave 61, so the crossing is still ahead and falls within the ticker's two
    // seconds.
    StartCountDown(90, 1, kReminderNotice);
    PassFor(29000);
    // The crossing pass on a ticking thread of its own: its ask waits for a drain.
    std::thread ticker([this] { PassFor(2000); });
    // Joining before going on means the two threads never touch the fake clock and the record at
    // the same time.
    ticker.join();
    // Without a request waiting here, the missing notice below would prove nothing.
    ASSERT_NE(PendingWindowRequests() & kRequestReminder, 0u);
    StartStopCurrentView();
    DrainWindowRequests();
    EXPECT_FALSE(NoticeUp());
    EXPECT_EQ(fake::CountCalls("notice 1 Jix: 1 minute left: The Jix is Done"), 0);
}

TEST_F(Reminder, NoneForACountUpAReversedCountOrAGame) {
    struct Case {
        const char* name;
        void (*arrange)();
    } cases[] = {
        {"counting up", [] { ReverseView(0); }},
        {"in a chess game", [] { ChessGame().mode = kChessOn; }},
    };
    for (const Case& c : cases) {
        SetUp();
        StartCountDown(90, 1);
        PassFor(5000);
        c.arrange();
        // A count-down left alone would go from 85 seconds to 5 and cross the minute, so the
        // silence is due to the arranged change.
        PassFor(80000);
        EXPECT_EQ(fake::CountCalls("reminder sound"), 0) << c.name;
    }
}

}  // namespace
