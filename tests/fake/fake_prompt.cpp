// The prompt dialog of the tests: the dialogs' own halves of opening and
// closing it, around the scripted answer. Linked by the tests of the prompt's
// floor and above; the lower floors' tests meet the prompt only through the
// window calls' recorder.
#include "core/prompt_request.h"
#include "dialogs/prompt.h"
#include "tests/fake/fake_platform.h"

// As the dialog does: the request is its own, and so is the answer. A
// scripted 0 is a dialog that could not be made.
uint32_t DialogShowPrompt(const PromptRequest& request) {
    std::function<void()> hook;
    const uint32_t result = fake::TakeScriptedPrompt(fake::SeenOf(request), &hook);
    if (result == 0) return 0;
    PromptOpening();
    if (hook) hook();
    PromptClosing();
    return result;
}
