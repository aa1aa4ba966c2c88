#include "dialogs/quick_set_popup.h"

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "dialogs/open_dialogs.h"

void QuickSetPopupOpening() {
    St(Opened().modal, 1);
    St(G.promptResult, 0);
}

void QuickSetCaption(uint32_t entry, char* text, size_t cap) {
    if (cap == 0) return;
    text[0] = '\0';
    if (entry >= kQuickSetEntries) return;
    // The stored amount, not the corrected one the choice applies.
    char number[16];
    NumberToText(static_cast<int32_t>(G.quickSetValue[entry]), number, sizeof number);
    TextCopy(text, number, cap);
    const uint32_t unit = G.quickSetUnit[entry];
    TextAppend(text, unit == 0 ? "s" : unit == 1 ? "m" : unit == 2 ? "h" : "d", cap);
}

bool QuickSetPopupCommand(uint32_t id) {
    if (id == 2) {
        St(G.promptResult, 2);
    } else if (id >= 1201 && id <= 1299) {
        St(G.promptResult, id);
    } else {
        return false;
    }
    St(Opened().modal, 0);
    return true;
}

uint32_t QuickSetEnterCommand(uint32_t focusedId) {
    const bool preset = focusedId >= kQuickSetFirstButton && focusedId < kQuickSetFirstButton + kQuickSetEntries;
    return preset || focusedId == 2 ? focusedId : 0;
}
