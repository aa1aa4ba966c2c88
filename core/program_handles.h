// The handles the window layer makes at start-up and the layers below it
// use: the main window (PlatPostCommand and the others post to it), the
// module instance and the small program icon. ui/ sets each once it has
// made it; any thread reads them (through std::atomic_ref).
#pragma once

#include "core/global_record.h"  // Handle

struct ProgramHandles {
    Handle mainWindow;  // 0 until the window is made
    Handle moduleInstance;
    Handle smallIcon;
};
ProgramHandles& Handles();
