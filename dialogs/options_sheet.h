// Opening and closing the options sheet, with Simple mode around it. The
// sheet itself (three pages, OK and Cancel) is shown by the caller's
// showSheet, which returns when the user has closed it.
#pragma once

// Asks first in Simple mode; refuses a second sheet. After the sheet
// closes, by OK or Cancel alike: Simple mode chosen on the Misc page is
// applied, the settings are saved and an idle window is repainted.
void OpenOptionsSheet(void (*showSheet)());
