// The window thread stops and starts a running count-down (a chess move does
// so with each clock) while the ticking thread passes over it: no pass may
// catch the view half stopped (still running, with the stopped view's start
// word, the time it has run) and take that for hours run and expire it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/current_view.h"
#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "tests/fake/fake_platform.h"

namespace {

TEST(StopThreads, APassNeverCatchesAViewHalfStopped) {
    ResetGlobalRecord();
    fake::Reset();
    fake::SetNow(1000000);
    ViewRecord& v = G.views[0];
    v.countDown = 1;
    v.presetMs = v.targetMs = 600000;
    SelectView(0);
    StartStopCurrentView();
    ASSERT_EQ(Ld(v.runState), kRunning);

    std::atomic<bool> done{false};
    std::thread ticker([&] {
        while (!done.load() && !IsTimeUp(Ld(v.runState))) ViewPass(0);
    });
    for (int i = 0; i < 20000 && !IsTimeUp(Ld(v.runState)); ++i) {
        fake::Advance(1);
        StartStopCurrentView();  // stop
        StartStopCurrentView();  // and start again
        if (i % 1000 == 0) fake::ClearCalls();
    }
    done = true;
    ticker.join();

    EXPECT_EQ(Ld(v.runState), kRunning);
    EXPECT_EQ(fake::PendingThreads(), 0u);
    EXPECT_EQ(ShownMs(0, fake::Now()), 600000u - 20000u);
    fake::Reset();
}

}  // namespace
