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
    // For a prompt that may open under a player's hands: no button has the
    // focus or is the default, so Space and Enter answer nothing, and the
    // buttons take clicks only after kPromptGuardMs; Esc answers the second.
    bool guarded = false;
};

constexpr uint32_t kPromptGuardMs = 1000;
