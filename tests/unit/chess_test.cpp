#include "core/chess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/ticker.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"
#include "tests/unit/chess_fixture.h"

namespace {

constexpr uint32_t kStart = kChessStartTick;
using Commands = std::vector<uint32_t>;

class Chess : public ChessFixture {};

// What the window thread does with CMD_START_STOP for a chess clock.
void Start(uint32_t view) { StartClock(view); }
void Stop(uint32_t view) { StopClock(view); }

// The ticking thread's check, then the window thread's answer to the end it
// posts, in its place among the commands posted before.
void DelayCheck() {
    const Commands before = fake::Posted();
    ChessDelayCheck();
    if (fake::Posted().size() != before.size() + 1 || fake::Posted().back() != CMD_CHESS_DELAY_END) return;
    fake::ClearPosted();
    for (uint32_t id : before) PlatPostCommand(id);
    ChessDelayEnded();
}

TEST_F(Chess, StartSetsBothClocksAndStartsWhitesClock) {
    struct Case {
        uint32_t colour, hourglass;
        Commands posted;
        uint32_t first;
    };
    const Case cases[] = {
        {0, 0, {CMD_START_STOP}, 0},
        {1, 0, {CMD_START_STOP}, 1},  // left plays Black: the right clock starts
        {0, 1, {CMD_START_STOP, CMD_START_STOP_VIEW_1, CMD_REVERSE}, 0},
        {1, 1, {CMD_START_STOP, CMD_START_STOP_VIEW_0, CMD_REVERSE}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << c.colour << " hourglass " << c.hourglass);
        SetUp();
        G.chessHourglass = c.hourglass;
        G.views[1].countDown = 0;
        ChessStart(c.colour);
        EXPECT_EQ(fake::Posted(), c.posted);
        EXPECT_EQ(CurrentView(), c.first);
        EXPECT_EQ(ChessGame().turn, c.first);
        EXPECT_EQ(G.views[0].presetMs, 600000u);
        EXPECT_EQ(G.views[1].presetMs, 300000u);
        EXPECT_EQ(G.views[0].targetMs, 600000u);
        EXPECT_EQ(G.views[1].countDown, 1u);
        EXPECT_EQ(G.extraViews, 1u);
        EXPECT_EQ(ChessGame().mode, kChessOn);
        EXPECT_EQ(ChessGame().delayEnd, 0u);
        // The box words are the user's again; the boxes show the right player's time.
        EXPECT_EQ(G.boxMinutes, 7u);
        EXPECT_EQ(G.boxSeconds, 30u);
        EXPECT_EQ(fake::Box(IDC_BOX_MINUTES), 5u);
    }
}

TEST_F(Chess, AllocationIsCarriedAndLimitedLikeATypedTime) {
    G.chessLeftMinutes = 0;
    G.chessLeftSeconds = 0;
    G.chessRightMinutes = 0;
    G.chessRightSeconds = 90;
    ChessStart(0);
    EXPECT_EQ(G.views[0].presetMs, 3000u);
    EXPECT_EQ(G.views[1].presetMs, 90000u);
}

TEST_F(Chess, WithADelayNoClockStartsUntilTheDelayEnds) {
    struct Case {
        uint32_t colour, hourglass;
        Commands atEnd;
        uint32_t currentAtEnd;
    };
    const Case cases[] = {
        {0, 0, {CMD_START_STOP}, 0},
        {1, 0, {CMD_START_STOP}, 1},  // White on the right: the right clock starts
        {0, 1, {CMD_START_STOP, CMD_START_STOP_VIEW_1, CMD_REVERSE_VIEW_1}, 0},
        {1, 1, {CMD_START_STOP, CMD_START_STOP_VIEW_1, CMD_REVERSE_VIEW_1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << c.colour << " hourglass " << c.hourglass);
        SetUp();
        G.chessDelayOn = 1;
        G.chessHourglass = c.hourglass;
        ChessStart(c.colour);
        EXPECT_TRUE(fake::Posted().empty());
        EXPECT_EQ(ChessGame().delayEnd, kStart + 5000);
        EXPECT_EQ(Engine().anyViewActive, 1u);
        // In hourglass timing with White on the right both clocks are turned round
        // now, so that the reversal of view 1 at the delay's end leaves White counting down.
        EXPECT_EQ(G.views[0].countDown, c.hourglass && c.colour ? 0u : 1u);

        fake::Advance(4999);
        DelayCheck();
        EXPECT_TRUE(fake::Posted().empty());
        fake::Advance(1);  // the delay's end, to the millisecond
        DelayCheck();
        ChessDelayCheck();  // the other view's pass: it fires only once
        EXPECT_EQ(fake::Posted(), c.atEnd);
        EXPECT_EQ(CurrentView(), c.currentAtEnd);
        EXPECT_EQ(ChessGame().delayEnd, 0u);
    }
}

TEST_F(Chess, DelayCheckWaitsForChessModeAndTheDelaySetting) {
    G.chessDelayOn = 1;
    ChessStart(0);
    fake::Advance(6000);
    ChessGame().mode = kChessMoving;  // a move is being made
    DelayCheck();
    ChessGame().mode = kChessOn;
    G.chessDelayOn = 0;
    DelayCheck();
    EXPECT_TRUE(fake::Posted().empty());
    // It is the per-view pass of a stopped view that looks.
    G.chessDelayOn = 1;
    ViewPass(1);
    EXPECT_EQ(fake::Posted(), Commands{CMD_CHESS_DELAY_END});  // the clock starts on the window thread
}

TEST_F(Chess, NormalMoveStopsTheMoversClockAndStartsTheOther) {
    ChessStart(0);
    Start(0);
    fake::ClearPosted();
    ChessMove();
    EXPECT_EQ(fake::Posted(), (Commands{CMD_START_STOP, CMD_START_STOP_VIEW_1}));
    EXPECT_EQ(CurrentView(), 0u);
    EXPECT_EQ(ChessGame().turn, 1u);
    EXPECT_EQ(ChessGame().mode, kChessOn);
    EXPECT_TRUE(fake::Called("invalidate chess band"));

    Stop(0);
    Start(1);
    fake::ClearPosted();
    ChessMove();
    EXPECT_EQ(fake::Posted(), (Commands{CMD_START_STOP, CMD_START_STOP_VIEW_0}));
    EXPECT_EQ(CurrentView(), 1u);
    EXPECT_EQ(ChessGame().turn, 0u);
}

TEST_F(Chess, MoveOutsideAGameDoesNothing) {
    for (uint32_t mode : {0u, 1u}) {
        ChessGame().mode = mode;
        ChessMove();
    }
    EXPECT_TRUE(fake::Posted().empty());
    EXPECT_TRUE(fake::Calls().empty());
}

// A player who presses at the moment the flag falls, before its prompt shows:
// the clocks stay as they fell.
TEST_F(Chess, NoMoveAfterAFlagFall) {
    for (uint32_t hourglass : {0u, 1u}) {
        for (uint32_t fallen : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << "hourglass " << hourglass << " fallen " << fallen);
            SetUp();
            G.chessHourglass = hourglass;
            ChessStart(0);
            Start(0);
            if (hourglass) {
                ReverseView(1);
                Start(1);
            }
            G.views[fallen].runState = kTimeUp;
            const uint32_t down0 = G.views[0].countDown, down1 = G.views[1].countDown;
            fake::ClearPosted();
            fake::ClearCalls();
            ChessMove();
            EXPECT_TRUE(fake::Posted().empty());
            EXPECT_EQ(ChessGame().turn, 0u);
            EXPECT_EQ(ChessGame().mode, kChessOn);
            EXPECT_EQ(G.views[0].countDown, down0);
            EXPECT_EQ(G.views[1].countDown, down1);
        }
    }
}

TEST_F(Chess, HourglassMoveKeepsTheSumOfBothClocks) {
    G.chessHourglass = 1;
    ChessStart(0);
    // The window thread: White's clock runs down, Black's is reversed and counts up.
    Start(0);
    ReverseView(1);
    Start(1);
    const uint32_t sum = 600000 + 300000;
    fake::Advance(7000);
    EXPECT_EQ(ShownMs(0, fake::Now()) + ShownMs(1, fake::Now()), sum);

    ChessMove();
    EXPECT_TRUE(fake::Posted().size() == 3u);  // only the start's commands
    EXPECT_EQ(G.views[0].countDown, 0u);       // the mover's time now grows
    EXPECT_EQ(G.views[1].countDown, 1u);
    EXPECT_EQ(ChessGame().turn, 1u);
    fake::Advance(12000);
    EXPECT_EQ(ShownMs(0, fake::Now()), 600000u - 7000 + 12000);
    EXPECT_EQ(ShownMs(0, fake::Now()) + ShownMs(1, fake::Now()), sum);
}

TEST_F(Chess, SecondMoveWithinTheDelayGivesTheTurnBack) {
    G.chessDelayOn = 1;
    ChessStart(0);
    fake::Advance(5001);
    DelayCheck();
    Start(0);  // White's clock runs
    fake::ClearPosted();

    ChessMove();  // White moves: the clock stops, the delay begins
    EXPECT_EQ(fake::Posted(), Commands{CMD_START_STOP});
    EXPECT_EQ(CurrentView(), 0u);
    EXPECT_EQ(ChessGame().turn, 1u);
    Stop(0);
    fake::ClearPosted();

    fake::Advance(2000);
    ChessMove();  // pressed again within the delay
    EXPECT_TRUE(fake::Posted().empty());
    EXPECT_EQ(ChessGame().turn, 0u);
    EXPECT_EQ(ChessGame().delayEnd, fake::Now() + 5000);

    fake::Advance(4000);  // 6 s after the first press, 4 s after the second
    DelayCheck();
    EXPECT_TRUE(fake::Posted().empty());
    fake::Advance(1001);
    DelayCheck();
    EXPECT_EQ(fake::Posted(), Commands{CMD_START_STOP});
    EXPECT_EQ(CurrentView(), 0u);  // the mover's clock starts again
}

TEST_F(Chess, HourglassMoveWithADelayStopsBothClocks) {
    G.chessHourglass = 1;
    G.chessDelayOn = 1;
    ChessStart(0);
    fake::Advance(5001);
    DelayCheck();
    fake::ClearPosted();
    ChessMove();
    EXPECT_EQ(fake::Posted(), (Commands{CMD_START_STOP, CMD_START_STOP_VIEW_1}));
    EXPECT_EQ(CurrentView(), 0u);
    EXPECT_EQ(G.views[0].countDown, 0u);  // reversed at once; view 1 at the delay's end
    fake::ClearPosted();
    ChessMove();  // within the delay: both turned back
    EXPECT_TRUE(fake::Posted().empty());
    EXPECT_EQ(G.views[0].countDown, 1u);
    EXPECT_EQ(G.views[1].countDown, 0u);
}

// ---- a clock runs out ----

// The flag falls as the mover's allocation reaches 0, and the ticking
// thread sees it within 20 ms: a 3-second allocation falls after 3.0 s.
TEST_F(Chess, AThreeSecondAllocationFallsWhenItReachesZero) {
    G.chessLeftMinutes = G.chessRightMinutes = 0;
    G.chessLeftSeconds = G.chessRightSeconds = 3;
    fake::SetPostHook([](uint32_t id) {
        if (id == CMD_START_STOP) StartStopCurrentView();
    });
    ResetTickerState();
    StartupRequestState() = kRequestReady;
    ChessStart(0);
    ASSERT_EQ(G.views[0].runState, kRunning);
    uint32_t fell = 0;
    for (int pass = 0; pass < 100 && fell == 0; ++pass) {
        const uint32_t at = fake::Now();
        TickerPass();
        if (IsTimeUp(G.views[0].runState)) fell = at;
    }
    ASSERT_NE(fell, 0u);
    EXPECT_GE(fell, kStart + 3000);
    EXPECT_LE(fell, kStart + 3000 + 20);
}

TEST_F(Chess, ExpiryNamesThePlayerStopsTheOtherClockAndOpensTheOptionsAgain) {
    for (uint32_t hourglass : {0u, 1u}) {
        SCOPED_TRACE(hourglass);
        SetUp();
        G.chessHourglass = hourglass;
        G.views[0].blankScreen = 1;  // never used for a chess clock
        G.views[0].textMode = kTextNone;
        G.views[0].repeatMs = 800;
        G.views[1].repeatMs = 5000;
        G.views[1].repeatSound = 1;
        G.views[1].restartMode = kRestartAtEnd;
        ChessStart(0);
        Start(1);
        G.views[1].startTick = fake::Now() - 299500;
        if (hourglass) {
            G.views[0].countDown = 0;
            Start(0);
        }
        fake::ClearPosted();
        fake::ScriptPrompt(2);
        fake::Advance(500);
        ViewPass(1);
        EXPECT_EQ(G.views[1].runState, kTimeUp);
        EXPECT_EQ(G.views[1].repeatSound, 0u);  // chess clocks never repeat or restart
        EXPECT_EQ(G.views[1].restartMode, 0u);
        fake::RunPendingThreads();

        auto prompts = fake::Prompts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].text, "Time has expired for Black");
        EXPECT_EQ(prompts[0].no, "Repeat Time");
        EXPECT_TRUE(prompts[0].owned);
        EXPECT_TRUE(prompts[0].guarded);  // Space and Enter, meant as moves, do not answer it
        EXPECT_FALSE(fake::Called("create desktop Jix.exe"));
        EXPECT_EQ(G.repeatInterval, 800u);  // view 0's settings for either player
        Commands expected = hourglass ? Commands{CMD_START_STOP, CMD_CHESS} : Commands{CMD_CHESS};
        EXPECT_EQ(fake::Posted(), expected);
        if (hourglass) {
            EXPECT_EQ(CurrentView(), 0u);
        }
        EXPECT_EQ(ChessGame().mode, kChessOff);
        EXPECT_EQ(G.views[1].runState, kStopped);
        EXPECT_EQ(std::string(G.views[1].timeText), "0");
        EXPECT_EQ(Engine().repeatView, kNoView);
        EXPECT_EQ(Alarms().busy, 0u);
    }
}

}  // namespace
