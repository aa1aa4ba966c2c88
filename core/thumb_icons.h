// The pictures of the thumbnail's buttons, drawn at run time at whatever
// size the system asks for (16 pixels at 96 DPI, 24 at 144): a play
// triangle, a stop square and a round reset arrow, white ink whose edges are
// smoothed into the alpha. Portable, so each size is tested without Windows.
#pragma once

#include <cstddef>
#include <cstdint>

// Fills alpha (size x size bytes, rows from the top) with the cover of icon
// (a ThumbIcon): 0 no ink, 255 full. size is clamped to 1..256.
void DrawThumbIcon(uint32_t icon, int size, uint8_t* alpha);
