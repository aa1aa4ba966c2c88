// The prompt dialog's request and answer live in the record; these are the
// portable halves of opening and closing it.
#pragma once

#include <cstdint>

#include "core/window_calls.h"  // AskPrompt

// One prompt's inputs, as the dialog took them from the record.
struct PromptRequest {
    const char* text;
    const char* yes;
    const char* no;
    uint32_t kind;
    uint32_t onTop;
    uint32_t autoCloseSecs;
};

// Takes the request out of the record and puts the inputs back at rest at
// once: a second prompt asked while this one is open keeps its own request.
PromptRequest TakePromptRequest();
void PromptOpening();                 // modalOpen := 1
void PromptClosing(uint32_t result);  // promptResult := result, modalOpen := 0
bool UsesSmallFont(uint32_t kind);    // kinds 10 to 13

// The prompt's entry of core/window_calls.h (callers ask through AskPrompt):
// fills the request and shows the prompt; returns its own answer, 1 or 2
// (0 when no prompt could be shown).
uint32_t DialogAskPrompt(uint32_t kind, const char* text, const char* yes, const char* no, bool owned);
