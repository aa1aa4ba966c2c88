// The Misc page's logic over its controls (dialog_controls.h): program-wide
// settings, and the Help, Reset, words file and Simple buttons.
#pragma once

#include <cstdint>

#include "core/global_record.h"

void MiscPageCreate(Handle page);  // up-down ranges, lists, tooltips, then fill
void MiscPageFill(Handle page);    // record -> controls
void MiscPageStore(Handle page);   // controls -> record, applying on top and the tray at once
// A button of the page (Help 9, Reset 10, Open dWords.txt 11, Simple 1502); other ids do nothing.
void MiscPageCommand(Handle page, int id);
// The tray icon follows a change of trayIconMode from the stored value to newMode, then stores it.
void ApplyTrayOption(uint32_t newMode);
