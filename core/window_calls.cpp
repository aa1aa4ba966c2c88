/*
 * Holds one table of entries and forwards the core's calls through it, on the caller's own thread
 * and without a lock.
 */
#include "core/window_calls.h"

namespace {

// Written before the threads start and between tests only, so plain reads suffice.
WindowCalls calls{};

// The table starts zeroed, so a call made before SetWindowCalls finds null here and returns.
void Call(void (*entry)()) {
    if (entry != nullptr) entry();
}

}  // namespace

// Replaces the whole table: an entry null in next is switched off, not kept. Passing the returned
// copy back restores the earlier table.
WindowCalls SetWindowCalls(const WindowCalls& next) {
    const WindowCalls before = calls;
    calls = next;
    return before;
}

void UpdateButtonTexts() { Call(calls.updateButtonTexts); }
void ShowHideControls() { Call(calls.showHideControls); }
void BuildSystemMenu() { Call(calls.buildSystemMenu); }
void PutTimeInBoxes() { Call(calls.putTimeInBoxes); }
void ReadBoxes() { Call(calls.readBoxes); }
void RepaintChangedViews() { Call(calls.repaintChangedViews); }
void ForgetViewLooks() { Call(calls.forgetViewLooks); }

uint32_t ShowPrompt(const PromptRequest& request) {
    return calls.showPrompt != nullptr ? calls.showPrompt(request) : 0;
}

uint32_t AskPrompt(PromptKind kind, const char* text, const char* yes, const char* no, bool owned) {
    PromptRequest request;
    request.text = text;
    request.yes = yes;
    request.no = no;
    request.kind = kind;
    request.owned = owned;
    return ShowPrompt(request);
}
