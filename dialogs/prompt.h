// The prompt dialog's request and answer live in the record; these are the
// portable halves of opening and closing it.
#pragma once

#include <cstdint>

void PromptOpening();                 // modalOpen := 1
void PromptClosing(uint32_t result);  // promptResult := result, inputs back at rest, modalOpen := 0
bool PromptUsesSmallFont();           // kind 10 or more (and brings the kind back below 10)
// Fills the request and shows the prompt; returns 1 or 2.
uint32_t AskPrompt(uint32_t kind, const char* text, const char* yes, const char* no, bool owned);
