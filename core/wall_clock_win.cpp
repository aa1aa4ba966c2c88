// The wall clock of the platform seam: UTC from the system, local time
// through its time-zone rules, and the user's own clock format.
#include <windows.h>

#include "core/platform.h"
#include "core/system_library_win.h"

namespace {

constexpr uint64_t kFileTimePerMs = 10000;  // FILETIME counts 100 ns
constexpr uint64_t kMsPerDay = 86400000;

// GetTimeFormatEx from Vista on; older systems take the user's locale by number.
using TimeFormatEx = int(WINAPI*)(LPCWSTR, DWORD, const SYSTEMTIME*, LPCWSTR, LPWSTR, int);
SystemEntry timeFormatEntry{"kernel32.dll", "GetTimeFormatEx"};

uint64_t FromFileTime(const FILETIME& time) {
    return ((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / kFileTimePerMs;
}

}  // namespace

uint64_t PlatUtcNowMs() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return FromFileTime(now);
}

bool PlatLocalClock(uint64_t utcMs, LocalClock* out) {
    const uint64_t ticks = utcMs * kFileTimePerMs;
    FILETIME utc{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME utcTime{}, local{};
    if (!FileTimeToSystemTime(&utc, &utcTime) || !SystemTimeToTzSpecificLocalTime(nullptr, &utcTime, &local))
        return false;
    FILETIME localFile{};
    if (!SystemTimeToFileTime(&local, &localFile)) return false;
    out->day = static_cast<uint32_t>(FromFileTime(localFile) / kMsPerDay);
    out->weekday = local.wDayOfWeek;
    wchar_t text[sizeof out->text];
    int length = 0;
    if (const auto formatEx = EntryOf<TimeFormatEx>(timeFormatEntry))
        length = formatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &local, nullptr, text, sizeof out->text);
    else
        length = GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &local, nullptr, text, sizeof out->text);
    if (length <= 0) return false;
    // A format whose UTF-8 does not fit is no clock text: nothing half shown.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, out->text, sizeof out->text, nullptr, nullptr);
    if (bytes <= 0) {
        out->text[0] = '\0';
        return false;
    }
    return true;
}
