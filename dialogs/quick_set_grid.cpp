/*
 * Widens the preset grid to fit its captions and places each button by steps.
 */
#include "dialogs/quick_set_grid.h"

QuickSetGrid FitQuickSetGrid(const QuickSetGrid& shaped, int32_t widestCaption, int32_t padding) {
    const int32_t width = shaped.first.right - shaped.first.left;
    const int32_t needed = widestCaption + 2 * padding;
    if (needed <= width) return shaped;
    const int32_t grow = needed - width;
    QuickSetGrid fitted = shaped;
    fitted.first.right += grow;
    // Without this, wider buttons would eat the gap to the next column.
    fitted.columnStep += grow;
    fitted.cancel.right += kQuickSetColumns * grow;
    fitted.clientWidth += kQuickSetColumns * grow;
    return fitted;
}

Rect32 QuickSetButtonRect(const QuickSetGrid& grid, int entry) {
    // Entry 7 lies in column 1, row 2: one columnStep right, two rowSteps down.
    const int32_t dx = (entry % kQuickSetColumns) * grid.columnStep;
    const int32_t dy = (entry / kQuickSetColumns) * grid.rowStep;
    return Rect32{grid.first.left + dx, grid.first.top + dy, grid.first.right + dx, grid.first.bottom + dy};
}
