/*
 * Checks the system-wide hot keys from the stored pair of modifiers and key to the command a press
 * gives. Pairs go into the global record with StoreHotKey, and RegisterHotKeys then offers the
 * usable ones to the fake platform, which logs each request as text such as "hot key 1 3 83".
 * HotKeyStatusOf tells how that went for an action. Storing alone registers nothing, so a test
 * stores first, sets up what other programs hold, and registers last. The two HotKeyRules tests
 * work on plain values and need no fixture.
 */
#include "core/hot_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chess.h"
#include "core/defaults.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr uint32_t kCtrlAlt = kModCtrl | kModAlt;

class HotKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record and the fake platform outlive a test, so both are emptied before the defaults
        // are loaded; otherwise a registration or a stored pair would leak into the next test.
        ResetGlobalRecord();
        fake::Reset();
        LoadDefaults();
    }
};

std::string Text(const HotKey& k, bool held = false) {
    char out[160];
    if (held)
        HeldElsewhereText(k, out, sizeof out);
    else
        HotKeyText(k, out, sizeof out);
    return out;
}

}  // namespace

// Each action gives the command of the button, key or entry it mirrors;
// in a chess game Start/Stop and Reset give nothing, as their keys do.
TEST_F(HotKeysTest, EachActionGivesItsCommandAndAGameIgnoresStartStopAndReset) {
    const struct {
        uint32_t id;
        uint32_t chessMode;
        uint32_t command;
    } cases[] = {
        {kHotStartStop, kChessOff, CMD_START_STOP},
        {kHotReset, kChessOff, CMD_RESET},
        {kHotShowHide, kChessOff, CMD_SHOW_HIDE},
        {kHotQuickSet, kChessOff, CMD_QUICK_SET_AT_POINTER},
        {kHotStopAlarm, kChessOff, CMD_STOP_ALARM},
        {kHotStartStop, kChessOn, 0},
        {kHotReset, kChessOn, 0},
        {kHotStartStop, kChessPaused, 0},
        {kHotShowHide, kChessOn, CMD_SHOW_HIDE},
        {kHotKeyActions, kChessOff, 0},
        {0xFFFFFFFF, kChessOff, 0},
    };
    for (const auto& c : cases) {
        // Set for each row, because the mode stays in the global record: a row with chess off may
        // follow one with chess on.
        ChessGame().mode = c.chessMode;
        EXPECT_EQ(HotKeyCommand(c.id), c.command) << c.id << " in chess mode " << c.chessMode;
    }
}

TEST(HotKeyRules, ACombinationNeedsCtrlAltOrWinAndAKeyOfItsOwn) {
    const struct {
        uint32_t modifiers, key;
        HotKeyVerdict verdict;
    } cases[] = {
        {0, 0, kHotKeyNone},
        {0, 'S', kHotKeyNeedsModifier},
        {kModShift, 'A', kHotKeyNeedsModifier},
        {0, 0x74, kHotKeyNeedsModifier},  // F5
        {kCtrlAlt, 'S', kHotKeyUsable},
        {kModCtrl | kModShift, 0x74, kHotKeyUsable},
        {kModWin, 'J', kHotKeyUsable},
        {kModAlt, 0x70, kHotKeyUsable},
        {kModCtrl, 0, kHotKeyBad},     // modifiers still being typed
        {kModCtrl, 0x11, kHotKeyBad},  // Ctrl+Ctrl
        {kModAlt, 0xA4, kHotKeyBad},   // left Alt
        {kModCtrl | 0x10, 'S', kHotKeyBad},
        {kModCtrl, 0xFF, kHotKeyBad},
    };
    for (const auto& c : cases) {
        const HotKeyVerdict verdict = JudgeHotKey(HotKey{c.modifiers, c.key});
        EXPECT_EQ(verdict, c.verdict) << c.modifiers << " " << c.key;
        const bool refused = c.verdict == kHotKeyNeedsModifier || c.verdict == kHotKeyBad;
        // A refusal has a text, while an empty pair and a usable one give a null pointer, so
        // callers must test the result before they print it.
        EXPECT_EQ(RefusalText(verdict) != nullptr, refused) << c.modifiers << " " << c.key;
    }
    EXPECT_STREQ(RefusalText(kHotKeyNeedsModifier), "Needs Ctrl, Alt or Win");
}

TEST(HotKeyRules, TheSameCombinationForASecondActionIsFound) {
    const HotKey ctrlAltS{kCtrlAlt, 'S'};
    // The index is the action's id, so Start/Stop holds Ctrl+Alt+S and Reset, at 1, holds nothing
    // yet. The answer kHotKeyActions, one past the last id, means that no other action has the
    // pair.
    const HotKey keys[kHotKeyActions] = {ctrlAltS, {}, {kCtrlAlt, 'R'}, {}, {}};
    EXPECT_EQ(HotKeyTakenBy(keys, kHotReset, ctrlAltS), kHotStartStop);
    EXPECT_EQ(HotKeyTakenBy(keys, kHotStartStop, ctrlAltS), kHotKeyActions);  // its own
    // The modifiers count as well as the key: Ctrl+S does not clash with Ctrl+Alt+S.
    EXPECT_EQ(HotKeyTakenBy(keys, kHotReset, HotKey{kModCtrl, 'S'}), kHotKeyActions);
    EXPECT_EQ(HotKeyTakenBy(keys, kHotReset, HotKey{}), kHotKeyActions);  // none twice is no clash
}

// Registration: every usable stored pair under its action's id; one another
// program holds is reported, in the system's names, and kept in the record.
TEST_F(HotKeysTest, RegistrationReportsACombinationAnotherProgramHolds) {
    StoreHotKey(kHotStartStop, {kCtrlAlt, 'S'});
    StoreHotKey(kHotShowHide, {kCtrlAlt, 'J'});
    StoreHotKey(kHotStopAlarm, {0, 'A'});  // refused: never registered
    // Must come before RegisterHotKeys, which learns that a pair is held only by asking for it.
    fake::HoldElsewhere(kCtrlAlt, 'J');
    RegisterHotKeys();
    EXPECT_EQ(HotKeyStatusOf(kHotStartStop), kHotKeyRegistered);
    EXPECT_TRUE(fake::HotKeyRegistered(kHotStartStop));
    EXPECT_EQ(HotKeyStatusOf(kHotShowHide), kHotKeyTaken);
    EXPECT_EQ(HotKeyStatusOf(kHotReset), kHotKeyNotSet);
    EXPECT_EQ(HotKeyStatusOf(kHotStopAlarm), kHotKeyNotSet);
    EXPECT_EQ(fake::CountCalls("hot key 4"), 0);
    EXPECT_EQ(StoredHotKey(kHotShowHide), (HotKey{kCtrlAlt, 'J'}));
    EXPECT_EQ(Text(StoredHotKey(kHotShowHide), true), "Ctrl+Alt+J is used by another program");
    EXPECT_EQ(Text(HotKey{kModCtrl | kModShift | kModAlt | kModWin, 0x70}), "Ctrl+Shift+Alt+Win+F1");
    // Without a name from the system the key is shown by its code in three digits: 'J' is 74, so
    // "Key 074".
    fake::SetKeyName('J', "");
    EXPECT_EQ(Text(HotKey{kModCtrl, 'J'}), "Ctrl+Key 074");
}

// Registering again gives every registration back first, so a combination
// moved from one action to another is not refused as held (by Jix itself).
TEST_F(HotKeysTest, RegisteringAgainGivesTheOldRegistrationsBackFirst) {
    StoreHotKey(kHotStartStop, {kCtrlAlt, 'S'});
    RegisterHotKeys();
    StoreHotKey(kHotStartStop, {});
    StoreHotKey(kHotReset, {kCtrlAlt, 'S'});
    // Drops the log of the first registration, so that the exact list below holds the second one
    // alone.
    fake::ClearCalls();
    RegisterHotKeys();
    // The order is the point: id 0 is released before id 1 asks for the same pair. The numbers are
    // the id, the modifiers (Ctrl and Alt together make 3) and the key ('S' is 83).
    EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"hot key 0 off", "hot key 1 3 83"}));
    EXPECT_EQ(HotKeyStatusOf(kHotReset), kHotKeyRegistered);
    EXPECT_FALSE(fake::HotKeyRegistered(kHotStartStop));
    UnregisterHotKeys();
    EXPECT_FALSE(fake::HotKeyRegistered(kHotReset));
    EXPECT_EQ(HotKeyStatusOf(kHotReset), kHotKeyNotSet);
}

// The check really registers the pair for a moment, under the spare id kHotKeyActions, so that no
// action's own registration is disturbed.
TEST_F(HotKeysTest, HeldElsewhereTriesAFreeCombinationAndGivesItBack) {
    StoreHotKey(kHotReset, {kCtrlAlt, 'R'});
    RegisterHotKeys();
    fake::HoldElsewhere(kCtrlAlt, 'K');
    fake::ClearCalls();
    EXPECT_FALSE(HotKeyHeldElsewhere({kCtrlAlt, 'R'}));  // Jix's own
    EXPECT_TRUE(fake::Calls().empty());
    EXPECT_TRUE(HotKeyHeldElsewhere({kCtrlAlt, 'K'}));
    EXPECT_FALSE(HotKeyHeldElsewhere({kCtrlAlt, 'F'}));
    EXPECT_FALSE(fake::HotKeyRegistered(kHotKeyActions));  // the trial was given back
    EXPECT_FALSE(HotKeyHeldElsewhere({0, 'F'}));           // refused ones are never tried
    // The spare id is 5. K costs one failed request, F a request and its release, which makes
    // three; Jix's own R and the refused F without modifiers add none.
    EXPECT_EQ(fake::CountCalls("hot key 5"), 3);
}
