/*
 * Replaces the file and folder choosers with scripted ones. Both entry points pack their arguments
 * into a ChooserShown and go through Answer, which records it and takes the next answer off a
 * queue. One mutex guards the queue and the record.
 */
#include "tests/fake/fake_choosers.h"

#include <deque>
#include <mutex>
#include <utility>

#include "core/text_ops.h"
#include "core/ticker.h"
#include "dialogs/choosers.h"

namespace {

std::mutex mu;
std::deque<std::pair<bool, std::string>> answers;
std::vector<fake::ChooserShown> shown;

bool Answer(fake::ChooserShown seen, char* out, size_t cap) {
    std::lock_guard<std::mutex> lock(mu);
    seen.chooserOpen = FileChooserOpen() ? 1 : 0;
    shown.push_back(seen);
    // With nothing scripted the chooser counts as cancelled, and out is left untouched, as it is
    // for a scripted cancel.
    if (answers.empty()) return false;
    auto [chosen, path] = answers.front();
    answers.pop_front();
    if (chosen) TextCopy(out, path.c_str(), cap);
    return chosen;
}

}  // namespace

namespace fake {

void ResetChoosers() {
    std::lock_guard<std::mutex> lock(mu);
    answers.clear();
    shown.clear();
}

void ScriptChooser(bool chosen, const std::string& path) {
    std::lock_guard<std::mutex> lock(mu);
    answers.emplace_back(chosen, path);
}

std::vector<ChooserShown> ChoosersShown() {
    std::lock_guard<std::mutex> lock(mu);
    return shown;
}

}  // namespace fake

bool ShowFileChooser(Handle owner, const char* startFile, char* out, size_t cap) {
    return Answer({false, owner, startFile == nullptr, startFile ? startFile : "", 0}, out, cap);
}

bool ShowFolderChooser(Handle owner, const char* startFolder, char* out, size_t cap) {
    return Answer({true, owner, false, startFolder ? startFolder : "", 0}, out, cap);
}
