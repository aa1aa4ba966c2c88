// How the main window is shown. The window thread's window states set it;
// the title, the taskbar, the defaults and the save read it from any thread
// (through std::atomic_ref).
#pragma once

#include <cstdint>

struct WindowShownState {
    uint32_t state;       // kWindowNormal, kWindowMinimised or kWindowInTray
    uint32_t fullScreen;  // 1 while the window covers its monitor
};
WindowShownState& WindowShown();
