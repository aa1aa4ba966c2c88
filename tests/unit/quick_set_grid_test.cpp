/*
 * Checks how FitQuickSetGrid widens a grid of buttons to its widest caption, starting from grids
 * as placed at 96 and 144 DPI. Each button of the result is taken through QuickSetButtonRect and
 * held against the shaped grid: columns may widen, while rows, gaps, margins and heights must
 * stay. A second test requires captions that already fit to leave the widths alone.
 */
#include "dialogs/quick_set_grid.h"

#include <gtest/gtest.h>

#include "dialogs/quick_set_popup.h"

namespace {

// The popup's template (buttons 16 x 12 dialog units, one unit apart, Cancel
// 50 wide under them, a 53 x 66 popup) as the dialog manager places it with
// Wine's Times New Roman at 96 and at 144 DPI.
const QuickSetGrid kAt96{{2, 2, 30, 23}, 30, 23, {2, 93, 90, 114}, 92, 116};
// Here a button is 45 - 3 = 42 wide, the gap is 45 - 42 = 3 and the right margin 138 - 135 = 3.
const QuickSetGrid kAt144{{3, 3, 45, 34}, 45, 34, {3, 139, 135, 170}, 138, 174};

int32_t Width(const Rect32& r) { return r.right - r.left; }

// The comparisons are strict, so rectangles that merely share an edge do not overlap: right and
// bottom lie just outside a rectangle.
bool Overlap(const Rect32& a, const Rect32& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(QuickSetGrid, EveryCaptionFitsAndTheGridHolds) {
    const struct {
        const char* what;
        const QuickSetGrid& shaped;
        int32_t widest, padding;
    } cases[] = {
        {"three characters at 96 DPI", kAt96, 20, 6},   {"just fitting at 96 DPI", kAt96, 16, 6},
        {"\"32767h\" at 96 DPI", kAt96, 58, 6},         {"\"-2147483648d\" at 96 DPI", kAt96, 120, 6},
        {"three characters at 144 DPI", kAt144, 30, 9}, {"\"32767h\" at 144 DPI", kAt144, 87, 9},
    };
    for (const auto& c : cases) {
        // With a widest caption of 20 and padding 6 at 96 DPI a button needs 20 + 2 * 6 = 32, more
        // than the template's 28, so the columns have to grow by at least 4.
        const QuickSetGrid g = FitQuickSetGrid(c.shaped, c.widest, c.padding);
        const int32_t cell = Width(c.shaped.first);
        const int32_t gap = c.shaped.columnStep - cell;
        const int32_t rightMargin = c.shaped.clientWidth - c.shaped.cancel.right;
        Rect32 buttons[kQuickSetEntries];
        for (int i = 0; i < kQuickSetEntries; ++i) buttons[i] = QuickSetButtonRect(g, i);
        for (int i = 0; i < kQuickSetEntries; ++i) {
            const Rect32& b = buttons[i];
            EXPECT_GE(Width(b), c.widest + 2 * c.padding) << c.what << ", entry " << i;
            EXPECT_GE(Width(b), cell) << c.what << ": never narrower than the template, entry " << i;
            // Four rows of three, each row at the template's height.
            EXPECT_EQ(b.top, c.shaped.first.top + (i / 3) * c.shaped.rowStep) << c.what << ", entry " << i;
            EXPECT_EQ(b.bottom - b.top, c.shaped.first.bottom - c.shaped.first.top) << c.what;
            // Column 0 is skipped because the entry before it ends the previous row.
            if (i % 3) {
                EXPECT_EQ(b.left - buttons[i - 1].right, gap) << c.what << ": the gap, entry " << i;
            }
            EXPECT_TRUE(b.left >= 0 && b.right <= g.clientWidth && b.bottom <= g.clientHeight)
                << c.what << ", entry " << i;
            for (int k = 0; k < i; ++k) EXPECT_FALSE(Overlap(b, buttons[k])) << c.what << ", entries " << k << " " << i;
            EXPECT_FALSE(Overlap(b, g.cancel)) << c.what << ", entry " << i;
        }
        // Cancel spans the grid under it; the margins stay the template's.
        EXPECT_EQ(g.cancel.left, buttons[0].left) << c.what;
        EXPECT_EQ(g.cancel.right, buttons[2].right) << c.what;
        EXPECT_EQ(g.cancel.top, c.shaped.cancel.top) << c.what;
        EXPECT_EQ(g.clientWidth - g.cancel.right, rightMargin) << c.what;
        EXPECT_EQ(g.clientHeight, c.shaped.clientHeight) << c.what;
    }
}

// The limit case is 16: 16 + 2 * 6 = 28 is exactly the template's button width, so nothing may
// grow.
TEST(QuickSetGrid, CaptionsThatFitKeepTheTemplate) {
    for (int32_t widest : {0, 10, 16}) {
        const QuickSetGrid g = FitQuickSetGrid(kAt96, widest, 6);
        EXPECT_EQ(g.clientWidth, kAt96.clientWidth) << widest;
        EXPECT_EQ(g.first.right, kAt96.first.right) << widest;
        EXPECT_EQ(g.cancel.right, kAt96.cancel.right) << widest;
    }
}

}  // namespace
