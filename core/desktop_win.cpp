// The seam's desktop calls: the blank desktop of the time-up prompt.
#include <windows.h>

#include "core/platform.h"
#include "core/win_handles_win.h"

Handle PlatThreadDesktop() { return AsHandle(GetThreadDesktop(GetCurrentThreadId())); }

// The handle carries the right that SwitchDesktop needs, so it can be used to switch back to this
// desktop later.
Handle PlatOpenInputDesktop() { return AsHandle(OpenInputDesktop(0, FALSE, DESKTOP_SWITCHDESKTOP)); }

Handle PlatCreateDesktop(const char* name) {
    return AsHandle(CreateDesktopA(name, nullptr, nullptr, 0, GENERIC_ALL, nullptr));
}

// Windows refuses this, giving false, while the calling thread has windows or hooks on its current
// desktop.
bool PlatSetThreadDesktop(Handle desktop) { return SetThreadDesktop(AsWin<HDESK>(desktop)) != FALSE; }

bool PlatSwitchDesktop(Handle desktop) { return SwitchDesktop(AsWin<HDESK>(desktop)) != FALSE; }

void PlatCloseDesktop(Handle desktop) {
    if (desktop) CloseDesktop(AsWin<HDESK>(desktop));
}
