// What the core asks of the main window, its time area and its dialogs. The
// floors above fill one struct of entries at start-up (ui/install_calls.cpp;
// a recorder in the tests), so the core links without them and never
// includes a header from above. An entry left empty does nothing; the
// prompt's then answers 0, as when no prompt could be shown.
#pragma once

#include <cstdint>

#include "core/prompt_request.h"

struct WindowCalls {
    // ---- the main window's controls (ui/controls.cpp) ----
    void (*updateButtonTexts)();  // the buttons' texts for the current view
    void (*showHideControls)();   // Hide Buttons, Less Buttons and the chess clock's controls
    void (*buildSystemMenu)();    // the system menu's Start/Stop entry for the current view
    void (*putTimeInBoxes)();     // boxDays, boxHours, boxMinutes, boxSeconds into the four boxes
    void (*readBoxes)();          // the four boxes into boxSeconds, boxMinutes, boxHours, boxDays
    // ---- the time area (display/view_changes.cpp) ----
    void (*repaintChangedViews)();  // one repaint of the views whose look changed since it last asked
    void (*forgetViewLooks)();      // the next repaintChangedViews repaints every shown view
    // ---- the prompt dialog (dialogs/prompt_win.cpp) ----
    // Shows the prompt of this request, taken whole, and returns its own
    // answer, 1 or 2 (0 when no prompt could be shown). Any thread.
    uint32_t (*showPrompt)(const PromptRequest& request);
};

// Set once at start-up, before any other thread runs; the tests set them
// between cases. Returns the entries that were set before.
WindowCalls SetWindowCalls(const WindowCalls& calls);

// The core's calls through the entries.
void UpdateButtonTexts();
void ShowHideControls();
void BuildSystemMenu();
void PutTimeInBoxes();
void ReadBoxes();
void RepaintChangedViews();  // ticking thread
void ForgetViewLooks();
uint32_t ShowPrompt(const PromptRequest& request);
// A prompt of these texts, on top and staying until answered.
uint32_t AskPrompt(PromptKind kind, const char* text, const char* yes, const char* no, bool owned);
