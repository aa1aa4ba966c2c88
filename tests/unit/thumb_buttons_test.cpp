// The taskbar thumbnail's Start / Stop and Reset: what they show for the
// current view, what a click of the shell does, and that the shell is told
// once for each change: added on each new taskbar button, updated after.
#include "core/thumb_buttons.h"

#include <string>
#include <vector>

#include "core/chess.h"
#include "core/current_view.h"
#include "core/modes.h"
#include "core/thumb_icons.h"
#include "core/ticker.h"
#include "core/time_up.h"
#include "core/window_requests.h"
#include "tests/unit/engine_fixture.h"
#include "ui/dispatcher.h"

namespace {

class ThumbButtons : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetTickerState();
        StartupRequestState() = 1;
        fake::SetPostHook([](uint32_t id) { DispatchCommand(id); });
        TickerStartup();
        G.views[0].countDown = 1;
        ThumbButtonsMadeAnew();  // the shell made the button
    }
    // The toolbar calls of some passes of the ticking thread (on this, the
    // window thread, a request is carried out at once).
    static std::vector<std::string> Passes(int count = 3) {
        fake::ClearCalls();
        for (int pass = 0; pass < count; ++pass) TickerPass();
        return ThumbCalls();
    }
    static std::vector<std::string> ThumbCalls() {
        std::vector<std::string> seen;
        for (const std::string& c : fake::Calls())
            if (c.rfind("thumb ", 0) == 0 && c.rfind("thumb tip", 0) != 0) seen.push_back(c);  // the toolbar alone
        return seen;
    }
    using Calls = std::vector<std::string>;
};

TEST_F(ThumbButtons, ShowStartOrStopForTheCurrentViewAndGreyInAGame) {
    const struct Case {
        const char* what;
        uint32_t chessMode;
        uint32_t currentView;
        uint32_t runState;  // of the current view
        const char* first;
        uint32_t firstIcon;
        bool enabled;
    } cases[] = {
        {"stopped", kChessOff, 0, kStopped, "Start", kThumbIconStart, true},
        {"running", kChessOff, 0, kRunning, "Stop", kThumbIconStop, true},
        {"in its warning seconds", kChessOff, 0, kWarningFirst + 2, "Stop", kThumbIconStop, true},
        // The window's button reads Stop too: a press answers the alarm.
        {"time up", kChessOff, 0, kTimeUp, "Stop", kThumbIconStop, true},
        {"restarted while its alarm repeats", kChessOff, 0, kRestartedFirst, "Stop", kThumbIconStop, true},
        {"another view running, this one stopped", kChessOff, 2, kStopped, "Start", kThumbIconStart, true},
        // Greyed in one look however the clocks run: no change to show at each move.
        {"a chess clock running", kChessOn, 0, kRunning, "Start", kThumbIconStart, false},
        {"a chess move under way", kChessMoving, 1, kStopped, "Start", kThumbIconStart, false},
        {"a chess game paused", kChessPaused, 0, kStopped, "Start", kThumbIconStart, false},
        {"no current view", kChessOff, kNoView, kStopped, "Start", kThumbIconStart, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGlobalRecord();
        G.extraViews = 3;
        G.views[1].runState = kRunning;
        if (IsView(c.currentView)) G.views[c.currentView].runState = c.runState;
        ChessGame().mode = c.chessMode;
        SelectView(c.currentView);
        const uint32_t shown = ThumbButtonsWanted();
        const ThumbButton first = ThumbButtonAt(0, shown), second = ThumbButtonAt(1, shown);
        EXPECT_EQ(first.id, static_cast<uint32_t>(THUMB_START_STOP));
        EXPECT_STREQ(first.tip, c.first);
        EXPECT_EQ(first.icon, c.firstIcon);
        EXPECT_EQ(first.enabled, c.enabled);
        EXPECT_EQ(second.id, static_cast<uint32_t>(THUMB_RESET));
        EXPECT_STREQ(second.tip, "Reset");
        EXPECT_EQ(second.icon, static_cast<uint32_t>(kThumbIconReset));
        EXPECT_EQ(second.enabled, c.enabled);
    }
}

// The shell's click comes as WM_COMMAND, THBN_CLICKED in the high word and
// the button's id in the low; the window's buttons' commands follow, with
// their guards.
TEST_F(ThumbButtons, AClickOfTheShellIsTheCommandOfTheWindowsButton) {
    const struct Case {
        const char* what;
        uint32_t wParam;
        uint32_t chessMode;
        bool windowEnabled;
        uint32_t command;
    } cases[] = {
        {"Start / Stop", (kThumbClicked << 16) | THUMB_START_STOP, kChessOff, true, CMD_START_STOP},
        {"Reset", (kThumbClicked << 16) | THUMB_RESET, kChessOff, true, CMD_RESET},
        {"the id without the click", THUMB_START_STOP, kChessOff, true, 0},
        {"a click of no button of ours", (kThumbClicked << 16) | CMD_START_STOP, kChessOff, true, 0},
        {"Start / Stop in a game", (kThumbClicked << 16) | THUMB_START_STOP, kChessOn, true, 0},
        {"Reset in a paused game", (kThumbClicked << 16) | THUMB_RESET, kChessPaused, true, 0},
        {"while a dialog holds the window", (kThumbClicked << 16) | THUMB_START_STOP, kChessOff, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChessGame().mode = c.chessMode;
        EXPECT_EQ(ThumbClickCommand(c.wParam, c.windowEnabled), c.command);
    }
    ChessGame().mode = kChessOff;
    // The command the click gives starts the view as the button does.
    DispatchCommand(ThumbClickCommand((kThumbClicked << 16) | THUMB_START_STOP, true));
    EXPECT_TRUE(IsRunning(G.views[0].runState));
}

// Added once on the button the shell made; then one update for each change
// of what they show, none for a pass that changes nothing, and a new add on
// a button made anew (the shell restarted, the window came back from the tray).
TEST_F(ThumbButtons, TheShellIsToldOnlyWhatChanged) {
    EXPECT_EQ(Passes(), (Calls{"thumb add Start"}));
    EXPECT_EQ(Passes(), Calls{});

    DispatchCommand(CMD_START_STOP);
    EXPECT_EQ(Passes(), (Calls{"thumb update Stop"}));
    fake::Advance(5000);  // the count turns, the toolbar stays as it is
    EXPECT_EQ(Passes(), Calls{});
    DispatchCommand(CMD_RESET);  // a running view runs on
    EXPECT_EQ(Passes(), Calls{});

    ThumbButtonsMadeAnew();
    EXPECT_EQ(Passes(), (Calls{"thumb add Stop"}));
    ThumbButtonsLookChanged();  // pictures at a new DPI: the same button
    EXPECT_EQ(Passes(), (Calls{"thumb update Stop"}));

    DispatchCommand(CMD_START_STOP);
    EXPECT_EQ(Passes(), (Calls{"thumb update Start"}));
}

// A change made after the pass looked at the toolbar, as it shows what it
// asked, and before the thread waits: the wait ends at once, not never, and
// the next pass shows it. (A count-up: the progress has nothing to show.)
TEST_F(ThumbButtons, AChangeAsThePassEndsIsShownBeforeTheThreadWaits) {
    G.views[0].countDown = 0;
    DispatchCommand(CMD_START_STOP);
    EXPECT_EQ(Passes(), (Calls{"thumb add Stop"}));
    ThumbButtonsMadeAnew();
    bool stopped = false;
    fake::SetSeamHook([&](const std::string& call) {
        if (stopped || call != "thumb add Stop") return;
        stopped = true;
        DispatchCommand(CMD_START_STOP);
    });
    const int endless = fake::EndlessWaits();
    TickerPass();
    fake::SetSeamHook(nullptr);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(fake::EndlessWaits(), endless);
    EXPECT_EQ(Passes(1), (Calls{"thumb update Start"}));
}

// An add the shell refuses is no add: the next showing adds again (and
// updates, in case the toolbar is there already).
TEST_F(ThumbButtons, ARefusedAddIsTriedAgain) {
    fake::SetThumbBarAddFails(true);
    EXPECT_EQ(Passes(), (Calls{"thumb add Start refused", "thumb update Start"}));
    fake::SetThumbBarAddFails(false);
    DispatchCommand(CMD_START_STOP);
    EXPECT_EQ(Passes(), (Calls{"thumb add Stop"}));
}

// The shell's word that it made the button, given twice for one button: the
// second add is refused, as the button holds the toolbar already, and every
// change after it must still reach that toolbar as an update.
TEST_F(ThumbButtons, AButtonAnnouncedTwiceStillFollowsTheView) {
    EXPECT_EQ(Passes(), (Calls{"thumb add Start"}));
    ThumbButtonsMadeAnew();
    fake::SetThumbBarAddFails(true);
    EXPECT_EQ(Passes(), (Calls{"thumb add Start refused", "thumb update Start"}));
    DispatchCommand(CMD_START_STOP);
    EXPECT_EQ(Passes(), (Calls{"thumb add Stop refused", "thumb update Stop"}));
}

// Without the taskbar's interface (Wine, no shell) nothing is asked at all.
TEST_F(ThumbButtons, WithoutTheInterfaceNothingIsAsked) {
    fake::SetTaskbarReady(false);
    fake::ClearCalls();
    for (int pass = 0; pass < 3; ++pass) {
        DispatchCommand(CMD_START_STOP);
        TickerPass();
    }
    EXPECT_EQ(ThumbCalls(), Calls{});
    EXPECT_EQ(PendingWindowRequests(), 0u);
}

// A change made on another thread (an alarm answered) reaches the toolbar
// through the ticking pass and the window thread's drain, in one request.
TEST_F(ThumbButtons, AChangeOffTheWindowThreadIsShownAtTheDrain) {
    G.views[0].textMode = kTextWindow;
    G.views[0].restartMode = kRestartOff;
    G.views[0].repeatSound = 0;
    G.views[0].runState = kTimeUp;
    EXPECT_EQ(Passes(), (Calls{"thumb add Stop"}));

    fake::ScriptPrompt(1);  // OK: the view stops
    fake::ClearCalls();
    fake::OnAnotherThread([] {
        AlarmThreadProc(0);
        TickerPass();
    });
    EXPECT_EQ(G.views[0].runState, kStopped);
    EXPECT_EQ(ThumbCalls(), Calls{});
    EXPECT_NE(PendingWindowRequests() & kRequestThumbButtons, 0u);
    DrainWindowRequests();
    EXPECT_EQ(ThumbCalls(), (Calls{"thumb update Start"}));
}

// A flag fall ends the game on the alarm thread once its prompt is answered.
// The ticking thread, idle, passes only when woken: a pass at the wake of
// the fallen clock's stop still finds the game on, so the game's end must
// wake it again, or the buttons stay greyed with nothing left to wake it.
TEST_F(ThumbButtons, AGameEndedByAFlagFallTakesTheGreyOff) {
    fake::SetPostHook(nullptr);  // the end's CMD_CHESS (the options again) is not looked at here
    G.extraViews = 1;
    ChessGame().mode = kChessOn;
    G.views[0].presetMs = G.views[0].targetMs = 60000;
    G.views[0].runState = kTimeUp;  // its flag fell; the other clock was stopped
    Alarms().pending[0] = 1;
    EXPECT_EQ(Passes(), (Calls{"thumb add Start greyed"}));

    fake::ScriptPrompt(1);
    fake::SetSeamHook([](const std::string& call) {
        if (call == "wake") TickerPass();
    });
    fake::ClearCalls();
    fake::OnAnotherThread([] { AlarmThreadProc(0); });
    fake::SetSeamHook(nullptr);
    ASSERT_EQ(ChessGame().mode, kChessOff);
    DrainWindowRequests();
    const Calls seen = ThumbCalls();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "thumb update Start");
}

// The pictures at the small-icon sizes of 96, 120, 144 and 192 DPI: ink
// inside a clear border; the play triangle's weight on its left, the
// stop square's in the middle, the reset ring open in its centre.
TEST_F(ThumbButtons, ThePicturesAreDrawnAtEverySize) {
    for (int size : {16, 20, 24, 32}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> pictures[kThumbIconCount];
        for (uint32_t icon = 0; icon < kThumbIconCount; ++icon) {
            std::vector<uint8_t>& a = pictures[icon];
            a.assign(static_cast<size_t>(size) * size, 0xAB);
            DrawThumbIcon(icon, size, a.data());
            long ink = 0, left = 0, right = 0, border = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const int v = a[static_cast<size_t>(y) * size + x];
                    ink += v;
                    (x < size / 2 ? left : right) += v;
                    if (x == 0 || y == 0 || x == size - 1 || y == size - 1) border += v;
                }
            EXPECT_GT(ink, 255L * size * size / 6) << icon;  // a picture one can see
            EXPECT_EQ(border, 0) << icon;
            if (icon == kThumbIconStart) {
                EXPECT_GT(left, right + right / 2);
            }
        }
        const int middle = size / 2 * size + size / 2;
        EXPECT_EQ(pictures[kThumbIconStop][middle], 255);
        EXPECT_EQ(pictures[kThumbIconReset][middle], 0);
        EXPECT_NE(pictures[kThumbIconStart], pictures[kThumbIconStop]);
    }
}

}  // namespace
