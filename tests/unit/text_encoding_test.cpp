#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/fake/fake_platform.h"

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

namespace {

// The time-up text is sized by how many characters it shows: under UTF-8 a
// sequence is one character; a legacy page shows a character a byte.
TEST(TextEncodingTest, CountsTheCharactersShown) {
    const struct {
        uint32_t page;
        const char* bytes;
        size_t characters;
    } cases[] = {
        {65001, "Ready!", 6},
        {65001, "\xD0\x93\xD0\xBE\xD1\x82\xD0\xBE\xD0\xB2\xD0\xBE!", 7},  // Готово!
        {65001, "\xE8\x8C\xB6 \xE2\x98\x95", 3},                          // 茶 ☕
        {65001, "\xF0\x9F\x8D\xB5", 1},                                   // past U+FFFF
        {1251, "\xC3\xEE\xF2\xEE\xE2\xEE!", 7},                           // Готово! in cp1251
        {1252, "Ready!", 6},
    };
    for (const auto& c : cases) {
        fake::Reset();
        fake::SetCodePages(c.page == 65001 ? 1252 : c.page, c.page);
        EXPECT_EQ(ShownCharacters(c.bytes, std::strlen(c.bytes)), c.characters) << c.page << " " << c.bytes;
    }
    fake::Reset();
}

}  // namespace
