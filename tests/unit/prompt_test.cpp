// Two prompts at once: a time-up alert while another question is open. Each
// keeps its own request and its own answer.
#include "dialogs/open_dialogs.h"
#include "dialogs/prompt.h"

#include <gtest/gtest.h>

#include "core/global_record.h"
#include "core/platform.h"
#include "tests/fake/fake_platform.h"

namespace {

TEST(Prompt, APromptAskedWhileAnotherIsOpenKeepsItsRequestAndAnswer) {
    ResetGlobalRecord();
    fake::Reset();
    fake::ScriptPrompt(2);  // the first question: "No"
    fake::ScriptPrompt(1);  // the alert
    uint32_t alertAnswer = 0;
    bool asked = false;
    fake::SetPromptHook([&] {
        if (asked) return;
        asked = true;
        // Another thread asks while the first prompt is open.
        PromptRequest alert;
        alert.text = "Tea is ready";
        alert.yes = "OK";
        alert.no = "Stop Repeat";
        alert.kind = PromptKind::kShortText;
        alert.onTop = false;
        alert.autoCloseSecs = 3;
        alertAnswer = ShowPrompt(alert);
    });
    uint32_t first = AskPrompt(PromptKind::kLongText, "Change to Simple Mode?", "Yes, this would be easier",
                               "No, do not do this", true);

    EXPECT_EQ(first, 2u);
    EXPECT_EQ(alertAnswer, 1u);
    auto prompts = fake::Prompts();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].kind, PromptKind::kLongText);
    EXPECT_EQ(prompts[0].text, "Change to Simple Mode?");
    EXPECT_EQ(prompts[0].autoCloseSecs, 0u);
    EXPECT_EQ(prompts[0].onTop, 1u);
    EXPECT_EQ(prompts[1].text, "Tea is ready");
    EXPECT_EQ(prompts[1].no, "Stop Repeat");
    EXPECT_EQ(prompts[1].autoCloseSecs, 3u);
    EXPECT_EQ(prompts[1].onTop, 0u);
    EXPECT_TRUE(UsesSmallFont(prompts[0].kind));
    EXPECT_FALSE(UsesSmallFont(prompts[1].kind));
    EXPECT_EQ(Opened().modal, 0u);
    fake::Reset();
}

}  // namespace

namespace {

// The message box grows to its lines, within the room the work area leaves.
TEST(Prompt, TheMessageBoxGrowsToItsLinesWithinTheRoom) {
    const struct {
        int lines, lineHeight, boxHeight, room, growth;
    } rows[] = {
        {3, 16, 55, 500, 0},     // three lines fit the template's box
        {1, 20, 55, 500, 0},     // a time-up text of one line
        {8, 16, 55, 500, 73},    // a notice naming two long folders
        {8, 16, 55, 40, 40},     // no more than the work area leaves
        {8, 16, 55, 0, 0},       // a dialog as tall as the work area already
        {8, 16, 55, -30, 0},     // one taller than it: never shrunk
        {0, 16, 55, 500, 0},     // no text
    };
    for (const auto& r : rows)
        EXPECT_EQ(PromptTextGrowth(r.lines, r.lineHeight, r.boxHeight, r.room), r.growth)
            << r.lines << " lines of " << r.lineHeight << " px, box " << r.boxHeight << ", room " << r.room;
}

}  // namespace
