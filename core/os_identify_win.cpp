// The platform's half of naming the system: the version record and two metrics.
#include <windows.h>

#include "core/os_identify.h"

#include "core/global_record.h"

namespace {

constexpr int kMetricTabletPc = 86;     // SM_TABLETPC
constexpr int kMetricMediaCenter = 87;  // SM_MEDIACENTER

}  // namespace

uint32_t IdentifyThisOs(char* name, size_t cap) {
    OsVersionInfo info{};
    OSVERSIONINFOEXA ex{};
    ex.dwOSVersionInfoSize = sizeof ex;
    // The extended record carries the product type and suite mask; systems
    // before NT 4 SP6 know only the plain one.
    if (GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&ex))) {
        info.extended = true;
        info.productType = ex.wProductType;
        info.suiteMask = ex.wSuiteMask;
    } else {
        ex = OSVERSIONINFOEXA{};
        ex.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&ex))) ex = OSVERSIONINFOEXA{};
    }
    info.platformId = ex.dwPlatformId;
    info.major = ex.dwMajorVersion;
    info.minor = ex.dwMinorVersion;
    info.build = ex.dwBuildNumber;
    static_assert(sizeof info.servicePack == sizeof ex.szCSDVersion);
    for (size_t i = 0; i + 1 < sizeof info.servicePack && ex.szCSDVersion[i]; ++i)
        info.servicePack[i] = ex.szCSDVersion[i];
    info.tablet = GetSystemMetrics(kMetricTabletPc) != 0;
    info.mediaCenter = GetSystemMetrics(kMetricMediaCenter) != 0;
    return IdentifyOs(info, name, cap);
}

void NoteLayeredWindowSupport() {
    char name[128];
    SetLayeredWindowsSupported(SupportsLayeredWindows(IdentifyThisOs(name, sizeof name)));
}
