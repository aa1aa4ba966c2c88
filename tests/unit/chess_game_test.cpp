// A game as the players make it: keys and clicks through the message loop's
// tables, the posted commands through the dispatcher in the order a message
// queue keeps them.
#include "core/chess.h"
#include "core/chess_controls.h"
#include "core/current_view.h"
#include "ui/context_menu.h"
#include "ui/dispatcher.h"
#include "ui/keyboard.h"
#include "ui/left_click.h"
#include "ui/window_states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>

#include "core/global_record.h"
#include "core/modes.h"
#include "core/reserved_bytes.h"
#include "core/timer_engine.h"
#include "display/view_geometry.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"
#include "tests/unit/chess_fixture.h"

namespace {

constexpr uint32_t kStart = kChessStartTick;
constexpr uint32_t kKeyEscape = 0x1B, kKeySpace = 0x20;

std::deque<uint32_t> queue;

class ChessGameTest : public ChessFixture {
protected:
    void SetUp() override {
        ChessFixture::SetUp();
        queue.clear();
        fake::SetPostHook([](uint32_t id) { queue.push_back(id); });
        G.startStopKey = 1;  // Space starts and stops outside a game
        // The window as a game shows it: two clocks side by side.
        Display().width = 400;
        Display().height = 200;
    }
    void TearDown() override {
        fake::SetPostHook(nullptr);
        fake::Reset();
    }
};

// The window thread's queue: each posted command runs after the ones before it.
void Drain() {
    for (int n = 0; n < 100 && !queue.empty(); ++n) {
        const uint32_t id = queue.front();
        queue.pop_front();
        DispatchCommand(id);
    }
}

void Press(uint32_t key, uint32_t keyData = 0) {
    ApplyKeyAction(TranslateKeyDown(key, keyData, false));
    Drain();
}

// Puts a clock in the wanted run state, as Start/Stop does.
void RunClock(uint32_t view, bool run) {
    if (IsRunning(G.views[view].runState) == run) return;
    ToggleRun(view);
    G.views[view].runState = run ? kRunning : kStopped;
}

bool CountsDown(uint32_t view) { return IsRunning(G.views[view].runState) && G.views[view].countDown == 1; }

uint32_t Shown(uint32_t view) { return ShownMs(view, fake::Now()); }

// A game with White (left) to move, its clocks running as its timing has them.
void StartGame(uint32_t hourglass, uint32_t delay) {
    G.chessHourglass = hourglass;
    G.chessDelayOn = delay;
    ChessStart(0);
    Drain();
    if (delay) {
        fake::Advance(5000);
        ChessDelayCheck();
        Drain();
    }
}

enum Before { kNoClock, kOneClock, kBothClocks };

TEST_F(ChessGameTest, TheMoveFollowsTheSideToMoveWhateverCameBefore) {
    struct Timing {
        const char* name;
        uint32_t hourglass, delay;
        uint32_t delayKind = kChessDelayAsOnOff;
        uint32_t increment = 0;  // White's Fischer seconds (Black's differ)
        uint32_t stageMoves = 0, stageMinutes = 0;
        uint32_t byoPeriods = 0;
        // What White's move adds to White's clock, given the ms White's clock ran.
        uint32_t (*added)(uint32_t ranMs) = [](uint32_t) { return 0u; };
    };
    const Timing timings[] = {
        {"plain", 0, 0},
        {"hourglass", 1, 0},
        {"simple delay", 0, 1},
        {"Bronstein", 0, 0, kChessDelayBronstein, 0, 0, 0, 0, [](uint32_t ranMs) { return std::min(ranMs, 5000u); }},
        {"Fischer", 0, 0, kChessDelayFischer, 2, 0, 0, 0, [](uint32_t) { return 2000u; }},
        {"second stage", 0, 0, kChessDelayAsOnOff, 0, 1, 30, 0, [](uint32_t) { return 1800000u; }},
        {"byo-yomi", 0, 0, kChessDelayAsOnOff, 0, 0, 0, 5},
    };
    struct Stray {
        const char* name;
        uint32_t key;
    };
    // Start/Stop (S, Esc, Space as Start/Stop), Reset and Reverse: none of them
    // touches a game's clock.
    const Stray strays[] = {{"none", 0}, {"S", 'S'}, {"Esc", kKeyEscape}, {"R", 'R'}, {"V", 'V'}};
    for (const Timing& t : timings) {
        for (Before before : {kNoClock, kOneClock, kBothClocks}) {
            for (const Stray& stray : strays) {
                SCOPED_TRACE(testing::Message() << t.name << ", clocks running " << before << ", stray " << stray.name);
                SetUp();
                G.chessDelayKind = t.delayKind;
                G.views[0].chessIncrement = t.increment;
                G.views[1].chessIncrement = t.increment + 7;
                G.chessStageMoves = t.stageMoves;
                G.chessStageMinutes = t.stageMinutes;
                G.chessByoPeriods = t.byoPeriods;
                G.chessByoSeconds = 30;
                StartGame(t.hourglass, t.delay);
                ASSERT_EQ(ChessGame().turn, 0u);
                // White's clock is the one that runs; in hourglass timing Black's counts up beside it.
                RunClock(0, before != kNoClock);
                RunClock(1, before == kBothClocks);
                const bool ran[2] = {before != kNoClock, before == kBothClocks};
                uint32_t expected[2];
                for (uint32_t k : {0u, 1u}) {
                    const uint32_t ranMs = ran[k] ? 4000 : 0;
                    expected[k] = G.views[k].countDown ? Shown(k) - ranMs : Shown(k) + ranMs;
                }
                // White's move gives White's clock what the time control adds, once.
                const uint32_t whiteAfterMove = expected[0] + t.added(ran[0] ? 4000 : 0);

                fake::Advance(2000);
                if (stray.key) Press(stray.key);
                fake::Advance(2000);
                EXPECT_EQ(Shown(0), expected[0]);
                EXPECT_EQ(Shown(1), expected[1]);

                Press(kKeySpace);  // White moves
                EXPECT_EQ(ChessGame().turn, 1u);
                if (t.delay) {
                    EXPECT_FALSE(IsRunning(G.views[0].runState));
                    EXPECT_FALSE(IsRunning(G.views[1].runState));  // none during the delay
                    fake::Advance(5000);
                    ChessDelayCheck();
                    Drain();
                }
                fake::Advance(1000);
                // Black's clock, and only it, counts down, from the time it had.
                EXPECT_FALSE(CountsDown(0));
                EXPECT_TRUE(CountsDown(1));
                EXPECT_EQ(Shown(1), expected[1] - 1000);
                if (t.hourglass) {
                    EXPECT_TRUE(IsRunning(G.views[0].runState));  // White's counts up: the sum stays
                    EXPECT_EQ(Shown(0), expected[0] + 1000);
                } else {
                    EXPECT_FALSE(IsRunning(G.views[0].runState));
                    EXPECT_EQ(Shown(0), whiteAfterMove);
                }
                EXPECT_EQ(ChessGame().mode, kChessOn);
                // One move counted, White's; byo-yomi's periods all still there.
                EXPECT_EQ(ChessClocks().moves[0], 1u);
                EXPECT_EQ(ChessClocks().moves[1], 0u);
                EXPECT_EQ(ChessClocks().periodsLeft[0], t.byoPeriods);
                EXPECT_EQ(ChessClocks().periodsLeft[1], t.byoPeriods);
            }
        }
    }
}

// The menus offer the single views' commands greyed, and their entries do
// nothing should one arrive.
TEST_F(ChessGameTest, MenusLockTheSingleViewsCommands) {
    StartGame(0, 0);
    static MenuList menu;
    BuildContextMenu(menu);
    int locked = 0;
    for (int i = 0; i < menu.count; ++i) {
        const MenuItem& it = menu.items[i];
        if (it.kind != kMenuItem) continue;
        const bool viewCommand = it.id == CMD_START_STOP || it.id == CMD_RESET || it.id == CMD_REVERSE ||
                                 it.id == CMD_START_ALL || it.id == CMD_STOP_ALL || it.id == CMD_ADD_MINUTE ||
                                 it.id == CMD_ADD_FIVE_MINUTES || it.id == CMD_UNTIL;
        EXPECT_EQ(it.greyed, viewCommand) << it.text;
        locked += viewCommand ? 1 : 0;
    }
    EXPECT_EQ(locked, 8);  // Start All, Stop All, Stop, Reset, Reverse, Until..., +1 min, +5 min
    EXPECT_EQ(SystemMenuCommand(SYS_START_STOP), 0u);
    EXPECT_EQ(SystemMenuCommand(SYS_RESET), 0u);
    EXPECT_EQ(SystemMenuCommand(SYS_SMALL), static_cast<uint32_t>(CMD_SMALL_RESTORE));

    ChessGame().mode = kChessOff;
    BuildContextMenu(menu);
    for (int i = 0; i < menu.count; ++i) EXPECT_FALSE(menu.items[i].greyed) << menu.items[i].text;
    EXPECT_EQ(SystemMenuCommand(SYS_START_STOP), static_cast<uint32_t>(CMD_START_STOP));
}

// Leaving chess from the menu asks first; No leaves the game as it was.
TEST_F(ChessGameTest, LeavingAGameAsksFirst) {
    StartGame(0, 0);
    fake::Advance(3000);
    fake::ScriptPrompt(2);  // Go On Playing
    DispatchCommand(CMD_CHESS);
    Drain();
    ASSERT_EQ(fake::Prompts().size(), 1u);
    EXPECT_EQ(fake::Prompts()[0].yes, "Leave the Game");
    EXPECT_TRUE(fake::Prompts()[0].guarded);  // a move's Space cannot answer it
    EXPECT_EQ(ChessGame().mode, kChessOn);
    EXPECT_TRUE(CountsDown(0));
    EXPECT_EQ(Shown(0), 597000u);
    EXPECT_FALSE(fake::Called("open chess"));

    fake::ScriptPrompt(1);
    DispatchCommand(CMD_CHESS);
    EXPECT_EQ(fake::Prompts().size(), 2u);
    EXPECT_EQ(ChessGame().mode, kChessOff);
}

TEST_F(ChessGameTest, PauseHoldsBothClocksAndResumesTheSideToMove) {
    for (uint32_t hourglass : {0u, 1u}) {
        SCOPED_TRACE(hourglass);
        SetUp();
        StartGame(hourglass, 0);
        fake::Advance(3000);
        Press(kKeySpace);  // White moves: Black to move
        fake::Advance(2000);
        const uint32_t held[2] = {Shown(0), Shown(1)};

        Press('P');
        EXPECT_EQ(ChessGame().mode, kChessPaused);
        EXPECT_FALSE(IsRunning(G.views[0].runState));
        EXPECT_FALSE(IsRunning(G.views[1].runState));
        static MenuList menu;
        BuildContextMenu(menu);
        bool ticked = false;
        for (int i = 0; i < menu.count; ++i)
            if (menu.items[i].id == CMD_CHESS_PAUSE) ticked = menu.items[i].checked;
        EXPECT_TRUE(ticked);

        fake::Advance(60000);
        Press(kKeySpace);  // no move while paused
        OnLeftClick(10 | (100u << 16));
        Drain();
        EXPECT_EQ(ChessGame().turn, 1u);
        EXPECT_EQ(Shown(0), held[0]);
        EXPECT_EQ(Shown(1), held[1]);
        EXPECT_EQ(ChessClocks().moves[0], 1u);  // nor is one counted
        EXPECT_EQ(ChessClocks().moves[1], 0u);

        Press('P');
        EXPECT_EQ(ChessGame().mode, kChessOn);
        fake::Advance(1000);
        EXPECT_TRUE(CountsDown(1));
        EXPECT_FALSE(CountsDown(0));
        EXPECT_EQ(Shown(1), held[1] - 1000);
        EXPECT_EQ(Shown(0), hourglass ? held[0] + 1000 : held[0]);
    }
}

// Paused within a move's delay: the rest of the delay runs after the resume.
TEST_F(ChessGameTest, PauseKeepsWhatIsLeftOfADelay) {
    StartGame(0, 1);
    Press(kKeySpace);
    fake::Advance(2000);
    Press('P');
    fake::Advance(30000);
    ChessDelayCheck();
    Drain();
    EXPECT_FALSE(IsRunning(G.views[1].runState));
    Press('P');
    fake::Advance(2999);
    ChessDelayCheck();
    Drain();
    EXPECT_FALSE(IsRunning(G.views[1].runState));
    fake::Advance(1);
    ChessDelayCheck();
    Drain();
    EXPECT_TRUE(CountsDown(1));
    EXPECT_EQ(Shown(1), 300000u);
}

// A move's delay ends on the ticking thread just as the window thread takes
// a Pause (posted by P) or a move: the clocks stay as the window thread left
// them, not started by the end it no longer wants.
TEST_F(ChessGameTest, ADelayEndingAsTheWindowPausesOrMovesStartsNoClock) {
    struct Case {
        const char* name;
        void (*meanwhile)();  // what the window thread has in hand as the delay ends
        uint32_t mode, turn;
    };
    const Case cases[] = {
        {"Pause", [] { ApplyKeyAction(TranslateKeyDown('P', 0, false)); }, kChessPaused, 1},
        {"Black's move", [] { ApplyKeyAction(TranslateKeyDown(kKeySpace, 0, false)); }, kChessOn, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        StartGame(0, 1);
        Press(kKeySpace);  // White moves: Black's delay
        fake::Advance(5000);
        // P posts its command, or Space makes its move at once; the ticking
        // thread's end of the delay comes after, before the queue is drained.
        if (c.mode == kChessPaused) c.meanwhile();
        ChessDelayCheck();
        if (c.mode == kChessOn) c.meanwhile();
        Drain();
        EXPECT_EQ(ChessGame().mode, c.mode);
        EXPECT_EQ(ChessGame().turn, c.turn);
        EXPECT_FALSE(IsRunning(G.views[0].runState));
        EXPECT_FALSE(IsRunning(G.views[1].runState));

        // And the game goes on: the side to move's clock, alone, after the resume or its delay.
        if (c.mode == kChessPaused) Press('P');
        fake::Advance(5000);
        ChessDelayCheck();
        Drain();
        EXPECT_TRUE(CountsDown(c.turn));
        EXPECT_FALSE(IsRunning(G.views[1 - c.turn].runState));
    }
}

// The message loop: a held Space repeats its key-down with the repeat bit
// set, and only the first is a move; a double click is one move.
TEST_F(ChessGameTest, HeldKeysAndDoubleClicksMakeOneMove) {
    StartGame(0, 0);
    Press(kKeySpace);
    for (int n = 0; n < 22; ++n) Press(kKeySpace, kKeyWasDown | 1);
    EXPECT_EQ(ChessGame().turn, 1u);
    EXPECT_TRUE(CountsDown(1));
    Press('P', kKeyWasDown | 1);  // a held P neither
    EXPECT_EQ(ChessGame().mode, kChessOn);

    const uint32_t at = 10 | (100u << 16);
    OnLeftClick(at);  // the first press's release
    Drain();
    OnDoubleClick();  // the second press
    OnLeftClick(at);
    Drain();
    EXPECT_EQ(ChessGame().turn, 0u);
    EXPECT_TRUE(CountsDown(0));
    EXPECT_FALSE(IsRunning(G.views[1].runState));
    OnLeftClick(at);  // a click after it is a move again
    Drain();
    EXPECT_EQ(ChessGame().turn, 1u);
}

}  // namespace
