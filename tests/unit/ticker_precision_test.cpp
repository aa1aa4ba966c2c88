// The ticking thread on the fake clock: each pass ends in its wait, which
// moves the clock to the moment the thread would wake. What the views show,
// and when they expire, is checked against the moments it should happen.
#include <cstdlib>
#include <string>
#include <vector>

#include "core/alarm_actions.h"
#include "core/ticker.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/view_time.h"
#include "tests/unit/engine_fixture.h"

namespace {

constexpr uint32_t kWithinMs = 20;

struct ViewStart {
    uint32_t startAt;      // tick
    uint32_t countDownMs;  // 0: counts up
};

// What a view's text reads, in seconds ("05:00" = 300, "1:00:00" = 3600).
uint32_t TextSeconds(const std::string& text) {
    uint32_t total = 0, group = 0;
    for (char ch : text) {
        if (ch == ':') {
            total = total * 60 + group;
            group = 0;
        } else {
            group = group * 10 + static_cast<uint32_t>(ch - '0');
        }
    }
    return total * 60 + group;
}

class TickerPrecision : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetTickerState();
        StartupRequestState() = 1;
        G.showSeconds = 1;
        for (ViewRecord& v : G.views) {
            v.textMode = kTextNone;
            v.restartMode = kRestartOff;
            v.warnBeeps = 0;
        }
    }
    // Views running since their start ticks, the last one started now.
    void Run(const std::vector<ViewStart>& views) {
        G.extraViews = static_cast<uint32_t>(views.size()) - 1;
        for (uint32_t k = 0; k < views.size(); ++k) {
            ViewRecord& v = G.views[k];
            v.countDown = views[k].countDownMs ? 1 : 0;
            v.presetMs = v.targetMs = views[k].countDownMs;
            v.offsetMs = 0;
            v.startTick = views[k].startAt;
            v.runState = kRunning;
            SetViewTime(k, views[k].countDownMs);
        }
        RefreshActiveFlag();
    }
    // Passes until the clock has moved on by ms; every change of a view's
    // text, and its expiry, noted with the tick of the pass that made it.
    struct Seen {
        uint32_t view, tick;
        std::string text;
        bool expired;
    };
    std::vector<Seen> Watch(uint32_t ms) {
        std::vector<Seen> seen;
        std::string last[kViewCount];
        for (uint32_t k = 0; k < kViewCount; ++k) last[k] = G.views[k].timeText;
        const uint32_t from = fake::Now();
        for (int pass = 0; pass < 10000 && fake::Now() - from < ms; ++pass) {
            const uint32_t at = fake::Now();
            uint32_t before[kViewCount];
            for (uint32_t k = 0; k < kViewCount; ++k) before[k] = G.views[k].runState;
            TickerPass();
            for (uint32_t k = 0; k <= LastShownView(); ++k) {
                const bool expired = IsRunning(before[k]) && IsTimeUp(G.views[k].runState);
                if (G.views[k].timeText != last[k] || expired) seen.push_back({k, at, G.views[k].timeText, expired});
                last[k] = G.views[k].timeText;
            }
        }
        return seen;
    }
};

// Every text a view shows appears within 20 ms of the moment its count
// reaches it (rounded up counting down, cut off counting up), none is
// skipped, and a count-down expires within 20 ms of its end: for one view
// and for four started at four moments, also across the tick counter's wrap.
TEST_F(TickerPrecision, TheSecondsTurnAndTheCountsEndOnTheirMoments) {
    const struct Case {
        const char* what;
        uint32_t now;  // the last start
        std::vector<ViewStart> views;
    } cases[] = {
        {"one count-down", 1000000, {{1000000, 5000}}},
        {"one count-up", 1000000, {{1000000, 0}}},
        {"four views started at four moments",
         1000777,
         {{1000000, 4000}, {1000130, 3000}, {1000480, 0}, {1000777, 5000}}},
        {"four views across the wrap",
         0u - 2223,
         {{0u - 3000, 4000}, {0u - 2870, 3000}, {0u - 2520, 0}, {0u - 2223, 5000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fake::SetNow(c.now);
        Run(c.views);
        const std::vector<Seen> seen = Watch(7000);
        std::vector<uint32_t> changes(c.views.size(), 0), expiries(c.views.size(), 0);
        for (const Seen& s : seen) {
            const ViewStart& v = c.views[s.view];
            const uint32_t shown = TextSeconds(s.text);
            uint32_t due;  // the tick at which the count reaches this text, or its end
            if (s.expired) {
                due = v.startAt + v.countDownMs;
                ++expiries[s.view];
            } else if (v.countDownMs) {
                due = v.startAt + v.countDownMs - shown * 1000;
                ++changes[s.view];
            } else {
                due = v.startAt + shown * 1000;
                ++changes[s.view];
            }
            const uint32_t late = s.tick - due;  // modulo 2^32
            EXPECT_LE(late, kWithinMs) << "view " << s.view << " \"" << s.text << "\" at " << s.tick;
        }
        for (uint32_t k = 0; k < c.views.size(); ++k) {
            const uint32_t runMs = c.now + 7000 - c.views[k].startAt;
            // Counting down, every whole second below the full time, then 0 at
            // the end; counting up, every whole second reached in the watch.
            const uint32_t want = c.views[k].countDownMs ? c.views[k].countDownMs / 1000 - 1 : (runMs - 1) / 1000;
            EXPECT_EQ(changes[k], want) << "view " << k;
            EXPECT_EQ(expiries[k], c.views[k].countDownMs ? 1u : 0u) << "view " << k;
        }
    }
}

// The count follows the tick counter alone: a change of the system time or
// zone does not move it (no pass reads another clock), and a sleep of the
// computer, after which the counter has jumped by hours at once, is seen at
// the first pass after it: the count-down that ended meanwhile expires once,
// the count-up shows the hours, and the passes go on at the turns.
TEST_F(TickerPrecision, OnlyTheTickCounterMovesACountAndASleepIsSeenAtOnce) {
    fake::SetNow(1000000);
    Run({{1000000, 300000}, {1000000, 0}});
    std::vector<std::string> clocks;
    fake::SetSeamHook([&](const std::string& call) {
        if (call == "tick" || call.find("time") != std::string::npos || call.find("clock") != std::string::npos)
            clocks.push_back(call);
    });
    Watch(60000);
    fake::SetSeamHook(nullptr);
    for (const std::string& call : clocks) EXPECT_EQ(call, "tick");
    // The last pass came at 59 s; the clock waits at the minute's turn.
    EXPECT_STREQ(G.views[0].timeText, "04:01");
    EXPECT_STREQ(G.views[1].timeText, "59");
    EXPECT_EQ(fake::Now(), 1060000u);

    fake::Advance(3 * 3600 * 1000);  // the computer slept three hours
    const uint32_t woke = fake::Now();
    const std::vector<Seen> seen = Watch(1500);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].tick, woke);
    EXPECT_TRUE(seen[0].expired);
    EXPECT_STREQ(G.views[0].timeText, "0");
    EXPECT_EQ(fake::PendingThreads(), 1u);  // one alarm
    EXPECT_EQ(seen[1].tick, woke);
    EXPECT_EQ(seen[1].text, "3:01:00");
    EXPECT_STREQ(G.views[1].timeText, "3:01:01");  // and its next second on time
}

}  // namespace
