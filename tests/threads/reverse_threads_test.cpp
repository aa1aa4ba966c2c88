// The window thread reverses a running view while the ticking thread passes
// over it: no pass may catch the view half reversed (counting down, but with
// the timing words of the count-up) and expire it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "tests/fake/fake_platform.h"

namespace {

TEST(ReverseThreads, APassNeverCatchesAViewHalfReversed) {
    ResetGlobalRecord();
    fake::Reset();
    fake::SetNow(1000000);
    ViewRecord& v = G.views[0];
    v.presetMs = 300000;  // what a count-up carries as its target: shorter than the 7 minutes run
    v.countDown = 0;
    v.startTick = fake::Now() - 420000;
    v.runState = kRunning;
    Engine().anyViewActive = 1;

    std::atomic<bool> done{false};
    std::thread ticker([&] {
        while (!done.load() && Ld(v.runState) == kRunning) ViewPass(0);
    });
    // Two reverses are keystrokes apart: each sees a later tick.
    for (int i = 0; i < 200000 && Ld(v.runState) == kRunning; ++i) {
        fake::Advance(1);
        ReverseView(0);
    }
    done = true;
    ticker.join();

    EXPECT_EQ(Ld(v.runState), kRunning);
    EXPECT_EQ(fake::PendingThreads(), 0u);
    // An even number of reverses, each 1 ms apart: as long up as down, at 7 minutes again.
    EXPECT_EQ(ShownMs(0, fake::Now()), 420000u);
    fake::Reset();
}

}  // namespace
