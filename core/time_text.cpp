#include "core/time_text.h"

#include "core/modes.h"
#include "core/text_ops.h"

namespace {

void AppendNumber(char* text, uint32_t value) {
    char digits[12];
    size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char ordered[12];
    for (size_t i = 0; i < n; ++i) ordered[i] = digits[n - 1 - i];
    ordered[n] = '\0';
    TextAppend(text, ordered, kTimeTextSize);
}

}  // namespace

TimeText FormatTime(uint32_t ms, uint32_t dayView, bool showSeconds) {
    // The longest text ("49:17:02:47", or "1193:02:47" without days) is far
    // below the 64 bytes of a view's timeText.
    TimeText out{};
    char* built = out.text;
    uint32_t& weight = out.weight;
    uint32_t s = ms / 1000;

    if (dayView == kDaysAlways || (dayView == kDaysIfBig && ms > 172800000u)) {
        const uint32_t d = s / 86400;
        if (d > 0) {
            if (d > 9) ++weight;
            AppendNumber(built, d);
            ++weight;
        }
        s -= 86400 * d;
    }

    const uint32_t h = s / 3600;
    if (h > 0 || weight > 0) {
        if (weight > 0) TextAppend(built, h < 10 ? ":0" : ":", kTimeTextSize);
        if (h > 9) ++weight;
        AppendNumber(built, h);
        ++weight;
    }
    s -= 3600 * h;

    const uint32_t m = s / 60;
    if (m > 0 || weight > 0) {
        if (weight > 0) TextAppend(built, ":", kTimeTextSize);
        // Also as the first group: five minutes read 05:00.
        if (m < 10) TextAppend(built, "0", kTimeTextSize);
        AppendNumber(built, m);
        ++weight;
    }
    s -= 60 * m;

    // Below one minute the seconds show even when seconds are switched off.
    if (showSeconds || weight == 0) {
        if (weight > 0) TextAppend(built, s < 10 ? ":0" : ":", kTimeTextSize);
        AppendNumber(built, s);
        ++weight;
    }
    return out;
}

namespace {

constexpr uint32_t kSecondMs = 1000;
constexpr uint32_t kMinuteMs = 60000;

// The unit a count-down rounds to: below one minute the seconds show even
// when they are switched off (FormatTime).
uint32_t CountDownUnit(uint32_t remainingMs, bool showSeconds) {
    return showSeconds || remainingMs <= kMinuteMs ? kSecondMs : kMinuteMs;
}

}  // namespace

uint32_t CountDownShownMs(uint32_t remainingMs, bool showSeconds) {
    const uint64_t unit = CountDownUnit(remainingMs, showSeconds);
    const uint64_t up = (remainingMs + unit - 1) / unit * unit;
    // The longest time rounded up to its minute is past 2^32 ms: it shows its
    // minute cut off instead.
    return up > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(up);
}

uint32_t MsToNextTurn(uint32_t ms, bool countDown, bool showSeconds) {
    if (countDown) {
        if (ms == 0) return kMinuteMs;  // ended: nothing turns any more
        // The text changes as the remaining time reaches the next whole unit below.
        return (ms - 1) % CountDownUnit(ms, showSeconds) + 1;
    }
    const uint32_t unit = showSeconds || ms < kMinuteMs ? kSecondMs : kMinuteMs;
    return unit - ms % unit;
}

TimeText FormatTenths(uint32_t remainingMs) {
    TimeText out{};
    const uint32_t tenths = (remainingMs + kTenthMs - 1) / kTenthMs;
    AppendNumber(out.text, tenths / 10);
    TextAppend(out.text, ".", kTimeTextSize);
    AppendNumber(out.text, tenths % 10);
    out.weight = 2;
    return out;
}
