// Dialog input for the end-to-end cases beyond the harness's own: drop-down
// lists chosen as a user chooses them, and read back.
#pragma once

#include <windows.h>

namespace e2e {

// Selects item in the list id of dialog, then sends the list's CBN_SELCHANGE
// to the dialog, as the list does when the user picks an entry.
bool ChooseListItem(HWND dialog, int id, int item);
// The selected item of the list id; -1 none, -2 no such list or no answer.
int ListSelection(HWND dialog, int id);

}  // namespace e2e
