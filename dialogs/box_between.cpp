/*
 * Measures the free band between two groups of rectangles and returns the box that fills it.
 */
#include "dialogs/box_between.h"

#include <algorithm>

Edges BoxBetween(const Edges* above, size_t aboveCount, const Edges* below, size_t belowCount, int32_t gap) {
    int32_t top = 0;
    for (size_t i = 0; i < aboveCount; ++i) top = std::max(top, above[i].bottom);
    top += gap;
    if (belowCount == 0) return Edges{gap, top, gap, top};
    Edges box{below[0].left, top, below[0].right, below[0].top};
    for (size_t i = 1; i < belowCount; ++i) {
        box.left = std::min(box.left, below[i].left);
        box.right = std::max(box.right, below[i].right);
        box.bottom = std::min(box.bottom, below[i].top);
    }
    // With above ending at 50, below starting at 52 and gap 4, top is 54 and 52 - 4 = 48 is raised
    // to 54.
    box.bottom = std::max(box.top, box.bottom - gap);
    return box;
}
