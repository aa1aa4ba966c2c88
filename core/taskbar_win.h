// The taskbar button's progress and flashing on Windows: ITaskbarList3 where
// the shell offers it, nothing where it does not (older systems, Wine).
#pragma once

#include <windows.h>

// For the main window procedure: true when message was the taskbar's, now handled.
bool HandleTaskbarMessage(UINT message);
