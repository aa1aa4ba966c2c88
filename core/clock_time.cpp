/*
 * Reads a typed time in one pass from left to right: hour, colon, minutes, optional seconds,
 * optional am or pm, then nothing but blanks. One pointer moves through the text, and the first
 * mismatch returns its sentence. Ranges are checked only once the whole form has matched, and *out
 * is written last, so a refused text leaves it untouched.
 */
#include "core/clock_time.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Blank(char c) { return c == ' ' || c == '\t'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Exactly two digits, as minutes and seconds are written.
bool TwoDigits(const char*& p, int* value) {
    // The second character is read only when the first is a digit, so a text that ends here is not
    // read past its terminator.
    if (!Digit(p[0]) || !Digit(p[1])) return false;
    *value = (p[0] - '0') * 10 + (p[1] - '0');
    p += 2;
    return true;
}

}  // namespace

const char* ParseClockTime(const char* text, ClockTime* out) {
    if (text == nullptr) text = "";
    const char* p = text;
    while (Blank(*p)) ++p;
    if (*p == '\0') return "No time was given: write the time as 14:30, 14:30:15 or 2:30pm.";
    if (!Digit(*p)) return "It is not a clock time: write the time as 14:30, 14:30:15 or 2:30pm.";
    int hour = 0;
    for (int digits = 0; Digit(*p); ++p, ++digits) {
        // A third digit is refused before it is added, so hour stays at 99 or less.
        if (digits == 2) return "The hour has too many digits: write the time as 14:30, 14:30:15 or 2:30pm.";
        hour = hour * 10 + (*p - '0');
    }
    if (*p != ':') return "The minutes are missing: write the time as 14:30, 14:30:15 or 2:30pm.";
    ++p;
    ClockTime t;
    if (!TwoDigits(p, &t.minute)) return "The minutes need two digits: write the time as 14:30, 14:30:15 or 2:30pm.";
    if (*p == ':') {
        ++p;
        if (!TwoDigits(p, &t.second))
            return "The seconds need two digits: write the time as 14:30, 14:30:15 or 2:30pm.";
    }
    while (Blank(*p)) ++p;
    int half = 0;  // 1: am, 2: pm
    if ((Lower(p[0]) == 'a' || Lower(p[0]) == 'p') && Lower(p[1]) == 'm') {
        half = Lower(p[0]) == 'a' ? 1 : 2;
        p += 2;
        while (Blank(*p)) ++p;
    }
    if (*p != '\0') return "Something follows the time: write the time as 14:30, 14:30:15 or 2:30pm.";
    if (t.minute > 59) return "There is no such minute: the minutes go from 00 to 59.";
    if (t.second > 59) return "There is no such second: the seconds go from 00 to 59.";
    if (half != 0) {
        if (hour < 1 || hour > 12) return "With am or pm the hour goes from 1 to 12.";
        // 12 % 12 is 0, so 12am gives 0 and 12pm gives 12, while 2pm gives 14.
        hour = hour % 12 + (half == 2 ? 12 : 0);
    } else if (hour > 23) {
        return "There is no such hour: the hours go from 0 to 23 (or 1 to 12 with am or pm).";
    }
    t.hour = hour;
    *out = t;
    return nullptr;
}
