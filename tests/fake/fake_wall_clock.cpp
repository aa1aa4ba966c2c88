// The fake wall clock: a UTC moment that moves with the fake tick clock, a
// time zone with one daylight-saving period, and a 24-hour "HH:MM" as the
// user's format. The calendar is std::chrono's, not the program's own, so a
// test of the program's calendar compares it with another one.
#include <atomic>
#include <chrono>
#include <cstdio>

#include "core/platform.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr uint64_t kDayMs = 86400000;
constexpr int64_t kUnixEpochMs = 11644473600000;  // ms from 1601 to 1970
// Monday 2 March 2026, 12:00 UTC, at tick 0: days since 1601 times a day.
constexpr uint64_t kDefaultUtcAtZero = 155288ull * kDayMs + 12ull * 3600000;

std::atomic<uint64_t> utcAtZero{kDefaultUtcAtZero};      // ms since 1601
std::atomic<int32_t> zoneStandard{0}, zoneDaylight{0};   // seconds
std::atomic<int64_t> daylightFrom{0}, daylightUntil{0};  // seconds since 1970
std::atomic<bool> zoneFails{false}, clockFails{false};

// Local seconds since 1970 at a UTC second.
int64_t Shown(int64_t utc) {
    const bool inDaylight = utc >= daylightFrom && utc < daylightUntil;
    return utc + (inDaylight ? zoneDaylight : zoneStandard);
}

}  // namespace

namespace fake {

void SetUtcAtZero(int64_t utc) { utcAtZero = static_cast<uint64_t>(utc * 1000 + kUnixEpochMs); }
void SetUtcNow(uint64_t utcMs) { utcAtZero = utcMs - Now(); }

void SetTimeZone(int32_t standardOffset, int32_t daylightOffset, int64_t from, int64_t until) {
    zoneStandard = standardOffset;
    zoneDaylight = daylightOffset;
    daylightFrom = from;
    daylightUntil = until;
}
void SetZoneOffset(int32_t minutes) { SetTimeZone(minutes * 60, minutes * 60, 0, 0); }

void SetTimeZoneFails(bool fails) { zoneFails = fails; }
void SetLocalClockFails(bool fails) { clockFails = fails; }

uint64_t UtcMs(uint32_t day, uint32_t hour, uint32_t minute) {
    return day * kDayMs + (hour * 60ull + minute) * 60000ull;
}
uint32_t TodayIn1601() { return static_cast<uint32_t>(kDefaultUtcAtZero / kDayMs); }

void ResetWallClock() {
    utcAtZero = kDefaultUtcAtZero;
    SetTimeZone(0, 0, 0, 0);
    zoneFails = false;
    clockFails = false;
}

}  // namespace fake

uint64_t PlatUtcNowMs() { return utcAtZero + fake::Now(); }

int64_t PlatUtcNow() { return (static_cast<int64_t>(PlatUtcNowMs()) - kUnixEpochMs) / 1000; }

bool PlatUtcToLocal(int64_t utc, CivilTime* local) {
    if (zoneFails) return false;
    using namespace std::chrono;
    const sys_seconds at{seconds{Shown(utc)}};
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

bool PlatLocalClock(uint64_t utcMs, LocalClock* out) {
    if (clockFails || zoneFails) return false;
    const int64_t utcSeconds = (static_cast<int64_t>(utcMs) - kUnixEpochMs) / 1000;
    const uint64_t local = utcMs + static_cast<uint64_t>((Shown(utcSeconds) - utcSeconds) * 1000);
    out->day = static_cast<uint32_t>(local / kDayMs);
    out->weekday = (out->day + 1) % 7;  // 1 January 1601 was a Monday
    const uint64_t minutes = local % kDayMs / 60000;
    std::snprintf(out->text, sizeof out->text, "%02u:%02u", static_cast<unsigned>(minutes / 60),
                  static_cast<unsigned>(minutes % 60));
    return true;
}
