/*
 * Converts sizes between 96-DPI units and pixels, multiplying in 64 bits and clamping the result
 * to 32 bits so that it cannot wrap. The window's DPI sits in a shared word whose 0 is read out as
 * 96.
 */
#include "core/dpi_scale.h"

#include <cstdint>
#include <limits>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/state_reset.h"

namespace {

uint32_t windowDpi = 0;  // 0: not known yet

[[maybe_unused]] const bool registered = RegisterStateReset([] { St(windowDpi, 0); });

int32_t Clamped(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

uint32_t Known(uint32_t dpi) { return dpi == 0 ? kBaseDpi : dpi; }

}  // namespace

int32_t Scale(int32_t value, uint32_t dpi) {
    // At 144 DPI, 5 gives 720 and (720 + 48) / 96 = 8; -5 gives -8.
    const int64_t product = static_cast<int64_t>(value) * Known(dpi);
    const int64_t half = kBaseDpi / 2;
    // Integer division truncates towards zero; adding half the divisor on
    // the value's side rounds halves away from zero.
    return Clamped(product >= 0 ? (product + half) / kBaseDpi : (product - half) / kBaseDpi);
}

int32_t Unscale(int32_t value, uint32_t dpi) {
    const int64_t product = static_cast<int64_t>(value) * kBaseDpi;
    const int64_t d = Known(dpi);
    // At 144 DPI, 8 pixels give (768 + 72) / 144 = 5, the value Scale turned into 8.
    return Clamped(product >= 0 ? (product + d / 2) / d : (product - d / 2) / d);
}

Edges ScaleEdges(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t dpi) {
    // The right edge comes from x + width, not from a scaled width, so rectangles that meet still
    // share an edge.
    return Edges{Scale(x, dpi), Scale(y, dpi), Scale(x + width, dpi), Scale(y + height, dpi)};
}

uint32_t WindowDpi() { return Known(Ld(windowDpi)); }

void SetWindowDpi(uint32_t dpi) { St(windowDpi, dpi); }
