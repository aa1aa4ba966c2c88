// One prompt as its asker fills it: the prompt dialog takes it whole, so
// two threads asking at once never see each other's texts.
#pragma once

#include <cstdint>

// The prompt's kind picks the message's letters: a few words stand out in
// the large ones, sentences need the smaller ones to fit.
enum class PromptKind : uint32_t {
    kShortText = 1,  // time-up messages, the reset question
    kLongText = 11,  // notices and the longer questions
};

struct PromptRequest {
    const char* text = "";
    const char* yes = "";
    const char* no = "";  // empty: a notice with its one button
    PromptKind kind = PromptKind::kShortText;
    bool onTop = true;
    uint32_t autoCloseSecs = 0;  // 0: it stays until answered
    bool owned = true;           // owned by the main window, or by nobody
};
