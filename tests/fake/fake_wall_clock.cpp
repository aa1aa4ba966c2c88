// The fake wall clock and a time zone with one daylight-saving period. The
// calendar is std::chrono's, not the program's own, so a test of the
// program's calendar compares it with another one.
#include <atomic>
#include <chrono>

#include "tests/fake/fake_platform.h"

namespace {

constexpr int64_t kResetUtc = 1772366400;  // 2026-03-01 12:00:00 UTC

std::atomic<int64_t> utcAtZero{kResetUtc};
std::atomic<int32_t> zoneStandard{0}, zoneDaylight{0};
std::atomic<int64_t> daylightFrom{0}, daylightUntil{0};
std::atomic<bool> zoneFails{false};

}  // namespace

namespace fake {

void SetUtcAtZero(int64_t utc) { utcAtZero = utc; }

void SetTimeZone(int32_t standardOffset, int32_t daylightOffset, int64_t from, int64_t until) {
    zoneStandard = standardOffset;
    zoneDaylight = daylightOffset;
    daylightFrom = from;
    daylightUntil = until;
}

void SetTimeZoneFails(bool fails) { zoneFails = fails; }

void ResetWallClock() {
    utcAtZero = kResetUtc;
    SetTimeZone(0, 0, 0, 0);
    zoneFails = false;
}

}  // namespace fake

int64_t PlatUtcNow() { return utcAtZero + fake::Now() / 1000; }

bool PlatUtcToLocal(int64_t utc, CivilTime* local) {
    if (zoneFails) return false;
    const bool inDaylight = utc >= daylightFrom && utc < daylightUntil;
    const int64_t shown = utc + (inDaylight ? zoneDaylight : zoneStandard);
    using namespace std::chrono;
    const sys_seconds at{seconds{shown}};
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{at - day};
    *local = CivilTime{int32_t{date.year()},
                       static_cast<int32_t>(unsigned{date.month()}),
                       static_cast<int32_t>(unsigned{date.day()}),
                       static_cast<int32_t>(clock.hours().count()),
                       static_cast<int32_t>(clock.minutes().count()),
                       static_cast<int32_t>(clock.seconds().count())};
    return true;
}
