/*
 * Drives the options page for the hot keys and the start at sign-in through fake dialog controls.
 * KeysPageCreate fills the page from the record, the registration results and the Run value;
 * typing and the Clear buttons change just the page's own working copy. KeysPageApply, the OK
 * step, writes that copy to the record, registers the keys and sets or removes the Run value.
 * Registration must therefore happen before the page is created if a test expects a stored key's
 * trouble to be shown.
 */
#include "dialogs/keys_page.h"

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/hot_keys.h"
#include "resources/resource.h"
#include "tests/fake/fake_dialog.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr Handle kPage = 0x3700;
constexpr uint32_t kCtrlAlt = kModCtrl | kModAlt;

// Returns the control itself, so a test can read what the page wrote and also play the user by
// changing it.
fake::Control& Ctl(int id) { return fake::DialogControl(kPage, id); }
// The field ids, like those of the messages and the Clear buttons, run on from a first id in the
// order of the actions, so the action's number is the offset.
fake::Control& FieldOf(uint32_t action) { return Ctl(IDC_KEYS_FIELD_FIRST + static_cast<int>(action)); }
std::string MessageOf(uint32_t action) { return Ctl(IDC_KEYS_MESSAGE_FIRST + static_cast<int>(action)).text; }

// The user's typing into an action's field, as the field reports it.
void Type(uint32_t action, uint32_t modifiers, uint32_t key) {
    // Both halves must be in place before the page is told, because it reads the whole combination
    // from the field at that moment.
    FieldOf(action).hotKeyModifiers = modifiers;
    FieldOf(action).hotKey = key;
    KeysPageFieldChanged(kPage, IDC_KEYS_FIELD_FIRST + static_cast<int>(action));
}

class KeysPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        LoadDefaults();
    }
};

}  // namespace

TEST_F(KeysPageTest, OpensOnTheStoredKeysTheirTroubleAndTheRunValue) {
    StoreHotKey(kHotStartStop, {kCtrlAlt, 'S'});
    StoreHotKey(kHotStopAlarm, {kCtrlAlt, 'K'});
    // Held before RegisterHotKeys, so that the page finds the status "taken" when it opens.
    fake::HoldElsewhere(kCtrlAlt, 'K');
    RegisterHotKeys();
    // A Run value naming another path leaves the box unticked: ticked means that this very program
    // starts at sign-in.
    fake::SetRunValue("\"D:\\Old\\Jix.exe\"");
    KeysPageCreate(kPage);
    EXPECT_EQ(FieldOf(kHotStartStop).hotKey, 'S');
    EXPECT_EQ(FieldOf(kHotStartStop).hotKeyModifiers, kCtrlAlt);
    EXPECT_EQ(MessageOf(kHotStartStop), "");
    EXPECT_EQ(MessageOf(kHotStopAlarm), "Ctrl+Alt+K is used by another program");
    EXPECT_FALSE(Ctl(IDC_KEYS_SIGN_IN).checked);
    EXPECT_EQ(Ctl(IDC_KEYS_SIGN_IN_NOTE).text, "set for another copy of Jix");
    EXPECT_FALSE(FieldOf(kHotReset).tooltip.empty());
    EXPECT_FALSE(Ctl(IDC_KEYS_SIGN_IN).tooltip.empty());

    // Starts a second scene with a clean record and platform, now with the Run value of the path
    // that the fake gives as the program's own.
    SetUp();
    fake::SetRunValue("\"C:\\Tools\\Jix\\Jix.exe\"");
    KeysPageCreate(kPage);
    EXPECT_TRUE(Ctl(IDC_KEYS_SIGN_IN).checked);
    EXPECT_EQ(Ctl(IDC_KEYS_SIGN_IN_NOTE).text, "");
}

// A refused combination gets its word and the field goes back to what OK
// keeps; one another program holds is kept with its word.
TEST_F(KeysPageTest, TypedCombinationsAreKeptOrRefusedWithAWord) {
    StoreHotKey(kHotReset, {kCtrlAlt, 'R'});
    fake::HoldElsewhere(kCtrlAlt, 'H');
    KeysPageCreate(kPage);
    const struct {
        // The steps share one open page and build on each other: Reset's clash in the fifth
        // depends on the Ctrl+Alt+S kept in the third. The kept columns are what the field shows
        // afterwards; in the fourth it still shows the half-typed Ctrl.
        uint32_t action, modifiers, key;
        const char* message;
        uint32_t keptModifiers, keptKey;
    } steps[] = {
        {kHotStartStop, 0, 'S', "Needs Ctrl, Alt or Win", 0, 0},
        {kHotStartStop, kModShift, 'S', "Needs Ctrl, Alt or Win", 0, 0},
        {kHotStartStop, kCtrlAlt, 'S', "", kCtrlAlt, 'S'},
        {kHotStartStop, kModCtrl, 0, "", kModCtrl, 0},  // still typing: nothing said, nothing kept
        {kHotReset, kCtrlAlt, 'S', "Already the key of Start / Stop", kCtrlAlt, 'R'},
        {kHotShowHide, kCtrlAlt, 'H', "Ctrl+Alt+H is used by another program", kCtrlAlt, 'H'},
        {kHotReset, 0, 0, "", 0, 0},  // emptied
    };
    for (const auto& s : steps) {
        Type(s.action, s.modifiers, s.key);
        EXPECT_EQ(MessageOf(s.action), s.message) << s.action << " " << s.key;
        EXPECT_EQ(FieldOf(s.action).hotKeyModifiers, s.keptModifiers) << s.action << " " << s.key;
        EXPECT_EQ(FieldOf(s.action).hotKey, s.keptKey) << s.action << " " << s.key;
    }
    // Nothing reached the record or the system before OK.
    EXPECT_EQ(StoredHotKey(kHotStartStop), HotKey{});
    EXPECT_EQ(StoredHotKey(kHotReset), (HotKey{kCtrlAlt, 'R'}));
    // Only id 0 is counted, since testing whether another program holds a combination makes a
    // trial registration under a different id.
    EXPECT_EQ(fake::CountCalls("hot key 0"), 0);

    KeysPageApply(kPage);
    // The half-typed Ctrl of the fourth step did not replace the last complete combination.
    EXPECT_EQ(StoredHotKey(kHotStartStop), (HotKey{kCtrlAlt, 'S'}));
    EXPECT_EQ(StoredHotKey(kHotReset), HotKey{});
    EXPECT_EQ(StoredHotKey(kHotShowHide), (HotKey{kCtrlAlt, 'H'}));
    EXPECT_TRUE(fake::HotKeyRegistered(kHotStartStop));
    EXPECT_EQ(HotKeyStatusOf(kHotShowHide), kHotKeyTaken);
}

TEST_F(KeysPageTest, ClearEmptiesTheActionAndOkWritesTheBoxToTheRunKey) {
    StoreHotKey(kHotQuickSet, {kCtrlAlt, 'Q'});
    // Gives the action a message to begin with, so that the check after Clear proves that it goes
    // away along with the key.
    fake::HoldElsewhere(kCtrlAlt, 'Q');
    RegisterHotKeys();
    KeysPageCreate(kPage);
    KeysPageCommand(kPage, IDC_KEYS_CLEAR_FIRST + kHotQuickSet);
    EXPECT_EQ(FieldOf(kHotQuickSet).hotKey, 0u);
    EXPECT_EQ(MessageOf(kHotQuickSet), "");
    Ctl(IDC_KEYS_SIGN_IN).checked = true;
    KeysPageApply(kPage);
    EXPECT_EQ(StoredHotKey(kHotQuickSet), HotKey{});
    // The path is written in quotes, which keeps a path with spaces in one piece when Windows
    // starts it.
    EXPECT_EQ(fake::RunValue(), "\"C:\\Tools\\Jix\\Jix.exe\"");
    KeysPageCreate(kPage);
    // Unticking must remove the value altogether and not leave an empty one behind.
    Ctl(IDC_KEYS_SIGN_IN).checked = false;
    KeysPageApply(kPage);
    EXPECT_FALSE(fake::HasRunValue());
}
