/*
 * Scripts each answer to the first-start prompt on the fake platform, then checks the recorded
 * prompt and the level and font size that the answer leaves in the global record.
 */
#include "ui/first_run.h"

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/global_record.h"
#include "tests/fake/fake_platform.h"

namespace {

TEST(FirstRun, AsksUnownedAndAppliesTheAnswer) {
    struct Case {
        uint32_t answer, level, fontSize;
    } cases[] = {
        {1, 0, 60},  // Simple mode, with its own size
        {2, 6, 50},
        {0, 6, 50},  // no prompt could be shown: the full program
    };
    for (const Case& c : cases) {
        ResetGlobalRecord();
        fake::Reset();
        LoadDefaults();
        // The answer has to be in place before the call, which shows the prompt and applies the
        // result in one go.
        fake::ScriptPrompt(c.answer);
        AskFirstRunQuestion();
        // With answer 0 only the resulting settings are compared. The ASSERT on the count keeps
        // prompts[0] from being read out of an empty list.
        if (c.answer != 0) {
            auto prompts = fake::Prompts();
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_EQ(prompts[0].kind, PromptKind::kLongText);
            EXPECT_FALSE(prompts[0].owned);
            EXPECT_EQ(prompts[0].text,
                      "Thanks for trying Jix. Right Click on the main window to set advanced options or to see the "
                      "help file. Do you want Jix to be in Simple mode?");
            EXPECT_EQ(prompts[0].yes, "Yes, this would be easier");
            EXPECT_EQ(prompts[0].no, "No, do not do this");
        }
        EXPECT_EQ(G.simpleModeLevel, c.level) << c.answer;
        EXPECT_EQ(G.views[0].fontSize, c.fontSize) << c.answer;
    }
}

}  // namespace
