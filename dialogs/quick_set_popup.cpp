/*
 * Turns stored presets into button captions and pressed ids into the popup's answer; the shared
 * modal word is 1 from opening until an answer closes the popup.
 */
#include "dialogs/quick_set_popup.h"

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "dialogs/open_dialogs.h"

void QuickSetPopupOpening() { St(Opened().modal, 1); }

void QuickSetCaption(uint32_t entry, char* text, size_t cap) {
    if (cap == 0) return;
    text[0] = '\0';
    if (entry >= kQuickSetEntries) return;
    // The stored amount, not the corrected one the choice applies.
    char number[16];
    NumberToText(static_cast<int32_t>(G.quickSetValue[entry]), number, sizeof number);
    TextCopy(text, number, cap);
    const uint32_t unit = G.quickSetUnit[entry];
    // Units from 3 up all read as "d": amount 2 with unit 7 gives "2d".
    TextAppend(text, unit == 0 ? "s" : unit == 1 ? "m" : unit == 2 ? "h" : "d", cap);
}

uint32_t QuickSetPopupCommand(uint32_t id, bool ctrlHeld) {
    if (id == IDC_QUICK_SET_CANCEL || id == CMD_UNTIL) {
        St(Opened().modal, 0);
        return id;
    }
    if (id < IDC_QUICK_SET_BUTTON_1 || id > IDC_QUICK_SET_BUTTON_END) return 0;
    St(Opened().modal, 0);
    // The flag is bit 16, above the 16-bit command ids, so id and flag share one answer and can be
    // split again.
    return ctrlHeld ? id | kQuickSetAdding : id;
}

uint32_t QuickSetEnterCommand(uint32_t focusedId) {
    const bool preset = focusedId >= kQuickSetFirstButton && focusedId < kQuickSetFirstButton + kQuickSetEntries;
    return preset || focusedId == IDC_QUICK_SET_CANCEL || focusedId == CMD_UNTIL ? focusedId : 0;
}
