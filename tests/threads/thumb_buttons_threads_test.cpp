// The thumbnail's toolbar follows a view that the ticking thread counts down
// and whose alarm its own thread answers: what it shows is asked by the
// ticking thread and shown by the window thread alone (the fake stops the
// test at a toolbar call from any other thread), once for each change.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/thumb_buttons.h"
#include "core/ticker.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/window_requests.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

TEST(ThumbButtonThreads, AnAlarmAnsweredOnItsThreadReachesTheToolbarThroughTheWindowThread) {
    ResetGlobalRecord();
    fake::Reset();
    fake::SetNow(1000);
    fake::SetRealThreads(true);
    fake::SetBox(IDC_BOX_SECONDS, 3);
    StartupRequestState() = 1;
    ViewRecord& v = G.views[0];
    v.countDown = 1;
    v.presetMs = 3000;
    v.restartMode = kRestartOff;
    v.textMode = kTextWindow;
    std::strcpy(v.timeUpText, "Tea is ready");
    fake::ScriptPrompt(1);
    TickerStartup();
    ThumbButtonsMadeAnew();
    StartStopCurrentView();

    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        for (int pass = 0; pass < 150000 && !stop.load(); ++pass) TickerPass();  // within the fake's sleep budget
    });
    int drained = 0;
    auto drainPosted = [&] {
        for (; drained < fake::CountCalls("post window requests"); ++drained) DrainWindowRequests();
    };
    auto thumbCalls = [] {
        std::vector<std::string> seen;
        for (const std::string& c : fake::Calls())
            if (c.rfind("thumb ", 0) == 0 && c.rfind("thumb tip", 0) != 0) seen.push_back(c);  // the toolbar alone
        return seen;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto showsStart = [&] {
        const std::vector<std::string> seen = thumbCalls();
        return !seen.empty() && seen.back().size() > 5 && seen.back().compare(seen.back().size() - 5, 5, "Start") == 0;
    };
    while (!(Ld(v.runState) == kStopped && Ld(Alarms().pending[0]) == 0 && showsStart()) &&
           std::chrono::steady_clock::now() < deadline) {
        drainPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stop = true;
    ticker.join();
    fake::JoinThreads();
    drainPosted();

    ASSERT_EQ(Ld(v.runState), kStopped);
    // Added once; Stop from the start to the answer (the alarm reads Stop
    // too), then Start, unless the window thread drained only after both.
    const std::vector<std::string> seen = thumbCalls();
    EXPECT_EQ(fake::CountCalls("thumb add "), 1);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().rfind("thumb add ", 0), 0u);
    EXPECT_TRUE(showsStart()) << seen.back();
    EXPECT_LE(seen.size(), 2u);
    EXPECT_EQ(PendingWindowRequests(), 0u);
    fake::Reset();
}

}  // namespace
