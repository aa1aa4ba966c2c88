// The ticking thread on a thread of its own turns to waiting whenever the
// view stops; the window thread starts the view again at every moment of
// that turn. No start may be lost: passes always come back.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/ticker.h"
#include "core/timer_engine.h"
#include "tests/fake/fake_platform.h"

namespace {

using Clock = std::chrono::steady_clock;

// Until done() or the bound: false when the bound came first.
template <class Done>
bool WaitFor(Done done, std::chrono::milliseconds bound) {
    const auto deadline = Clock::now() + bound;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

TEST(TickerWaitThreads, AStartAtAnyMomentOfTheTurnToWaitingBringsThePassesBack) {
    ResetGlobalRecord();
    fake::Reset();
    LoadDefaults();
    G.views[0].countDown = 0;  // counts up: no expiry however long the rounds run
    fake::SetNow(1000000);
    fake::SetRealThreads(true);
    // A lost wake would hold the thread this long; the rounds' bound below is shorter.
    fake::SetWaitBound(30000);
    ResetTickerState();
    StartupRequestState() = 1;
    TickerStartup();

    std::atomic<bool> stop{false};
    std::atomic<uint32_t> roundStart{fake::Now()};
    // Once a round's passes are seen, the thread holds back between passes
    // (never inside one) until the window thread stops the view: busy passes
    // cost no real time, and would use up the fake's budget of pauses while
    // the window thread is not scheduled.
    std::thread ticker([&] {
        while (!stop.load()) {
            TickerPass();
            while (!stop.load() && Ld(Engine().anyViewActive) == 1 && fake::Now() - roundStart.load() >= 4000)
                std::this_thread::yield();
        }
    });
    constexpr int kRounds = 300;
    int lost = 0;
    for (int round = 0; round < kRounds && lost == 0; ++round) {
        // A different moment of the turn to waiting every round, and every
        // few rounds a start into a wait that has begun.
        if (round % 5 == 4) WaitFor([] { return fake::Waiting(); }, std::chrono::milliseconds(2000));
        for (int spin = 0; spin < (round * 7919) % 4000; ++spin) std::atomic_signal_fence(std::memory_order_seq_cst);
        const uint32_t started = fake::Now();
        roundStart = started;
        StartStopCurrentView();  // Start
        // Two busy passes at least (each wait moves the fake clock on to the
        // next turn of the count's second).
        if (!WaitFor([&] { return fake::Now() - started >= 2000; }, std::chrono::milliseconds(5000))) ++lost;
        StartStopCurrentView();  // Stop
    }
    EXPECT_EQ(lost, 0);
    EXPECT_GT(fake::Waits(), 0);  // the thread did turn to waiting

    // Once it waits, the idle thread makes no call at all until woken. (The
    // last Stop may have woken a wait that had just begun: one more pass
    // then, right away.)
    EXPECT_TRUE(WaitFor([] { return fake::Waiting(); }, std::chrono::milliseconds(5000)));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(WaitFor([] { return fake::Waiting(); }, std::chrono::milliseconds(5000)));
    const int waits = fake::Waits(), sleeps = fake::Sleeps();
    const size_t calls = fake::Calls().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(fake::Waiting());
    EXPECT_EQ(fake::Waits(), waits);
    EXPECT_EQ(fake::Sleeps(), sleeps);
    EXPECT_EQ(fake::Calls().size(), calls);

    stop = true;
    WakeTicker();
    ticker.join();
    EXPECT_EQ(fake::UnwokenWaits(), 0);  // every wait ended at a wake
    fake::Reset();
}

}  // namespace
