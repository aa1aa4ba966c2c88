// The wall clock and the time zone of the seam (core/platform.h).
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

constexpr int64_t kUnixEpochAsFileTime = 11644473600;  // seconds from 1601 to 1970
constexpr int64_t kFileTimePerSecond = 10000000;

}  // namespace

int64_t PlatUtcNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const int64_t ticks = static_cast<int64_t>((uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime);
    return ticks / kFileTimePerSecond - kUnixEpochAsFileTime;
}

bool PlatUtcToLocal(int64_t utc, CivilTime* local) {
    if (utc < -kUnixEpochAsFileTime) return false;
    const uint64_t ticks = static_cast<uint64_t>(utc + kUnixEpochAsFileTime) * kFileTimePerSecond;
    FILETIME at{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME universal{}, shown{};
    if (!FileTimeToSystemTime(&at, &universal)) return false;
    const auto ex = EntryOf<LocalTimeEx>(localTimeEx);
    const auto zoneOf = EntryOf<DynamicZone>(dynamicZone);
    bool converted = false;
    if (ex && zoneOf) {
        DYNAMIC_TIME_ZONE_INFORMATION zone{};
        converted = zoneOf(&zone) != TIME_ZONE_ID_INVALID && ex(&zone, &universal, &shown);
    } else {
        converted = SystemTimeToTzSpecificLocalTime(nullptr, &universal, &shown);
    }
    if (!converted) return false;
    *local = CivilTime{shown.wYear, shown.wMonth, shown.wDay, shown.wHour, shown.wMinute, shown.wSecond};
    return true;
}
