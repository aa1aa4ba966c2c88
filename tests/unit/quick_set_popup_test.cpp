/*
 * Covers the Quick Set popup's captions and the way its commands become an answer. Opening the
 * popup marks a modal dialog as open; a command that closes it clears the mark and returns a
 * nonzero result, while any other command tried returns 0 and leaves it open. Enter is first
 * translated from the focused control to a command, which then takes the same path.
 */
#include "dialogs/open_dialogs.h"
#include "dialogs/quick_set_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/global_record.h"
#include "tests/fake/fake_platform.h"

namespace {

class QuickSetPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
    }
};

// A unit past the list reads as days, as in {12, 7} giving "12d", and amounts are not converted:
// 1500 minutes stay "1500m".
TEST_F(QuickSetPopupTest, CaptionsShowStoredAmountAndUnit) {
    struct Case {
        uint32_t value, unit;
        const char* caption;
    } cases[] = {
        {30, 0, "30s"}, {5, 1, "5m"}, {6, 2, "6h"}, {2, 3, "2d"}, {12, 7, "12d"}, {1500, 1, "1500m"}, {0, 0, "0s"},
    };
    for (const Case& c : cases) {
        G.quickSetValue[4] = c.value;
        G.quickSetUnit[4] = c.unit;
        char text[16];
        QuickSetCaption(4, text, sizeof text);
        EXPECT_EQ(std::string(text), c.caption);
    }
}

TEST_F(QuickSetPopupTest, CommandsGiveTheAnswer) {
    struct Case {
        uint32_t id;
        bool closes;
        uint32_t result;
    } cases[] = {
        {2, true, 2},  {1201, true, 1201}, {1212, true, 1212},           {1299, true, 1299},
        {1, false, 0}, {1300, false, 0},   {CMD_UNTIL, true, CMD_UNTIL},  // "Until...", the last entry
    };
    for (const Case& c : cases) {
        // The previous case may have closed the popup, so each one starts from a reset record and
        // opens it again.
        SetUp();
        QuickSetPopupOpening();
        EXPECT_EQ(QuickSetPopupCommand(c.id), c.result) << c.id;
        EXPECT_EQ(Opened().modal, c.closes ? 0u : 1u) << c.id;
    }
}

// Ctrl held as a preset is chosen marks the answer as added time; Cancel
// stays Cancel, and nothing else closes the popup.
TEST_F(QuickSetPopupTest, CtrlMarksAPresetAsAddedTime) {
    struct Case {
        uint32_t id, result;
    } cases[] = {{1201, 1201 | kQuickSetAdding}, {1212, 1212 | kQuickSetAdding}, {2, 2}, {1, 0}, {1300, 0},
                 {CMD_UNTIL, CMD_UNTIL}};
    for (const Case& c : cases) {
        SetUp();
        QuickSetPopupOpening();
        EXPECT_EQ(QuickSetPopupCommand(c.id, true), c.result) << c.id;
    }
}

// Enter presses the focused button, and only a button of the popup.
TEST_F(QuickSetPopupTest, EnterStandsForTheFocusedButton) {
    // The range is narrower than the one QuickSetPopupCommand accepts: 1299 closes the popup as a
    // command, but as a focused id it lies outside the buttons 1201 to 1212 and gives 0.
    struct Case {
        uint32_t focused;
        uint32_t command;
    } cases[] = {
        {1201, 1201}, {1207, 1207}, {1212, 1212}, {2, 2},    {0, 0},
        {1, 0},       {1200, 0},    {1213, 0},    {1299, 0}, {CMD_UNTIL, CMD_UNTIL},
    };
    for (const Case& c : cases) {
        SetUp();
        QuickSetPopupOpening();
        const uint32_t command = QuickSetEnterCommand(c.focused);
        EXPECT_EQ(command, c.command) << c.focused;
        EXPECT_EQ(QuickSetPopupCommand(command), c.command) << c.focused;
    }
}

}  // namespace
