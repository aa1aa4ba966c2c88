// A box that fills the band between two rows of controls: as wide as the
// lower row, clear of both rows by a gap. Rows are the real rectangles of the
// controls, so the box fits whatever the dialog font and DPI made of them.
#pragma once

#include <cstddef>

#include "core/dpi_scale.h"

// Empty rows count as the band's own ends: nothing above starts the box at
// gap, nothing below leaves it zero tall. A band too narrow for the two gaps
// gives a box of no height at its top rather than one that meets a row.
Edges BoxBetween(const Edges* above, size_t aboveCount, const Edges* below, size_t belowCount, int32_t gap);
