/*
 * Checks the table of window functions through which the core reaches the window: an empty entry
 * is skipped, a filled one is called, and SetWindowCalls returns the table it replaces. The
 * fixture puts in an empty table for each test and restores the previous one afterwards, as the
 * table outlives a test.
 */
#include "core/window_calls.h"

#include <gtest/gtest.h>

#include "core/global_record.h"
#include "tests/fake/fake_platform.h"
#include "tests/fake/fake_window_calls.h"

namespace {

// The table's entries are plain function pointers, so the lambdas below cannot capture and leave
// their results here.
int buttonTexts = 0;
uint32_t askedKind = 0;
bool askedOwned = false;

class WindowCallsTest : public ::testing::Test {
protected:
    void SetUp() override { fake::Reset(); }
    void TearDown() override { SetWindowCalls(before); }
    // Swapped in while the fixture is constructed, before SetUp runs; TearDown needs the returned
    // table.
    WindowCalls before = SetWindowCalls(WindowCalls{});
};

TEST_F(WindowCallsTest, EmptyEntriesDoNothingAndThePromptAnswersZero) {
    UpdateButtonTexts();
    ShowHideControls();
    BuildSystemMenu();
    PutTimeInBoxes();
    ReadBoxes();
    RepaintChangedViews();
    ForgetViewLooks();
    EXPECT_EQ(AskPrompt(PromptKind::kLongText, "text", "Yes", "No", false), 0u);
    PromptRequest request;
    EXPECT_EQ(ShowPrompt(request), 0u);
    EXPECT_TRUE(fake::Calls().empty());
}

TEST_F(WindowCallsTest, FilledEntriesAreCalledAndTheOldOnesHandedBack) {
    WindowCalls calls{};
    calls.updateButtonTexts = [] { ++buttonTexts; };
    calls.showPrompt = [](const PromptRequest& request) -> uint32_t {
        askedKind = static_cast<uint32_t>(request.kind);
        askedOwned = request.owned;
        return 2;
    };
    // Kept at namespace scope, so a repeated run would start from the old count.
    buttonTexts = 0;
    const WindowCalls empty = SetWindowCalls(calls);
    EXPECT_EQ(empty.updateButtonTexts, nullptr);
    UpdateButtonTexts();
    EXPECT_EQ(buttonTexts, 1);
    EXPECT_EQ(AskPrompt(PromptKind::kShortText, "text", "Yes", "No", true), 2u);
    EXPECT_EQ(askedKind, 1u);
    EXPECT_TRUE(askedOwned);
    ShowHideControls();  // still empty
    // Putting the empty table back returns the filled one.
    EXPECT_EQ(SetWindowCalls(empty).updateButtonTexts, calls.updateButtonTexts);
}

TEST_F(WindowCallsTest, TheRecorderCountsAndAnswersAsScripted) {
    fake::RecordWindowCalls();
    fake::ScriptPrompt(2);
    UpdateButtonTexts();
    UpdateButtonTexts();
    EXPECT_EQ(AskPrompt(PromptKind::kLongText, "Reset?", "Yes", "No", true), 2u);
    EXPECT_EQ(fake::WindowCallCount("updateButtonTexts"), 2);
    EXPECT_EQ(fake::WindowCallCount("showPrompt"), 1);
    EXPECT_EQ(fake::WindowCallCount("showHideControls"), 0);
    ASSERT_EQ(fake::Prompts().size(), 1u);
    EXPECT_EQ(fake::Prompts()[0].text, "Reset?");
    // Reset also clears the recorder's counts, so they do not reach the next test.
    fake::Reset();
    EXPECT_EQ(fake::WindowCallCount("updateButtonTexts"), 0);
}

}  // namespace
