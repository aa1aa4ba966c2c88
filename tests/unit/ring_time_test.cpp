// When a running count-down rings: the tray tip, the taskbar button's
// tooltip and the view's own line, on the fake clock, the fake time zone and
// the fake's "HH:MM" clock format.
#include "core/ring_time.h"

#include <cstring>
#include <string>

#include "core/block_sanitise.h"
#include "core/current_view.h"
#include "core/modes.h"
#include "core/shared_word.h"
#include "core/ticker.h"
#include "core/time_added.h"
#include "core/title_and_tip.h"
#include "core/view_time.h"
#include "core/window_requests.h"
#include "core/window_shown.h"
#include "display/view_changes.h"
#include "store/settings_file.h"
#include "tests/unit/engine_fixture.h"
#include "tests/unit/settings_fixture.h"
#include "ui/dispatcher.h"

namespace {

const std::string kDash = " \xE2\x80\x94 ";

// View 0 on a fake clock whose UTC reads 12:00 at tick 0 (the fixture sets
// the tick to 1 000 000: 12:16:40), the tray icon always shown.
class RingTime : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetTickerState();
        StartupRequestState() = 1;
        G.trayIconMode = kTrayIconAlways;
    }
    void Start(uint32_t days, uint32_t hours, uint32_t minutes, uint32_t seconds) {
        SetBoxes(days, hours, minutes, seconds);
        ReadTime(0);
        StartStopCurrentView();
        SetViewTime(0, ShownMs(0, fake::Now()));
    }
    static std::string Tip() {
        char tip[kCountTipSize];
        CountTip(tip, sizeof tip);
        return tip;
    }
    static std::string Tooltip() {
        char tip[kCountTipSize];
        RingTip(tip, sizeof tip);
        return tip;
    }
    // One pass of the ticking thread; the window thread answers what it
    // asked, as its message loop would.
    void Pass() {
        fake::OnAnotherThread([] { TickerPass(); });
        for (; answered < fake::CountCalls("post window requests"); ++answered) DrainWindowRequests();
    }
    void Forget() {
        fake::ClearCalls();
        answered = 0;
    }
    int answered = 0;
};

// What the tip and the tooltip say: the remaining time, then the clock time of
// the end in the user's format; the day named when it is not today.
TEST_F(RingTime, TheTipSaysWhenTheCountRings) {
    const uint32_t today = fake::TodayIn1601();  // a Monday
    const struct Case {
        const char* what;
        uint64_t utcNow;  // 0: the fixture's 12:16:40
        int32_t zoneMinutes;
        uint32_t days, hours, minutes, seconds;
        const char* ring;  // "" for none
    } cases[] = {
        {"five minutes from 12:16:40", 0, 0, 0, 0, 5, 0, "rings at 12:21"},
        {"the seconds of the end are cut, never rounded", 0, 0, 0, 0, 5, 19, "rings at 12:21"},
        {"the local clock, not UTC", 0, 120, 0, 0, 5, 0, "rings at 14:21"},
        {"past midnight", fake::UtcMs(today, 23, 58), 0, 0, 0, 5, 0, "rings tomorrow at 00:03"},
        {"local midnight comes before UTC's", fake::UtcMs(today, 21, 58), 120, 0, 0, 5, 0, "rings tomorrow at 00:03"},
        {"within the week: the weekday", 0, 0, 3, 0, 0, 0, "rings Thursday at 12:16"},
        {"beyond it: the days", 0, 0, 9, 0, 0, 0, "rings in 9 days at 12:16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.utcNow) fake::SetUtcNow(c.utcNow);
        fake::SetZoneOffset(c.zoneMinutes);
        Start(c.days, c.hours, c.minutes, c.seconds);
        char time[kTimeTextSize];
        LoadSharedText(time, G.views[0].timeText, sizeof time);
        EXPECT_EQ(Tip(), std::string(time) + kDash + c.ring);
        EXPECT_EQ(Tooltip(), Tip());
    }
}

TEST_F(RingTime, OnlyARunningCountDownRings) {
    // Stopped: no view runs, the tip names the program; the button has its own tooltip.
    EXPECT_EQ(Tip(), JIX_VERSION_TEXT);
    EXPECT_EQ(Tooltip(), "");
    // Counting up: the time alone.
    G.views[0].countDown = 0;
    Start(0, 0, 5, 0);
    EXPECT_EQ(Tip(), std::string(G.views[0].timeText));
    EXPECT_EQ(Tooltip(), "");
    // A clock that cannot say: the time alone, nothing half written.
    SetUp();
    Start(0, 0, 5, 0);
    fake::SetLocalClockFails(true);
    EXPECT_EQ(Tip(), std::string(G.views[0].timeText));
}

// The moment is worked out again at each text: time added moves it, a
// stop takes it away, a change of the system's clock shows.
TEST_F(RingTime, TheRingTimeFollowsEveryChange) {
    Start(0, 0, 5, 0);
    ASSERT_EQ(Tooltip().substr(Tooltip().size() - 5), "12:21");
    AddTimeToView(0, 60000);
    EXPECT_NE(Tooltip().find("rings at 12:22"), std::string::npos) << Tooltip();
    fake::SetUtcNow(PlatUtcNowMs() + 3600000);  // the clock put on an hour
    EXPECT_NE(Tooltip().find("rings at 13:22"), std::string::npos) << Tooltip();
    DispatchCommand(CMD_RESET);  // a running view starts its five minutes again
    EXPECT_NE(Tooltip().find("rings at 13:21"), std::string::npos) << Tooltip();
    StartStopCurrentView();
    EXPECT_EQ(Tooltip(), "");
}

// The time left is the tick count's and now the system clock's, which never
// step together: a count that ends on the minute names that minute whichever
// of the two runs a little ahead, not the one before by turns.
TEST_F(RingTime, ACountEndingOnTheMinuteNamesItAtEveryPass) {
    for (const int32_t skew : {-400, -15, -1, 0, 1, 15, 400}) {
        SCOPED_TRACE(skew);
        SetUp();
        fake::SetUtcNow(fake::UtcMs(fake::TodayIn1601(), 12, 16));
        Start(0, 0, 5, 0);  // ends at 12:21:00.000
        fake::SetUtcNow(PlatUtcNowMs() + static_cast<uint64_t>(static_cast<int64_t>(skew)));
        EXPECT_NE(Tooltip().find("rings at 12:21"), std::string::npos) << Tooltip();
    }
}

// A count that restarts by itself at its end rings a period later, and the
// button's tooltip is given the new moment by the pass that restarted it.
TEST_F(RingTime, AnAutomaticRestartRingsAPeriodLater) {
    TickerStartup();
    G.views[0].restartMode = kRestartAtEnd;
    G.views[0].textMode = kTextNone;
    fake::SetWaitHook([] { fake::RunPendingThreads(); });
    Start(0, 0, 1, 0);  // from 12:16:40: 12:17:40, then 12:18:40
    ASSERT_NE(Tooltip().find("rings at 12:17"), std::string::npos) << Tooltip();
    Forget();
    const uint32_t from = fake::Now();
    for (int pass = 0; pass < 2000 && fake::Now() - from < 61000; ++pass) Pass();
    ASSERT_TRUE(IsRunning(G.views[0].runState)) << G.views[0].runState;
    EXPECT_NE(Tooltip().find("rings at 12:18"), std::string::npos) << Tooltip();
    EXPECT_EQ(fake::CountCalls("thumb tip 01:00" + kDash + "rings at 12:18"), 1);
}

// In a series a view that restarts at its end hands on to the next one,
// whose moment the tips then give.
TEST_F(RingTime, ASeriesRingsAtTheNextViewsEnd) {
    TickerStartup();
    G.seriesMode = 1;
    G.extraViews = 1;
    G.views[0].restartMode = kRestartAtEnd;
    G.views[0].textMode = kTextNone;
    G.views[1].presetMs = 120000;
    fake::SetWaitHook([] { fake::RunPendingThreads(); });
    Start(0, 0, 1, 0);  // from 12:16:40: 12:17:40, then view 1 to 12:19:40
    ASSERT_NE(Tooltip().find("rings at 12:17"), std::string::npos) << Tooltip();
    Forget();
    const uint32_t from = fake::Now();
    for (int pass = 0; pass < 2000 && fake::Now() - from < 61000; ++pass) Pass();
    ASSERT_TRUE(IsRunning(G.views[1].runState)) << G.views[1].runState;
    EXPECT_NE(Tooltip().find("rings at 12:19"), std::string::npos) << Tooltip();
    EXPECT_EQ(fake::CountCalls("thumb tip 02:00" + kDash + "rings at 12:19"), 1);
}

// The tip and the tooltip are handed to the platform only when their text
// changes: a text rebuilt ten times a second goes out once a second, and a
// stop hands on the program's name and the button's default tooltip once.
TEST_F(RingTime, TheTipsAreHandedOnOnlyWhenTheyChange) {
    TickerStartup();
    Start(0, 0, 5, 0);
    Forget();
    for (int n = 0; n < 100; ++n) {
        fake::Advance(100);
        SetViewTime(0, ShownMs(0, fake::Now()));
        fake::OnAnotherThread([] { TipsFollowCount(); });
        DrainWindowRequests();
    }
    EXPECT_EQ(fake::CountCalls("tray 1 "), 10);
    EXPECT_EQ(fake::CountCalls("thumb tip "), 10);
    EXPECT_EQ(fake::CountCalls("thumb tip 04:50" + kDash + "rings at 12:21"), 1);

    DispatchCommand(CMD_START_STOP);
    Pass();
    EXPECT_EQ(fake::CountCalls("tray 1 " JIX_VERSION_TEXT), 1);
    EXPECT_EQ(fake::CountCalls("thumb tip default"), 1);
    Forget();
    for (int n = 0; n < 3; ++n) Pass();
    EXPECT_EQ(fake::CountCalls("tray "), 0);
    EXPECT_EQ(fake::CountCalls("thumb tip"), 0);
}

// Without the button's interface nothing is asked of the window thread; a
// button made anew is given the tooltip again.
TEST_F(RingTime, TheTooltipWaitsForTheButton) {
    fake::SetTaskbarReady(false);
    Start(0, 0, 5, 0);
    EXPECT_EQ(fake::CountCalls("thumb tip"), 0);
    fake::SetTaskbarReady(true);
    TipsFollowCount();
    EXPECT_EQ(fake::CountCalls("thumb tip 05:00" + kDash + "rings at 12:21"), 1);
    RingTipMadeAnew();
    EXPECT_EQ(fake::CountCalls("thumb tip 05:00" + kDash + "rings at 12:21"), 2);
}

// The view's own line: drawn only while the switch is on, and a stop
// repaints the view that loses it.
TEST_F(RingTime, TheViewsLineRepaintsWhenItComesAndGoes) {
    fake::SetClientSize(480, 260);
    Start(0, 0, 5, 0);
    ChangedViews();
    G.showRingTime = 1;
    EXPECT_EQ(ChangedViews(), 1u);  // the line comes
    EXPECT_EQ(ChangedViews(), 0u);
    StartStopCurrentView();
    EXPECT_EQ(ChangedViews(), 1u);  // and goes
}

using RingTimeSwitch = SettingsFileTest;

// The switch lives in block byte 1522 (file byte 1530); an older file's 0 is
// off, and a byte that is neither 0 nor 1 reads as off.
TEST_F(RingTimeSwitch, TheSwitchIsStoredInItsByte) {
    LoadDefaults();
    EXPECT_EQ(G.showRingTime, 0);
    DispatchCommand(CMD_SHOW_RING_TIME);
    EXPECT_EQ(G.showRingTime, 1);
    ASSERT_TRUE(SaveSettings());
    Bytes bytes = ReadAll(SettingsPath());
    ASSERT_EQ(bytes.size(), 11008u);
    EXPECT_EQ(bytes[8 + 1522], 1);
    for (const uint8_t stored : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{0xFF}}) {
        bytes[8 + 1522] = stored;
        WriteAll(SettingsPath(), bytes);
        Restart();
        ASSERT_FALSE(LoadSettings());  // false: a file was there
        EXPECT_EQ(G.showRingTime, stored == 1 ? 1 : 0) << int{stored};
    }
    DispatchCommand(CMD_SHOW_RING_TIME);
    EXPECT_EQ(G.showRingTime, 1);  // a damaged byte read as off turns on at the next switch
}

}  // namespace
