/*
 * Counts calls to the core's window entries under their names, in one map behind a mutex. The
 * prompt entry also takes the scripted answer, and the two box entries copy the four time values
 * between the global record and the controls. RecordWindowCalls() installs the set, and counts add
 * up until they are reset.
 */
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

// Guards counts, so entries may be called from several threads at once.
std::mutex mu;
std::map<std::string, int> counts;

void Count(const char* entry) {
    std::lock_guard<std::mutex> lock(mu);
    ++counts[entry];
}

// The prompt as its asker meets it: the scripted answer, after the hook
// that stands for what happens while it shows.
uint32_t ShowPromptRecorded(const PromptRequest& request) {
    Count("showPrompt");
    std::function<void()> hook;
    const uint32_t result = fake::TakeScriptedPrompt(fake::SeenOf(request), &hook);
    // Count() has released the mutex by now, so the hook may itself call entries or read counts
    // without deadlock. A result of 0 skips it.
    if (result != 0 && hook) hook();
    return result;
}

// The four time boxes as the main window has them, through the same seam.
void PutTimeInBoxesRecorded() {
    Count("putTimeInBoxes");
    PlatSetControlUint(IDC_BOX_DAYS, Ld(G.boxDays));
    PlatSetControlUint(IDC_BOX_HOURS, Ld(G.boxHours));
    PlatSetControlUint(IDC_BOX_MINUTES, Ld(G.boxMinutes));
    PlatSetControlUint(IDC_BOX_SECONDS, Ld(G.boxSeconds));
}

// Overwrites the record's four values with what the boxes hold, so a test sets the boxes first.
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
    calls.showPrompt = ShowPromptRecorded;
    return SetWindowCalls(calls);
}

int WindowCallCount(const std::string& entry) {
    std::lock_guard<std::mutex> lock(mu);
    // Looking up with find adds no entry; a name never counted, or misspelt, gives 0.
    auto found = counts.find(entry);
    return found == counts.end() ? 0 : found->second;
}

void ResetWindowCallCounts() {
    std::lock_guard<std::mutex> lock(mu);
    counts.clear();
}

}  // namespace fake
