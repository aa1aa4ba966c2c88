// The ticking thread counts a view down with its buttons hidden, its alarm
// thread is answered "OK", and the view stops: its texts, its time in the
// boxes and the hidden controls change, asked for from two threads while the
// window thread drains. Only the window thread may touch the window (the
// fake stops the test at a window call from any other thread), and what it
// ends up showing follows the stopped view.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "core/current_view.h"
#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/ticker.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/window_requests.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"
#include "ui/controls.h"

namespace {

TEST(WindowRequestThreads, AnAlarmAnsweredOnItsThreadChangesTheWindowOnlyThroughTheWindowThread) {
    ResetGlobalRecord();
    fake::Reset();
    fake::SetNow(1000);
    fake::SetRealThreads(true);
    fake::SetClientSize(480, 260);
    fake::SetBox(IDC_BOX_SECONDS, 3);
    StartupRequestState() = 1;
    G.hideButtons = 1;
    ViewRecord& v = G.views[0];
    v.countDown = 1;
    v.presetMs = 3000;
    v.restartMode = kRestartOff;
    v.textMode = kTextWindow;
    std::strcpy(v.timeUpText, "Tea is ready");
    fake::ScriptPrompt(1);
    TickerStartup();
    StartStopCurrentView();  // the window thread's Start: buttons hidden, "Stop"
    ASSERT_FALSE(fake::ControlShown(IDC_BUTTON_START));
    ASSERT_EQ(fake::ControlText(IDC_BUTTON_START), "Stop");

    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        for (int pass = 0; pass < 150000 && !stop.load(); ++pass) TickerPass();  // within the fake's sleep budget
    });
    // The window thread's message loop: a drain for every message posted.
    int drained = 0;
    auto drainPosted = [&] {
        for (; drained < fake::CountCalls("post window requests"); ++drained) DrainWindowRequests();
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(fake::Prompts().size() == 1 && Ld(v.runState) == kStopped && Ld(Alarms().pending[0]) == 0) &&
           std::chrono::steady_clock::now() < deadline) {
        drainPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stop = true;
    ticker.join();
    fake::JoinThreads();
    drainPosted();

    ASSERT_EQ(Ld(v.runState), kStopped);
    EXPECT_EQ(PendingWindowRequests(), 0u);
    EXPECT_TRUE(fake::ControlShown(IDC_BUTTON_START));
    EXPECT_TRUE(fake::ControlShown(IDC_BOX_SECONDS));
    EXPECT_EQ(fake::ControlText(IDC_BUTTON_START), "Start");
    EXPECT_EQ(fake::ControlText(IDC_BOX_SECONDS), "3");
    fake::Reset();
}

}  // namespace
