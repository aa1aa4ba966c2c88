// The portable halves of the prompt dialog: the request itself travels to
// the dialog whole (core/prompt_request.h); these mark it open and closed.
#pragma once

#include <cstdint>

#include "core/prompt_request.h"
#include "core/window_calls.h"  // AskPrompt

void PromptOpening();  // modalOpen := 1
void PromptClosing();  // modalOpen := 0
bool UsesSmallFont(PromptKind kind);
