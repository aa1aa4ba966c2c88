#include "display/paint_bitmaps.h"

#include <algorithm>
#include <atomic>

#include "core/dpi_scale.h"
#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "display/view_geometry.h"

namespace {

PaintBitmaps bitmaps{};

[[maybe_unused]] const bool registered = RegisterStateReset([] { bitmaps = {}; });

uint32_t NotNegative(int value) { return value > 0 ? static_cast<uint32_t>(value) : 0; }

// The size each slot's bitmap was made at (or is to be made at when the slot
// is empty); window thread only.
PaintSize viewsMade{};
PaintSize chessMade{};

// The mark is taken before the size is read: a layout after the mark marks
// again for the next paint, and one between the two shows in the size, which
// is checked against the bitmap's own. Either way the bitmap painted into is
// never of a size other than the one painted at.
//
// Neither side is ever larger than the client area as it is now: the band
// is taller than a window dragged lower than it, and a layout's size may be
// of a larger client than the one painted.
PaintSize Take(Handle& slot, uint32_t& staleMark, PaintSize& made, bool chessBand, BitmapRelease release) {
    const bool stale = std::atomic_ref<uint32_t>(staleMark).exchange(0, std::memory_order_acq_rel) != 0;
    const uint32_t height = chessBand ? static_cast<uint32_t>(Scale(kBandHeight, WindowDpi())) : Ld(Display().height);
    int clientWidth = 0, clientHeight = 0;
    PlatClientSize(&clientWidth, &clientHeight);
    const PaintSize size{std::min(Ld(Display().width), NotNegative(clientWidth)),
                         std::min(height, NotNegative(clientHeight))};
    const bool otherSize = size.width != made.width || size.height != made.height;
    const Handle bitmap = Ld(slot);
    if (bitmap != 0 && (stale || otherSize)) {
        (release ? release : PlatDeleteObject)(bitmap);
        St(slot, Handle{0});
    }
    made = size;
    return size;
}

}  // namespace

PaintBitmaps& Bitmaps() { return bitmaps; }

PaintSize TakeViewsBitmapSize(BitmapRelease release) {
    return Take(bitmaps.views, bitmaps.viewsStale, viewsMade, false, release);
}

PaintSize TakeChessBitmapSize(BitmapRelease release) {
    return Take(bitmaps.chess, bitmaps.chessStale, chessMade, true, release);
}
