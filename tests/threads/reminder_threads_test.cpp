// The ticking thread passes over a count-down as it crosses its reminder's
// minute while the window thread drains its requests: the shell is called
// on the window thread alone (the fake aborts otherwise), and the reminder
// comes once, sound and notice, however the passes and drains interleave.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/global_record.h"
#include "core/reserved_bytes.h"
#include "core/shared_word.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/window_requests.h"
#include "tests/fake/fake_platform.h"

namespace {

TEST(ReminderThreads, OnceAndOnlyTheWindowThreadShowsIt) {
    ResetGlobalRecord();
    fake::Reset();
    ResetWindowRequests();
    fake::SetNow(1000000);
    ViewRecord& v = G.views[0];
    v.countDown = 1;
    v.presetMs = v.targetMs = 61500;
    v.reminderMinutes = 1;
    v.reminderKind = kReminderBoth;
    StartStopCurrentView();
    ASSERT_EQ(Ld(v.runState), kRunning);

    std::atomic<bool> done{false};
    std::atomic<uint32_t> passes{0};
    std::thread ticker([&] {
        while (!done.load()) {
            HoldWindowRequests();
            ViewPass(0);
            AskHeldWindowRequests();
            passes.fetch_add(1);
        }
    });
    for (int i = 0; i < 300; ++i) {
        // Each time is passed over at least once, whatever the drains do meanwhile.
        const uint32_t seen = passes.load();
        while (passes.load() < seen + 2) DrainWindowRequests();
        fake::Advance(10);  // 1:01.5 to 0:58.5 left
    }
    done = true;
    ticker.join();
    DrainWindowRequests();

    EXPECT_EQ(fake::CountCalls("reminder sound"), 1);
    EXPECT_EQ(fake::CountCalls("notice 1 Jix: 1 minute left"), 1);
    fake::Reset();
}

}  // namespace
