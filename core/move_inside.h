// Where a window that cannot be resized goes so that it lies wholly inside a
// work area: moved by the least amount, its size kept.
#pragma once

#include <cstdint>

#include "core/global_record.h"

// The start of a span of size from start, moved into [roomStart, roomEnd) by
// as little as needed; a span larger than the room starts where the room does.
int32_t MovedStart(int64_t start, int64_t size, int32_t roomStart, int32_t roomEnd);

// rect moved into area by as little as needed on each axis; on an axis where
// it is larger than area its start is area's start (the caption and the top
// left controls stay reachable). A rect already inside comes back as it is.
Rect32 MoveInside(const Rect32& rect, const Rect32& area);
