// Names the operating system from its version record and two metrics, and
// decides from it whether the main window can be made transparent.
#pragma once

#include <cstddef>
#include <cstdint>

struct OsVersionInfo {
    uint32_t platformId;  // 1 Windows 9x, 2 NT
    uint32_t major, minor, build;
    char servicePack[128];
    bool extended;         // the extended record (product type, suite mask) was obtained
    uint32_t productType;  // 1 workstation, 2 domain controller, 3 server
    uint32_t suiteMask;
    bool tablet;       // GetSystemMetrics(86)
    bool mediaCenter;  // GetSystemMetrics(87)
};

uint32_t IdentifyOs(const OsVersionInfo& info, char* name, size_t cap);  // returns the system code
bool SupportsLayeredWindows(uint32_t code);                              // 16, or above 18
uint32_t IdentifyThisOs(char* name, size_t cap);                         // reads the platform's record (Windows build)
// At start-up, before the window is made: whether this system can make the
// main window transparent, from its code (Windows build).
void NoteLayeredWindowSupport();
bool LayeredWindowsSupported();  // false until noted
void SetLayeredWindowsSupported(bool supported);
