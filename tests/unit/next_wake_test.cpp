/*
 * Pins down how many milliseconds may pass from now until something shown has to change. Single
 * views go through ViewWakeMs first; whole WakeSources records then go through NextWakeMs, which
 * settles on one delay for the views, the repeat step, the chess delay and the other sources
 * together. The last test covers CountDownEnded, which decides from the elapsed and target times
 * alone. Ticks are unsigned 32-bit values that wrap, so several cases put the start or the end on
 * the far side of zero.
 */
#include "core/next_wake.h"

#include <gtest/gtest.h>

namespace {

// An arbitrary "now" far from zero, so that cases meant to cross the wrap have to say so with 0u -
// n.
constexpr uint32_t t = 1000000;

// periodAhead changes what a start tick ahead of now means. Without it, a start 700 ms ahead wakes
// at the start itself, after 700. With it, a start 300 ms ahead wakes at the first turn after the
// start, 300 + 1000 = 1300.
ViewTiming CountDown(uint32_t targetMs, uint32_t startTick, uint32_t periodAhead = 0) {
    return ViewTiming{kRunning, 1, targetMs, startTick, 0, periodAhead};
}
ViewTiming CountUp(uint32_t startTick) { return ViewTiming{kRunning, 0, 0, startTick, 0, 0}; }

// The next moment of one view: its shown text turns (a count-down's rounded
// up, a count-up's cut off), or its count-down ends.
TEST(NextWake, AViewWakesAtItsNextTurnOrItsEnd) {
    // While a count-down runs, the wake is the time left beyond the last whole unit, or a full
    // unit when it is exactly on one. With minutes only and 4:30 left, 270000 is 30000 past
    // 240000, so the wake is 30000. Under a minute the unit becomes a second even with seconds
    // hidden: 59.5 s left gives 500.
    const struct Case {
        const char* what;
        ViewTiming view;
        bool showSeconds;
        // The wake is a delay counted from now, not a tick. 0 means due already, as at or past a
        // count-down's end, while kNoWake means that the view asks for no wake, as when stopped or
        // when its time is up.
        uint32_t now, wake;
        bool tenths = false;  // a game's clock
    } cases[] = {
        {"5:00 at Start: 4:59 a second later", CountDown(300000, t), true, t, 1000},
        {"0.4 s into a count-down", CountDown(300000, t), true, t + 400, 600},
        {"its last 0.4 s: the end", CountDown(300000, t), true, t + 299600, 400},
        {"at its end", CountDown(300000, t), true, t + 300000, 0},
        {"long past its end", CountDown(300000, t), true, t + 9000000, 0},
        {"a count-down of 0.4 s", CountDown(400, t), true, t, 400},
        {"across the tick counter's wrap", CountDown(3000, 0u - 300), true, 200, 500},
        {"a start tick just ahead of now", CountDown(5000, t + 700), true, t, 700},
        {"a restarted period 0.3 s ahead", CountDown(5000, t + 300, 1), true, t, 1300},
        {"minutes only: 05 at Start, 04 a minute later", CountDown(300000, t), false, t, 60000},
        {"minutes only, 4:30 left", CountDown(300000, t), false, t + 30000, 30000},
        {"minutes only, 60.5 s left: 01 at 60 s", CountDown(300000, t), false, t + 239500, 500},
        {"minutes only, 59.5 s left: the seconds show", CountDown(300000, t), false, t + 240500, 500},
        {"a count-up at Start", CountUp(t), true, t, 1000},
        {"a count-up 1.5 s in", CountUp(t), true, t + 1500, 500},
        {"a count-up across the wrap", CountUp(0u - 300), true, 400, 300},
        {"a count-up, minutes only, 30.2 s in", CountUp(t), false, t + 30200, 800},
        {"a count-up, minutes only, 61 s in", CountUp(t), false, t + 61000, 59000},
        {"stopped", ViewTiming{kStopped, 1, 300000, 0, 0, 0}, true, t, kNoWake},
        {"time up", ViewTiming{kTimeUp, 1, 300000, t, 0, 0}, true, t, kNoWake},
        {"in its warning seconds", ViewTiming{kWarningFirst, 1, 3000, t, 0, 0}, true, t + 500, 500},
        // A chess clock shows tenths below 20 s: it turns every tenth from 20.0 s down.
        {"a chess clock at 20.5 s: 20 at 20.0 s", CountDown(20500, t), true, t, 500, true},
        {"a chess clock at 20.0 s: 19.9 a tenth later", CountDown(20000, t), true, t, 100, true},
        {"a chess clock at 19.95 s", CountDown(19950, t), true, t, 50, true},
        {"a chess clock's last 0.05 s: the end", CountDown(300, t), true, t + 250, 50, true},
        {"a chess clock without seconds shown", CountDown(19900, t), false, t, 100, true},
        {"an hourglass clock counting up keeps its seconds", CountUp(t), true, t + 1500, 500, true},
        {"the same count-down, no chess clock", CountDown(20000, t), true, t, 1000},
    };
    for (const Case& c : cases) EXPECT_EQ(ViewWakeMs(c.view, c.showSeconds, c.now, c.tenths), c.wake) << c.what;
}

// The wake is the smallest delay among the sources, stretched by at most 10 ms so that turns close
// together are handled in one go.
TEST(NextWake, TheEarliestOfEverySourceWins) {
    WakeSources four{};
    four.shownViews = 4;
    four.showSeconds = true;
    // The braces set otherMs to 0, and it holds a delay, so it needs kNoWake here to leave the
    // decision to the views.
    four.otherMs = kNoWake;
    // The four turns lie 250 ms apart, so moving now forward makes a different view the earliest:
    // view 0 from t + 800, view 1 from t + 1000, view 3 from t + 1600.
    four.views[0] = CountDown(300000, t);        // turns at t + 1000
    four.views[1] = CountDown(300000, t + 250);  // at t + 1250
    four.views[2] = CountUp(t + 500);            // at t + 1500
    four.views[3] = CountDown(300000, t + 750);  // at t + 1750
    const struct Case {
        const char* what;
        WakeSources sources;
        uint32_t now, wake;
    } cases[] = {
        {"four views at four moments", four, t + 800, 200},
        {"the next of them", four, t + 1000, 250},
        {"the last of them", four, t + 1600, 150},
        {"a hidden view does not count",
         [&] {
             WakeSources s = four;
             // Without view 3, which would turn at t + 1750, the next is view 0 at t + 2000, 400
             // ms after now.
             s.shownViews = 3;
             return s;
         }(),
         t + 1600, 400},
        {"a repeat step first",
         [&] {
             WakeSources s = four;
             s.repeating = true;
             s.repeatTick = t + 1100;
             return s;
         }(),
         t + 1000, 100},
        {"a repeat step overdue",
         [&] {
             WakeSources s = four;
             s.repeating = true;
             // This tick is 100 ms in the past. A bare unsigned difference would be a huge delay,
             // so an overdue step has to come out as 0.
             s.repeatTick = t + 900;
             return s;
         }(),
         t + 1000, 0},
        {"the chess delay's end across the wrap",
         [] {
             WakeSources s{};
             s.otherMs = kNoWake;
             s.chessDelay = true;
             // The end tick lies beyond the wrap: 700 - (0u - 300) is 1000 in unsigned arithmetic,
             // though 700 is the smaller number.
             s.chessDelayEnd = 700;
             return s;
         }(),
         0u - 300, 1000},
        {"a game's clocks turn every tenth below 20 s",
         [] {
             WakeSources s{};
             s.otherMs = kNoWake;
             s.shownViews = 2;
             s.chessClocks = true;
             // 15.05 s left is 50 ms above 15.0 s, so the tenth turns in 50. View 0 stays zeroed
             // and adds no wake.
             s.views[1] = CountDown(15050, t);
             return s;
         }(),
         t, 50},
        {"the tenths are the game's two clocks' only",
         [] {
             WakeSources s{};
             s.otherMs = kNoWake;
             s.shownViews = 3;
             s.chessClocks = true;
             // Index 2 is past the two game clocks, so it turns by whole seconds: 15500 reaches
             // 15000 after 500 ms, where tenths would have given 100.
             s.views[2] = CountDown(15500, t);
             return s;
         }(),
         t, 500},
        {"the media window's next check",
         [&] {
             WakeSources s = four;
             s.otherMs = 50;
             return s;
         }(),
         t + 1000, 50},
        {"views a few ms apart share the wake of the last",
         [&] {
             WakeSources s = four;
             // From t + 800 the turns are 200, 204 and 210 ms away. The last is exactly 10 ms
             // after the first, so it still joins and the wake is 210.
             s.views[1] = CountDown(300000, t + 4);  // turns at t + 1004
             s.views[3] = CountUp(t + 10);           // at t + 1010
             return s;
         }(),
         t + 800, 210},
        {"but not one further than 10 ms",
         [&] {
             WakeSources s = four;
             // At 211 ms this turn is 11 ms after the earliest, so the wake stays at 200 and the
             // later turn needs its own.
             s.views[1] = CountDown(300000, t + 11);  // turns at t + 1011
             return s;
         }(),
         t + 800, 200},
        {"nothing is held up that is due now",
         [&] {
             WakeSources s = four;
             s.repeating = true;
             s.repeatTick = t + 1000;
             // This view turns in 5 ms, within the 10 ms span, but the repeat step is due at once
             // and must not wait for it, so the wake is 0 and not 5.
             s.views[1] = CountDown(300000, t + 5);
             return s;
         }(),
         t + 1000, 0},
        {"nothing at all: a wait for a wake",
         [] {
             WakeSources s{};
             s.otherMs = kNoWake;
             s.shownViews = 4;
             return s;
         }(),
         t, kNoWake},
    };
    for (const Case& c : cases) EXPECT_EQ(NextWakeMs(c.sources, c.now), c.wake) << c.what;
}

// An elapsed time of 0u - 700 is 4294966596, which a start tick 700 ms ahead of now produces; a
// plain elapsed >= target would end a 5000 ms count-down before it began. Reading elapsed as
// signed fails as well: 4294967000 would be -296, yet it must end a count-down of that same
// target.
TEST(NextWake, ACountDownEndsAtItsTargetAndNotAtAStartJustAhead) {
    const struct {
        uint32_t elapsed, target;
        bool ended;
    } cases[] = {{9999, 10000, false},    {10000, 10000, true}, {2000000000u, 10000, true},
                 {0u - 700, 5000, false}, {0, 0, true},         {4294967000u, 4294967000u, true},
                 {0, 4294967000u, false}};
    for (const auto& c : cases) EXPECT_EQ(CountDownEnded(c.elapsed, c.target), c.ended) << c.elapsed << " " << c.target;
}

}  // namespace
