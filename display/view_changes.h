// Which views look different from when the window was last asked to paint
// them, and the one request that repaints just their cells. The views show
// whole seconds, so a pass twice a second changes at most once a second.
#pragma once

#include <cstdint>

#include "core/global_record.h"
#include "core/window_calls.h"  // RepaintChangedViews, ForgetViewLooks (through the entries)

// A view's cell in the main window's client area, where the painter copies it.
Rect32 ViewCellOnWindow(uint32_t view, uint32_t extraViews, uint32_t width, uint32_t height, int32_t copyY);

// Ticking thread only: the shown views whose text, flash phase, time-up text
// or marker changed since the last call (bit v for view v); each is noted as asked for.
uint32_t ChangedViews();
// One invalidation of the cells of the views in the mask, none for an empty mask.
void RepaintViews(uint32_t viewMask);
// The time area's entries of core/window_calls.h: RepaintViews(ChangedViews()),
// and forgetting every noted look so that the next repaint takes every shown view.
void DisplayRepaintChangedViews();
void DisplayForgetViewLooks();
