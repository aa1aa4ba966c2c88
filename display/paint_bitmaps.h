// The painter's two off-screen bitmaps (views, chess). A layout
// on any thread rewrites the size and marks them stale; only the window
// thread makes and releases them, at the size it then paints at.
#pragma once

#include <cstdint>

#include "core/global_record.h"

// Layout may run on any thread, but only the window thread may delete a
// bitmap (the painter may have it selected): layout marks, the painter releases.
struct PaintBitmaps {
    Handle views;
    Handle chess;
    uint32_t viewsStale;
    uint32_t chessStale;
};
PaintBitmaps& Bitmaps();

struct PaintSize {
    uint32_t width, height;
};

// Gives a bitmap back; the painter's own takes it out of its DC first.
using BitmapRelease = void (*)(Handle bitmap);

// For one paint, window thread only: takes the stale mark and the size as one
// step, releases the bitmap when it is stale or was made at another size
// (release, or PlatDeleteObject when none is given), and returns the size to
// paint at. An empty slot afterwards is to be made at that size; a full one
// already has it.
// Each side is at most the client area's (PlatClientSize).
PaintSize TakeViewsBitmapSize(BitmapRelease release = nullptr);  // the display area's width x height
PaintSize TakeChessBitmapSize(
    BitmapRelease release = nullptr);  // the display area's width x the band's height at the window's DPI
