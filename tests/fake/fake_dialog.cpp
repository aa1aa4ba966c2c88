/*
 * Keeps dialog controls in memory, in one map keyed by dialog handle and control id. The Dlg
 * functions that the logic calls and the fake functions that a test calls reach the same Control,
 * so what one side writes the other reads. A control comes into being on its first use, and
 * ResetDialogs drops them all.
 */
#include "tests/fake/fake_dialog.h"

#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "dialogs/dialog_controls.h"

namespace {
std::mutex mu;
std::map<std::pair<Handle, int>, fake::Control> controls;

// Creates the control with its default values when the pair is new, so even a read through here
// makes it exist for HasDialogControl. The caller must hold mu.
fake::Control& At(Handle dialog, int id) { return controls[{dialog, id}]; }
}  // namespace

namespace fake {

void ResetDialogs() {
    std::lock_guard<std::mutex> lock(mu);
    controls.clear();
}

// The reference outlives the lock. Adding further controls does not move this one, as std::map
// keeps its nodes in place, but ResetDialogs ends its life, so take a new one after a reset.
Control& DialogControl(Handle dialog, int id) {
    std::lock_guard<std::mutex> lock(mu);
    return At(dialog, id);
}

bool HasDialogControl(Handle dialog, int id) {
    std::lock_guard<std::mutex> lock(mu);
    return controls.count({dialog, id}) != 0;
}

}  // namespace fake

void DlgSetText(Handle dialog, int id, const char* text) {
    std::lock_guard<std::mutex> lock(mu);
    At(dialog, id).text = text ? text : "";
}

size_t DlgGetText(Handle dialog, int id, char* out, size_t cap) {
    // Without room for the terminating null nothing can be written, and cap - 1 below would wrap
    // round to a huge size.
    if (cap == 0) return 0;
    std::lock_guard<std::mutex> lock(mu);
    const std::string& text = At(dialog, id).text;
    // Longer text is cut to leave room for the null: with cap 4, "12345" gives n = 3 and out holds
    // "123".
    size_t n = text.size() < cap - 1 ? text.size() : cap - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return n;
}

void DlgSetUint(Handle dialog, int id, uint32_t value) {
    std::lock_guard<std::mutex> lock(mu);
    At(dialog, id).text = std::to_string(value);
}

uint32_t DlgGetUint(Handle dialog, int id, bool* isNumber) {
    std::lock_guard<std::mutex> lock(mu);
    const std::string& text = At(dialog, id).text;
    // As GetDlgItemInt: leading blanks, then digits only; anything else is no number.
    size_t i = text.find_first_not_of(' ');
    // 64 bits wide so that a value past 32 bits is noticed instead of wrapping: 4294967295 is
    // accepted, while 4294967296 clears ok and yields 0.
    uint64_t value = 0;
    // Empty or all-blank text has no first character to read, so it is no number.
    bool ok = i != std::string::npos;
    for (; ok && i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') {
            ok = false;
            break;
        }
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > 0xFFFFFFFFull) ok = false;
    }
    if (isNumber) *isNumber = ok;
    return ok ? static_cast<uint32_t>(value) : 0;
}

void DlgLimitText(Handle dialog, int id, uint32_t characters) {
    std::lock_guard<std::mutex> lock(mu);
    At(dialog, id).limit = characters;
}

void DlgSetCheck(Handle dialog, int id, bool checked) {
    std::lock_guard<std::mutex> lock(mu);
    At(dialog, id).checked = checked;
}

bool DlgGetCheck(Handle dialog, int id) {
    std::lock_guard<std::mutex> lock(mu);
    return At(dialog, id).checked;
}

void DlgListClear(Handle dialog, int id) {
    std::lock_guard<std::mutex> lock(mu);
    fake::Control& c = At(dialog, id);
    c.items.clear();
    // The old index would point into a list that is gone, so nothing is selected until
    // DlgListSelect is called again.
    c.selection = -1;
}

void DlgListAdd(Handle dialog, int id, const char* item) {
    std::lock_guard<std::mutex> lock(mu);
    At(dialog, id).items.emplace_back(item ? item : "");
}

void DlgListSelect(Handle dialog, int id, int index) {
    std::lock_guard<std::mutex> lock(mu);
    fake::Control& c = At(dialog, id);
    // As CB_SETCURSEL: an index past the list selects nothing.
    c.selection = (index >= 0 && static_cast<size_t>(index) < c.items.size()) ? index : -1;
}

int DlgListSelection(Handle dialog, int id) {
    std::lock_guard<std::mutex> lock(mu);
    return At(dialog, id).selection;
}

void DlgSetHotKey(Handle dialog, int id, uint32_t modifiers, uint32_t key) {
    std::lock_guard<std::mutex> lock(mu);
    fake::Control& c = At(dialog, id);
    c.hotKeyModifiers = modifiers;
    c.hotKey = key;
}

void DlgGetHotKey(Handle dialog, int id, uint32_t* modifiers, uint32_t* key) {
    std::lock_guard<std::mutex> lock(mu);
    const fake::Control& c = At(dialog, id);
    *modifiers = c.hotKeyModifiers;
    *key = c.hotKey;
}

void DlgSpinRange(Handle dialog, int id, int low, int high) {
    std::lock_guard<std::mutex> lock(mu);
    fake::Control& c = At(dialog, id);
    c.spinLow = low;
    c.spinHigh = high;
}

void DlgEnable(Handle dialog, int id, bool enable) {
    std::lock_guard<std::mutex> lock(mu);
    At(dialog, id).enabled = enable;
}

void DlgShow(Handle dialog, int id, bool show) {
    std::lock_guard<std::mutex> lock(mu);
    At(dialog, id).shown = show;
}

void DlgAddTooltip(Handle dialog, int id, const char* text) {
    std::lock_guard<std::mutex> lock(mu);
    At(dialog, id).tooltip = text ? text : "";
}

void DlgForgetTooltips(Handle dialog) {
    std::lock_guard<std::mutex> lock(mu);
    for (auto& [key, control] : controls)
        if (key.first == dialog) control.tooltip.clear();
}
