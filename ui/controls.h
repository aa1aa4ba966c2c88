// The main window's controls as the logic sees them: button texts, showing
// and hiding, the layout arithmetic, the time boxes and view selection.
#pragma once

#include <cstdint>

#include "core/dpi_scale.h"
#include "core/global_record.h"
#include "core/window_calls.h"  // UpdateButtonTexts, ShowHideControls, BuildSystemMenu, the boxes

struct ControlPlace {
    int id;
    int x, y, width, height;
};

// What LayoutControls does for one client size, as data.
struct LayoutPlan {
    Rect32 displayRect;
    uint32_t displayWidth, displayHeight;
    bool placeBoxes;     // false in chess mode: the boxes are not moved
    int daysVisibility;  // -1 untouched, 0 hide, 1 show (days box and its up-down)
    int placeCount;
    ControlPlace places[8];  // boxes and up-downs, in placing order
};

// The client size is in pixels at dpi; so are the places planned.
LayoutPlan PlanLayout(int clientWidth, int clientHeight, uint32_t hideButtons, uint32_t anyViewActive,
                      uint32_t chessMode, uint32_t dpi = kBaseDpi);
ControlPlace ButtonPlaceAt(int index, uint32_t dpi);  // button index of kButtons at dpi
void LayoutControls();                                // applies the plan for the current client size and windowDpi
// The window moved to a DPI of its own: the buttons take their places at it,
// both bitmaps are made again, and the rest is laid out again.
void ApplyWindowDpi(uint32_t dpi);
void SelectViewAt(uint32_t packedPosition);
uint32_t ViewAt(int x, int y);  // the view under a point of the client area, by extraViews

// The main window's entries of core/window_calls.h (the core and the dialogs
// call them as UpdateButtonTexts and so on).
void UiUpdateButtonTexts();
void UiShowHideControls();
void UiBuildSystemMenu();
void UiPutTimeInBoxes();
void UiReadBoxes();
