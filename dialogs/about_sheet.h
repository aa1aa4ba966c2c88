// The About sheet's logic: which text each page shows, what its buttons do,
// and the one-sheet-at-a-time flag. The sheet's controls are reached through
// dialog_controls.h, the shell through platform.h; the system's name is
// handed in by the caller, which identifies the system (os_identify.h).
#pragma once

#include <cstddef>

#include "core/global_record.h"
#include "store/data_folder.h"

enum AboutPage : int { kAboutProgDirs = 0, kAboutDiagnostics = 1 };

// Room for both folder paths in full, the two headings and the reason.
constexpr size_t kAboutTextSize = 2 * sizeof Folders().programFolder + 400;

bool AboutClaim();    // aboutOpen 0 -> 1; false when a sheet is open already
void AboutRelease();  // aboutOpen := 0

// The text box's contents for a page; an unknown page gives an empty text.
size_t AboutPageText(int page, const char* systemName, char* out, size_t cap);
// Opening: the page list, the button's tooltip, and the first page.
void AboutFill(Handle sheet, const char* systemName);
// Shows the page: its text, and button 3 only where it has a task.
void AboutShowPage(Handle sheet, int page, const char* systemName);
// A command from one of the sheet's controls (any notification); returns
// true when the sheet is to close, having released aboutOpen.
bool AboutCommand(Handle sheet, int id, const char* systemName);
