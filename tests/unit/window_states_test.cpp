#include "core/dpi_scale.h"
#include "core/modes.h"
#include "core/window_shown.h"
#include "store/data_folder.h"
#include "ui/window_states.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/time_up.h"
#include "core/time_up_notice.h"
#include "core/view_time.h"
#include "core/window_requests.h"
#include "store/settings_file.h"
#include "tests/unit/engine_fixture.h"

namespace {

TEST(WindowStates, TransparencyPercentBothWays) {
    struct Case {
        uint32_t alpha, shown;
    } shown[] = {{65, 75}, {255, 0}, {0, 100}, {130, 50}};
    for (const auto& c : shown) EXPECT_EQ(AlphaToPercent(c.alpha), c.shown) << c.alpha;
    struct Entered {
        uint32_t percent, alpha;
    } entered[] = {{0, 255}, {1, 255}, {50, 130}, {99, 5}, {100, 5}, {1000, 5}};
    for (const auto& c : entered) EXPECT_EQ(PercentToAlpha(c.percent), c.alpha) << c.percent;
}

// The maximised size puts the frame and caption outside the screen, so the
// client area covers it. The full-screen window itself has neither (0, 0),
// and a monitor wider than the 5000-pixel tracking limit is still covered.
TEST(WindowStates, FullScreenLimitsPutFrameAndCaptionOutsideTheScreen) {
    struct Case {
        int32_t width, height, caption, frame;
        int32_t maxWidth, maxHeight, maxX, maxY, trackWidth, trackHeight;
    } cases[] = {
        {1024, 768, 19, 7, 1038, 768 + 19 + 14, -7, -26, 5000, 5000},
        {1920, 1080, 23, 8, 1936, 1080 + 23 + 16, -8, -31, 5000, 5000},
        {1280, 1024, 0, 0, 1280, 1024, 0, 0, 5000, 5000},
        {7680, 4320, 0, 0, 7680, 4320, 0, 0, 7680, 5000},
    };
    for (const Case& c : cases) {
        MinMaxLimits m = FullScreenLimits(c.width, c.height, c.caption, c.frame);
        EXPECT_EQ(m.maxWidth, c.maxWidth) << c.width;
        EXPECT_EQ(m.maxHeight, c.maxHeight) << c.width;
        EXPECT_EQ(m.maxX, c.maxX) << c.width;
        EXPECT_EQ(m.maxY, c.maxY) << c.width;
        EXPECT_EQ(m.minTrackWidth, 0) << c.width;
        EXPECT_EQ(m.minTrackHeight, 0) << c.width;
        EXPECT_EQ(m.maxTrackWidth, c.trackWidth) << c.width;
        EXPECT_EQ(m.maxTrackHeight, c.trackHeight) << c.width;
    }
    EXPECT_EQ(FullScreenLimits(1024, 768, 19).maxX, -7);  // the classic frame by default
}

class WindowStateTest : public EngineTest {};

TEST_F(WindowStateTest, MinimisingByTrayMode) {
    struct Case {
        uint32_t mode, state;
        bool hidden, iconAdded;
    } cases[] = {{0, kWindowMinimised, false, false}, {1, kWindowInTray, true, true}, {2, kWindowInTray, true, false}};
    for (const Case& c : cases) {
        SetUp();
        G.trayIconMode = c.mode;
        OnSize(kSizeMinimised);
        EXPECT_EQ(WindowShown().state, c.state) << c.mode;
        EXPECT_EQ(fake::Called("show window " + std::to_string(kShowHide)), c.hidden) << c.mode;
        EXPECT_EQ(fake::Called("tray 0 " JIX_VERSION_TEXT), c.iconAdded) << c.mode;
        EXPECT_TRUE(fake::Called("title Jix"));
        OnSize(0);
        EXPECT_EQ(WindowShown().state, kWindowNormal);
    }
}

TEST_F(WindowStateTest, TrayClickRestoresAndRemovesTheIconUnlessAlways) {
    for (uint32_t mode : {1u, 2u}) {
        SetUp();
        G.trayIconMode = mode;
        WindowShown().state = kWindowInTray;
        OnTrayNotify(0, kMouseLeftDown);
        EXPECT_EQ(WindowShown().state, kWindowNormal);
        EXPECT_EQ(fake::Called("tray 2 " JIX_VERSION_TEXT), mode == 1);
        EXPECT_TRUE(fake::Called("show window " + std::to_string(kShowRestore)));
        EXPECT_TRUE(fake::Called("foreground"));
        // A click while the window shows sends it to the tray.
        OnTrayNotify(0, kMouseLeftDown);
        EXPECT_EQ(WindowShown().state, kWindowInTray);
    }
}

// Show / Hide Jix: out of sight or behind another window, it comes to the
// front; in front, it goes to the taskbar, and the size message that follows
// takes it on to the tray where the tray mode says so.
TEST_F(WindowStateTest, ShowOrHideBringsTheWindowToTheFrontOrSendsItAway) {
    const struct {
        uint32_t state;
        bool inFront;
        uint32_t trayMode;
        std::vector<std::string> calls;
        uint32_t after;
    } cases[] = {
        {kWindowNormal, true, kTrayIconNone, {"minimise"}, kWindowMinimised},
        {kWindowNormal, true, kTrayIconIfMinimised, {"minimise"}, kWindowInTray},
        {kWindowNormal, false, kTrayIconNone, {"foreground"}, kWindowNormal},
        {kWindowMinimised, false, kTrayIconNone, {"show window 1", "foreground"}, kWindowNormal},
        {kWindowInTray,
         false,
         kTrayIconIfMinimised,
         {"tray 2 " JIX_VERSION_TEXT, "show window 1", "foreground"},
         kWindowNormal},
        {kWindowInTray, false, kTrayIconAlways, {"show window 1", "foreground"}, kWindowNormal},
    };
    for (const auto& c : cases) {
        SetUp();
        G.trayIconMode = c.trayMode;
        WindowShown().state = c.state;
        fake::SetForeground(c.inFront);
        fake::ClearCalls();
        ShowOrHideWindow();
        std::vector<std::string> calls;
        for (const std::string& call : fake::Calls())
            if (call == "minimise" || call == "foreground" || call.rfind("show window", 0) == 0 ||
                call.rfind("tray", 0) == 0)
                calls.push_back(call);
        EXPECT_EQ(calls, c.calls) << c.state << " " << c.inFront << " " << c.trayMode;
        // What the system sends after it.
        if (fake::Called("minimise")) OnSize(kSizeMinimised);
        if (fake::Called("show window " + std::to_string(kShowRestore))) OnSize(0);
        EXPECT_EQ(WindowShown().state, c.after) << c.state << " " << c.inFront << " " << c.trayMode;
    }
}

// A click on the time-up notice (its balloon on the user's icon or on its
// own, or its own icon) brings the window forward from wherever it is.
TEST_F(WindowStateTest, NoticeClickBringsTheWindowForward) {
    struct Case {
        const char* name;
        uint32_t iconId, message, state;
        bool restored, forward;
    };
    const Case cases[] = {
        {"balloon, in the tray", 0, kBalloonClicked, kWindowInTray, true, true},
        {"balloon, minimised", 0, kBalloonClicked, kWindowMinimised, true, true},
        {"balloon, shown but covered", 0, kBalloonClicked, kWindowNormal, false, true},
        {"own icon's balloon, minimised", 1, kBalloonClicked, kWindowMinimised, true, true},
        {"own icon clicked, minimised", 1, kMouseLeftDown, kWindowMinimised, true, true},
        {"own icon right-clicked", 1, kMouseRightDown, kWindowMinimised, false, false},
        {"another icon's balloon", 3, kBalloonClicked, kWindowMinimised, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        G.trayIconMode = 1;
        WindowShown().state = c.state;
        OnTrayNotify(c.iconId, c.message);
        EXPECT_EQ(fake::Called("show window " + std::to_string(kShowRestore)), c.restored);
        EXPECT_EQ(fake::Called("foreground"), c.forward);
        if (c.forward) {
            EXPECT_EQ(WindowShown().state, c.state == kWindowInTray ? kWindowNormal : c.state);
        }
        EXPECT_EQ(fake::Called("tray 2 " JIX_VERSION_TEXT), c.state == kWindowInTray) << "out of the tray";
    }
}

// A restarted shell makes a new taskbar with none of the old icons: a
// notice still up comes back, on Jix's own icon or on the user's, so it can
// still be clicked and is still taken back; none comes where none was.
TEST_F(WindowStateTest, NewTaskbarShowsANoticeStillUpAgain) {
    struct Case {
        const char* name;
        uint32_t trayMode, state;
        bool up;
        const char* shown;
    };
    const Case cases[] = {
        {"own icon", kTrayIconNone, kWindowMinimised, true, "notice 1 Jix: Tea"},
        {"the user's icon, in the tray", kTrayIconIfMinimised, kWindowInTray, true, "notice 0 Jix: Tea"},
        {"no notice up", kTrayIconNone, kWindowMinimised, false, "notice 1 Jix: Tea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        G.notifyWhenHidden = 1;
        G.trayIconMode = c.trayMode;
        WindowShown().state = c.state;
        fake::SetWindowSight(WindowSight{c.state == kWindowMinimised, c.state == kWindowInTray, false, false});
        if (c.up) {
            G.views[0].runState = kTimeUp;
            fake::OnAnotherThread([] { AskTimeUpNotice(0, "Tea"); });
            DrainWindowRequests();
            ASSERT_TRUE(NoticeUp());
        }
        OnTaskbarCreated();
        EXPECT_EQ(fake::CountCalls(c.shown), c.up ? 2 : 0);
        EXPECT_EQ(NoticeUp(), c.up);
        EndTimeUpNotice();
    }
}

TEST_F(WindowStateTest, TrayTipFollowsTheRunningView) {
    OnTrayNotify(0, 0x200);
    EXPECT_TRUE(fake::Called("tray 1 " JIX_VERSION_TEXT));
    G.extraViews = 2;
    G.views[2].runState = 10;
    std::strcpy(G.views[2].timeText, "04:59");
    OnTrayNotify(0, 0x200);
    EXPECT_EQ(fake::CountCalls("tray 1 04:59 \xE2\x80\x94 rings at "), 1);  // a count-down says when it rings
    fake::ClearCalls();
    OnTrayNotify(3, kMouseLeftDown);  // another icon id
    EXPECT_TRUE(fake::Calls().empty());
}

// Every pass hands the title view's time to the title and the tip (a
// count-down: rounded up to the second); each is set only when what it shows changes, and a size change that put "Jix"
// in the title brings the time back at the next pass even when the time did not move.
TEST_F(WindowStateTest, TitleAndTipAreSetOnlyWhenWhatTheyShowChanges) {
    enum What { kPass, kSize, kMinimise, kHover, kStop, kToTray };
    const struct Step {
        What what;
        uint32_t ms;
        std::vector<std::string> calls;
    } steps[] = {
        {kMinimise, 0, {"title Jix"}},
        {kPass, 65000, {"title 01:05"}},
        {kPass, 64500, {}},
        {kPass, 64000, {"title 01:04"}},
        {kSize, 0, {"title Jix"}},
        {kSize, 0, {}},
        {kPass, 63500, {}},  // not minimised: the title stays "Jix"
        {kMinimise, 0, {}},
        {kPass, 63100, {"title 01:04"}},  // the same time, but the title read "Jix"
        {kSize, 0, {"title Jix"}},
        {kToTray, 0, {"show window 4", "tray 0 " JIX_VERSION_TEXT}},
        {kPass, 63000, {"tray 1 01:03 \xE2\x80\x94 rings at 12:16"}},
        {kPass, 62500, {}},
        {kHover, 0, {}},
        {kStop, 0, {}},
        {kHover, 0, {"tray 1 " JIX_VERSION_TEXT}},
        {kHover, 0, {}},
    };
    G.views[0].runState = 10;
    for (const Step& step : steps) {
        fake::ClearCalls();
        switch (step.what) {
            case kPass: SetViewTime(0, step.ms); break;
            case kSize: OnSize(0); break;
            case kMinimise: OnSize(kSizeMinimised); break;
            case kHover: OnTrayNotify(0, 0x200); break;
            case kStop: G.views[0].runState = 0; break;
            case kToTray:
                G.trayIconMode = 1;
                OnSize(kSizeMinimised);
                break;
        }
        std::vector<std::string> titleAndTip;
        for (const std::string& call : fake::Calls())
            if (call.rfind("title", 0) == 0 || call.rfind("tray", 0) == 0 || call.rfind("show window", 0) == 0)
                titleAndTip.push_back(call);
        EXPECT_EQ(titleAndTip, step.calls) << "step " << (&step - steps);
    }
}

TEST_F(WindowStateTest, RightClickOnTheIconOpensTheMenu) {
    OnTrayNotify(0, kMouseRightDown);
    EXPECT_TRUE(fake::Called("post rbuttonup"));
}

}  // namespace

namespace {

TEST(WindowStates, OnlyASavedPlacementIsApplied) {
    Placement32 p{};
    EXPECT_FALSE(PlacementUsable(p));  // never saved
    p = Placement32{44, 0, 1, 0, 0, 0, 0, 10, 20, 165, 140};
    EXPECT_TRUE(PlacementUsable(p));
    p.length = 40;
    EXPECT_FALSE(PlacementUsable(p));
    p = Placement32{44, 0, 1, 0, 0, 0, 0, 10, 20, 10, 140};  // no width
    EXPECT_FALSE(PlacementUsable(p));
}

// A remembered rectangle smaller than the small window at the window's DPI
// (a damaged file: a window of only a title bar) gives the default placement.
TEST(WindowStates, ARememberedPlacementIsAtLeastTheSmallWindow) {
    struct Case {
        int32_t left, top, right, bottom;
        uint32_t dpi;
        bool usable;
    } cases[] = {
        {10, 20, 165, 140, 96, true},   // the small window itself
        {10, 20, 164, 140, 96, false},  // a pixel narrower
        {10, 20, 165, 139, 96, false},  // a pixel lower
        {10, 20, 130, 59, 96, false},   // only a title bar: a client area of 104 x 1
        {-200, -100, 600, 500, 96, true},
        {10, 20, 243, 200, 144, true},  // 233 x 180, the small window at 150 %
        {10, 20, 242, 200, 144, false},
        {10, 20, 165, 140, 144, false},                          // the small window at 100 %, now at 150 %
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 96, true},  // huge: brought onto a monitor when applied
        {INT32_MAX, 20, INT32_MIN, 140, 96, false},              // no width, however it is reckoned
    };
    for (const Case& c : cases) {
        const Placement32 p{44, 0, 1, 0, 0, 0, 0, c.left, c.top, c.right, c.bottom};
        EXPECT_EQ(PlacementUsable(p, c.dpi), c.usable)
            << c.left << "," << c.top << " " << c.right << "," << c.bottom << " at " << c.dpi;
    }
    // By default at the window's own DPI.
    ResetGlobalRecord();
    const Placement32 small96{44, 0, 1, 0, 0, 0, 0, 10, 20, 165, 140};
    EXPECT_TRUE(PlacementUsable(small96));
    SetWindowDpi(144);
    EXPECT_FALSE(PlacementUsable(small96));
    ResetGlobalRecord();
}

TEST(WindowStates, OwnSystemMenuEntriesAndNothingElse) {
    struct Case {
        uint64_t wParam;
        uint32_t command;
    } cases[] = {{1, CMD_START_STOP}, {3, CMD_RESET}, {2017, CMD_SMALL_RESTORE},
                 {0xF060, 0},         {2, 0},         {(1ull << 16) | 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(SystemMenuCommand(c.wParam), c.command) << c.wParam;
}

}  // namespace

namespace {

constexpr uint32_t kVisibleOverlapped = 0x10CF0000;  // WS_VISIBLE | WS_OVERLAPPEDWINDOW

class FullScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TextCopy(Folders().dataFolder, fake::TempDir().c_str());
        fake::SetWindowPlacement(kPlaced);
        fake::SetMonitorRect(kSecondMonitor);
        // Style seen through the seam: the fake starts with the plain overlapped window.
        PlatSetWindowStyle(kVisibleOverlapped);
        fake::ClearCalls();
    }
    static constexpr Placement32 kPlaced{44, 0, 1, 0, 0, 0, 0, 1300, 100, 1780, 420};
    static constexpr Rect32 kSecondMonitor{1280, 0, 2560, 1024};
};

bool SamePlacement(const Placement32& a, const Placement32& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The window covers the monitor it is on, not the primary screen, with no
// caption and no frame, top-most; leaving gives every one of these back.
TEST_F(FullScreenTest, CoversItsOwnMonitorAndGivesEverythingBack) {
    for (uint32_t onTop : {0u, 1u}) {
        SetUp();
        G.onTopTimer = onTop;
        ToggleFullScreen();
        EXPECT_EQ(WindowShown().fullScreen, 1u);
        EXPECT_EQ(fake::WindowStyle(), kVisibleOverlapped & ~(kStyleCaption | kStyleSizingFrame));
        EXPECT_TRUE(fake::Called("window rect 1280 0 2560 1024"));
        EXPECT_EQ(fake::Calls().back(), "on top 1");
        EXPECT_FALSE(fake::Called("show window " + std::to_string(kShowMaximised)));

        ToggleFullScreen();
        EXPECT_EQ(WindowShown().fullScreen, 0u);
        EXPECT_EQ(fake::WindowStyle(), kVisibleOverlapped);
        EXPECT_TRUE(SamePlacement(fake::WindowPlacement(), kPlaced));
        EXPECT_EQ(fake::Calls().back(), onTop ? "on top 1" : "on top 0");
    }
}

// A maximised window, or one on the taskbar or in the tray, is shown plainly
// first; leaving brings back the placement kept, maximised or not.
TEST_F(FullScreenTest, StartsFromAPlainShownWindow) {
    struct Case {
        uint32_t windowState, showCmd;
        bool restoredFirst;
    } cases[] = {{kWindowNormal, 1, false},
                 {kWindowNormal, kShowCmdMaximised, true},
                 {kWindowMinimised, 1, true},
                 {kWindowInTray, 1, true}};
    for (const Case& c : cases) {
        SetUp();
        G.trayIconMode = 1;
        WindowShown().state = c.windowState;
        Placement32 kept = kPlaced;
        kept.showCmd = c.showCmd;
        fake::SetWindowPlacement(kept);
        ToggleFullScreen();
        const auto calls = fake::Calls();
        const std::string restore = "show window " + std::to_string(kShowRestore);
        auto at = [&](const std::string& prefix) {
            for (size_t i = 0; i < calls.size(); ++i)
                if (calls[i].compare(0, prefix.size(), prefix) == 0) return static_cast<int>(i);
            return -1;
        };
        EXPECT_EQ(at(restore) >= 0, c.restoredFirst) << c.windowState << " " << c.showCmd;
        if (c.restoredFirst) {
            EXPECT_LT(at(restore), at("style ")) << c.windowState << " " << c.showCmd;
        }
        // Out of the tray as a click on the icon would take it.
        EXPECT_NE(WindowShown().state, kWindowInTray);
        EXPECT_EQ(at("tray 2") >= 0, c.windowState == kWindowInTray) << c.windowState;
        ToggleFullScreen();
        EXPECT_EQ(fake::WindowPlacement().showCmd, c.showCmd) << c.windowState;
    }
}

// A window the user dragged smaller than the small window goes back to
// that size: only a remembered placement from the file must be the small size.
TEST_F(FullScreenTest, ADraggedSmallWindowGoesBackAsItWas) {
    const Placement32 dragged{44, 0, 1, 0, 0, 0, 0, 1300, 100, 1420, 159};
    fake::SetWindowPlacement(dragged);
    ToggleFullScreen();
    ToggleFullScreen();
    EXPECT_TRUE(SamePlacement(fake::WindowPlacement(), dragged));
}

// Closing in full screen saves where the window goes back to, not the
// monitor's rectangle: the next start must not come up screen-sized.
TEST_F(FullScreenTest, ClosingInFullScreenSavesTheWindowsOwnPlacement) {
    ToggleFullScreen();
    CloseMainWindow();
    EXPECT_EQ(WindowShown().fullScreen, 0u);
    EXPECT_TRUE(SamePlacement(G.windowPlacement, kPlaced));
    EXPECT_TRUE(fake::Called("tray 2 " JIX_VERSION_TEXT));
}

// A save while full screen (the options sheet closing) writes the placement
// from before full screen into the file, never the monitor's rectangle.
TEST_F(FullScreenTest, SavingInFullScreenKeepsThePlacementFromBefore) {
    ToggleFullScreen();
    SaveSettings();
    EXPECT_EQ(WindowShown().fullScreen, 1u);
    std::ifstream file(fake::TempDir() + "dJixSet.dat", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    constexpr size_t kAt = 8 + offsetof(SettingsBlock, windowPlacement);
    ASSERT_GE(bytes.size(), kAt + sizeof(Placement32));
    Placement32 saved{};
    std::memcpy(&saved, bytes.data() + kAt, sizeof saved);
    EXPECT_TRUE(SamePlacement(saved, kPlaced));
}

// The scale changing under a full-screen window (or the window taken to a
// monitor of another scale): it still covers the monitor instead of the
// suggested rectangle, and goes back to its rectangle at the new scale.
TEST_F(FullScreenTest, ADpiChangeKeepsTheMonitorCoveredAndScalesTheWayBack) {
    EXPECT_FALSE(KeepFullScreenAtDpi(96, 144));  // not full screen: the suggestion holds
    EXPECT_TRUE(fake::Calls().empty());
    ToggleFullScreen();
    fake::ClearCalls();
    EXPECT_TRUE(KeepFullScreenAtDpi(96, 144));
    EXPECT_TRUE(fake::Called("window rect 1280 0 2560 1024"));
    const Placement32 scaled{44, 0, 1, 0, 0, 0, 0, 1300, 100, 2020, 580};  // 480 x 320 at 150 %
    EXPECT_TRUE(SamePlacement(G.windowPlacement, scaled));                 // what a save keeps
    ToggleFullScreen();
    EXPECT_TRUE(SamePlacement(fake::WindowPlacement(), scaled));
}

// After the shell restarts, the icon comes back wherever it was shown.
TEST_F(WindowStateTest, NewTaskbarGetsTheIconBackWhereItWasShown) {
    struct Case {
        uint32_t mode, windowState;
        bool added;
    } cases[] = {{0, kWindowNormal, false}, {1, kWindowNormal, false}, {1, kWindowMinimised, false},
                 {1, kWindowInTray, true},  {2, kWindowNormal, true},  {2, kWindowInTray, true}};
    for (const Case& c : cases) {
        SetUp();
        G.trayIconMode = c.mode;
        WindowShown().state = c.windowState;
        OnTaskbarCreated();
        EXPECT_EQ(fake::Called("tray 0 " JIX_VERSION_TEXT), c.added) << c.mode << " " << c.windowState;
    }
}

}  // namespace
