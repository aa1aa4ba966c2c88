// Views that restart themselves at their time's end and expire faster than
// their alarms are answered, or whose prompt is never answered, run with the
// real ticking pass and real alarm threads on the fake clock. Each view may
// have one alarm waiting or showing, never a backlog of threads, and a view
// whose alarm is not pending gets one for its next expiry: all views take
// their turns, and an answer lets the next waiting view's alarm follow.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/ticker.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

using Clock = std::chrono::steady_clock;

// Until done() or the bound: false when the bound came first.
template <class Done>
bool WaitFor(Done done, std::chrono::milliseconds bound) {
    const auto deadline = Clock::now() + bound;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

enum Answer { kLate, kNever };

struct Scenario {
    uint32_t views;
    uint32_t periodMs;
    bool prompt;    // Text "Window"; otherwise the alarm is sound and flash only
    Answer answer;  // late: 3 s on the clock, as the prompt's own auto-close
};

constexpr uint32_t kStart = 100000;
constexpr uint32_t kRunMs = 90000;  // on the fake clock
constexpr uint32_t kAnswerLateMs = 3000;
constexpr uint32_t kGiveUpMs = 10 * kRunMs;

std::string Sound(uint32_t view) {
    char text[16];
    std::snprintf(text, sizeof text, "C:\\v%u.wav", view);
    return text;
}
std::string Text(uint32_t view) {
    char text[8];
    std::snprintf(text, sizeof text, "v%u", view);
    return text;
}

// The alarms each view has sounded in calls[from...].
std::vector<int> SoundedSince(const std::vector<std::string>& calls, size_t from, uint32_t views) {
    std::vector<int> n(views, 0);
    for (size_t i = from; i < calls.size(); ++i)
        for (uint32_t k = 0; k < views; ++k)
            if (calls[i] == "wave " + Sound(k)) ++n[k];
    return n;
}

// The view a prompt "vK" or "vK (N times)" belongs to, and N (1 without it).
bool ParsePrompt(const std::string& text, uint32_t* view, uint32_t* times) {
    unsigned k = 0, n = 1;
    char tail[16] = {};
    int got = std::sscanf(text.c_str(), "v%u (%u times%15s", &k, &n, tail);
    if (got < 1) return false;
    if (got >= 2 && std::string(tail) != ")") return false;
    *view = k;
    *times = got >= 2 ? n : 1;
    return true;
}

void SetUpViews(const Scenario& c) {
    ResetGlobalRecord();
    fake::Reset();
    fake::SetNow(kStart);
    fake::SetRealThreads(true);
    StartupRequestState() = 1;
    G.extraViews = c.views - 1;
    // A single view takes its period from the boxes at every restart.
    fake::SetBox(IDC_BOX_SECONDS, c.periodMs / 1000);
    for (uint32_t k = 0; k < c.views; ++k) {
        ViewRecord& v = G.views[k];
        v.countDown = 1;
        v.presetMs = c.periodMs;
        v.repeatMs = 1500;
        v.flashDisplay = 1;
        v.restartMode = kRestartAtEnd;
        v.textMode = c.prompt ? kTextWindow : kTextNone;
        v.alarmKind = kAlarmAudio;
        std::snprintf(v.alarmFile, sizeof v.alarmFile, "%s", Sound(k).c_str());
        std::snprintf(v.timeUpText, sizeof v.timeUpText, "%s", Text(k).c_str());
    }
    TickerStartup();
    for (uint32_t k = 0; k < c.views; ++k) {
        ToggleRun(k);
        G.views[k].runState = kRunning;
    }
    RefreshActiveFlag();
}

TEST(AlarmBacklog, EachViewHasAtMostOneAlarmAndEveryViewGetsItsTurn) {
    std::vector<Scenario> table;
    for (uint32_t views = 1; views <= 4; ++views)
        for (uint32_t period : {3000u, 10000u}) {
            table.push_back({views, period, true, kLate});
            table.push_back({views, period, true, kNever});
            table.push_back({views, period, false, kLate});
        }
    for (const Scenario& c : table) {
        SCOPED_TRACE(std::to_string(c.views) + " views of " + std::to_string(c.periodMs) + " ms, " +
                     (c.prompt ? (c.answer == kLate ? "prompt answered late" : "prompt never answered")
                               : "sound and flash only"));
        SetUpViews(c);
        std::atomic<bool> released{false};
        std::atomic<int> showing{-1};  // the view whose prompt is open
        fake::SetPromptHook([&] {
            const uint32_t opened = fake::Now();
            uint32_t view = 0, times = 0;
            if (ParsePrompt(fake::Prompts().back().text, &view, &times)) showing = static_cast<int>(view);
            // Bounded: a prompt that would stay open past the scenario ends with it.
            WaitFor([&] { return released.load() || (c.answer == kLate && fake::Now() - opened >= kAnswerLateMs); },
                    std::chrono::seconds(20));
            showing = -1;
        });

        // Between two of its passes the ticking thread, the only one that
        // starts alarm threads here, counts the live threads and then the
        // pending alarms: a thread clears its view's word before it ends,
        // so every pending alarm seen must have a thread of its own.
        std::atomic<bool> stop{false}, counted{false};
        int pendingViews = 0, live = 0;
        std::thread ticker([&] {
            fake::DriveClockFromThisThread(true);
            // Bounded on the clock too: alarms that stopped following fail the
            // test below instead of using up the fake's sleeps.
            while (!stop.load() && fake::Now() - kStart < kGiveUpMs) {
                TickerPass();
                // A real moment between passes, as the waits between passes give
                // the alarm threads beside them: time to start and to look.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (!counted.load() && fake::Now() - kStart >= kRunMs) {
                    live = fake::LiveThreads();
                    for (uint32_t k = 0; k < c.views; ++k) pendingViews += Ld(Alarms().pending[k]) != 0;
                    counted = true;
                }
            }
            fake::DriveClockFromThisThread(false);
        });

        // The views expire over and over while the prompts are answered late or never.
        EXPECT_TRUE(WaitFor([&] { return counted.load(); }, std::chrono::seconds(20)));
        const std::vector<std::string> before = fake::Calls();
        const std::vector<fake::PromptSeen> promptsBefore = fake::Prompts();
        const std::vector<int> sounded = SoundedSince(before, 0, c.views);

        // Every alarm that is pending has its thread: none was dropped.
        EXPECT_LE(pendingViews, live);
        if (c.answer == kNever) {
            EXPECT_EQ(promptsBefore.size(), 1u);
            // Every other view expired since: each one's alarm waits, once.
            EXPECT_EQ(pendingViews, static_cast<int>(c.views));
        } else {
            for (uint32_t k = 0; k < c.views; ++k) EXPECT_GE(sounded[k], 1) << "view " << k << " never had its turn";
        }

        // Answered now: the waiting views' alarms follow. A single view's
        // next expiries join its own alarm's repetition, as they always did.
        const int shown = showing.load();
        released = true;
        std::vector<bool> waited(c.views);
        for (uint32_t k = 0; k < c.views; ++k)
            waited[k] = c.views > 1 && static_cast<int>(k) != shown && Ld(Alarms().pending[k]) != 0;
        const bool allFollowed = WaitFor(
            [&] {
                std::vector<int> since = SoundedSince(fake::Calls(), before.size(), c.views);
                for (uint32_t k = 0; k < c.views; ++k)
                    if (waited[k] && since[k] == 0) return false;
                return true;
            },
            std::chrono::seconds(20));
        EXPECT_TRUE(allFollowed) << "a waiting alarm never came";

        // Stop All ends the waiting alarms; the ticking thread goes on until
        // they have, as it ends a repetition marked at the same moment. It
        // may wait for a wake now, so every thread's sleep moves the clock again.
        fake::DriveClockFromThisThread(false);
        StopAllViews();
        EXPECT_TRUE(WaitFor([] { return fake::LiveThreads() == 0; }, std::chrono::seconds(20)));
        stop = true;
        ticker.join();
        fake::JoinThreads();

        // The bound: one alarm thread per view, plus one (a lock thread, or
        // an alarm thread on its way out as the view's next one starts).
        EXPECT_LE(fake::MostLiveThreads(), static_cast<int>(c.views) + 1);
        EXPECT_EQ(fake::LiveThreads(), 0);
        EXPECT_EQ(Ld(Alarms().busy), 0u);
        for (uint32_t k = 0; k < c.views; ++k) EXPECT_EQ(Ld(Alarms().pending[k]), 0u) << "view " << k;

        if (c.prompt && c.answer == kNever && c.views > 1) {
            // The view after the unanswered one comes next, and its prompt
            // says how many times its time ran out while it waited.
            const std::vector<fake::PromptSeen> all = fake::Prompts();
            ASSERT_GE(all.size(), 2u);
            uint32_t first = 0, next = 0, times = 0, unused = 0;
            ASSERT_TRUE(ParsePrompt(all[0].text, &first, &unused)) << all[0].text;
            ASSERT_TRUE(ParsePrompt(all[1].text, &next, &times)) << all[1].text;
            EXPECT_EQ(next, (first + 1) % c.views);
            EXPECT_GE(times, kRunMs / c.periodMs / 2) << all[1].text;
        }
        fake::SetPromptHook(nullptr);
    }
    fake::Reset();
}

}  // namespace
