// The fake's wall clock: a UTC moment that moves with the fake tick clock,
// one fixed time-zone offset, and a 24-hour "HH:MM" as the user's format.
#include <atomic>
#include <cstdio>

#include "core/platform.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr uint64_t kDayMs = 86400000;
// Monday 2 March 2026, 12:00 UTC, at tick 0: days since 1601 times a day.
constexpr uint64_t kDefaultUtcAtZero = 155288ull * kDayMs + 12ull * 3600000;

std::atomic<uint64_t> utcAtZero{kDefaultUtcAtZero};
std::atomic<int32_t> offsetMinutes{0};
std::atomic<bool> clockFails{false};

}  // namespace

namespace fake {

void SetUtcNow(uint64_t utcMs) { utcAtZero = utcMs - Now(); }
void SetZoneOffset(int32_t minutes) { offsetMinutes = minutes; }
void SetLocalClockFails(bool fails) { clockFails = fails; }
uint64_t UtcMs(uint32_t day, uint32_t hour, uint32_t minute) {
    return day * kDayMs + (hour * 60ull + minute) * 60000ull;
}
uint32_t TodayIn1601() { return static_cast<uint32_t>(kDefaultUtcAtZero / kDayMs); }

void ResetWallClock() {
    utcAtZero = kDefaultUtcAtZero;
    offsetMinutes = 0;
    clockFails = false;
}

}  // namespace fake

uint64_t PlatUtcNowMs() { return utcAtZero + fake::Now(); }

bool PlatLocalClock(uint64_t utcMs, LocalClock* out) {
    if (clockFails) return false;
    const uint64_t local = utcMs + static_cast<int64_t>(offsetMinutes) * 60000;
    out->day = static_cast<uint32_t>(local / kDayMs);
    out->weekday = (out->day + 1) % 7;  // 1 January 1601 was a Monday
    const uint64_t minutes = local % kDayMs / 60000;
    std::snprintf(out->text, sizeof out->text, "%02u:%02u", static_cast<unsigned>(minutes / 60),
                  static_cast<unsigned>(minutes % 60));
    return true;
}
