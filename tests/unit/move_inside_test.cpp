// A window moved into the work area by the least amount, its size kept.
#include "core/move_inside.h"

#include <gtest/gtest.h>

namespace {

// The wanted values give the left and top edges priority when a rectangle cannot fit. A rectangle
// 1000 high in an area 984 high goes to 0..1000: lining up its bottom at 984 would put its top at
// -16, so the surplus hangs out below instead.
TEST(MoveInside, LeastMoveKeepsTheSize) {
    // Bottom is 1024 - 40 = 984. A rectangle ending at 1026 is 42 too low, so its top goes from
    // 414 to 372 while left and right stay.
    const Rect32 work{0, 0, 1280, 984};  // a 40-pixel taskbar below a 1280 x 1024 screen
    struct Case {
        const char* what;
        Rect32 rect, want;
    } cases[] = {
        {"inside: kept", {100, 100, 695, 712}, {100, 100, 695, 712}},
        {"touching every edge: kept", {0, 0, 1280, 984}, {0, 0, 1280, 984}},
        {"bottom under the taskbar: up only", {525, 414, 1120, 1026}, {525, 372, 1120, 984}},
        {"off the right edge: left only", {1000, 100, 1595, 712}, {685, 100, 1280, 712}},
        {"off the bottom right corner", {1200, 900, 1500, 1100}, {980, 784, 1280, 984}},
        {"off the left and top", {-40, -10, 260, 190}, {0, 0, 300, 200}},
        {"wholly on a monitor to the right", {3000, 200, 3300, 400}, {980, 200, 1280, 400}},
        {"taller than the work area: top at its top", {100, 300, 400, 1300}, {100, 0, 400, 1000}},
        {"wider than the work area, off the right: left at its left", {900, 10, 2400, 110}, {0, 10, 1500, 110}},
        {"larger both ways, above and left", {-500, -400, 1500, 1200}, {0, 0, 2000, 1600}},
        {"empty: moved as a point", {1400, 1100, 1400, 1100}, {1280, 984, 1280, 984}},
    };
    for (const auto& c : cases) {
        const Rect32 got = MoveInside(c.rect, work);
        // Comparing four edges checks the size too, since each wanted rectangle has the width and
        // height of its input.
        EXPECT_TRUE(got.left == c.want.left && got.top == c.want.top && got.right == c.want.right &&
                    got.bottom == c.want.bottom)
            << c.what << ": (" << got.left << "," << got.top << ")-(" << got.right << "," << got.bottom << ")";
    }
}

// Limits must come from the area's own left and top, not from zero. In the first case left 1900
// moves by 68 to 1968, and right moves with it from 2380 to 2448.
TEST(MoveInside, WorkAreaAwayFromTheOrigin) {
    struct Case {
        const char* what;
        Rect32 area, rect, want;
    } cases[] = {
        // A second monitor to the right whose taskbar is on its left.
        {"over the monitors' seam", {1968, 0, 3840, 1080}, {1900, 50, 2380, 370}, {1968, 50, 2448, 370}},
        // A monitor left of the main one, in negative coordinates, taskbar on top.
        {"left monitor, under its taskbar", {-1920, 40, 0, 1080}, {-800, 0, -200, 500}, {-800, 40, -200, 540}},
        {"left monitor, larger than it", {-1920, 40, 0, 1080}, {-100, 500, 2000, 1700}, {-1920, 40, 180, 1240}},
    };
    // In the last case the width is 2100 against an area of 1920, so left stops at -1920 and right
    // lands at 180, past the area's right edge at 0.
    for (const auto& c : cases) {
        const Rect32 got = MoveInside(c.rect, c.area);
        EXPECT_TRUE(got.left == c.want.left && got.top == c.want.top && got.right == c.want.right &&
                    got.bottom == c.want.bottom)
            << c.what << ": (" << got.left << "," << got.top << ")-(" << got.right << "," << got.bottom << ")";
    }
}

}  // namespace
