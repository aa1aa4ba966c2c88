#include "core/until_time.h"

namespace {

constexpr int64_t kDay = 86400;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Days from 1970-01-01 to a date (eras of 400 years, each from 1 March).
int64_t DaysOf(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Local clock minus UTC at utc.
bool OffsetAt(int64_t utc, int64_t* offset) {
    CivilTime local{};
    if (!PlatUtcToLocal(utc, &local)) return false;
    *offset = CivilSeconds(local) - utc;
    return true;
}

bool ShowsAt(int64_t utc, int64_t localSeconds) {
    CivilTime c{};
    return PlatUtcToLocal(utc, &c) && CivilSeconds(c) == localSeconds;
}

// The first UTC moment (after now, where the clock shows it twice) whose
// local clock shows localSeconds, or, where the clock skips it, the moment
// the skip ends. Only the UTC-to-local direction
// is trusted: the reverse call's own choice in a gap or an overlap is not
// the one wanted. The offsets a day either side are the candidates (no zone
// changes its offset twice within two days).
bool FirstMomentShowing(int64_t localSeconds, int64_t now, int64_t* utc) {
    int64_t before = 0, after = 0;
    if (!OffsetAt(localSeconds - kDay, &before) || !OffsetAt(localSeconds + kDay, &after)) return false;
    const int64_t a = localSeconds - before, b = localSeconds - after;
    const bool aShows = ShowsAt(a, localSeconds), bShows = ShowsAt(b, localSeconds);
    if (aShows && bShows) {
        // Shown twice: the first, unless it has passed and the second is ahead.
        const int64_t first = a < b ? a : b, second = a < b ? b : a;
        *utc = first > now ? first : second;
        return true;
    }
    if (aShows || bShows) {
        *utc = aShows ? a : b;
        return true;
    }
    // A gap: the clock jumps over localSeconds somewhere between the two
    // candidates; the jump's moment is the first valid one after it.
    int64_t lo = a < b ? a : b, hi = a < b ? b : a;
    int64_t loOffset = 0, hiOffset = 0;
    if (!OffsetAt(lo, &loOffset) || !OffsetAt(hi, &hiOffset) || loOffset == hiOffset) return false;
    while (hi - lo > 1) {
        const int64_t mid = lo + (hi - lo) / 2;
        int64_t midOffset = 0;
        if (!OffsetAt(mid, &midOffset)) return false;
        (midOffset == loOffset ? lo : hi) = mid;
    }
    *utc = hi;
    return true;
}

}  // namespace

int64_t CivilSeconds(const CivilTime& c) {
    return DaysOf(c.year, c.month, c.day) * kDay + int64_t{c.hour} * 3600 + int64_t{c.minute} * 60 + c.second;
}

UntilAnswer TimeUntil(const ClockTime& time) {
    UntilAnswer answer;
    const int64_t now = PlatUtcNow();
    CivilTime today{};
    if (!PlatUtcToLocal(now, &today)) return answer;
    today.hour = time.hour;
    today.minute = time.minute;
    today.second = time.second;
    const int64_t todayAt = CivilSeconds(today);
    for (int64_t k = 0; k < 2; ++k) {
        int64_t at = 0;
        if (!FirstMomentShowing(todayAt + k * kDay, now, &at)) return answer;
        if (at <= now) continue;
        answer.found = true;
        answer.seconds = static_cast<uint32_t>(at - now);
        answer.tomorrow = k == 1;
        return answer;
    }
    return answer;
}
