// A view's shown time: its shared text and weight, the redraw they ask for,
// and the minimised title and tray tip that follow the running view.
#pragma once

#include <cstdint>

#include "core/time_text.h"

// Formats ms with the current settings into the view's timeText and weight
// (a count-down's remaining ms rounded up, a count-up's cut off); asks for a
// redraw only when the text changed.
void SetViewTime(uint32_t view, uint32_t ms);
bool IsChessClock(uint32_t view);  // views 0 and 1 while a game is on: tenths below 20 s
uint32_t TitleView();              // the view whose time the minimised title and tray tip show; 99 for none
