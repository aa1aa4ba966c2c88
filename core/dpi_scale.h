// Pixel sizes at the window's DPI. Every size of the main window's layout is
// given at 96 DPI (100 %) and passes through Scale, which is the identity
// there, so the layout at 100 % is exactly the classic one.
#pragma once

#include <cstdint>

constexpr uint32_t kBaseDpi = 96;

// value x dpi / 96, rounded to the nearest pixel, halves away from zero (as
// MulDiv rounds). A DPI of 0 (not known yet) counts as 96.
int32_t Scale(int32_t value, uint32_t dpi);
// A size in pixels at dpi back in 96-DPI units, rounded as Scale rounds; at
// 96 DPI and above it undoes Scale exactly.
int32_t Unscale(int32_t value, uint32_t dpi);
// A rectangle's edges scaled one by one: each edge is within half a pixel of
// the exact one, so a row of rectangles neither gaps nor drifts.
struct Edges {
    int32_t left, top, right, bottom;
};
Edges ScaleEdges(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t dpi);
// The main window's DPI (96 = 100 %), 96 until the window has told it: from
// the system when the window is made and at every DPI change; the layout and
// the painter scale by it.
uint32_t WindowDpi();
void SetWindowDpi(uint32_t dpi);
