#include "dialogs/quick_set_page.h"

#include "core/shared_word.h"
#include "core/text_ops.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/quick_set_popup.h"
#include "resources/resource.h"

namespace {

constexpr const char* kUnits[] = {"Seconds", "Minutes", "Hours", "Days"};
constexpr uint32_t kUnitCount = 4;
constexpr int kAmountHigh = 32767;
constexpr uint32_t kTextChars = sizeof G.quickSetText[0] - 1;

int ValueBox(int entry) { return IDC_QS_VALUE_FIRST + 3 * entry; }
int UnitList(int entry) { return IDC_QS_UNIT_FIRST + 3 * entry; }
int TextBox(int entry) { return IDC_QS_TEXT_FIRST + 3 * entry; }
int Spin(int entry) { return IDC_QS_SPIN_FIRST + entry; }

void EnableAutoStart(Handle page) { DlgEnable(page, IDC_QS_AUTO_START, Ld(G.quickSetEnabled) == 1); }

}  // namespace

void QuickSetPageCreate(Handle page) {
    DlgAddTooltip(page, IDC_QS_ENABLED, "Enables the left-click-quick-set window");
    DlgAddTooltip(page, IDC_QS_AUTO_START, "Starts the countdown after selecting a time from the Quick Set window");
    // Once per page: the shared tooltip control would hold a second copy of each tool.
    for (int i = 0; i < kQuickSetEntries; ++i) {
        DlgAddTooltip(page, ValueBox(i), "Value for Quick Set");
        DlgAddTooltip(page, UnitList(i), "Time period for Quick Set");
        DlgAddTooltip(page, TextBox(i), "Text to display to remind you of what this time is for");
    }
    QuickSetPageFill(page);
}

void QuickSetPageFill(Handle page) {
    DlgSetCheck(page, IDC_QS_ENABLED, Ld(G.quickSetEnabled) == 1);
    DlgSetCheck(page, IDC_QS_AUTO_START, Ld(G.quickSetAutoStart) == 1);
    for (int i = 0; i < kQuickSetEntries; ++i) {
        DlgSpinRange(page, Spin(i), 0, kAmountHigh);
        DlgSetUint(page, ValueBox(i), G.quickSetValue[i]);
        DlgListClear(page, UnitList(i));
        for (const char* unit : kUnits) DlgListAdd(page, UnitList(i), unit);
        // The popup and the left click take any unit above hours as days, so
        // that is what the list shows (a hand-edited file may hold more).
        const uint32_t unit = G.quickSetUnit[i];
        DlgListSelect(page, UnitList(i), static_cast<int>(unit < kUnitCount ? unit : kUnitCount - 1));
        // Typing stops where the field ends.
        DlgLimitText(page, TextBox(i), kTextChars);
        DlgSetText(page, TextBox(i), G.quickSetText[i]);
    }
    EnableAutoStart(page);
}

void QuickSetPageStore(Handle page) {
    St(G.quickSetAutoStart, DlgGetCheck(page, IDC_QS_AUTO_START) ? 1 : 0);
    for (int i = 0; i < kQuickSetEntries; ++i) {
        // 0, an empty box and no number at all are stored as 1: the page never stores 0.
        uint32_t value = DlgGetUint(page, ValueBox(i), nullptr);
        G.quickSetValue[i] = value == 0 ? 1 : value;
        // A list with nothing selected keeps the stored unit.
        int unit = DlgListSelection(page, UnitList(i));
        if (unit >= 0 && static_cast<uint32_t>(unit) < kUnitCount) G.quickSetUnit[i] = static_cast<uint32_t>(unit);
        DlgGetText(page, TextBox(i), G.quickSetText[i], sizeof G.quickSetText[i]);
    }
}

void QuickSetPageCommand(Handle page, int id) {
    if (id != IDC_QS_ENABLED) return;
    St(G.quickSetEnabled, DlgGetCheck(page, IDC_QS_ENABLED) ? 1 : 0);
    EnableAutoStart(page);
}
