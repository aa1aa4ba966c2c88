#include "core/alarm_actions.h"
#include "core/current_view.h"
#include "core/time_up.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/timer_engine.h"
#include "core/view_time.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr uint32_t kStart = 100000;

class TimeUp : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(kStart);
    }
    void TearDown() override { fake::Reset(); }
};

// A count-down view that has just been started with ms to go.
void RunCountDown(uint32_t view, uint32_t ms) {
    ViewRecord& v = G.views[view];
    v.presetMs = ms;
    v.targetMs = ms;
    v.countDown = 1;
    v.offsetMs = 0;
    v.startTick = fake::Now();
    v.runState = kRunning;
    v.repeatMs = 1500;
    Engine().anyViewActive = 1;
}

void SetBoxes(uint32_t days, uint32_t hours, uint32_t minutes, uint32_t seconds) {
    fake::SetBox(IDC_BOX_DAYS, days);
    fake::SetBox(IDC_BOX_HOURS, hours);
    fake::SetBox(IDC_BOX_MINUTES, minutes);
    fake::SetBox(IDC_BOX_SECONDS, seconds);
}

std::string Text(uint32_t view) { return G.views[view].timeText; }

// ---- warnings and expiry ----

struct BeepCase {
    uint32_t ms;
    uint32_t mute;
    uint32_t firstPassState;            // the run state after the first pass, 500 ms in
    std::vector<uint32_t> beepsAtLeft;  // ms left at the passes that beeped
};

// The beeps come as the display turns to 3, 2 and 1 (shown rounded up), and
// the view expires as it turns to 0, with no time left.
TEST_F(TimeUp, WarningBeepsComeAsTheDisplayTurnsToThreeTwoOneThenTheViewExpires) {
    const BeepCase cases[] = {
        {5000, 0, kRunning, {3000, 2000, 1000}},
        // Shows 3 from its start; mute does not silence the beeps.
        {3000, 1, kWarningFirst, {2500, 2000, 1000}},
    };
    for (const BeepCase& c : cases) {
        SCOPED_TRACE(c.ms);
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(kStart);
        RunCountDown(0, c.ms);
        G.views[0].warnBeeps = 1;
        G.mute = c.mute;
        std::vector<uint32_t> beeps;
        uint32_t expiredAtLeft = 1;
        for (int pass = 1; pass <= 20 && G.views[0].runState != kTimeUp; ++pass) {
            fake::Advance(500);
            uint32_t left = c.ms - (fake::Now() - kStart);
            int before = fake::CountCalls("beep");
            ViewPass(0);
            if (pass == 1) {
                EXPECT_EQ(G.views[0].runState, c.firstPassState);
            }
            if (fake::CountCalls("beep") > before) beeps.push_back(left);
            if (G.views[0].runState == kTimeUp) expiredAtLeft = left;
        }
        EXPECT_EQ(beeps, c.beepsAtLeft);
        EXPECT_EQ(expiredAtLeft, 0u);
        EXPECT_EQ(Text(0), "0");
        EXPECT_EQ(fake::PendingThreads(), 1u);
    }
}

TEST_F(TimeUp, ExpiryComesWhenTheRemainingTimeReachesZero) {
    struct Case {
        uint32_t now;
        uint32_t target;
        uint32_t elapsed;  // may be "negative": a start tick just ahead of now
        bool expires;
    };
    const Case cases[] = {
        {kStart, 10000, 9001, false}, {kStart, 10000, 9999, false},
        {kStart, 10000, 10000, true}, {kStart, 10000, 60000, true},      // a very late pass still expires
        {200, 10000, 10000, true},                                       // across the tick counter's wrap
        {200, 10000, 9999, false},    {kStart, 5000, 0u - 700u, false},  // freshly restarted, start 0.7 s ahead
        {kStart, 400, 0, false},      {kStart, 400, 400, true},  // a count-down with less than 1 s from the start
        {kStart, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " " << static_cast<int32_t>(c.elapsed));
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(c.now);
        RunCountDown(0, c.target);
        G.views[0].startTick = c.now - c.elapsed;
        Media().endPos = 777;
        ViewPass(0);
        EXPECT_EQ(G.views[0].runState, c.expires ? kTimeUp : kRunning);
        EXPECT_EQ(fake::PendingThreads(), c.expires ? 1u : 0u);
        std::vector<uint32_t> terminate = {CMD_TERMINATE_SOUND};
        EXPECT_EQ(fake::Posted(), c.expires ? terminate : std::vector<uint32_t>{});
        if (c.expires) {
            EXPECT_EQ(Text(0), "0");
        }
        EXPECT_EQ(Engine().anyViewActive, 1u);
    }
}

TEST_F(TimeUp, CountUpNeverExpiresAndViewsBelowRunningAreNotCounted) {
    RunCountDown(0, 0);
    G.views[0].countDown = 0;
    G.views[0].startTick = kStart - 4000000000u;
    ViewPass(0);
    EXPECT_EQ(G.views[0].runState, kRunning);
    EXPECT_EQ(Text(0), FormatTime(4000000000u, G.dayView, G.showSeconds == 1).text);

    G.views[1].runState = kTimeUp;
    G.views[1].countDown = 1;
    ViewPass(1);
    EXPECT_EQ(Text(1), "");
    EXPECT_EQ(fake::PendingThreads(), 0u);
    ViewPass(7);  // no such view: nothing happens
}

// ---- automatic restart and series ----

TEST_F(TimeUp, AutomaticRestartKeepsItsPhaseOverThousandsOfPeriods) {
    const uint32_t period = 4300;  // not a multiple of the pass, so the lateness varies
    G.extraViews = 1;
    RunCountDown(0, period);
    G.views[0].restartMode = kRestartAtEnd;
    size_t restarts = 0;
    for (int pass = 0; pass < 3000 * 9; ++pass) {
        fake::Advance(500);
        ViewPass(0);
        if (fake::PendingThreads() == restarts) continue;
        ++restarts;
        Alarms().pending[0] = 0;  // each period's alarm is over before the next one's
        uint32_t periodEnd = kStart + static_cast<uint32_t>(restarts) * period;
        ASSERT_EQ(G.views[0].startTick, periodEnd);
        ASSERT_EQ(G.views[0].runState, 11u);
        // Seen at the first pass at or after the period's end, however many periods went by.
        int32_t late = static_cast<int32_t>(fake::Now() - periodEnd);
        ASSERT_GE(late, 0);
        ASSERT_LT(late, 500);
    }
    EXPECT_GE(restarts, 3000u);
}

// Every period up to the longest settable time restarts exactly once per
// period and keeps its phase to the millisecond, across the tick counter's
// wrap. In the middle of a period the clock jumps in whole passes; in its
// first and last seconds the passes come every 500 ms, and one at the end.
TEST_F(TimeUp, AutomaticRestartFiresOncePerPeriodWithoutDriftForEveryLength) {
    struct Case {
        uint32_t period;
        size_t periods;
        uint32_t firstTick;
        uint32_t lateMs;  // how late the passes come after a jump: the restart's lead varies with it
    } cases[] = {
        {4300, 10000, 0u - 20000000u, 0},              // 10 000 periods, the wrap in the middle
        {0x80000000u + 4300u, 3, 0u - 1000000u, 123},  // just above 2^31 ms
        {4294967000u, 3, 0u - 1000000u, 377},          // 49 days 17:02:47, the longest
        {4294967000u, 3, 0u - 1000000u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        ResetGlobalRecord();
        fake::Reset();
        uint64_t now = (uint64_t{1} << 32) + c.firstTick;  // the clock in 64 bits; the fake shows its low half
        fake::SetNow(static_cast<uint32_t>(now));
        G.extraViews = 1;
        RunCountDown(0, c.period);
        G.views[0].restartMode = kRestartAtEnd;
        const uint64_t first = now;
        size_t restarts = 0;
        while (restarts < c.periods) {
            uint64_t begin = first + restarts * uint64_t{c.period};
            uint64_t end = begin + c.period;
            uint64_t step = 500;  // every pass in the first and the last seconds of a period
            if (now > begin + 5000 && end > now + 10000) step = (end - now - 10000) / 500 * 500 + 500 + c.lateMs;
            // The ticking thread wakes at the end itself.
            if (now < end && now + step > end) step = end - now;
            now += step;
            fake::SetNow(static_cast<uint32_t>(now));
            ViewPass(0);
            size_t fired = fake::PendingThreads();
            ASSERT_LE(fired, restarts + 1) << "a second alarm in period " << restarts;
            if (fired == restarts) {
                ASSERT_LT(now, end) << "period " << restarts << " never expired";
                continue;
            }
            ++restarts;
            Alarms().pending[0] = 0;  // each period's alarm is over before the next one's
            ASSERT_EQ(G.views[0].startTick, static_cast<uint32_t>(end));  // 0 ms drift
            ASSERT_EQ(G.views[0].runState, kRestartedFirst);
            // Seen at the first pass at or after the end, and never again at
            // the passes right after the restart.
            ASSERT_EQ(now, end) << "an alarm off the end of period " << restarts;
            ASSERT_EQ(ShownMs(0, static_cast<uint32_t>(now)), c.period);  // the new period shows whole
        }
        EXPECT_EQ(fake::PendingThreads(), c.periods);
    }
}

TEST_F(TimeUp, SingleViewRestartRereadsTheBoxesAndAnEditedTimeStartsNow) {
    SetBoxes(0, 0, 0, 5);
    RunCountDown(0, 5000);
    G.views[0].restartMode = kRestartAtEnd;
    fake::Advance(5000);
    ViewPass(0);
    EXPECT_EQ(G.views[0].startTick, kStart + 5000);
    EXPECT_EQ(G.views[0].runState, 11u);

    SetBoxes(0, 0, 0, 7);
    fake::Advance(5000);
    ViewPass(0);
    EXPECT_EQ(G.views[0].presetMs, 7000u);
    EXPECT_EQ(G.views[0].targetMs, 7000u);
    EXPECT_EQ(G.views[0].startTick, fake::Now());
}

TEST_F(TimeUp, ShortTimeDoesNotRestartItself) {
    RunCountDown(0, 2000);
    G.views[0].restartMode = kRestartAtEnd;
    fake::Advance(2000);
    ViewPass(0);
    EXPECT_EQ(G.views[0].runState, kTimeUp);
    EXPECT_EQ(Text(0), "0");
}

TEST_F(TimeUp, SeriesHandsOverToTheNextShownView) {
    struct Case {
        uint32_t extraViews, expired, next;
    };
    for (Case c : {Case{2, 2, 0}, Case{2, 0, 1}, Case{3, 3, 0}, Case{1, 0, 1}}) {
        SCOPED_TRACE(c.expired);
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(kStart);
        G.seriesMode = 1;
        G.extraViews = c.extraViews;
        for (uint32_t k = 0; k < 4; ++k) {
            G.views[k].countDown = 1;
            G.views[k].presetMs = 3000 + 1000 * k;
        }
        RunCountDown(c.expired, 3000 + 1000 * c.expired);
        G.views[c.expired].restartMode = kRestartAtEnd;
        fake::Advance(G.views[c.expired].presetMs);
        ViewPass(c.expired);
        EXPECT_EQ(G.views[c.next].runState, kRunning);
        EXPECT_EQ(G.views[c.next].startTick, fake::Now());
        EXPECT_EQ(G.views[c.next].targetMs, G.views[c.next].presetMs);
        // The expired view waits at time up, showing its full time again.
        EXPECT_EQ(G.views[c.expired].runState, kTimeUp);
        EXPECT_EQ(Text(c.expired), std::to_string(3 + c.expired));
        EXPECT_EQ(fake::PendingThreads(), 1u);
    }
}

// ---- the repetition ----

TEST(MarkRepeatView, KeepsARepetitionUnderWayAndEndsItWhenTheViewSettles) {
    struct Case {
        int32_t before;
        int32_t view;
        uint32_t runState;
        int32_t after;
    };
    const Case cases[] = {
        {kNoView, 1, kTimeUp, 1},
        {kNoView, 1, 11, 1},
        {kNoView, 1, kStopped, kNoView},
        {1, 1, kStopped, kNoView},
        {1, 1, kRunning, kNoView},
        {1, 2, kTimeUp, 1},
        {2, kNoView, 0, kNoView},
        {2, 9, kTimeUp, 2},
        {2, -3, kTimeUp, 2},
        // Another view that settles never ends this one's repetition.
        {2, 1, kStopped, 2},
        {2, 1, kRunning, 2},
    };
    for (const Case& c : cases) {
        ResetGlobalRecord();
        Engine().repeatView = c.before;
        if (c.view >= 0 && c.view < 4) G.views[c.view].runState = c.runState;
        MarkRepeatView(c.view);
        EXPECT_EQ(Engine().repeatView, c.after) << c.before << " " << c.view << " " << c.runState;
    }
}

struct RepeatCase {
    const char* name;
    uint32_t restartMode, targetMs, repeatSound, flash, textMode;
    uint32_t waitingDuringRepeat;  // another alarm waits
    std::vector<uint32_t> states;  // runState after each repeat step
    int plays;
    bool stillMarked;  // repeatView still names the view (cleared at its next step)
};

class Repetition : public TimeUp, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(Repetition, CountsItsStepsAndPlaysPerRestartMode) {
    const RepeatCase& c = GetParam();
    RunCountDown(0, c.targetMs);
    ViewRecord& v = G.views[0];
    v.restartMode = c.restartMode;
    v.repeatSound = c.repeatSound;
    v.flashDisplay = c.flash;
    v.textMode = c.textMode;
    SetBoxes(0, 0, 0, c.targetMs / 1000);
    fake::ScriptPrompt(2);  // "Stop Repeat" where a prompt shows

    std::vector<uint32_t> states;
    auto repeat = [&] {
        if (c.waitingDuringRepeat) Alarms().waiting = 1;
        for (int i = 0; i < 8 && Engine().repeatView != kNoView; ++i) {
            Engine().redrawRequest = 0;
            RepeatStep(static_cast<uint32_t>(Engine().repeatView));
            states.push_back(v.runState);
            if (c.flash) {
                EXPECT_EQ(Engine().redrawRequest, 1u);
            }
        }
    };
    fake::SetPromptHook(repeat);  // the repetition runs on while the prompt is open
    fake::Advance(c.targetMs);
    ViewPass(0);
    fake::RunPendingThreads();
    if (fake::Prompts().empty()) repeat();

    EXPECT_EQ(states, c.states);
    EXPECT_EQ(fake::CountCalls("beep"), c.plays);
    EXPECT_EQ(Engine().repeatView != kNoView, c.stillMarked);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Repetition,
    ::testing::Values(
        RepeatCase{"RestartAtEnd", kRestartAtEnd, 5000, 1, 0, kTextNone, 0, {12, 13, 14, kRunning}, 5, false},
        RepeatCase{"RestartAtEndFlashOnly", kRestartAtEnd, 5000, 0, 1, kTextNone, 0, {12, 13, 14, kRunning}, 1, false},
        RepeatCase{"TwoSecondsNoRestart", kRestartAtEnd, 2000, 1, 0, kTextNone, 0, {2, 3, 4, 5, 6, 0}, 7, false},
        RepeatCase{"OffCyclesUntilEnded", kRestartOff, 5000, 1, 1, kTextNone, 0, {2, 3, 2, 3, 2, 3, 2, 3}, 9, true},
        RepeatCase{"OnButtonCyclesWhilePromptOpen",
                   kRestartOnButton,
                   5000,
                   1,
                   0,
                   kTextNone,
                   0,
                   {2, 3, 2, 3, 2, 3, 2, 3},
                   9,
                   true},
        RepeatCase{"OffGivesWayToAWaitingAlarm", kRestartOff, 5000, 1, 0, kTextNone, 1, {2, 3, 0}, 4, false},
        RepeatCase{"NeitherSoundNorFlash", kRestartOff, 5000, 0, 0, kTextNone, 0, {0}, 1, false},
        RepeatCase{"PresentationWithoutPrompt", kRestartPresentation, 5000, 1, 0, kTextNone, 0, {0}, 1, false}),
    [](const ::testing::TestParamInfo<RepeatCase>& param) { return std::string(param.param.name); });

TEST_F(TimeUp, AlarmThatEndedByItselfStartsAgainFromItsFullTime) {
    for (uint32_t mode : {kRestartOff, kRestartPresentation}) {
        SCOPED_TRACE(mode);
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(kStart);
        RunCountDown(0, 8000);
        G.views[0].restartMode = mode;
        G.views[0].textMode = kTextNone;
        fake::Advance(8000);
        ViewPass(0);
        fake::RunPendingThreads();
        if (Engine().repeatView != kNoView) RepeatStep(0);  // neither sound nor flash: over at once
        ASSERT_EQ(G.views[0].runState, kStopped);
        EXPECT_EQ(Text(0), "0");
        EXPECT_EQ(Engine().anyViewActive, 0u);

        fake::Advance(60000);
        ToggleRun(0);
        G.views[0].runState = kRunning;
        fake::Advance(500);
        ViewPass(0);
        EXPECT_EQ(G.views[0].runState, kRunning);
        EXPECT_EQ(ShownMs(0, fake::Now()), 7500u);
    }
}

// ---- the alarm thread and the answers ----

struct AnswerCase {
    uint32_t restartMode, textMode, answer;
    bool prompt;
    const char* noText;
    uint32_t autoClose;
    uint32_t runState;
    bool postsStartStop;
    uint32_t presetMs;  // 120000: reloaded from the boxes
};

TEST_F(TimeUp, PromptAnswersActByRestartMode) {
    const AnswerCase cases[] = {
        {kRestartOff, kTextWindow, 1, true, "Repeat Time", 0, kStopped, false, 120000},
        {kRestartOff, kTextWindow, 2, true, "Repeat Time", 0, kRunning, false, 120000},
        {kRestartAtEnd, kTextWindow, 1, true, "Stop Repeat", 3, 11, false, 120000},
        {kRestartAtEnd, kTextWindow, 2, true, "Stop Repeat", 3, 11, true, 120000},
        {kRestartOnButton, kTextNone, 1, true, "Stop Repeat", 0, kRunning, false, 120000},
        {kRestartOnButton, kTextNone, 2, true, "Stop Repeat", 0, kStopped, false, 120000},
        {kRestartPresentation, kTextWindow, 1, true, "Stop Repeat", 0, kStopped, false, 5000},
        {kRestartPresentation, kTextWindow, 2, true, "Stop Repeat", 0, kStopped, false, 5000},
        {kRestartOff, kTextNone, 1, false, "", 0, kTimeUp, false, 5000},
        {kRestartOff, kTextScreen, 1, false, "", 0, kTimeUp, false, 5000},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.restartMode << " text " << c.textMode << " answer "
                                        << c.answer);
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(kStart);
        SetBoxes(0, 0, 2, 0);
        RunCountDown(0, 5000);
        SelectView(2);
        G.onTopAlarm = 1;
        ViewRecord& v = G.views[0];
        v.restartMode = c.restartMode;
        v.textMode = c.textMode;
        std::strcpy(v.timeUpText, "Tea is ready");
        fake::ScriptPrompt(c.answer);
        fake::Advance(5000);
        ViewPass(0);
        fake::RunPendingThreads();

        auto prompts = fake::Prompts();
        ASSERT_EQ(prompts.size(), c.prompt ? 1u : 0u);
        if (c.prompt) {
            EXPECT_EQ(prompts[0].text, "Tea is ready");
            EXPECT_EQ(prompts[0].yes, "OK");
            EXPECT_EQ(prompts[0].no, c.noText);
            EXPECT_EQ(prompts[0].autoCloseSecs, c.autoClose);
            EXPECT_EQ(prompts[0].kind, PromptKind::kShortText);
            EXPECT_EQ(prompts[0].onTop, 1u);
            EXPECT_TRUE(prompts[0].owned);
            EXPECT_FALSE(prompts[0].guarded);  // only a flag fall's prompt is
        }
        EXPECT_EQ(v.runState, c.runState);
        EXPECT_EQ(v.presetMs, c.presetMs);
        if (c.runState == kRunning) {
            EXPECT_EQ(v.startTick, fake::Now());
        }
        if (c.runState == kStopped) {
            EXPECT_EQ(v.targetMs, c.presetMs);  // a later start has the full time
        }
        std::vector<uint32_t> startStop = {CMD_START_STOP};
        EXPECT_EQ(fake::Posted(), c.postsStartStop ? startStop : std::vector<uint32_t>{});
        if (c.postsStartStop) {
            EXPECT_EQ(CurrentView(), 0u);
        }
        EXPECT_EQ(Engine().anyViewActive, c.runState != kStopped ? 1u : 0u);
        EXPECT_EQ(Alarms().busy, 0u);
        EXPECT_EQ(fake::CountCalls("beep"), 1);
    }
}

TEST_F(TimeUp, RepeatTimeWithSeveralViewsRestartsFromThePresetAndInASeriesHandsOver) {
    for (uint32_t series : {0u, 1u}) {
        SCOPED_TRACE(series);
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(kStart);
        SetBoxes(0, 0, 2, 0);
        G.extraViews = 1;
        G.seriesMode = series;
        G.views[0].countDown = 1;
        G.views[0].presetMs = 9000;
        RunCountDown(1, 5000);
        G.views[1].textMode = kTextWindow;
        fake::ScriptPrompt(2);  // "Repeat Time"
        fake::Advance(5000);
        ViewPass(1);
        EXPECT_EQ(G.views[1].runState, kTimeUp);  // no automatic restart: nothing hands over yet
        fake::RunPendingThreads();
        uint32_t restarted = series ? 0 : 1;
        EXPECT_EQ(G.views[restarted].runState, kRunning);
        EXPECT_EQ(G.views[restarted].startTick, fake::Now());
        EXPECT_EQ(G.views[restarted].targetMs, G.views[restarted].presetMs);
        EXPECT_EQ(G.views[1].presetMs, 5000u);  // the boxes were not read
    }
}

TEST_F(TimeUp, OnTopAlarmOffClearsThePromptsOnTop) {
    RunCountDown(0, 5000);
    G.views[0].textMode = kTextWindow;
    G.views[0].repeatMs = 700;
    G.onTopAlarm = 0;
    fake::Advance(5000);
    ViewPass(0);
    fake::RunPendingThreads();
    ASSERT_EQ(fake::Prompts().size(), 1u);
    EXPECT_EQ(fake::Prompts()[0].onTop, 0u);
    EXPECT_EQ(G.repeatInterval, 700u);
}

TEST_F(TimeUp, AlarmOfAViewAlreadyRepeatingEndsAtOnce) {
    G.views[0].runState = kTimeUp;
    G.views[0].textMode = kTextWindow;
    Engine().repeatView = 0;
    AlarmThreadProc(0);
    AlarmThreadProc(4);  // no such view
    EXPECT_EQ(fake::CountCalls("beep"), 0);
    EXPECT_TRUE(fake::Prompts().empty());
    EXPECT_EQ(Alarms().busy, 0u);
}

// Views 0 and 1 ("first", "second") expire in one pass, each with a prompt;
// their two alarm threads are left pending.
void ExpireTwoViewsInOnePass(uint32_t repeatSound) {
    G.extraViews = 1;
    RunCountDown(0, 3000);
    RunCountDown(1, 3000);
    std::strcpy(G.views[0].timeUpText, "first");
    std::strcpy(G.views[1].timeUpText, "second");
    for (uint32_t k = 0; k < 2; ++k) {
        G.views[k].textMode = kTextWindow;
        G.views[k].repeatSound = repeatSound;
    }
    fake::Advance(3000);
    ViewPass(0);
    ViewPass(1);
}

TEST_F(TimeUp, TwoViewsExpiringInOnePassAreHandledOneAfterTheOther) {
    ExpireTwoViewsInOnePass(1);
    struct Seen {
        uint32_t busy, state0;
        int32_t repeating;
    };
    std::vector<Seen> seen;
    fake::SetPromptHook([&] { seen.push_back({Alarms().busy, G.views[0].runState, Engine().repeatView}); });
    ASSERT_EQ(fake::PendingThreads(), 2u);
    fake::RunPendingThreads();

    auto prompts = fake::Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].text, "first");
    EXPECT_EQ(prompts[1].text, "second");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].busy, 1u);
    EXPECT_EQ(seen[0].repeating, 0);
    // The second prompt opens only once the first alarm is over.
    EXPECT_EQ(seen[1].busy, 1u);
    EXPECT_EQ(seen[1].state0, kStopped);
    EXPECT_EQ(seen[1].repeating, 1);
}

// The second view is acknowledged (Start/Stop) while the first one's prompt
// is open: its alarm, still waiting its turn, neither sounds nor asks.
TEST_F(TimeUp, AlarmWaitingForAViewAcknowledgedMeanwhileStaysSilent) {
    ExpireTwoViewsInOnePass(0);
    fake::SetPromptHook([] {
        if (G.views[1].runState != kTimeUp) return;
        SelectView(1);
        StartStopCurrentView();
    });
    ASSERT_EQ(fake::PendingThreads(), 2u);
    fake::RunPendingThreads();

    auto prompts = fake::Prompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "first");
    EXPECT_EQ(fake::CountCalls("beep"), 1);  // the first alarm's only
    EXPECT_EQ(G.views[1].runState, kStopped);
    EXPECT_EQ(Engine().repeatView, kNoView);
    EXPECT_EQ(Alarms().busy, 0u);
}

// An automatic restart that expires again and again while its alarm waits
// for its turn starts no second alarm thread: it counts, and the one prompt
// says how many times the time ran out. Once that alarm is over, the next
// expiry has an alarm of its own.
TEST_F(TimeUp, ExpiriesWhileTheAlarmWaitsOnlyCountAndThePromptSaysHowMany) {
    const struct {
        int expiries;
        const char* prompt;
    } cases[] = {
        {1, "Tea is ready"},
        {2, "Tea is ready (2 times)"},
        {7, "Tea is ready (7 times)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expiries);
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(kStart);
        G.extraViews = 1;
        RunCountDown(0, 3000);
        ViewRecord& v = G.views[0];
        v.restartMode = kRestartAtEnd;
        v.textMode = kTextWindow;
        std::strcpy(v.timeUpText, "Tea is ready");
        auto expireTimes = [&](int n) {
            for (int seen = 0, pass = 0; seen < n && pass < 100; ++pass) {
                uint32_t start = v.startTick;
                fake::Advance(500);
                ViewPass(0);
                if (v.startTick != start) ++seen;
            }
        };
        expireTimes(c.expiries);
        EXPECT_EQ(fake::CountCalls("thread"), 1);
        EXPECT_EQ(Alarms().pending[0], static_cast<uint32_t>(c.expiries));
        fake::RunPendingThreads();
        ASSERT_EQ(fake::Prompts().size(), 1u);
        EXPECT_EQ(fake::Prompts()[0].text, c.prompt);
        EXPECT_EQ(Alarms().pending[0], 0u);

        expireTimes(1);
        EXPECT_EQ(fake::CountCalls("thread"), 2);
        EXPECT_EQ(Alarms().pending[0], 1u);
    }
}

// A view that runs out again while its own prompt shows is not forgotten
// when that prompt is answered: its alarm comes again after the view that
// was waiting, saying how many times when more than once.
TEST_F(TimeUp, ExpiriesWhileThePromptShowsGetTheirAlarmAfterTheWaitingView) {
    const struct {
        int expiriesWhileShowing;
        uint32_t answer;  // 2: "Stop Repeat", which stops the view through the window
        std::vector<std::string> prompts;
    } cases[] = {
        {0, 1, {"v0", "v1"}},
        {1, 1, {"v0", "v1", "v0"}},
        {3, 1, {"v0", "v1", "v0 (3 times)"}},
        {3, 2, {"v0", "v1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.expiriesWhileShowing) + " expiries, answer " + std::to_string(c.answer));
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(kStart);
        fake::ScriptPrompt(c.answer);
        G.extraViews = 1;
        for (uint32_t k = 0; k < 2; ++k) {
            RunCountDown(k, 3000);
            G.views[k].restartMode = kRestartAtEnd;
            G.views[k].textMode = kTextWindow;
            std::strcpy(G.views[k].timeUpText, k == 0 ? "v0" : "v1");
        }
        fake::Advance(3100);
        ViewPass(0);
        ViewPass(1);
        ASSERT_EQ(fake::PendingThreads(), 2);

        ViewRecord& v = G.views[0];
        bool first = true;
        fake::SetPromptHook([&] {
            if (!first) return;
            first = false;
            for (int seen = 0, pass = 0; seen < c.expiriesWhileShowing && pass < 100; ++pass) {
                uint32_t start = v.startTick;
                fake::Advance(500);
                ViewPass(0);
                if (v.startTick != start) ++seen;
            }
        });
        // While an alarm waits its turn, the other alarm thread runs; the
        // repetition of the alarm shown last ends at its view's next expiry,
        // as another view's alarm waits.
        bool nested = false;
        fake::SetSleepHook([&] {
            if (nested) return;
            nested = true;
            fake::RunPendingThreads();
            nested = false;
            EndRepetitionOf(0);
            EndRepetitionOf(1);
        });
        fake::RunPendingThreads();

        std::vector<std::string> shown;
        for (const auto& p : fake::Prompts()) shown.push_back(p.text);
        EXPECT_EQ(shown, c.prompts);
        EXPECT_EQ(Alarms().pending[0], 0u);
        EXPECT_EQ(Alarms().pending[1], 0u);
        EXPECT_EQ(fake::CountCalls("thread"), 2);
        fake::SetPromptHook(nullptr);
        fake::SetSleepHook(nullptr);
    }
}

// ---- the blank desktop ----

class BlankDesktop : public TimeUp {
protected:
    void SetUp() override {
        TimeUp::SetUp();
        fake::SetRealThreads(true);  // the lock thread runs beside the alarm thread
        G.views[0].runState = kTimeUp;
        G.views[0].countDown = 1;
        G.views[0].textMode = kTextWindow;
        G.views[0].blankScreen = 1;
        G.views[0].repeatMs = 1500;
        std::strcpy(G.views[0].timeUpText, "Wake up");
    }
    static std::vector<std::string> DesktopCalls() {
        std::vector<std::string> out;
        for (const std::string& call : fake::Calls())
            if (call.find("desktop") != std::string::npos || call.rfind("prompt", 0) == 0) out.push_back(call);
        return out;
    }
};

TEST_F(BlankDesktop, PromptShowsAloneOnTheBlankDesktopUntilAnswered) {
    uintptr_t screenDuringPrompt = 0;
    uint32_t lockDuringPrompt = 0;
    fake::SetPromptHook([&] {
        screenDuringPrompt = fake::ScreenDesktop();
        lockDuringPrompt = Ld(Alarms().lockActive);
    });
    AlarmThreadProc(0);
    fake::JoinThreads();

    const std::vector<std::string> expected = {
        "thread desktop",      "open input desktop", "create desktop Jix.exe", "set thread desktop 7003",
        "switch desktop 7003", "prompt Wake up",     "switch desktop 7002",    "set thread desktop 7001",
        "close desktop 7003",  "close desktop 7002",
    };
    EXPECT_EQ(DesktopCalls(), expected);
    EXPECT_EQ(screenDuringPrompt, 7003u);
    EXPECT_EQ(lockDuringPrompt, 1u);
    ASSERT_EQ(fake::Prompts().size(), 1u);
    EXPECT_FALSE(fake::Prompts()[0].owned);
    EXPECT_EQ(fake::Prompts()[0].kind, PromptKind::kShortText);
    EXPECT_EQ(fake::ScreenDesktop(), 7002u);
    EXPECT_EQ(Alarms().lockActive, 0u);
    EXPECT_EQ(G.views[0].runState, kStopped);  // "OK" acted on as usual
}

TEST_F(BlankDesktop, AnyDesktopFailureShowsThePromptOnTheUsersDesktop) {
    struct Case {
        int failure;
        bool lockCreated;
        bool inputOpened;
    };
    const Case cases[] = {
        {fake::kNoInputDesktop, false, false},
        {fake::kNoLockDesktop, false, true},
        {fake::kSetThreadDesktopFails, true, true},
        {fake::kSwitchToLockFails, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        SetUp();
        fake::SetDesktopFailure(c.failure);
        uintptr_t screenDuringPrompt = 0;
        fake::SetPromptHook([&] { screenDuringPrompt = fake::ScreenDesktop(); });
        fake::ScriptPrompt(2);
        AlarmThreadProc(0);
        fake::JoinThreads();

        auto prompts = fake::Prompts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_TRUE(prompts[0].owned);
        EXPECT_EQ(prompts[0].text, "Wake up");
        EXPECT_EQ(prompts[0].no, "Repeat Time");
        EXPECT_EQ(screenDuringPrompt, 7002u);
        EXPECT_EQ(fake::ScreenDesktop(), 7002u);
        EXPECT_EQ(fake::CountCalls("close desktop 7003"), c.lockCreated ? 1 : 0);
        EXPECT_EQ(fake::CountCalls("close desktop 7002"), c.inputOpened ? 1 : 0);
        if (c.lockCreated) {
            EXPECT_TRUE(fake::Called("switch desktop 7002"));
        }
        EXPECT_EQ(Alarms().lockActive, 0u);
        EXPECT_EQ(Alarms().lockDesktop, 0u);
        EXPECT_EQ(G.views[0].runState, kRunning);  // "Repeat Time" was acted on
        EXPECT_EQ(Alarms().busy, 0u);
    }
}

// When the blank desktop cannot be used after all (no lock thread, or a
// prompt that could not be made there), the alarm goes on as for every other
// desktop failure: the prompt on the user's desktop, with the whole request,
// and no flag left set that would hold every later alarm.
TEST_F(BlankDesktop, NoLockThreadOrNoPromptThereFallsBackWithTheWholeRequest) {
    struct Case {
        const char* name;
        bool threadRefused;
        bool lockPromptFails;
    } cases[] = {
        {"the lock thread cannot be created", true, false},
        {"the prompt cannot be made on the blank desktop", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        G.views[0].restartMode = kRestartAtEnd;  // its prompt closes itself after 3 seconds
        G.views[0].runState = kRestartedFirst;
        fake::SetThreadStartFails(c.threadRefused);
        if (c.lockPromptFails) fake::ScriptPrompt(0);
        fake::ScriptPrompt(2);
        uintptr_t screenDuringPrompt = 0;
        fake::SetPromptHook([&] { screenDuringPrompt = fake::ScreenDesktop(); });
        AlarmThreadProc(0);  // would wait for ever on lockActive if nobody cleared it
        fake::JoinThreads();

        auto prompts = fake::Prompts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_TRUE(prompts[0].owned);
        EXPECT_EQ(prompts[0].text, "Wake up");
        EXPECT_EQ(prompts[0].no, "Stop Repeat");
        EXPECT_EQ(prompts[0].autoCloseSecs, 3u);
        EXPECT_EQ(screenDuringPrompt, 7002u);
        EXPECT_EQ(fake::ScreenDesktop(), 7002u);
        EXPECT_EQ(fake::CountCalls("close desktop 7003"), 1);
        EXPECT_EQ(Alarms().lockActive, 0u);
        EXPECT_EQ(Alarms().busy, 0u);
        EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_START_STOP});  // "Stop Repeat" acted on
    }
}

// A broken turn-taking (a flag nobody clears) ends its test with a failure
// instead of hanging it.
TEST_F(TimeUp, AWaitThatNeverEndsFailsTheTest) {
    G.views[0].runState = kTimeUp;
    Alarms().busy = 1;  // as if an alarm thread had never let go
    EXPECT_THROW(AlarmThreadProc(0), fake::WaitNeverEnds);
}

}  // namespace
