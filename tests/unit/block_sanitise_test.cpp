/*
 * Checks MakeBlockSafe, which repairs the settings block in place after its bytes may have come
 * from anywhere. Each test starts from the defaults, damages some fields or the whole block, runs
 * the repair once and looks at the result. Values out of range must become usable, texts must end
 * inside their fields, and valid values, even odd ones at their limits, must stay byte for byte as
 * they were. The block is the global record G itself, so a test that tries several values calls
 * SetUp again before each.
 */
#include "core/block_sanitise.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/defaults.h"
#include "core/font_size.h"
#include "core/global_record.h"
#include "core/text_ops.h"
#include "tests/fake/fake_platform.h"

namespace {

class BlockSanitise : public ::testing::Test {
protected:
    // The defaults go in last, so a test that damages one word has valid values around it.
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        LoadDefaults();
    }
};

// A copy of the whole block, so a comparison catches a change in any byte, including fields no
// test names.
std::vector<uint8_t> Block() { return std::vector<uint8_t>(BlockBytes(), BlockBytes() + kBlockSize); }

}  // namespace

TEST_F(BlockSanitise, OutOfRangeWordsComeBackInRange) {
    struct Case {
        const char* field;
        // Points into G, so the loop can damage and read back any field the same way. SetUp renews
        // the values while the pointers stay good.
        uint32_t* word;
        uint32_t bad, want;
    };
    ViewRecord& v = G.views[2];
    // Two kinds of repair are mixed here. Choices and flags go back to a default: extraViews 4
    // becomes 0, not 3, and a flag of 2 becomes 1 or 0 depending on the field. Quantities move to
    // the nearest limit: alpha 256 becomes 255 and 4 becomes 5, repeatMs 99 becomes 100. An
    // inverted height such as ~20u is 0xFFFFFFEB, so as an unsigned size it is far too large and
    // ends at the largest allowed.
    const Case cases[] = {
        {"extraViews", &G.extraViews, 4, 0},
        {"extraViews huge", &G.extraViews, 0xFFFFFFFF, 0},
        {"dayView", &G.dayView, 3, 2},
        {"trayIconMode", &G.trayIconMode, 3, 0},
        {"startStopKey", &G.startStopKey, 2, 0},
        {"chessAlarmKind", &G.chessAlarmKind, 5, 0},
        {"chessDelayKind", &G.chessDelayKind, 3, 0},
        {"chessDelayKind Fischer kept", &G.chessDelayKind, 2, 2},
        {"chessLowTimeBeep", &G.chessLowTimeBeep, 2, 0},
        {"simpleModeLevel 1", &G.simpleModeLevel, 1, 6},
        {"simpleModeLevel 5", &G.simpleModeLevel, 5, 6},
        {"simpleModeLevel 7", &G.simpleModeLevel, 7, 6},
        {"transparencyAlpha", &G.transparencyAlpha, 256, 255},
        {"transparencyAlpha 0", &G.transparencyAlpha, 0, 5},
        {"transparencyAlpha 4", &G.transparencyAlpha, 4, 5},
        {"transparencyAlpha 5, the Misc page's lowest, kept", &G.transparencyAlpha, 5, 5},
        {"randomSpreadMinutes", &G.randomSpreadMinutes, 0, 1},
        {"flag with default 1", &G.showSeconds, 2, 1},
        {"flag with default 0", &G.mutExMode, 0x80000000, 0},
        {"menu flag", &G.menuText, 7, 1},
        {"restartMode", &v.restartMode, 4, 0},
        {"alarmKind", &v.alarmKind, 5, 0},
        {"textMode", &v.textMode, 3, 1},
        {"textSizeMode", &v.textSizeMode, 3, 1},
        {"fontSize 0x7FFFFFFF", &v.fontSize, 0x7FFFFFFF, kFontSizeMost},
        {"fontSize just past the chooser's", &v.fontSize, kFontSizeMost + 1, kFontSizeMost},
        {"fontSize inverted from a positive height", &v.fontSize, ~20u, kFontSizeMost},
        {"repeatMs 0", &v.repeatMs, 0, 100},
        {"repeatMs 99", &v.repeatMs, 99, 100},
        {"view flag countDown", &v.countDown, 2, 1},
        {"view flag blankScreen", &v.blankScreen, 9, 0},
    };
    for (const Case& c : cases) {
        // Without this, words damaged in earlier cases would still hold their repaired values, and
        // a case would not start from the defaults.
        SetUp();
        *c.word = c.bad;
        MakeBlockSafe();
        EXPECT_EQ(*c.word, c.want) << c.field;
    }
    // The time-up notice's byte: anything but on reads as an older file's off.
    for (const uint8_t bad : {uint8_t{2}, uint8_t{0xFF}}) {
        SetUp();
        G.notifyWhenHidden = bad;
        MakeBlockSafe();
        EXPECT_EQ(G.notifyWhenHidden, 0) << int{bad};
    }
    // The one valid value other than 0 must survive, or the repair would turn the notice off at
    // each load.
    G.notifyWhenHidden = 1;
    MakeBlockSafe();
    EXPECT_EQ(G.notifyWhenHidden, 1);
}

TEST_F(BlockSanitise, ValidValuesAtTheirLimitsAreLeftExactlyAsTheyAre) {
    // Each value from here on is valid, though some look wrong: they are either at the edge of
    // their range or have no limit, because the code that uses them copes with any word.
    G.extraViews = 3;
    G.dayView = 0;
    G.trayIconMode = 2;
    G.startStopKey = 1;
    G.chessAlarmKind = 4;
    G.simpleModeLevel = 0;
    G.transparencyAlpha = 255;
    G.randomSpreadMinutes = 1;
    G.randomBaseMinutes = 0xFFFFFFFF;  // no limit of its own
    G.boxDays = 49;
    G.boxHours = 0xFFFFFFFF;  // the normalisation carries any box word
    G.boxMinutes = 59;
    G.boxSeconds = 90;
    G.mute = 1;
    G.quickSetUnit[0] = 3;
    G.quickSetUnit[1] = 4;  // any unit above 2 reads as days
    G.quickSetUnit[11] = 0xFFFFFFFF;
    G.quickSetValue[0] = 0;  // the popup deals with 0 itself
    G.windowPlacement.left = -32000;
    G.randomSeed = 0xDEADBEEF;
    for (uint32_t k = 0; k < kViewCount; ++k) {
        ViewRecord& v = G.views[k];
        v.restartMode = 3;
        v.alarmKind = 4;
        // Over the views k % 3 gives 0, 1, 2, 0, so each valid mode is tried; the font size
        // likewise alternates between its two limits.
        v.textMode = k % 3;
        v.textSizeMode = 2;
        v.repeatMs = 100;
        v.countDown = 0;
        v.fontSize = k % 2 == 0 ? kFontSizeMost : 0;
        // The longest text the field can hold: one byte is left for the terminator, and the repair
        // must not cut it shorter.
        std::memset(v.timeUpText, 'a', sizeof v.timeUpText - 1);
        v.timeUpText[sizeof v.timeUpText - 1] = '\0';
        TextCopy(v.fontFace, "A face longer than the thirty-one characters used");
    }
    std::memset(G.quickSetText[5], 'q', 39);
    G.quickSetText[5][39] = '\0';
    // Taken after the last assignment; anything set later would show up as a change made by the
    // repair.
    const auto before = Block();
    MakeBlockSafe();
    EXPECT_TRUE(Block() == before);
}

TEST_F(BlockSanitise, EveryTextEndsInsideItsField) {
    struct Text {
        const char* field;
        char* text;
        size_t cap;
    };
    std::vector<Text> texts = {
        {"chessLeftName", G.chessLeftName, sizeof G.chessLeftName},
        {"chessRightName", G.chessRightName, sizeof G.chessRightName},
        {"chessAlarmFile", G.chessAlarmFile, sizeof G.chessAlarmFile},
        {"alarmFileNow", G.alarmFileNow, sizeof G.alarmFileNow},
        {"savedTimeUpText", G.savedTimeUpText, sizeof G.savedTimeUpText},
    };
    // The reference matters: q stays an array, so sizeof gives the whole field. A plain copy would
    // decay to a pointer and sizeof would give the pointer's size.
    for (auto& q : G.quickSetText) texts.push_back({"quickSetText", q, sizeof q});
    for (ViewRecord& v : G.views) {
        texts.push_back({"alarmFile", v.alarmFile, sizeof v.alarmFile});
        texts.push_back({"timeUpText", v.timeUpText, sizeof v.timeUpText});
        texts.push_back({"fontFace", v.fontFace, sizeof v.fontFace});
        texts.push_back({"timeText", v.timeText, sizeof v.timeText});
    }
    // Every listed field is filled to its last byte before the single repair, so none has a
    // terminator of its own to stop a search.
    for (const Text& t : texts) std::memset(t.text, 'x', t.cap);
    MakeBlockSafe();
    // A length of cap - 1 means that only the last byte was given up for the terminator and the
    // characters before it were kept.
    for (const Text& t : texts) EXPECT_EQ(TextLength(t.text, t.cap), t.cap - 1) << t.field;
}

TEST_F(BlockSanitise, EmptyFontFaceBecomesArial) {
    G.views[1].fontFace[0] = '\0';
    TextCopy(G.views[3].fontFace, "Courier New");
    MakeBlockSafe();
    EXPECT_STREQ(G.views[1].fontFace, "Arial");
    EXPECT_STREQ(G.views[3].fontFace, "Courier New");
}

TEST_F(BlockSanitise, AnAllZeroBlockBecomesUsable) {
    // Zero is out of range for some words: repeatMs rises to 100, the random spread to 1, and an
    // empty face gets a name. Where 0 is a valid choice it stays.
    std::memset(BlockBytes(), 0, kBlockSize);
    MakeBlockSafe();
    for (const ViewRecord& v : G.views) {
        EXPECT_EQ(v.repeatMs, 100u);
        EXPECT_STREQ(v.fontFace, "Arial");
    }
    EXPECT_EQ(G.randomSpreadMinutes, 1u);
    EXPECT_EQ(G.simpleModeLevel, 0u);  // 0 is a valid level: Simple mode
}

TEST_F(BlockSanitise, AnAllOnesBlockBecomesUsable) {
    // Every word reads 0xFFFFFFFF and no text has an end. Choices fall back to a default, while
    // alpha, a quantity, stops at its upper limit.
    std::memset(BlockBytes(), 0xFF, kBlockSize);
    MakeBlockSafe();
    EXPECT_EQ(G.extraViews, 0u);
    EXPECT_EQ(G.simpleModeLevel, 6u);
    EXPECT_EQ(G.transparencyAlpha, 255u);
    for (const ViewRecord& v : G.views) {
        EXPECT_LE(v.alarmKind, 4u);
        EXPECT_LT(TextLength(v.timeUpText, sizeof v.timeUpText), sizeof v.timeUpText);
    }
}

// A hot key the Keys page would refuse takes a key from every program, and
// one an earlier action has already is Jix's own: it loads as none; a usable
// one, the earlier action's, and the bytes around stay as they were.
TEST_F(BlockSanitise, RefusedHotKeysLoadAsNone) {
    // Modifiers are the bits RegisterHotKey takes: 1 Alt, 2 Ctrl, 4 Shift, 8 Win. So 3 is
    // Ctrl+Alt, and 0x12 is Ctrl plus a bit outside those four.
    const struct {
        uint8_t modifiers, key;
        bool kept;
    } cases[] = {
        {3, 'S', true},      // Ctrl+Alt+S
        {8, 0x70, true},     // Win+F1
        {0, 0, true},        // none
        {0, 'S', false},     // a plain letter
        {4, 'A', false},     // Shift+A
        {0, 0x74, false},    // F5
        {2, 0, false},       // Ctrl with no key
        {2, 0x11, false},    // Ctrl+Ctrl
        {0x12, 'S', false},  // a bit RegisterHotKey has no use for
        {3, 'R', false},     // Reset's Ctrl+Alt+R: Jix would hold it already
    };
    for (const auto& c : cases) {
        SetUp();
        G.hotKeys[3][0] = c.modifiers;
        G.hotKeys[3][1] = c.key;
        // Action 1 comes before action 3 and holds Ctrl+Alt+R in every case, so the table's last
        // entry is a duplicate. The earlier action must keep the key.
        G.hotKeys[1][0] = 3;
        G.hotKeys[1][1] = 'R';
        G.reserved9650[0] = 0x5A;
        MakeBlockSafe();
        // Both bytes are cleared together: a refused pair may not leave a modifier without its
        // key, or a key without its modifier.
        EXPECT_EQ(G.hotKeys[3][0], c.kept ? c.modifiers : 0) << int(c.modifiers) << " " << int(c.key);
        EXPECT_EQ(G.hotKeys[3][1], c.kept ? c.key : 0) << int(c.modifiers) << " " << int(c.key);
        EXPECT_EQ(G.hotKeys[1][1], 'R');
        EXPECT_EQ(G.reserved9650[0], 0x5A);
    }
}
