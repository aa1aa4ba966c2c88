/*
 * Finds the shown views that look different from the last pass and asks the window to repaint just
 * their cells. ChangedViews gathers each view's present look from the shared words, compares it
 * with the one kept in noted and returns the differences as a bit mask; RepaintViews turns such a
 * mask into client rectangles and invalidates them in one call. Clearing noted makes the next pass
 * report every shown view.
 */
#include "display/view_changes.h"

#include <cstring>

#include "core/chess.h"
#include "core/current_view.h"
#include "core/dpi_scale.h"
#include "core/platform.h"
#include "core/ring_time.h"
#include "core/shared_word.h"
#include "core/time_text.h"
#include "core/timer_engine.h"
#include "display/view_geometry.h"

namespace {

// What the painter draws of one view that a pass can change; colours, fonts
// and sizes change only on the window thread, which repaints for them itself.
struct ViewLook {
    char text[kTimeTextSize];
    char ring[kRingTextSize];  // "" when none is drawn
    uint32_t weight;
    bool inverted, timeUpText, marker, noted;
    bool operator==(const ViewLook& o) const {
        return std::strcmp(text, o.text) == 0 && std::strcmp(ring, o.ring) == 0 && weight == o.weight &&
               inverted == o.inverted && timeUpText == o.timeUpText && marker == o.marker && noted == o.noted;
    }
};

ViewLook noted[kViewCount];

ViewLook LookOf(uint32_t view) {
    const ViewRecord& v = G.views[view];
    ViewLook look{};
    LoadSharedText(look.text, v.timeText, sizeof look.text);
    look.weight = Ld(v.timeTextWeight);
    // With ring time off the field keeps the "" of the zeroing above, so switching it off changes
    // the look too.
    if (Ld(G.showRingTime) == 1) ViewRingText(view, look.ring, sizeof look.ring);
    const uint32_t runState = Ld(v.runState);
    look.inverted = FlashInverted(Ld(v.flashDisplay), runState);
    look.timeUpText = ShowsTimeUpText(Ld(v.textMode), runState);
    look.marker = ShowsMarker(view, CurrentView(), Ld(ChessGame().mode), Ld(G.extraViews), Ld(Display().width),
                              Ld(Display().height));
    // False in a cleared entry of noted, which therefore never equals a gathered look, even one
    // with empty text.
    look.noted = true;
    return look;
}

}  // namespace

Rect32 ViewCellOnWindow(uint32_t view, uint32_t extraViews, uint32_t width, uint32_t height, int32_t copyY) {
    Rect32 cell = ViewCellRect(view, extraViews, width, height);
    cell.top += copyY;
    cell.bottom += copyY;
    return cell;
}

uint32_t ChangedViews() {
    uint32_t mask = 0;
    for (uint32_t v = 0; v <= LastShownView(Ld(G.extraViews)); ++v) {
        const ViewLook look = LookOf(v);
        if (look == noted[v]) continue;
        // Noted before anything is invalidated: a caller that drops the returned mask loses the
        // change.
        noted[v] = look;
        mask |= 1u << v;
    }
    return mask;
}

void RepaintViews(uint32_t viewMask) {
    if (viewMask == 0) return;
    const uint32_t extra = Ld(G.extraViews);
    const uint32_t width = Ld(Display().width), height = Ld(Display().height);
    const int32_t y = ViewsCopyY(Ld(G.hideButtons), Ld(ChessGame().mode), Ld(Engine().anyViewActive),
                                 Ld(Engine().repeatView), WindowDpi());
    Rect32 cells[kViewCount];
    int count = 0;
    // Bits of views not shown are passed over: mask 5 with two views shown gives one cell, view
    // 0's.
    for (uint32_t v = 0; v <= LastShownView(extra); ++v)
        if (viewMask & (1u << v)) cells[count++] = ViewCellOnWindow(v, extra, width, height, y);
    if (count > 0) PlatInvalidateRects(cells, count);
}

void DisplayRepaintChangedViews() { RepaintViews(ChangedViews()); }

void DisplayForgetViewLooks() {
    for (ViewLook& look : noted) look = ViewLook{};
}
