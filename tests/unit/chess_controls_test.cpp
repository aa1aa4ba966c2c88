/*
 * Plays short chess games on a fake clock and checks, to the millisecond, what each time control
 * does to the two clocks, then how the controls are stored, limited, described and matched with
 * presets. A game test writes its settings first, calls ChessStart so that they take effect, and
 * lets time pass through fake::Advance alone. ChessMove hands the turn over, while Stop and Start
 * carry out by hand the clock commands that a move posts. ViewPass is one tick of a clock; period
 * changes, low-time beeps and the fallen flag are checked after it.
 */
#include "core/chess_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chess.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/reserved_bytes.h"
#include "core/run_state.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/view_time.h"
#include "tests/fake/fake_platform.h"
#include "tests/unit/chess_fixture.h"

namespace {

constexpr uint32_t kStart = kChessStartTick;

class ChessControlsTest : public ChessFixture {};

// What the window thread does with the posted CMD_START_STOP of a chess clock.
void Start(uint32_t view) { StartClock(view); }
// Called for the player who has just moved, before the other clock is started, so at most one
// clock runs at a time in these games.
void Stop(uint32_t view) { StopClock(view); }

// A game in normal timing, the left player White: each think is the time the
// player to move takes before moving; the move's commands are carried out.
void Play(const std::vector<uint32_t>& thinks) {
    // The clocks take their lengths from the settings here, so a test writes those before it calls
    // Play. With no thinks, White's clock is left running and no move is made.
    ChessStart(0);
    Start(0);
    for (uint32_t think : thinks) {
        fake::Advance(think);
        // Read before ChessMove, which passes the turn; read afterwards it would name the opponent
        // and the wrong clock would be stopped.
        const uint32_t mover = ChessGame().turn;
        ChessMove();
        // No time passes between the move and this stop, so a think of 4000 takes exactly 4000 ms
        // off the mover's clock.
        Stop(mover);
        Start(mover == 0 ? 1 : 0);
    }
}

// Fake time stands still between calls to Advance, so tests can compare exact milliseconds.
uint32_t Shown(uint32_t view) { return ShownMs(view, fake::Now()); }

TEST_F(ChessControlsTest, MoveGivesTheMoversClockWhatItsControlAdds) {
    // The thinks alternate, White (left) first. The fixture's 10 and 5 minutes make the clocks
    // start at 600000 and 300000.
    struct Case {
        const char* name;
        uint32_t choice, delaySecs, incLeft, incRight, stageMoves, stageMinutes;
        std::vector<uint32_t> thinks;
        uint32_t left, right;  // the clocks after the moves
    };
    // Three rows worked out. Fischer, quick moves: 600000 - 500 + 2000 - 500 + 2000 = 603000.
    // Bronstein gives back the smaller of the think and the delay, so 8000 costs 3000 and the
    // later 2000 costs nothing: 597000. A second stage of 1 minute after 2 moves: 600000 - 2000 +
    // 60000 = 658000.
    const Case cases[] = {
        {"none: the time used is gone", kDelayNone, 5, 0, 0, 0, 0, {4000}, 596000, 300000},
        {"Fischer: White's own increment", kDelayFischer, 5, 2, 3, 0, 0, {4000}, 598000, 300000},
        {"Fischer: Black's own increment", kDelayFischer, 5, 2, 3, 0, 0, {4000, 1000}, 598000, 302000},
        {"Fischer: a quick move gains", kDelayFischer, 5, 2, 3, 0, 0, {500, 500, 500}, 603000, 302500},
        {"Bronstein: less than the delay, all back", kDelayBronstein, 5, 9, 9, 0, 0, {3000}, 600000, 300000},
        {"Bronstein: more than the delay, the delay back",
         kDelayBronstein,
         5,
         0,
         0,
         0,
         0,
         {3000, 8000},
         600000,
         297000},
        {"Bronstein: a turn is its own", kDelayBronstein, 5, 0, 0, 0, 0, {8000, 1000, 2000}, 597000, 300000},
        {"second stage: at each player's second move",
         kDelayNone,
         5,
         0,
         0,
         2,
         1,
         {1000, 1000, 1000, 1000},
         658000,
         358000},
        {"second stage: once, not at the third move",
         kDelayNone,
         5,
         0,
         0,
         2,
         1,
         {1000, 1000, 1000, 1000, 1000},
         657000,
         358000},
        {"second stage with Fischer", kDelayFischer, 5, 2, 2, 1, 1, {1000}, 661000, 300000},
        {"Fischer on the seconds of a simple delay kept apart", kDelayNone, 5, 2, 2, 0, 0, {1000}, 599000, 300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test, not per row, so each row resets the settings and
        // the clock itself.
        SetUp();
        // Starts from what is stored, so the fixture's minutes survive when the changed controls
        // are written back.
        ChessControls controls = ReadChessControls();
        controls.delayChoice = c.choice;
        controls.delaySecs = c.delaySecs;
        controls.incrementSecs[0] = c.incLeft;
        controls.incrementSecs[1] = c.incRight;
        controls.stageMoves = c.stageMoves;
        controls.stageMinutes = c.stageMinutes;
        StoreChessControls(controls);
        Play(c.thinks);
        EXPECT_EQ(Shown(0), c.left);
        EXPECT_EQ(Shown(1), c.right);
        EXPECT_EQ(ChessClocks().moves[0] + ChessClocks().moves[1], c.thinks.size());
        // The last mover's clock has stopped, so no pass of it redraws it: the
        // move shows its new time itself.
        const uint32_t last = c.thinks.size() % 2 == 1 ? 0 : 1;
        // Copied because SetViewTime writes the same buffer; without the copy the text would be
        // compared with itself.
        const std::string shown = G.views[last].timeText;
        SetViewTime(last, Shown(last));
        EXPECT_EQ(shown, G.views[last].timeText) << "view " << last;
    }
}

// Both controls would act on White's first move, one with 5 s and the other with 10 minutes. An
// hourglass game keeps the sum of its clocks constant, so either addition would show in that sum.
TEST_F(ChessControlsTest, HourglassClocksGetNothingAdded) {
    G.chessHourglass = 1;
    G.chessDelayKind = kChessDelayFischer;
    G.views[0].chessIncrement = 5;
    G.chessStageMoves = 1;
    G.chessStageMinutes = 10;
    ChessStart(0);
    // No clock is started and no time passes, so the move alone could change this sum.
    const uint32_t before = G.views[0].targetMs + G.views[1].targetMs;
    ChessMove();
    EXPECT_EQ(G.views[0].targetMs + G.views[1].targetMs, before);
    EXPECT_EQ(ChessClocks().moves[0], 1u);
}

// Byo-yomi 2 x 5 s after a 3-second main time, step by step: which clock,
// how many periods, what it shows.
TEST_F(ChessControlsTest, ByoYomiPeriodsFollowTheMainTime) {
    G.chessLeftMinutes = 0;
    G.chessLeftSeconds = 3;
    G.chessByoPeriods = 2;
    G.chessByoSeconds = 5;
    ChessStart(0);
    Start(0);
    // The periods count includes the one in use: it stays 2 while the first runs and becomes 1
    // once that one is used in full.
    struct Step {
        const char* what;
        uint32_t advance;
        bool move;
        uint32_t left, periods;
        bool timeUp;
        uint32_t right;
    };
    // The rows continue one game, so their order matters. The fourth is Black's think, 300000 -
    // 9000 = 291000, while White's clock stands at a full period; White's clock runs again in the
    // last two.
    const Step steps[] = {
        {"main time used up: the first period, none lost", 3000, false, 5000, 2, false, 300000},
        {"within the period", 2000, false, 3000, 2, false, 300000},
        {"a move keeps the period", 0, true, 5000, 2, false, 300000},
        {"the other player's move leaves it", 9000, true, 5000, 2, false, 291000},
        {"a period used in full is lost", 5000, false, 5000, 1, false, 291000},
        {"the last period used in full: the flag falls", 5000, false, 0, 0, true, 291000},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        fake::Advance(s.advance);
        if (s.move) {
            const uint32_t mover = ChessGame().turn;
            ChessMove();
            Stop(mover);
            Start(mover == 0 ? 1 : 0);
        }
        // A period begins or is lost in a pass, not merely by time going by, so the passes come
        // before the checks.
        ViewPass(0);
        ViewPass(1);
        EXPECT_EQ(Shown(0), s.left);
        EXPECT_EQ(ChessClocks().periodsLeft[0], s.periods);
        EXPECT_EQ(IsTimeUp(G.views[0].runState), s.timeUp);
        EXPECT_EQ(Shown(1), s.right);
    }
}

// A period length alone turns nothing on: with 0 periods, the 3-second clock is finished after
// 3000 ms.
TEST_F(ChessControlsTest, WithoutByoYomiTheFlagFallsAtZero) {
    G.chessLeftMinutes = 0;
    G.chessLeftSeconds = 3;
    G.chessByoSeconds = 30;  // periods 0: no byo-yomi
    ChessStart(0);
    Start(0);
    fake::Advance(3000);
    ViewPass(0);
    EXPECT_TRUE(IsTimeUp(G.views[0].runState));
}

TEST_F(ChessControlsTest, LowTimeBeepsAtTenAndEachOfTheLastFiveSeconds) {
    G.chessLeftMinutes = 0;
    G.chessLeftSeconds = 12;
    G.chessLowTimeBeep = 1;
    ChessStart(0);
    Start(0);
    int beeps = 0;
    std::vector<uint32_t> beepsAt;  // seconds left, rounded up
    // The 1199 steps of 10 ms end with 10 ms left, so the clock does not reach zero inside the
    // loop.
    for (uint32_t t = 0; t < 11990; t += 10) {
        // Forgets the beep of an earlier pass, which would otherwise be counted again.
        fake::ClearCalls();
        fake::Advance(10);
        ViewPass(0);
        if (fake::Called("beep")) {
            ++beeps;
            beepsAt.push_back((Shown(0) + 999) / 1000);
        }
    }
    // Seconds 9 to 6 stay silent, and a second that beeps does so once, although about a hundred
    // passes fall within it.
    EXPECT_EQ(beepsAt, (std::vector<uint32_t>{10, 5, 4, 3, 2, 1}));
    EXPECT_EQ(beeps, 6);
}

TEST_F(ChessControlsTest, LowTimeBeepIsOffUnlessChosenAndComesAgainAfterAnIncrement) {
    // Both rows play the same game, so a difference in beeping can come only from the setting.
    for (uint32_t chosen : {0u, 1u}) {
        SCOPED_TRACE(chosen);
        SetUp();
        G.chessLeftMinutes = 0;
        G.chessLeftSeconds = 11;
        G.chessLowTimeBeep = chosen;
        G.chessDelayKind = kChessDelayFischer;
        G.views[0].chessIncrement = 5;
        Play({2000, 1000});  // White moves at 9 s and gets 14 s
        // Drops the calls made while the game was played, so only the pass below can supply the
        // beep.
        fake::ClearCalls();
        fake::Advance(4500);  // 9.5 s left on White's clock
        ViewPass(0);
        EXPECT_EQ(fake::Called("beep"), chosen == 1);
    }
}

TEST_F(ChessControlsTest, WarningColourBelowTenSecondsOfAGame) {
    EXPECT_FALSE(ChessLowTime(0, 5000));  // no game
    ChessStart(0);
    // The limit is strict: 10000 is not low, 9999 is. Zero counts as low, and view 2, which is no
    // player's clock, does not even at 500.
    const struct {
        uint32_t view, ms;
        bool low;
    } cases[] = {{0, 10000, false}, {0, 9999, true}, {1, 0, true}, {2, 500, false}};
    for (const auto& c : cases) EXPECT_EQ(ChessLowTime(c.view, c.ms), c.low) << c.view << " " << c.ms;
}

TEST_F(ChessControlsTest, NoteTellsMovesStageAndPeriods) {
    struct Case {
        uint32_t stageMoves, periods, hourglass;
        std::vector<uint32_t> thinks;
        const char *left, *right;
    };
    // The slash and the stage length are shown only until the stage is reached: with a stage of 2,
    // White's two moves read "2 moves" and Black's one "1/2 moves". Stage moves of 0 leave the
    // slash out, although every row sets 30 stage minutes.
    const Case cases[] = {
        {0, 0, 0, {}, "0 moves", "0 moves"},
        {0, 0, 0, {1000}, "1 move", "0 moves"},
        {40, 0, 0, {1000, 1000, 1000}, "2/40 moves", "1/40 moves"},
        {2, 0, 0, {1000, 1000, 1000}, "2 moves", "1/2 moves"},
        {0, 5, 0, {1000}, "1 move, 5 periods", "0 moves, 5 periods"},
        {40, 5, 1, {1000}, "1 move", "0 moves"},  // hourglass has neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        SetUp();
        G.chessStageMoves = c.stageMoves;
        G.chessStageMinutes = 30;
        G.chessByoPeriods = c.periods;
        G.chessByoSeconds = 30;
        G.chessHourglass = c.hourglass;
        Play(c.thinks);
        char text[40];
        ChessNoteText(0, text, sizeof text);
        EXPECT_STREQ(text, c.left);
        ChessNoteText(1, text, sizeof text);
        EXPECT_STREQ(text, c.right);
    }
    // With no game the buffer must be emptied, not left holding its old "x".
    ChessGame().mode = kChessOff;
    char text[8] = "x";
    EXPECT_EQ(ChessNoteText(0, text, sizeof text), 0u);
    EXPECT_STREQ(text, "");
}

TEST_F(ChessControlsTest, NoteWithAPeriodUsedUpAndACutBuffer) {
    G.chessLeftMinutes = 0;
    G.chessLeftSeconds = 3;
    G.chessByoPeriods = 2;
    G.chessByoSeconds = 5;
    ChessStart(0);
    Start(0);
    // Covers the 3000 ms of main time and the whole first period of 5000 in one step. Each pass
    // settles one of them, hence two passes. The period is measured from the end of the main time;
    // measured from the first pass, it would still have 5 s left.
    fake::Advance(8000);
    ViewPass(0);  // the first period begins
    ViewPass(0);  // and is used up
    char text[40];
    ChessNoteText(0, text, sizeof text);
    EXPECT_STREQ(text, "0 moves, 1 period");
    char cut[6];
    // The result is the number of characters written, 5 with the terminator filling the sixth
    // byte, not the 17 of the whole note.
    EXPECT_EQ(ChessNoteText(0, cut, sizeof cut), 5u);
    EXPECT_STREQ(cut, "0 mov");
}

// Every delay choice comes back as stored; the old switch keeps its meaning.
TEST_F(ChessControlsTest, ControlsRoundTripThroughTheRecord) {
    for (uint32_t choice : {kDelayNone, kDelaySimple, kDelayBronstein, kDelayFischer}) {
        SCOPED_TRACE(choice);
        SetUp();
        // Each left and right pair holds two different numbers, so swapped players would show.
        const ChessControls c{{3, 4}, {5, 6}, choice, 7, {8, 9}, 40, 30, 5, 20};
        StoreChessControls(c);
        EXPECT_EQ(ReadChessControls(), c);
        EXPECT_EQ(G.chessDelayOn, choice == kDelaySimple ? 1u : 0u);
    }
    struct Old {
        // Kind 0 leaves the choice to the on/off switch; kinds 1 and 2 decide by themselves, as
        // {0, 2} giving Fischer shows.
        uint32_t on, kind, choice;
    } olds[] = {{0, 0, kDelayNone}, {1, 0, kDelaySimple}, {1, 1, kDelayBronstein}, {0, 2, kDelayFischer}};
    for (const Old& o : olds) {
        G.chessDelayOn = o.on;
        G.chessDelayKind = o.kind;
        EXPECT_EQ(ReadChessControls().delayChoice, o.choice) << o.on << " " << o.kind;
    }
}

TEST_F(ChessControlsTest, ControlsFromAFileAreLimited) {
    // Written past StoreChessControls, so the limits have to be applied on reading: 5000 delay
    // seconds come back as 100.
    G.chessDelaySecs = 5000;
    G.views[1].chessIncrement = 100000;
    G.chessByoPeriods = 1000;
    G.chessByoSeconds = 100000;
    G.chessStageMoves = 5000;
    G.chessStageMinutes = 5000;
    const ChessControls c = ReadChessControls();
    EXPECT_EQ(c.delaySecs, 100u);
    EXPECT_EQ(c.incrementSecs[1], 600u);
    EXPECT_EQ(c.byoPeriods, 99u);
    EXPECT_EQ(c.byoSecs, 3600u);
    EXPECT_EQ(c.stageMoves, 999u);
    EXPECT_EQ(c.stageMinutes, 999u);
}

TEST_F(ChessControlsTest, PresetsAreTheUsualGames) {
    struct Case {
        const char* name;
        uint32_t minutes, choice, increment, stageMoves, stageMinutes, periods, periodSecs;
    };
    const Case cases[] = {
        {"Bullet 1+0", 1, kDelayNone, 0, 0, 0, 0, 0},
        {"Blitz 3+2", 3, kDelayFischer, 2, 0, 0, 0, 0},
        {"Blitz 5+0", 5, kDelayNone, 0, 0, 0, 0, 0},
        {"Rapid 10+5", 10, kDelayFischer, 5, 0, 0, 0, 0},
        {"Rapid 15+10", 15, kDelayFischer, 10, 0, 0, 0, 0},
        {"Classical 90 min + 30 s", 90, kDelayFischer, 30, 0, 0, 0, 0},
        {"Classical 40/120 + 30 min", 120, kDelayNone, 0, 40, 30, 0, 0},
        {"Byo-yomi 60 min + 5 x 30 s", 60, kDelayNone, 0, 0, 0, 5, 30},
    };
    // Ends the test on a mismatch, because the loop would otherwise ask for rows that may not
    // exist.
    ASSERT_EQ(ChessPresetCount(), std::size(cases));
    for (size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        const ChessPreset& p = ChessPresetAt(row);
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(p.name, c.name);
        const ChessControls& g = p.controls;
        EXPECT_EQ(g.minutes[0], c.minutes);
        EXPECT_EQ(g.minutes[1], c.minutes);
        EXPECT_EQ(g.seconds[0] + g.seconds[1], 0u);
        EXPECT_EQ(g.delayChoice, c.choice);
        EXPECT_EQ(g.incrementSecs[0], c.increment);
        EXPECT_EQ(g.incrementSecs[1], c.increment);
        EXPECT_EQ(g.stageMoves, c.stageMoves);
        EXPECT_EQ(g.stageMinutes, c.stageMinutes);
        EXPECT_EQ(g.byoPeriods, c.periods);
        EXPECT_EQ(g.byoSecs, c.periodSecs);
        // Each preset must find its own row, which two presets of the same game could not both do.
        EXPECT_EQ(ChessPresetMatching(g), row);
    }
}

// What the boxes hold names its preset; what a game does not use does not count.
TEST_F(ChessControlsTest, BoxesMatchAPresetOrAreCustom) {
    // One past the last row, which is also the answer when no preset matches.
    const size_t custom = ChessPresetCount();
    const ChessControls blitz = ChessPresetAt(1).controls;
    struct Case {
        const char* what;
        void (*edit)(ChessControls&);
        bool same;
    };
    // Blitz 3+2 is a Fischer game without stage or periods, so the first three edits change
    // lengths it does not use. Setting stage moves turns the stage on, and the match is lost.
    const Case cases[] = {
        {"unused delay seconds", [](ChessControls& c) { c.delaySecs = 9; }, true},
        {"unused stage minutes", [](ChessControls& c) { c.stageMinutes = 9; }, true},
        {"unused period seconds", [](ChessControls& c) { c.byoSecs = 9; }, true},
        {"one player's increment", [](ChessControls& c) { c.incrementSecs[1] = 3; }, false},
        {"one player's seconds", [](ChessControls& c) { c.seconds[0] = 1; }, false},
        {"a second stage", [](ChessControls& c) { c.stageMoves = 40, c.stageMinutes = 30; }, false},
        {"Bronstein for Fischer", [](ChessControls& c) { c.delayChoice = kDelayBronstein; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChessControls edited = blitz;
        c.edit(edited);
        EXPECT_EQ(ChessPresetMatching(edited), c.same ? 1u : custom);
    }
}

}  // namespace
