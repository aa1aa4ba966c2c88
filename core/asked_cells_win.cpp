#include "core/asked_cells_win.h"

#include "core/window_requests.h"

namespace {

// The region is a GDI object, so the two threads hand it over under a lock
// rather than through a shared word; held for a CombineRgn at most.
SRWLOCK lock = SRWLOCK_INIT;
HRGN asked = nullptr;

}  // namespace

bool AskCellsDrawn(HWND window, const Rect32* rects, int count) {
    if (!IsWindowVisible(window) || IsIconic(window)) return false;
    bool post = false;
    AcquireSRWLockExclusive(&lock);
    for (int i = 0; i < count; ++i) {
        HRGN cell = CreateRectRgn(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom);
        if (!cell) continue;
        if (!asked) {
            asked = cell;
            post = true;
        } else {
            CombineRgn(asked, asked, cell, RGN_OR);
            DeleteObject(cell);
        }
    }
    ReleaseSRWLockExclusive(&lock);
    // Only the first ask since the last take asks the window: it draws
    // everything asked until it takes the region.
    if (post) AskWindow(kRequestDrawCells);
    return true;
}

HRGN TakeAskedCells() {
    AcquireSRWLockExclusive(&lock);
    HRGN taken = asked;
    asked = nullptr;
    ReleaseSRWLockExclusive(&lock);
    return taken;
}
