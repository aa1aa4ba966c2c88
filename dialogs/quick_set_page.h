// The Quick Set page's logic over its controls (dialog_controls.h): the
// twelve quick-set entries and the two switches of the quick-set popup.
#pragma once

#include "core/global_record.h"

void QuickSetPageCreate(Handle page);  // the switches' tooltips, then fill
void QuickSetPageFill(Handle page);    // record -> controls, with the entries' lists, ranges and tooltips
void QuickSetPageStore(Handle page);   // controls -> record
// A command from a control of the page; "Enable Two Click QuickSet" is stored at once.
void QuickSetPageCommand(Handle page, int id);
