/*
 * Runs the Quick Set options page against fake dialog controls and the global record. Creating or
 * filling the page copies settings from the record into the controls, and storing copies them back
 * with amounts, texts and units brought into range. The tests change one side, call the page and
 * read the other side. The enable switch is the exception to the store step, as its command writes
 * to the record at once.
 */
#include "dialogs/quick_set_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/text_ops.h"
#include "resources/resource.h"
#include "tests/fake/fake_dialog.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr Handle kPage = 0x3027;

fake::Control& Ctl(int id) { return fake::DialogControl(kPage, id); }
// An entry's amount, unit and text ids each advance by 3 per entry, so entry 11's amount is
// IDC_QS_VALUE_FIRST + 33. The spin ids advance by 1 instead.
fake::Control& Value(int entry) { return Ctl(IDC_QS_VALUE_FIRST + 3 * entry); }
fake::Control& Unit(int entry) { return Ctl(IDC_QS_UNIT_FIRST + 3 * entry); }
fake::Control& Text(int entry) { return Ctl(IDC_QS_TEXT_FIRST + 3 * entry); }

// Returns a copy of the whole record, so a later store cannot alter the snapshot it is compared
// with.
std::vector<uint8_t> Block() { return std::vector<uint8_t>(BlockBytes(), BlockBytes() + kBlockSize); }

class QuickSetPageTest : public ::testing::Test {
protected:
    // The defaults must be in the record before the page is created, because creation fills the
    // controls: the first test reads them without a fill of its own.
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        LoadDefaults();
        QuickSetPageCreate(kPage);
    }
};

TEST_F(QuickSetPageTest, FillShowsEveryEntry) {
    EXPECT_EQ(Value(0).text, "30");
    EXPECT_EQ(Value(11).text, "2");
    EXPECT_EQ(Unit(0).items, (std::vector<std::string>{"Seconds", "Minutes", "Hours", "Days"}));
    EXPECT_EQ(Unit(0).selection, 0);
    EXPECT_EQ(Unit(9).selection, 2);
    EXPECT_EQ(Unit(11).selection, 3);
    EXPECT_EQ(Ctl(IDC_QS_SPIN_FIRST + 11).spinHigh, 32767);
    EXPECT_EQ(Text(5).limit, 39u);
    EXPECT_EQ(Text(5).tooltip, "Text to display to remind you of what this time is for");
    EXPECT_EQ(Unit(7).tooltip, "Time period for Quick Set");
    EXPECT_TRUE(Ctl(IDC_QS_ENABLED).checked);
    EXPECT_TRUE(Ctl(IDC_QS_AUTO_START).enabled);
    // Refilling does not grow the lists.
    QuickSetPageFill(kPage);
    EXPECT_EQ(Unit(0).items.size(), 4u);
}

// Empty and non-numeric text counts as zero and is raised to 1. There is no cut at the top: 40000
// is stored although the spin control ends at 32767.
TEST_F(QuickSetPageTest, AmountsStoredNeverZero) {
    const struct {
        const char* typed;
        uint32_t stored;
    } cases[] = {{"0", 1}, {"", 1}, {"abc", 1}, {"7", 7}, {"32767", 32767}, {"40000", 40000}};
    for (const auto& c : cases) {
        Value(3).text = c.typed;
        QuickSetPageStore(kPage);
        EXPECT_EQ(G.quickSetValue[3], c.stored) << '"' << c.typed << '"';
    }
}

// The text is put straight into the control, past its limit of 39, so the store itself has to cut.
// The shorter cases come after the long ones and show that no tail of the earlier text survives.
TEST_F(QuickSetPageTest, TextsCutToTheirField) {
    const struct { size_t typed, stored; } cases[] = {{40, 39}, {39, 39}, {600, 39}, {3, 3}, {0, 0}};
    for (const auto& c : cases) {
        Text(6).text = std::string(c.typed, 'x');
        QuickSetPageStore(kPage);
        EXPECT_EQ(std::string(G.quickSetText[6]), std::string(c.stored, 'x')) << c.typed;
    }
    EXPECT_EQ(G.quickSetText[7][0], '\0');  // the next entry untouched
}

TEST_F(QuickSetPageTest, StoreReadsEntriesAndAutoStart) {
    Value(0).text = std::string("2");
    Unit(0).selection = 1;
    Text(0).text = "Eggs";
    Unit(1).selection = -1;  // nothing picked keeps the stored unit
    Ctl(IDC_QS_AUTO_START).checked = false;
    QuickSetPageStore(kPage);
    EXPECT_EQ(G.quickSetValue[0], 2u);
    EXPECT_EQ(G.quickSetUnit[0], 1u);
    EXPECT_STREQ(G.quickSetText[0], "Eggs");
    EXPECT_EQ(G.quickSetUnit[1], 0u);
    EXPECT_EQ(G.quickSetAutoStart, 0u);
}

// A unit beyond the list (a hand-edited file) means days to the popup; the
// page shows that rather than an empty list.
TEST_F(QuickSetPageTest, UnitBeyondTheListShowsAsDays) {
    // 0xFFFFFFFF would be -1 as a signed number, so it also catches an upper limit compared as
    // signed.
    for (uint32_t unit : {4u, 99u, 0xFFFFFFFFu}) {
        G.quickSetUnit[2] = unit;
        QuickSetPageFill(kPage);
        EXPECT_EQ(Unit(2).selection, 3) << unit;
        // Storing writes the shown choice back, so the out-of-range unit becomes 3 in the record
        // too.
        QuickSetPageStore(kPage);
        EXPECT_EQ(G.quickSetUnit[2], 3u) << unit;
    }
}

TEST_F(QuickSetPageTest, FillThenStoreKeepsEverySetting) {
    TextCopy(G.quickSetText[4], "Pizza");
    G.quickSetValue[8] = 1500;
    G.quickSetUnit[8] = 2;
    G.quickSetAutoStart = 0;
    QuickSetPageFill(kPage);
    // Taken after the fill and compared byte for byte, so a store that disturbs any other setting
    // in the block fails as well.
    const std::vector<uint8_t> before = Block();
    QuickSetPageStore(kPage);
    EXPECT_EQ(Block(), before);
}

TEST_F(QuickSetPageTest, EnableSwitchStoredAtOnceAndGreysAutoStart) {
    Ctl(IDC_QS_ENABLED).checked = false;
    QuickSetPageCommand(kPage, IDC_QS_ENABLED);
    EXPECT_EQ(G.quickSetEnabled, 0u);
    EXPECT_FALSE(Ctl(IDC_QS_AUTO_START).enabled);
    Ctl(IDC_QS_ENABLED).checked = true;
    QuickSetPageCommand(kPage, IDC_QS_AUTO_START);  // other controls store nothing at once
    EXPECT_EQ(G.quickSetEnabled, 0u);
    QuickSetPageCommand(kPage, IDC_QS_ENABLED);
    EXPECT_EQ(G.quickSetEnabled, 1u);
    EXPECT_TRUE(Ctl(IDC_QS_AUTO_START).enabled);
    // Filled while disabled, the switch is greyed too.
    G.quickSetEnabled = 0;
    QuickSetPageFill(kPage);
    EXPECT_FALSE(Ctl(IDC_QS_AUTO_START).enabled);
}

}  // namespace
