// The tests' dialogs: every control a page touches, kept per dialog handle and
// id, so a test can fill a page, play the user's part and read what was stored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/global_record.h"

namespace fake {

struct Control {
    std::string text;                // edit boxes and labels
    bool checked = false;            // check boxes and radio buttons
    std::vector<std::string> items;  // drop-down list entries
    int selection = -1;              // selected entry, -1 none
    bool enabled = true;
    bool shown = true;
    uint32_t limit = 0;  // EM_LIMITTEXT, 0 = none set
    int spinLow = 0, spinHigh = 0;
    std::string tooltip;
    uint32_t hotKeyModifiers = 0, hotKey = 0;  // a hot-key field's combination
};

void ResetDialogs();                            // every dialog forgotten (Reset() calls it)
Control& DialogControl(Handle dialog, int id);  // made on first use
bool HasDialogControl(Handle dialog, int id);   // touched by the logic or the test

}  // namespace fake
