/*
 * Checks BoxBetween, which fits a box into the band between two rows of rectangles, keeping a gap
 * to both. Each BoxCase gives the rows, the gap and the expected edges, and one parameterised test
 * runs them all.
 */
#include "dialogs/box_between.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct BoxCase {
    const char* what;
    std::vector<Edges> above, below;
    int32_t gap;
    Edges want;
};

// Lets GoogleTest name a failing case by its description; it is found because it shares BoxCase's
// namespace.
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.what; }

class BoxBetweenTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxBetweenTest, FillsTheBandClearOfBothRows) {
    const BoxCase& c = GetParam();
    // In the first case the top is 56 + 6 = 62 and the bottom 310 - 6 = 304. In the last, 104 - 4
    // = 100 would lie above the top, 104, so the bottom stops at 104.
    const Edges got = BoxBetween(c.above.data(), c.above.size(), c.below.data(), c.below.size(), c.gap);
    EXPECT_EQ(got.left, c.want.left);
    EXPECT_EQ(got.top, c.want.top);
    EXPECT_EQ(got.right, c.want.right);
    EXPECT_EQ(got.bottom, c.want.bottom);
    for (const Edges& e : c.below) EXPECT_LE(got.bottom, e.top);
    for (const Edges& e : c.above) EXPECT_GE(got.top, e.bottom);
}

// The About sheet's rows: an icon taller than its neighbours' texts, then the
// list and two buttons of differing tops.
INSTANTIATE_TEST_SUITE_P(
    Rows, BoxBetweenTest,
    ::testing::Values(BoxCase{"the tallest above and the highest below bound it",
                              {{8, 8, 40, 56}, {60, 8, 290, 24}, {60, 29, 300, 45}},
                              {{8, 312, 136, 336}, {140, 310, 215, 336}, {219, 310, 294, 336}},
                              6,
                              {8, 62, 294, 304}},
                      BoxCase{"nothing above starts at the gap", {}, {{5, 100, 50, 120}}, 4, {5, 4, 50, 96}},
                      BoxCase{"a band too narrow gives no height, never a negative one",
                              {{0, 0, 10, 100}},
                              {{0, 104, 10, 120}},
                              4,
                              {0, 104, 10, 104}}));

}  // namespace
