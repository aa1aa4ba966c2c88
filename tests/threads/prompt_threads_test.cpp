// Two threads ask at once: an alarm thread's time-up prompt while the window
// thread asks its own question. Each prompt must show one asker's texts
// whole, and each asker must get the answer its own prompt gave.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "core/global_record.h"
#include "core/window_calls.h"
#include "tests/fake/fake_platform.h"

namespace {

struct Asker {
    PromptKind kind;
    const char* text;
    const char* yes;
    const char* no;
    uint32_t answer;  // what its prompt answers
};

const Asker kAskers[] = {
    {PromptKind::kShortText, "Tea is ready", "OK", "Stop Repeat", 1},
    {PromptKind::kLongText, "Reset to default all settings?", "Yes, this is what I want", "No, do not do this", 2},
};

const Asker* AskerOf(const std::string& text) {
    for (const Asker& a : kAskers)
        if (text == a.text) return &a;
    return nullptr;
}

}  // namespace

TEST(PromptThreads, TwoThreadsAskingAtOnceEachGetTheirOwnTextsAndAnswer) {
    ResetGlobalRecord();
    fake::Reset();
    // The answer follows the text shown: a prompt showing the other asker's
    // text gives that asker's answer to the wrong thread.
    fake::SetPromptAnswerer([](const fake::PromptSeen& seen) -> uint32_t {
        const Asker* a = AskerOf(seen.text);
        return a ? a->answer : 0;
    });
    constexpr int kRounds = 2000;
    std::atomic<int> ready{0};
    std::atomic<int> wrongAnswers{0};
    auto ask = [&](const Asker& a) {
        ready.fetch_add(1);
        while (ready.load() < 2) std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i)
            if (AskPrompt(a.kind, a.text, a.yes, a.no, true) != a.answer) wrongAnswers.fetch_add(1);
    };
    std::thread first(ask, kAskers[0]);
    std::thread second(ask, kAskers[1]);
    first.join();
    second.join();

    EXPECT_EQ(wrongAnswers.load(), 0);
    const std::vector<fake::PromptSeen> prompts = fake::Prompts();
    EXPECT_EQ(prompts.size(), 2u * kRounds);  // none failed for want of a text
    int mixed = 0;
    for (const fake::PromptSeen& seen : prompts) {
        const Asker* a = AskerOf(seen.text);
        if (!a || seen.yes != a->yes || seen.no != a->no || seen.kind != a->kind) ++mixed;
    }
    EXPECT_EQ(mixed, 0);
    fake::Reset();
}
