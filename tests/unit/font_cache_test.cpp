#include "display/font_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run_state.h"
#include "tests/fake/fake_platform.h"

namespace {

std::vector<std::string> made;  // "face height" of every font made, in order
Handle nextFont = 100;
bool makerFails = false;

Handle Make(const FontLook& look) {
    if (makerFails) return 0;
    made.push_back(std::string(look.face) + " " + std::to_string(look.height));
    return nextFont++;
}

class FontCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::Reset();
        made.clear();
        nextFont = 100;
        makerFails = false;
    }
    Handle Font(const char* face, int32_t height) { return cache.FontFor(MakeFontLook(face, height), Make); }
    FontCache cache;
};

// A counting view repaints every second with the same looks: after the first
// paint nothing is made or given back.
TEST_F(FontCacheTest, RepaintsWithTheSameLooksMakeNothing) {
    const struct {
        const char* face;
        int32_t height;
    } paint[] = {{"Arial", 90}, {"Arial", 45}, {"Arial", 20}, {"Courier New", 90}, {"Courier New", 20}};
    Handle first[5];
    for (int i = 0; i < 5; ++i) first[i] = Font(paint[i].face, paint[i].height);
    EXPECT_EQ(made.size(), 5u);
    for (int pass = 0; pass < 100; ++pass)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Font(paint[i].face, paint[i].height), first[i]);
    EXPECT_EQ(made.size(), 5u);
    EXPECT_EQ(fake::CountCalls("delete object"), 0);
}

// Four views of four faces, each with all it can show at once (digits,
// time-up text, marker, the ring time at two heights), repaint with nothing
// made again: a cache smaller than one paint would make every font anew.
TEST_F(FontCacheTest, AFullPaintOfEveryViewFits) {
    const char* faces[kViewCount] = {"Arial", "Courier New", "Georgia", "Verdana"};
    const int32_t heights[FontCache::kLooksPerView] = {120, 60, 20, 30, 24};
    for (int pass = 0; pass < 3; ++pass)
        for (const char* face : faces)
            for (const int32_t height : heights) Font(face, height);
    EXPECT_EQ(made.size(), static_cast<size_t>(kViewCount * FontCache::kLooksPerView));
    EXPECT_EQ(fake::CountCalls("delete object"), 0);
}

// A new face or a new height (settings, a resize, another DPI) is a new font.
TEST_F(FontCacheTest, AnotherFaceOrHeightIsAnotherFont) {
    const Handle arial = Font("Arial", 40);
    EXPECT_NE(Font("Arial", 41), arial);
    EXPECT_NE(Font("Times New Roman", 40), arial);
    EXPECT_NE(Font("arial", 40), arial);  // the face as given: the system matches names itself
    EXPECT_EQ(Font("Arial", 40), arial);
    EXPECT_EQ(made, (std::vector<std::string>{"Arial 40", "Arial 41", "Times New Roman 40", "arial 40"}));
}

// The record's face field is longer than a face name can be: the name is cut
// to 31 characters, and two faces that agree that far are one font.
TEST_F(FontCacheTest, FaceIsCutToThirtyOneCharacters) {
    const std::string longFace(40, 'x');
    const Handle font = Font(longFace.c_str(), 30);
    EXPECT_EQ(made.back(), std::string(31, 'x') + " 30");
    EXPECT_EQ(Font((std::string(31, 'x') + "yyy").c_str(), 30), font);
}

// Once every place is taken, a new look gives back the font used longest ago,
// never one of those a paint has just used (the last one stays selected in
// the painter's DC).
TEST_F(FontCacheTest, FullCacheGivesBackTheLeastRecentlyUsed) {
    std::vector<Handle> fonts;
    for (int h = 1; h <= FontCache::kSize; ++h) fonts.push_back(Font("Arial", h));
    Font("Arial", 1);  // used again: now height 2 is the oldest
    fake::ClearCalls();
    Font("Arial", 100);
    EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"delete object " + std::to_string(fonts[1])}));
    // A resize that walks through many heights keeps the fonts of its last paint.
    for (int h = 200; h < 260; ++h) {
        const Handle time = Font("Arial", h);
        const Handle marker = Font("Arial", 20);
        fake::ClearCalls();
        EXPECT_EQ(Font("Arial", h), time);
        EXPECT_EQ(Font("Arial", 20), marker);
        EXPECT_EQ(fake::CountCalls("delete object"), 0);
    }
}

// A font that cannot be made is not kept: the next paint tries again.
TEST_F(FontCacheTest, FailedFontIsTriedAgain) {
    makerFails = true;
    EXPECT_EQ(Font("Arial", 40), 0u);
    makerFails = false;
    EXPECT_NE(Font("Arial", 40), 0u);
    EXPECT_EQ(made.size(), 1u);
}

}  // namespace
