// Opening and closing the options sheet, with Simple mode around it. The
// sheet itself (four pages, OK and Cancel) is shown by the caller's
// showSheet, which returns when the user has closed it.
#pragma once

#include <cstdint>

// What the sheet opens on, handed to showSheet whole: the sheet passes it on
// to its pages through their creation parameter, never through the record.
struct OptionsSheetRequest {
    uint32_t startPage = 0;  // 0: the Timer page
    uint32_t timerView = 0;  // the view the Timer page shows first (0..3)
};

// Asks first in Simple mode; refuses a second sheet. After the sheet
// closes, by OK or Cancel alike: Simple mode chosen on the Misc page is
// applied, the settings are saved and an idle window is repainted. The
// Timer page opens on the current view (the first one when none is).
void OpenOptionsSheet(void (*showSheet)(const OptionsSheetRequest& request));
