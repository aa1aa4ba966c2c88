// The ticking thread refreshes the "any view active" word on every pass while
// the window thread starts and stops a view and refreshes it too. A refresh
// that read the run states before a Start and stored after it would leave
// the word saying "nothing runs": the next look then waits for ever and the
// started count never moves.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/timer_engine.h"
#include "tests/fake/fake_platform.h"

namespace {

TEST(ActiveFlagThreads, TheWordAlwaysEndsAtTheRunStatesTheLastChangeLeft) {
    ResetGlobalRecord();
    fake::Reset();
    fake::SetRealThreads(true);
    ViewRecord& v = G.views[0];

    std::atomic<bool> done{false}, holdRequested{false}, held{false};
    std::thread ticker([&] {
        while (!done.load()) {
            if (holdRequested.load()) {
                held = true;
                while (holdRequested.load() && !done.load()) std::this_thread::yield();
                held = false;
            }
            RefreshActiveFlag();
        }
    });
    int wrong = 0;
    for (int i = 0; i < 20000 && wrong == 0; ++i) {
        const uint32_t state = (i & 1) ? kStopped : kRunning;
        St(v.runState, state);
        RefreshActiveFlag();
        // Let the other thread finish the refresh it is in, then look.
        holdRequested = true;
        while (!held.load()) std::this_thread::yield();
        if (Ld(Engine().anyViewActive) != (state == kRunning ? 1u : 0u)) ++wrong;
        holdRequested = false;
        while (held.load()) std::this_thread::yield();
        if (i % 1000 == 0) fake::ClearCalls();
    }
    done = true;
    ticker.join();
    EXPECT_EQ(wrong, 0);
    fake::Reset();
}

}  // namespace
