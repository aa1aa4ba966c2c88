// The prompt dialog of the tests: the dialogs' own halves of opening and
// closing it, around the scripted answer. Linked by the tests of the prompt's
// floor and above; the lower floors' tests meet the prompt only through the
// window calls' recorder.
#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "dialogs/prompt.h"
#include "tests/fake/fake_platform.h"

// As the dialog does: the request is taken at opening, the answer is this
// prompt's own. A scripted 0 is a dialog that could not be made.
uint32_t PlatShowPrompt(bool owned) {
    PromptRequest request = TakePromptRequest();
    fake::PromptSeen seen;
    seen.text = request.text ? request.text : "";
    seen.yes = request.yes ? request.yes : "";
    seen.no = request.no ? request.no : "";
    seen.kind = request.kind;
    seen.onTop = request.onTop;
    seen.autoCloseSecs = request.autoCloseSecs;
    seen.owned = owned;
    std::function<void()> hook;
    const uint32_t result = fake::TakeScriptedPrompt(seen, &hook);
    if (result == 0) {
        St(G.promptResult, 0);
        return 0;
    }
    PromptOpening();
    if (hook) hook();
    PromptClosing(result);
    return result;
}
