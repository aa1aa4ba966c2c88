// The portable halves of the prompt dialog: the request itself travels to
// the dialog whole (core/prompt_request.h); these mark it open and closed.
#pragma once

#include <cstdint>

#include "core/prompt_request.h"
#include "core/window_calls.h"  // AskPrompt

void PromptOpening();  // modalOpen := 1
void PromptClosing();  // modalOpen := 0
bool UsesSmallFont(PromptKind kind);
// The pixels the message box grows by so that each of its lines shows (a
// notice naming two long folders needs many): none when they fit already,
// never more than room, what the work area leaves below the dialog.
int PromptTextGrowth(int lines, int lineHeight, int boxHeight, int room);

// The prompt's entry of core/window_calls.h (callers ask through ShowPrompt
// or AskPrompt): shows the prompt of this request, taken whole, and returns
// its own answer, 1 or 2 (0 when no prompt could be shown).
uint32_t DialogShowPrompt(const PromptRequest& request);
