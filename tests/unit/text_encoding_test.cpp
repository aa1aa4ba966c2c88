#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(TextEncodingTest, TellsValidUtf8) {
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"\xD0\xA7\xD0\xB0\xD0\xB9 \xE2\x98\x95", true},  // Чай ☕
        {"\xF0\x9F\x8D\xB5", true},                       // a character past U+FFFF
        {"Caf\xE9", false},                               // cp1252
        {"\xD7\xE0\xE9", false},                          // cp1251
        {"\xC3", false},                                  // cut short
        {"\xE2\x98", false},
        {"\x80", false},              // a stray continuation byte
        {"\xC0\xAF", false},          // over-long
        {"\xE0\x80\xAF", false},      // over-long
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidUtf8(reinterpret_cast<const uint8_t*>(c.bytes), std::strlen(c.bytes)), c.valid) << c.bytes;
}

TEST(TextEncodingTest, CutKeepsWholeSequences) {
    const char* tea = "\xD0\xA7\xD0\xB0\xD0\xB9 \xE2\x98\x95";  // 2+2+2+1+3 bytes
    const char* leaf = "a\xF0\x9F\x8D\xB5";                     // 1+4
    const struct {
        const char* text;
        size_t n, whole;
    } cases[] = {
        {"abcdef", 4, 4}, {tea, 0, 0}, {tea, 1, 0},   {tea, 2, 2},  {tea, 3, 2},  {tea, 6, 6},  {tea, 7, 7},
        {tea, 8, 7},      {tea, 9, 7}, {tea, 10, 10}, {leaf, 1, 1}, {leaf, 2, 1}, {leaf, 4, 1}, {leaf, 5, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8WholeLength(c.text, c.n), c.whole) << c.text << " " << c.n;
}

}  // namespace
