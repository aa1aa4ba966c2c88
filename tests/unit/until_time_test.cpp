/*
 * Checks the seconds from the present moment to the next time a local clock shows a given time,
 * and whether that falls on the next local day. Each table row sets the fake UTC clock, asks
 * TimeUntil and compares the answer, with the zone's offsets and change moments also coming from
 * the fake platform. The same answer is then fed to RingText, which has to name the time that was
 * asked for, and the calendar arithmetic is compared with std::chrono.
 */
#include "core/until_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/ring_time.h"
#include "tests/fake/fake_platform.h"

namespace {

// The date goes through std::chrono rather than CivilSeconds, so the expected moments do not
// depend on the arithmetic being tested.
int64_t Utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    namespace c = std::chrono;
    const c::sys_days date{c::year{y} / c::month{mo} / c::day{d}};
    return date.time_since_epoch().count() * int64_t{86400} + h * 3600 + mi * 60 + s;
}

// Central European: UTC+1, and UTC+2 from 29 March 2026 1:00 UTC (local 2:00
// becomes 3:00) to 25 October 2026 1:00 UTC (local 3:00 becomes 2:00).
class UntilTime : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        // Both offsets are seconds east of UTC, the winter one first; the two moments, in UTC, are
        // when summer time starts and ends.
        fake::SetTimeZone(3600, 7200, Utc(2026, 3, 29, 1, 0, 0), Utc(2026, 10, 25, 1, 0, 0));
    }
};

}  // namespace

TEST_F(UntilTime, NextOccurrenceAcrossMidnightAndBothChanges) {
    // The seconds are real elapsed time, not the difference of two clock readings. At 23:30 UTC on
    // 28 March it is 0:30 local; 2:30 does not exist that night, so the answer is the end of the
    // skip at 1:00 UTC, 5400 seconds away. 4:00 is 2:00 UTC, 9000 seconds away, though the clock
    // readings differ by 12600.
    struct Case {
        const char* what;
        int64_t nowUtc;
        ClockTime at;
        uint32_t seconds;
        bool tomorrow;
    } cases[] = {
        {"later today", Utc(2026, 3, 1, 12, 0, 0), {14, 30, 0}, 5400, false},
        {"passed a second ago", Utc(2026, 3, 1, 12, 0, 0), {12, 59, 59}, 86399, true},
        {"equal to now", Utc(2026, 3, 1, 12, 0, 0), {13, 0, 0}, 86400, true},
        {"midnight", Utc(2026, 3, 1, 22, 0, 0), {0, 0, 0}, 3600, true},
        {"23:59:59 to 00:00:01", Utc(2026, 3, 1, 22, 59, 59), {0, 0, 1}, 2, true},
        {"skipped in spring: when the skip ends", Utc(2026, 3, 28, 23, 30, 0), {2, 30, 0}, 5400, false},
        {"the first moment of the skip", Utc(2026, 3, 28, 23, 30, 0), {2, 0, 0}, 5400, false},
        {"past the spring change", Utc(2026, 3, 28, 23, 30, 0), {4, 0, 0}, 9000, false},
        {"skipped tomorrow", Utc(2026, 3, 28, 11, 0, 0), {2, 30, 0}, 50400, true},
        {"shown twice in autumn: the first", Utc(2026, 10, 24, 22, 30, 0), {2, 30, 0}, 7200, false},
        {"past the autumn change", Utc(2026, 10, 24, 22, 30, 0), {4, 0, 0}, 16200, false},
        {"in the repeated hour: the second is ahead", Utc(2026, 10, 25, 1, 10, 0), {2, 40, 0}, 1800, false},
        {"autumn midnight to midnight", Utc(2026, 10, 24, 22, 0, 0), {0, 0, 0}, 90000, true},
    };
    for (const auto& c : cases) {
        fake::SetUtcAtZero(c.nowUtc);
        const UntilAnswer answer = TimeUntil(c.at);
        EXPECT_TRUE(answer.found) << c.what;
        // In autumn the same local time comes twice: from 22:30 UTC the first 2:30 is at 0:30 UTC,
        // 7200 seconds on. At 1:10 UTC the first 2:40 has gone, so the second, 1800 seconds on, is
        // taken.
        EXPECT_EQ(answer.seconds, c.seconds) << c.what;
        EXPECT_EQ(answer.tomorrow, c.tomorrow) << c.what;
    }
}

// West of Greenwich the offsets are negative: US Eastern, UTC-5, and UTC-4
// from 8 March 2026 7:00 UTC (local 2:00 becomes 3:00) to 1 November 2026
// 6:00 UTC (local 2:00 becomes 1:00).
TEST_F(UntilTime, NegativeOffsetsToo) {
    // Replaces the fixture's zone for this test; local midnight on 8 March is 5:00 UTC, and the
    // next one comes at 4:00 UTC, 82800 seconds later.
    fake::SetTimeZone(-18000, -14400, Utc(2026, 3, 8, 7, 0, 0), Utc(2026, 11, 1, 6, 0, 0));
    struct Case {
        const char* what;
        int64_t nowUtc;
        ClockTime at;
        uint32_t seconds;
        bool tomorrow;
    } cases[] = {
        {"skipped in spring: when the skip ends", Utc(2026, 3, 8, 5, 0, 0), {2, 30, 0}, 7200, false},
        {"past the spring change", Utc(2026, 3, 8, 5, 0, 0), {3, 30, 0}, 9000, false},
        {"the short day's midnight", Utc(2026, 3, 8, 5, 0, 0), {0, 0, 0}, 82800, true},
        {"shown twice in autumn: the first", Utc(2026, 11, 1, 4, 0, 0), {1, 30, 0}, 5400, false},
        {"in the repeated hour: the second is ahead", Utc(2026, 11, 1, 6, 10, 0), {1, 40, 0}, 1800, false},
        {"the long day's midnight", Utc(2026, 11, 1, 4, 0, 0), {0, 0, 0}, 90000, true},
    };
    for (const auto& c : cases) {
        fake::SetUtcAtZero(c.nowUtc);
        const UntilAnswer answer = TimeUntil(c.at);
        EXPECT_TRUE(answer.found) << c.what;
        EXPECT_EQ(answer.seconds, c.seconds) << c.what;
        EXPECT_EQ(answer.tomorrow, c.tomorrow) << c.what;
    }
}

TEST_F(UntilTime, FollowsTheClockAndFailsWithTheZone) {
    fake::SetUtcAtZero(Utc(2026, 3, 1, 12, 0, 0));
    fake::Advance(60500);  // a minute and a half-second on
    // The clock stands at 13:01:00.5 local; the half-second is dropped before counting, so the
    // answer is 60 and not 59.
    EXPECT_EQ(TimeUntil({13, 2, 0}).seconds, 60u);
    fake::SetTimeZoneFails(true);
    EXPECT_FALSE(TimeUntil({13, 2, 0}).found);
}

// A count made to a clock time names that minute as its ring time, whatever
// part of a second the clock had reached, on either side of Greenwich and
// while the count runs, its time left read a few ms apart from the clock.
TEST_F(UntilTime, RingsAtTheTimeItCountsTo) {
    constexpr uint64_t kUnixEpochMs = 11644473600000;  // ms from 1601 to 1970
    struct Case {
        const char* what;
        int32_t zone;  // seconds east of UTC
        int64_t nowUtc;
        uint32_t nowMs;
        ClockTime at;
        const char* ring;
    } cases[] = {
        {"on the second", 3600, Utc(2026, 3, 1, 11, 0, 0), 0, {14, 30, 0}, "rings at 14:30"},
        {"late in a second", 3600, Utc(2026, 3, 1, 11, 0, 0), 999, {14, 30, 0}, "rings at 14:30"},
        {"west of Greenwich", -18000, Utc(2026, 3, 1, 17, 0, 0), 999, {14, 30, 0}, "rings at 14:30"},
        {"early in a second", -18000, Utc(2026, 3, 1, 17, 0, 0), 1, {14, 30, 0}, "rings at 14:30"},
        {"tomorrow", -18000, Utc(2026, 3, 1, 20, 0, 0), 500, {14, 30, 0}, "rings tomorrow at 14:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake::Reset();
        // The same offset on both sides makes the change moments irrelevant, so these rows test
        // only the handling of part seconds.
        fake::SetTimeZone(c.zone, c.zone, 0, 0);
        fake::SetUtcNow(static_cast<uint64_t>(c.nowUtc) * 1000 + kUnixEpochMs + c.nowMs);
        const UntilAnswer answer = TimeUntil(c.at);
        ASSERT_TRUE(answer.found);
        const uint32_t msLeft = answer.seconds * 1000;
        char text[kRingTextSize];
        RingText(msLeft, text, sizeof text);
        EXPECT_EQ(std::string(text), c.ring);
        // Running: the clock moves on and the time left with it, read 3 ms late.
        fake::Advance(1234);
        // Three ms less than the clock has moved: in the first row the sum is 14:29:59.997, which
        // must still read as 14:30.
        RingText(msLeft - 1234 - 3, text, sizeof text);
        EXPECT_EQ(std::string(text), c.ring);
    }
}

TEST(CivilCalendar, AgreesWithAnotherCalendar) {
    using namespace std::chrono;
    // A step of 997 days lands on varying days and months, from before year 0 to beyond year 4000,
    // without trying every day.
    for (int64_t day = -800000; day <= 800000; day += 997) {
        const year_month_day date{sys_days{days{day}}};
        const CivilTime c{int{date.year()},
                          static_cast<int32_t>(unsigned{date.month()}),
                          static_cast<int32_t>(unsigned{date.day()}),
                          12,
                          34,
                          56};
        // 45296 is 12:34:56 in seconds; days before 1970 are negative, and the time of day is
        // still added to them.
        ASSERT_EQ(CivilSeconds(c), day * 86400 + 45296) << day;
    }
    // A fixed value for the leap day of a century year, which needs no other calendar to agree.
    EXPECT_EQ(CivilSeconds({2000, 2, 29, 0, 0, 0}), 951782400);
}
