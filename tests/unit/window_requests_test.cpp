#include "core/global_record.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/window_requests.h"
#include "core/window_shown.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kAll = kRequestShowHideControls | kRequestTimeInBoxes | kRequestButtonTexts | kRequestSystemMenu |
                          kRequestTitle | kRequestTaskbarProgress | kRequestTaskbarFlash;

class WindowRequests : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        fake::SetClientSize(480, 260);
        // The window as it stands: built for a stopped view, then the view runs.
        UpdateButtonTexts();
        BuildSystemMenu();
        ShowHideControls();
        layoutMoves = fake::CountCalls("move ");
        fake::ClearCalls();
        G.views[0].runState = kRunning;
        G.boxMinutes = 5;
        WindowShown().state = kWindowMinimised;
        std::strcpy(G.views[0].timeText, "4:59");
    }
    void TearDown() override { fake::Reset(); }
    int layoutMoves = 0;  // the moves of one ShowHideControls
};

// The ticking thread asks on every pass, for every running view: however many
// requests come before the window thread drains, they cost one message and
// each request's work once; another drain finds nothing to do.
TEST_F(WindowRequests, ManyRequestsBeforeADrainGiveOneMessageAndOneCallEach) {
    fake::OnAnotherThread([] {
        for (int pass = 0; pass < 5; ++pass) {
            ShowHideControls();
            PutTimeInBoxes();
            UpdateButtonTexts();
            BuildSystemMenu();
            AskWindow(kAll);
        }
    });
    EXPECT_EQ(fake::Calls(), std::vector<std::string>{"post window requests"});
    EXPECT_EQ(PendingWindowRequests(), kAll);
    EXPECT_EQ(fake::ControlText(IDC_BUTTON_START), "Start");

    fake::ClearCalls();
    DrainWindowRequests();
    EXPECT_EQ(fake::CountCalls("move "), layoutMoves);
    EXPECT_EQ(fake::CountCalls("text 1000 Stop"), 1);
    EXPECT_EQ(fake::CountCalls("system menu Stop"), 1);
    EXPECT_EQ(fake::ControlText(IDC_BOX_MINUTES), "5");
    EXPECT_EQ(fake::CountCalls("title 4:59"), 1);
    EXPECT_EQ(fake::CountCalls("taskbar "), 1);
    EXPECT_EQ(fake::CountCalls("flash taskbar"), 1);
    EXPECT_EQ(PendingWindowRequests(), 0u);

    fake::ClearCalls();
    DrainWindowRequests();  // a message that found its requests already carried out
    EXPECT_TRUE(fake::Calls().empty());
}

// On the window thread a request is carried out at once, and takes with it
// the same request another thread left waiting: its message drains nothing.
TEST_F(WindowRequests, OnTheWindowThreadTheWorkIsDoneAtOnce) {
    fake::OnAnotherThread([] { AskWindow(kRequestButtonTexts | kRequestSystemMenu); });
    fake::ClearCalls();
    AskWindow(kRequestButtonTexts);
    EXPECT_EQ(fake::Calls(), std::vector<std::string>{"text 1000 Stop"});
    EXPECT_EQ(PendingWindowRequests(), static_cast<uint32_t>(kRequestSystemMenu));
    fake::ClearCalls();
    DrainWindowRequests();
    EXPECT_EQ(fake::Calls(), std::vector<std::string>{"system menu Stop"});
}

// An alarm answered "OK" on its own thread stops a view whose buttons were
// hidden while it ran: the controls come back, shown by the window thread
// at its drain, never by the alarm thread (the fake stops the test there).
TEST_F(WindowRequests, AnAlarmAnsweredOnItsThreadShowsTheControlsThroughTheWindowThread) {
    G.hideButtons = 1;
    Engine().anyViewActive = 1;
    ShowHideControls();
    ASSERT_FALSE(fake::ControlShown(IDC_BUTTON_START));
    ViewRecord& v = G.views[0];
    v.countDown = 1;
    v.presetMs = 5000;
    v.restartMode = kRestartOff;
    v.textMode = kTextWindow;
    v.runState = kTimeUp;
    std::strcpy(v.timeUpText, "Tea is ready");
    fake::ScriptPrompt(1);
    fake::SetBox(IDC_BOX_MINUTES, 2);
    fake::ClearCalls();

    fake::OnAnotherThread([] { AlarmThreadProc(0); });
    EXPECT_EQ(v.runState, kStopped);
    EXPECT_EQ(Engine().anyViewActive, 0u);
    EXPECT_FALSE(fake::ControlShown(IDC_BUTTON_START));
    EXPECT_EQ(fake::CountCalls("post window requests"), 1);
    EXPECT_EQ(fake::CountCalls("move "), 0);

    DrainWindowRequests();
    EXPECT_TRUE(fake::ControlShown(IDC_BUTTON_START));
    EXPECT_TRUE(fake::ControlShown(IDC_BUTTON_OPTIONS));
    EXPECT_EQ(fake::ControlText(IDC_BOX_MINUTES), "2");  // the time read again, back in its box
    EXPECT_EQ(G.displayRect.top, 60);                    // the band is back above the time area
}

}  // namespace
