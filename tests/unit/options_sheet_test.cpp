/*
 * Drives OpenOptionsSheet from the question about Simple mode to the saved settings file, with
 * fakes in place of the platform and the dialogs. The sheet is passed in as a function, and
 * ShowSheet stands in for it: it records the request, then runs userPart as the user's actions.
 * Control returns to OpenOptionsSheet when that ends, as if the sheet had closed. The tests then
 * look at the global record G, at the calls the fake platform noted and at the bytes in the file.
 */
#include "core/program_handles.h"
#include "dialogs/open_dialogs.h"
#include "dialogs/options_sheet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/current_view.h"
#include "core/defaults.h"
#include "core/global_record.h"
#include "core/text_ops.h"
#include "dialogs/misc_page.h"
#include "resources/resource.h"
#include "store/data_folder.h"
#include "tests/fake/fake_dialog.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr Handle kMiscPage = 0x3007;

// What the user does while the sheet is shown; a captureless function is
// what the sheet takes, so the test's part is kept here.
std::function<void()> userPart;
int sheetsShown = 0;
// 99 is neither a page nor a view that the tests expect, so a request that never arrived cannot
// pass for a correct one.
OptionsSheetRequest lastRequest{99, 99};
// Runs while OpenOptionsSheet is still on the stack, so userPart sees the state of an open sheet.
// The count goes up first, which makes a nested opening visible as well.
void ShowSheet(const OptionsSheetRequest& request) {
    ++sheetsShown;
    lastRequest = request;
    if (userPart) userPart();
}

std::string SettingsPath() { return fake::TempDir() + "dJixSet.dat"; }

// Reads one 32-bit value from the file, low byte first. The settings block starts 8 bytes in,
// hence the shift of the offset. It returns false and leaves *value alone when the file is absent
// or shorter than 8 + kBlockSize bytes.
bool SettingsWord(size_t blockOffset, uint32_t* value) {
    FILE* f = std::fopen(SettingsPath().c_str(), "rb");
    if (!f) return false;
    std::vector<uint8_t> bytes(8 + kBlockSize);
    size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    if (n != bytes.size()) return false;
    const size_t at = blockOffset + 8;
    *value = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
    return true;
}

class OptionsSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        LoadDefaults();
        // Saving goes to this folder, the same one that SettingsPath reads from.
        TextCopy(Folders().dataFolder, fake::TempDir().c_str());
        Handles().mainWindow = 0x100;
        userPart = nullptr;
        sheetsShown = 0;
        lastRequest = {99, 99};
    }
};

// The sheet is handed what it opens on: the Timer page, at the current view.
TEST_F(OptionsSheetTest, RequestOpensTheTimerPageOnTheCurrentView) {
    const struct { uint32_t current, timerView; } cases[] = {{0, 0}, {2, 2}, {3, 3}, {7, 0}};  // 7: no view
    for (const auto& c : cases) {
        // The framework calls SetUp once per test, not once per loop pass. Without this call
        // sheetsShown would reach 2 on the second pass.
        SetUp();
        SelectView(c.current);
        OpenOptionsSheet(ShowSheet);
        ASSERT_EQ(sheetsShown, 1) << c.current;
        EXPECT_EQ(lastRequest.startPage, 0u) << c.current;
        EXPECT_EQ(lastRequest.timerView, c.timerView) << c.current;
    }
}

TEST_F(OptionsSheetTest, SimpleModeAnsweredNoOpensNothing) {
    G.simpleModeLevel = 0;
    // Answer 2 is the No button and 1 is the Yes button. The answer has to be queued before the
    // sheet is asked for, because the question comes up inside that call.
    fake::ScriptPrompt(2);
    OpenOptionsSheet(ShowSheet);
    ASSERT_EQ(fake::Prompts().size(), 1u);
    EXPECT_EQ(fake::Prompts()[0].text, "This will cancel Simple mode and return Jix to Normal mode?");
    EXPECT_EQ(fake::Prompts()[0].yes, "Yes, I can handle it");
    EXPECT_EQ(fake::Prompts()[0].no, "No, do not do this");
    EXPECT_EQ(fake::Prompts()[0].kind, PromptKind::kLongText);
    EXPECT_EQ(sheetsShown, 0);
    EXPECT_EQ(G.simpleModeLevel, 0u);
    EXPECT_EQ(Opened().options, 0u);
    uint32_t word;
    // False here means that no complete settings file could be read, so a refusal must return
    // before the save.
    EXPECT_FALSE(SettingsWord(offsetof(SettingsBlock, simpleModeLevel), &word));  // nothing saved
}

TEST_F(OptionsSheetTest, SimpleModeAnsweredYesLeavesIt) {
    G.simpleModeLevel = 0;
    fake::ScriptPrompt(1);
    uint32_t openWhileShown = 0;
    // The open mark can only be seen from inside the sheet: it is 1 here and back to 0 once the
    // call returns. Capturing the local by reference works because the function runs before
    // OpenOptionsSheet returns.
    userPart = [&] { openWhileShown = Opened().options; };
    OpenOptionsSheet(ShowSheet);
    EXPECT_EQ(sheetsShown, 1);
    EXPECT_EQ(openWhileShown, 1u);
    EXPECT_EQ(Opened().options, 0u);
    EXPECT_EQ(G.simpleModeLevel, 6u);
    uint32_t saved = 0;
    ASSERT_TRUE(SettingsWord(offsetof(SettingsBlock, simpleModeLevel), &saved));
    EXPECT_EQ(saved, 6u);
}

TEST_F(OptionsSheetTest, NormalModeOpensWithoutAsking) {
    OpenOptionsSheet(ShowSheet);
    EXPECT_EQ(sheetsShown, 1);
    EXPECT_TRUE(fake::Prompts().empty());
}

TEST_F(OptionsSheetTest, SimpleChosenThenCancelAppliesSimpleMode) {
    // These four start away from their Simple mode values, so each check below proves a change
    // rather than a default.
    G.extraViews = 2;
    G.views[0].fontSize = 80;
    G.trayIconMode = 2;
    G.transparent = 1;
    userPart = [] {
        MiscPageCreate(kMiscPage);
        fake::ScriptPrompt(1);
        // MiscPageStore is never called in this test, so what changes must come from the choice
        // itself and not from storing the page.
        MiscPageCommand(kMiscPage, IDC_MISC_SIMPLE);
        // Cancel: the active page stores nothing.
    };
    OpenOptionsSheet(ShowSheet);
    EXPECT_EQ(G.simpleModeLevel, 0u);
    EXPECT_EQ(G.extraViews, 0u);
    EXPECT_EQ(G.views[0].fontSize, 60u);
    EXPECT_EQ(G.trayIconMode, 0u);
    // The window follows: not top-most, not see-through, no icon.
    EXPECT_TRUE(fake::Called("on top 0"));
    EXPECT_TRUE(fake::Called("ex style 0"));
    EXPECT_TRUE(fake::Called("tray 2 " JIX_VERSION_TEXT));
    // Starts at 9 because 0 is the value expected from the file.
    uint32_t saved = 9;
    ASSERT_TRUE(SettingsWord(offsetof(SettingsBlock, simpleModeLevel), &saved));
    EXPECT_EQ(saved, 0u);
    ASSERT_TRUE(SettingsWord(offsetof(SettingsBlock, extraViews), &saved));
    EXPECT_EQ(saved, 0u);
}

// The file is written however the sheet is closed, with what the pages stored.
TEST_F(OptionsSheetTest, SavedAfterOkAndAfterCancel) {
    for (bool ok : {true, false}) {
        SetUp();
        userPart = [ok] {
            MiscPageCreate(kMiscPage);
            // Typing alone changes only the control. Cancel therefore saves the 55 that was in the
            // record before, and only the store on OK turns it into 17.
            fake::DialogControl(kMiscPage, IDC_MISC_SPREAD).text = "17";
            if (ok) MiscPageStore(kMiscPage);  // OK: the active page is left
        };
        OpenOptionsSheet(ShowSheet);
        uint32_t saved = 0;
        ASSERT_TRUE(SettingsWord(offsetof(SettingsBlock, randomSpreadMinutes), &saved)) << ok;
        EXPECT_EQ(saved, ok ? 17u : 55u);
    }
}

TEST_F(OptionsSheetTest, SecondSheetRefused) {
    userPart = [] {
        userPart = nullptr;
        OpenOptionsSheet(ShowSheet);
    };
    // The inner call happens while the first sheet is still open and has to return without showing
    // anything, or the count would be 2. The mark is checked afterwards because the refused call
    // must not leave it set.
    OpenOptionsSheet(ShowSheet);
    EXPECT_EQ(sheetsShown, 1);
    EXPECT_EQ(Opened().options, 0u);
}

TEST_F(OptionsSheetTest, RepaintOnlyWhenNothingRuns) {
    const struct {
        uint32_t view, runState;
        bool repaint;
    } cases[] = {{0, 0, true}, {3, kRunning, false}, {1, kTimeUp, false}};
    // One view with a run state other than 0 is enough to hold back the repaint, whichever view it
    // is. A view whose time is up counts too, although its clock has finished.
    for (const auto& c : cases) {
        SetUp();
        G.views[c.view].runState = c.runState;
        OpenOptionsSheet(ShowSheet);
        EXPECT_EQ(fake::Called("invalidate window"), c.repaint) << c.view << " " << c.runState;
    }
}

}  // namespace
