#include "dialogs/text_cut.h"

#include <gtest/gtest.h>

namespace {

// As in a double-byte code page: bytes from 0x81 on start a two-byte character.
bool Lead(unsigned char c) { return c >= 0x81; }

TEST(TextCutTest, EndsOnAWholeCharacter) {
    const struct {
        const char* text;
        size_t n, whole;
    } cases[] = {
        {"abcdef", 4, 4},        // single bytes cut anywhere
        {"ab\x82\x40xy", 3, 2},  // half a character dropped
        {"ab\x82\x40xy", 4, 4},  // the whole character kept
        {"\x82\x40\x82\x40", 3, 2}, {"\x82", 1, 0}, {"", 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(WholeCharacters(c.text, c.n, Lead), c.whole) << c.text << " " << c.n;
}

}  // namespace
