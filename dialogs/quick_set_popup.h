// The portable halves of the quick-set popup: its button captions and its
// answer. The click decision around it is OnLeftClick's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "resources/resource.h"

constexpr int kQuickSetFirstButton = IDC_QUICK_SET_BUTTON_1;
constexpr int kQuickSetEntries = 12;

void QuickSetPopupOpening();  // modalOpen := 1
// Caption of button kQuickSetFirstButton + entry: the stored amount and a unit letter ("30s", "1500m").
void QuickSetCaption(uint32_t entry, char* text, size_t cap);
// Set on a preset's answer chosen with Ctrl held: its time is added to the
// current view's, not put in place of it.
constexpr uint32_t kQuickSetAdding = 0x10000;
// A command from a popup control: the popup's answer when it closes the
// popup (a preset's id, with kQuickSetAdding when ctrlHeld, 2 for Cancel,
// or CMD_UNTIL for "Until..."), 0 when the popup stays.
uint32_t QuickSetPopupCommand(uint32_t id, bool ctrlHeld = false);
// Enter arrives as IDOK (1): the command it stands for, the focused
// control's (a preset, Cancel or "Until..."), or 0 when the focus is on none.
uint32_t QuickSetEnterCommand(uint32_t focusedId);
