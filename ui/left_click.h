// A left click on the main window's client area.
#pragma once

#include <cstdint>

// Selects the view under the click, then acknowledges an alarm, makes a chess
// move or opens the quick-set popup, as the click's place and mode ask.
void OnLeftClick(uint32_t packedPosition);
// Quick Set is on and random times are off: a click may open the popup.
bool QuickSetOffered();
// The quick-set popup at the pointer for the current view, when it is
// offered; the chosen time is set and reset (and started).
void QuickSetAtPointer();
// WM_LBUTTONDBLCLK: the release that follows is the double click's second one.
void OnDoubleClick();
