// The quick-set popup's grid of presets, four rows of three, and Cancel under
// it: the template's places, widened so that every caption fits its button.
#pragma once

#include <cstdint>

#include "core/global_record.h"

constexpr int kQuickSetColumns = 3;

// Places in the popup's client pixels, as the template made them.
struct QuickSetGrid {
    Rect32 first;        // the first preset, top left of the grid
    int32_t columnStep;  // from a column's left edge to the next one's
    int32_t rowStep;     // from a row's top edge to the next one's
    Rect32 cancel;
    int32_t clientWidth, clientHeight;
};

// The grid with every preset as wide as the widest caption and padding on
// each side, never narrower than the template made it; the gaps, the rows
// and the margins stay, Cancel and the popup widen with the three columns.
QuickSetGrid FitQuickSetGrid(const QuickSetGrid& shaped, int32_t widestCaption, int32_t padding);
// The button of preset entry (0 to 11, three a row, left to right).
Rect32 QuickSetButtonRect(const QuickSetGrid& grid, int entry);
