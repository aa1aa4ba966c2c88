/*
 * Fits a rectangle into an area one axis at a time, rebuilding the far edges from the unchanged
 * sizes.
 */
#include "core/move_inside.h"

int32_t MovedStart(int64_t start, int64_t size, int32_t roomStart, int32_t roomEnd) {
    // In a room 0 to 1920, size 300 at 1800 would end at 2100, so start becomes 1620.
    if (start + size > roomEnd) start = roomEnd - size;
    // Last, so that a span larger than the room begins where the room does.
    if (start < roomStart) start = roomStart;
    return static_cast<int32_t>(start);
}

Rect32 MoveInside(const Rect32& rect, const Rect32& area) {
    // Widened first: the difference of two 32-bit edges can overflow 32 bits.
    const int64_t width = static_cast<int64_t>(rect.right) - rect.left;
    const int64_t height = static_cast<int64_t>(rect.bottom) - rect.top;
    const int64_t left = MovedStart(rect.left, width, area.left, area.right);
    const int64_t top = MovedStart(rect.top, height, area.top, area.bottom);
    return Rect32{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(left + width),
                  static_cast<int32_t>(top + height)};
}
