// Which of the program's own dialogs are open, so that a command neither
// opens a second one nor acts under a modal one. Words shared with the
// window thread's commands (through std::atomic_ref).
#pragma once

#include <cstdint>

struct OpenDialogs {
    uint32_t options;  // the options sheet
    uint32_t about;    // the About sheet
    uint32_t modal;    // a prompt, the chess dialog or the quick-set popup
};
OpenDialogs& Opened();
