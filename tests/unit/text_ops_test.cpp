#include "core/text_ops.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tests/fake/fake_platform.h"

TEST(TextOps, CopyCutsToCapacityAndTerminates) {
    char buf[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(TextCopy(buf, "abcdefgh"), 4u);
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(TextAppend(buf, "zz"), 4u);  // already full
    char two[8] = "ab";
    EXPECT_EQ(TextAppend(two, "cdefghij"), 7u);
    EXPECT_STREQ(two, "abcdefg");
}

// Under the UTF-8 code page a cut never leaves half a character behind;
// under a legacy page the bytes are cut where the field ends, as before.
TEST(TextOps, CopyCutsOnAWholeUtf8Character) {
    const struct {
        uint32_t page;
        const char* text;
        size_t cap;
        const char* copied;
    } cases[] = {
        {65001, "a\xD0\xA7", 3, "a"},                            // aЧ: the Ч would lose its tail
        {65001, "a\xD0\xA7", 4, "a\xD0\xA7"},                    // it fits
        {65001, "\xE8\x8C\xB6\xE8\x8C\xB6", 6, "\xE8\x8C\xB6"},  // 茶茶
        {1252, "a\xD0\xA7", 3, "a\xD0"},
    };
    for (const auto& c : cases) {
        fake::Reset();
        fake::SetCodePages(1252, c.page);
        char out[8];
        TextCopy(out, c.text, c.cap);
        EXPECT_STREQ(out, c.copied) << c.page << " " << c.cap;
    }
    fake::Reset();
}

// A field read whole, terminated or not, into a buffer one byte larger (as
// About copies the folders): not a byte past the field is read, under either page.
TEST(TextOps, CopyOfAnUnterminatedFieldReadsNothingPastIt) {
    const struct {
        uint32_t page;
        const char* bytes;
        const char* copied;
    } cases[] = {
        {1252, "abcd", "abcd"},
        {65001, "ab\xD0\xA7", "ab\xD0\xA7"},  // abЧ, whole
        {65001, "abc\xD0", "abc"},             // a sequence the field itself cut
    };
    for (const auto& c : cases) {
        fake::Reset();
        fake::SetCodePages(1252, c.page);
        // On the heap, so that the sanitizer sees a read past its end.
        auto field = std::make_unique<char[]>(4);
        std::memcpy(field.get(), c.bytes, 4);
        char out[5];
        TextCopy(out, field.get(), sizeof out);
        EXPECT_STREQ(out, c.copied) << c.page << " " << c.bytes;
    }
    fake::Reset();
}

TEST(TextOps, LengthStopsAtCapacityWithoutTerminator) {
    char raw[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(TextLength(raw, sizeof raw), 4u);
}

TEST(TextOps, SubstringAndRightPart) {
    char out[16];
    TextSub(out, sizeof out, "abcdef", 2, 3);
    EXPECT_STREQ(out, "cde");
    TextSub(out, sizeof out, "abc", 2, 5);
    EXPECT_STREQ(out, "c");
    TextRight(out, sizeof out, "abcdef", 2);
    EXPECT_STREQ(out, "ef");
    TextRight(out, sizeof out, "ab", 5);
    EXPECT_STREQ(out, "ab");
}

TEST(TextOps, FindResults) {
    struct Case {
        const char* text;
        const char* pattern;
        int32_t start, want;
    } cases[] = {
        {"hello world", "o", 1, 5}, {"hello world", "o", 6, 8}, {"hello", "z", 1, 0},
        {"hi", "hello", 1, -1},     {"hello", "l", 0, -2},      {"hello", "l", 6, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFind(c.text, c.pattern, c.start), c.want) << c.text << "/" << c.pattern;
}

TEST(TextOps, NumbersBothWays) {
    char out[16];
    NumberToText(0, out, sizeof out);
    EXPECT_STREQ(out, "0");
    NumberToText(-42, out, sizeof out);
    EXPECT_STREQ(out, "-42");
    NumberToText(INT32_MIN, out, sizeof out);
    EXPECT_STREQ(out, "-2147483648");
    EXPECT_EQ(TextToNumber(""), 0u);
    EXPECT_EQ(TextToNumber("4294967295"), 4294967295u);
    EXPECT_EQ(TextToNumber("4294967296"), 0u);  // wraps
}

TEST(TextOps, ExtensionIsLoweredAndPadded) {
    char out[16];
    FileExtension(out, sizeof out, "C:\\a.b\\Bell.WAV");
    EXPECT_STREQ(out, ".wav");
    FileExtension(out, sizeof out, "x.a");
    EXPECT_STREQ(out, ".a ");
    FileExtension(out, sizeof out, "NoDot");
    EXPECT_STREQ(out, "nodot");
}
