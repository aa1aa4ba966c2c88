// The window thread adds time to a running count-down and takes it away
// again, down to its last second, while the ticking thread passes over it:
// each change is one word (the target), so no pass may see a count that has
// ended, and a count given time in its warning seconds is never left there.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/time_added.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "tests/fake/fake_platform.h"

namespace {

TEST(TimeAddedThreads, APassNeverSeesACountEndedByAChange) {
    ResetGlobalRecord();
    fake::Reset();
    fake::SetNow(1000000);
    ViewRecord& v = G.views[0];
    v.countDown = 1;
    v.warnBeeps = 1;
    v.presetMs = v.targetMs = 3000;
    StartStopCurrentView();
    ASSERT_EQ(Ld(v.runState), kRunning);

    std::atomic<bool> done{false};
    std::thread ticker([&] {
        while (!done.load() && !IsTimeUp(Ld(v.runState))) ViewPass(0);
    });
    for (int i = 0; i < 20000 && !IsTimeUp(Ld(v.runState)); ++i) {
        fake::Advance(1);
        AddTimeToView(0, kMinuteMs + 1);  // the ms gone, and a minute
        AddTimeToView(0, -kMinuteMs);     // 3 s left again
        AddTimeToView(0, -kMinuteMs);     // 1 s left at least
        AddTimeToView(0, 2000);           // and 3 s again
        if (i % 1000 == 0) fake::ClearCalls();
    }
    done = true;
    ticker.join();

    EXPECT_FALSE(IsTimeUp(Ld(v.runState)));
    EXPECT_EQ(fake::PendingThreads(), 0u);
    EXPECT_EQ(ShownMs(0, fake::Now()), 3000u);
    // The last change gave it time: no warning step of the old last seconds is left.
    ViewPass(0);
    EXPECT_EQ(Ld(v.runState), kWarningFirst);  // the beep of 3 s, once more
    fake::Reset();
}

}  // namespace
