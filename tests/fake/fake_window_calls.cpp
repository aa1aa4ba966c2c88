#include "tests/fake/fake_window_calls.h"

#include <functional>
#include <map>
#include <mutex>

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

std::mutex mu;
std::map<std::string, int> counts;

void Count(const char* entry) {
    std::lock_guard<std::mutex> lock(mu);
    ++counts[entry];
}

// The prompt as the dialog meets it: the rest of the request (on top, the
// auto-close) is taken from the record and put back at rest, modalOpen holds
// while it shows, and the answer lands in promptResult.
uint32_t Prompt(fake::PromptSeen seen) {
    seen.onTop = Ld(G.promptOnTop);
    seen.autoCloseSecs = Ld(G.promptAutoCloseSecs);
    St(G.promptKind, 0);
    St(G.promptText, nullptr);
    St(G.promptYesText, nullptr);
    St(G.promptNoText, nullptr);
    St(G.promptAutoCloseSecs, 0);
    St(G.promptOnTop, 1);
    std::function<void()> hook;
    const uint32_t result = fake::TakeScriptedPrompt(seen, &hook);
    if (result != 0) {
        St(G.modalOpen, 1);
        if (hook) hook();
    }
    St(G.promptResult, result);
    St(G.modalOpen, 0);
    return result;
}

uint32_t AskPromptRecorded(uint32_t kind, const char* text, const char* yes, const char* no, bool owned) {
    Count("askPrompt");
    fake::PromptSeen seen{text ? text : "", yes ? yes : "", no ? no : "", kind, 0, 0, owned};
    return Prompt(seen);
}

uint32_t ShowRequestedPromptRecorded(bool owned) {
    Count("showRequestedPrompt");
    const char* text = Ld(G.promptText);
    const char* yes = Ld(G.promptYesText);
    const char* no = Ld(G.promptNoText);
    fake::PromptSeen seen{text ? text : "", yes ? yes : "", no ? no : "", Ld(G.promptKind), 0, 0, owned};
    return Prompt(seen);
}

// The four time boxes as the main window has them, through the same seam.
void PutTimeInBoxesRecorded() {
    Count("putTimeInBoxes");
    PlatSetControlUint(IDC_BOX_DAYS, Ld(G.boxDays));
    PlatSetControlUint(IDC_BOX_HOURS, Ld(G.boxHours));
    PlatSetControlUint(IDC_BOX_MINUTES, Ld(G.boxMinutes));
    PlatSetControlUint(IDC_BOX_SECONDS, Ld(G.boxSeconds));
}

void ReadBoxesRecorded() {
    Count("readBoxes");
    St(G.boxSeconds, PlatGetControlUint(IDC_BOX_SECONDS));
    St(G.boxMinutes, PlatGetControlUint(IDC_BOX_MINUTES));
    St(G.boxHours, PlatGetControlUint(IDC_BOX_HOURS));
    St(G.boxDays, PlatGetControlUint(IDC_BOX_DAYS));
}

}  // namespace

namespace fake {

WindowCalls RecordWindowCalls() {
    WindowCalls calls{};
    calls.updateButtonTexts = [] { Count("updateButtonTexts"); };
    calls.showHideControls = [] { Count("showHideControls"); };
    calls.buildSystemMenu = [] { Count("buildSystemMenu"); };
    calls.putTimeInBoxes = PutTimeInBoxesRecorded;
    calls.readBoxes = ReadBoxesRecorded;
    calls.repaintChangedViews = [] { Count("repaintChangedViews"); };
    calls.forgetViewLooks = [] { Count("forgetViewLooks"); };
    calls.askPrompt = AskPromptRecorded;
    calls.showRequestedPrompt = ShowRequestedPromptRecorded;
    return SetWindowCalls(calls);
}

int WindowCallCount(const std::string& entry) {
    std::lock_guard<std::mutex> lock(mu);
    auto found = counts.find(entry);
    return found == counts.end() ? 0 : found->second;
}

void ResetWindowCallCounts() {
    std::lock_guard<std::mutex> lock(mu);
    counts.clear();
}

}  // namespace fake
