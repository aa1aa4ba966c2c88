// The wall clock and the time zone of the seam (core/platform.h): UTC from
// the system, local time through its time-zone rules, and the user's own
// clock format.
#include <windows.h>

#include "core/platform.h"
#include "core/system_library_win.h"

namespace {

// From Windows 7 on: the rules of the year asked about. Wine lacks the
// call in kernel32; there the current zone's rules answer.
using LocalTimeEx = BOOL(WINAPI*)(const DYNAMIC_TIME_ZONE_INFORMATION*, const SYSTEMTIME*, LPSYSTEMTIME);
using DynamicZone = DWORD(WINAPI*)(PDYNAMIC_TIME_ZONE_INFORMATION);
SystemEntry localTimeEx{"kernel32.dll", "SystemTimeToTzSpecificLocalTimeEx"};
SystemEntry dynamicZone{"kernel32.dll", "GetDynamicTimeZoneInformation"};
// GetTimeFormatEx from Vista on; older systems take the user's locale by number.
using TimeFormatEx = int(WINAPI*)(LPCWSTR, DWORD, const SYSTEMTIME*, LPCWSTR, LPWSTR, int);
SystemEntry timeFormatEntry{"kernel32.dll", "GetTimeFormatEx"};

constexpr uint64_t kUnixEpochMs = 11644473600000;  // ms from 1601 to 1970
constexpr uint64_t kFileTimePerMs = 10000;         // FILETIME counts 100 ns
constexpr uint64_t kMsPerDay = 86400000;

uint64_t FromFileTime(const FILETIME& time) {
    return ((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / kFileTimePerMs;
}

// utcMs (since 1601) as the local clock shows it.
bool ToLocal(uint64_t utcMs, SYSTEMTIME* shown) {
    const uint64_t ticks = utcMs * kFileTimePerMs;
    FILETIME at{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME universal{};
    if (!FileTimeToSystemTime(&at, &universal)) return false;
    const auto ex = EntryOf<LocalTimeEx>(localTimeEx);
    const auto zoneOf = EntryOf<DynamicZone>(dynamicZone);
    if (ex && zoneOf) {
        DYNAMIC_TIME_ZONE_INFORMATION zone{};
        return zoneOf(&zone) != TIME_ZONE_ID_INVALID && ex(&zone, &universal, shown);
    }
    return SystemTimeToTzSpecificLocalTime(nullptr, &universal, shown) != FALSE;
}

}  // namespace

uint64_t PlatUtcNowMs() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return FromFileTime(now);
}

int64_t PlatUtcNow() { return static_cast<int64_t>((PlatUtcNowMs() - kUnixEpochMs) / 1000); }

bool PlatUtcToLocal(int64_t utc, CivilTime* local) {
    if (utc < -static_cast<int64_t>(kUnixEpochMs / 1000)) return false;
    SYSTEMTIME shown{};
    if (!ToLocal(static_cast<uint64_t>(utc) * 1000 + kUnixEpochMs, &shown)) return false;
    *local = CivilTime{shown.wYear, shown.wMonth, shown.wDay, shown.wHour, shown.wMinute, shown.wSecond};
    return true;
}

bool PlatLocalClock(uint64_t utcMs, LocalClock* out) {
    SYSTEMTIME local{};
    if (!ToLocal(utcMs, &local)) return false;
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
