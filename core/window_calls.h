// What the core asks of the main window and its dialogs. The core calls these
// as it calls platform.h; ui/ and dialogs/ implement them, so the core never
// includes a header from the floors above it.
#pragma once

#include <cstdint>

#include "core/prompt_request.h"

// ---- the main window's controls (ui/controls.cpp) ----
void UpdateButtonTexts();  // the buttons' texts for the current view
void ShowHideControls();   // Hide Buttons, Less Buttons and the chess clock's controls
void BuildSystemMenu();    // the system menu's Start/Stop entry for the current view
void PutTimeInBoxes();     // boxDays, boxHours, boxMinutes, boxSeconds into the four boxes
void ReadBoxes();          // the four boxes into boxSeconds, boxMinutes, boxHours, boxDays

// ---- the time area (display/view_changes.cpp) ----
void RepaintChangedViews();  // ticking thread: one repaint of the views whose look changed since it last asked
void ForgetViewLooks();      // the next RepaintChangedViews repaints every shown view
// Window thread (display/title_and_tip.cpp): a minimised window's title shows
// the count of the view TitleView names, as it reads now.
void TitleFollowsCount();

// ---- the prompt dialog (dialogs/prompt.cpp) ----
// Fills the request and shows the prompt; returns its own answer, 1 or 2
// (0 when no prompt could be shown).
uint32_t AskPrompt(PromptKind kind, const char* text, const char* yes, const char* no, bool owned);
