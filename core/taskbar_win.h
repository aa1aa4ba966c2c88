// The taskbar button's progress, flashing and thumbnail buttons on Windows:
// ITaskbarList3 where the shell offers it, nothing where it does not (older
// systems, Wine).
#pragma once

#include <windows.h>

// For the main window procedure: true when message was the taskbar's, now handled.
bool HandleTaskbarMessage(UINT message);
// The window thread, as the main window goes: the interface and the
// thumbnail's pictures are let go; nothing is shown on the button after it.
void EndTaskbar();
