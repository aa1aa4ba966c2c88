// The fake's hot keys, key names and Run value (tests/fake/fake_platform.h).
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/platform.h"
#include "core/text_ops.h"
#include "tests/fake/fake_platform.h"

void FakeLog(const std::string& call);  // fake_platform.cpp: the call log

namespace {

// Guards all the state below. Functions that log let go of it before FakeLog, because that call
// runs the test's seam hook, and the hook may wait for another thread that needs this lock.
std::recursive_mutex keysMu;
std::set<std::pair<uint32_t, uint32_t>> heldElsewhere;
// Our registered hot keys: id to modifiers and key.
std::map<uint32_t, std::pair<uint32_t, uint32_t>> ours;
std::map<uint32_t, std::string> keyNames;
std::string thisProgram;
// Empty means that the value is absent, which HasRunValue tells apart from a value that is present
// with no text in it.
std::optional<std::string> runValue;
bool registryRefuses = false;

// Copies the whole text or nothing: text of 4 characters needs cap 5 for the null, and with cap 4
// the call fails and leaves out alone.
bool CopyOut(const std::string& text, char* out, size_t cap) {
    if (cap == 0 || text.size() >= cap) return false;
    TextCopy(out, text.c_str(), cap);
    return true;
}

}  // namespace

// Puts back the starting state, including a small set of key names. The loops can use the
// characters themselves as key codes, because Windows virtual keys for 0 to 9 and A to Z equal
// their ASCII codes.
void ResetHotKeysAndRun() {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    heldElsewhere.clear();
    ours.clear();
    keyNames.clear();
    for (uint32_t c = '0'; c <= '9'; ++c) keyNames[c] = std::string(1, static_cast<char>(c));
    for (uint32_t c = 'A'; c <= 'Z'; ++c) keyNames[c] = std::string(1, static_cast<char>(c));
    keyNames[0x10] = "Shift";
    keyNames[0x11] = "Ctrl";
    keyNames[0x12] = "Alt";
    keyNames[0x70] = "F1";
    thisProgram = "C:\\Tools\\Jix\\Jix.exe";
    runValue.reset();
    registryRefuses = false;
}

namespace fake {

void HoldElsewhere(uint32_t modifiers, uint32_t key) {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    heldElsewhere.insert({modifiers, key});
}
bool HotKeyRegistered(uint32_t id) {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    return ours.count(id) != 0;
}
void SetKeyName(uint32_t key, const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    keyNames[key] = name;
}
void SetThisProgram(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    thisProgram = path;
}
void SetRunValue(const std::string& text) {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    runValue = text;
}
void RemoveRunValue() {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    runValue.reset();
}
bool HasRunValue() {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    return runValue.has_value();
}
std::string RunValue() {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    return runValue.value_or("");
}
void SetRegistryRefuses(bool refuses) {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    registryRefuses = refuses;
}

}  // namespace fake

bool PlatRegisterHotKey(uint32_t id, uint32_t modifiers, uint32_t key) {
    std::unique_lock<std::recursive_mutex> lock(keysMu);
    const std::string prefix = "hot key " + std::to_string(id) + " ";
    // Refused in three cases: the combination is held elsewhere, this id is already registered, or
    // another of our ids has the combination. If id 1 holds modifiers 2 with key 65, asking for
    // the same pair under id 2 logs "hot key 2 taken".
    bool held = heldElsewhere.count({modifiers, key}) != 0 || ours.count(id) != 0;
    for (const auto& [otherId, combination] : ours)
        if (combination == std::make_pair(modifiers, key)) held = true;
    if (!held) ours[id] = {modifiers, key};
    lock.unlock();
    FakeLog(held ? prefix + "taken" : prefix + std::to_string(modifiers) + " " + std::to_string(key));
    return !held;
}

void PlatUnregisterHotKey(uint32_t id) {
    std::unique_lock<std::recursive_mutex> lock(keysMu);
    ours.erase(id);
    lock.unlock();
    FakeLog("hot key " + std::to_string(id) + " off");
}

// Gives the length without the null, or 0 both for a key without a name and for a name that does
// not fit.
size_t PlatKeyName(uint32_t key, char* out, size_t cap) {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    auto found = keyNames.find(key);
    if (found == keyNames.end() || !CopyOut(found->second, out, cap)) return 0;
    return found->second.size();
}

bool PlatProgramPath(char* out, size_t cap) {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    return CopyOut(thisProgram, out, cap);
}

bool PlatReadRunValue(char* out, size_t cap) {
    std::lock_guard<std::recursive_mutex> lock(keysMu);
    // The test of runValue comes first because an empty optional must not be dereferenced.
    return runValue && CopyOut(*runValue, out, cap);
}

bool PlatWriteRunValue(const char* text) {
    std::unique_lock<std::recursive_mutex> lock(keysMu);
    // A refused write keeps the old value and adds nothing to the call log, so a test sees the
    // refusal by the result alone.
    if (registryRefuses) return false;
    runValue = text;
    lock.unlock();
    FakeLog(std::string("run value ") + text);
    return true;
}

bool PlatDeleteRunValue() {
    std::unique_lock<std::recursive_mutex> lock(keysMu);
    if (registryRefuses) return false;
    // Succeeds and logs also when there was no value to remove.
    runValue.reset();
    lock.unlock();
    FakeLog("run value removed");
    return true;
}
