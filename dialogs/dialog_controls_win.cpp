/*
 * Turns calls that name a dialog and a control id into Win32 dialog-item calls and control
 * messages. No settings are kept here: the texts, ticks and selections live in the controls, and
 * the control is looked up anew for each call. Results are brought to the portable form on the way
 * back, such as whole characters, -1 for no selection and RegisterHotKey's modifier bits. Tooltips
 * need a matching end: what DlgAddTooltip attaches, DlgForgetTooltips detaches while the controls
 * still exist.
 */
#include "dialogs/dialog_controls.h"

#include <windows.h>
#include <commctrl.h>

#include "core/win_handles_win.h"
#include "core/text_encoding.h"
#include "dialogs/text_cut.h"
#include "display/tooltip_win.h"

namespace {
HWND Item(Handle dialog, int id) { return GetDlgItem(AsWin<HWND>(dialog), id); }
}  // namespace

void DlgSetText(Handle dialog, int id, const char* text) { SetDlgItemTextA(AsWin<HWND>(dialog), id, text); }

size_t DlgGetText(Handle dialog, int id, char* out, size_t cap) {
    // With no room even for the terminator, out is not touched.
    if (cap == 0) return 0;
    out[0] = '\0';
    // The Windows call takes an int, so a larger cap is held at the greatest int instead of
    // turning negative.
    int max = cap > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(cap);
    UINT got = GetDlgItemTextA(AsWin<HWND>(dialog), id, out, max);
    out[cap - 1] = '\0';
    size_t n = got < cap ? got : cap - 1;
    // A text that fits exactly looks the same as a cut one: with cap 8, both give 7 bytes. Either
    // way the end is checked for a split character.
    if (n == cap - 1) {
        // Cut to fit: the last character may have lost its tail (UTF-8, or a
        // double-byte code page); the text ends before it.
        if (GetACP() == CP_UTF8)
            n = Utf8WholeLength(out, n);
        else
            n = WholeCharacters(out, n, [](unsigned char c) { return IsDBCSLeadByte(c) != FALSE; });
        out[n] = '\0';
    }
    return n;
}

void DlgSetUint(Handle dialog, int id, uint32_t value) { SetDlgItemInt(AsWin<HWND>(dialog), id, value, FALSE); }

uint32_t DlgGetUint(Handle dialog, int id, bool* isNumber) {
    BOOL ok = FALSE;
    UINT value = GetDlgItemInt(AsWin<HWND>(dialog), id, &ok, FALSE);
    // A typed 0 and a box without a number both return 0; only isNumber tells them apart. Callers
    // that do not care pass null.
    if (isNumber) *isNumber = ok != FALSE;
    return ok ? value : 0;
}

void DlgLimitText(Handle dialog, int id, uint32_t characters) {
    // A combo box with an edit field takes its limit through its own message.
    char kind[16] = "";
    // If the control is missing, kind stays empty and the edit message is chosen, which then
    // reaches no window.
    if (HWND item = Item(dialog, id)) GetClassNameA(item, kind, sizeof kind);
    const UINT message = lstrcmpiA(kind, "ComboBox") == 0 ? CB_LIMITTEXT : EM_LIMITTEXT;
    SendDlgItemMessageA(AsWin<HWND>(dialog), id, message, characters, 0);
}

void DlgSetCheck(Handle dialog, int id, bool checked) {
    CheckDlgButton(AsWin<HWND>(dialog), id, checked ? BST_CHECKED : BST_UNCHECKED);
}

// A three-state box in its indeterminate state reads as not checked.
bool DlgGetCheck(Handle dialog, int id) { return IsDlgButtonChecked(AsWin<HWND>(dialog), id) == BST_CHECKED; }

void DlgListClear(Handle dialog, int id) { SendDlgItemMessageA(AsWin<HWND>(dialog), id, CB_RESETCONTENT, 0, 0); }

void DlgListAdd(Handle dialog, int id, const char* item) {
    SendDlgItemMessageA(AsWin<HWND>(dialog), id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}

void DlgListSelect(Handle dialog, int id, int index) {
    // An index of -1 becomes a WPARAM with all bits set, which CB_SETCURSEL takes as "clear the
    // selection".
    SendDlgItemMessageA(AsWin<HWND>(dialog), id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int DlgListSelection(Handle dialog, int id) {
    LRESULT sel = SendDlgItemMessageA(AsWin<HWND>(dialog), id, CB_GETCURSEL, 0, 0);
    return sel == CB_ERR ? -1 : static_cast<int>(sel);
}

void DlgSpinRange(Handle dialog, int id, int low, int high) {
    SendDlgItemMessageA(AsWin<HWND>(dialog), id, UDM_SETRANGE32, static_cast<WPARAM>(low), high);
}

namespace {
// The field's bits and RegisterHotKey's name Shift and Alt the other way round.
constexpr struct {
    // HOTKEYF_SHIFT is 1 and MOD_SHIFT is 4, HOTKEYF_ALT is 4 and MOD_ALT is 1, while Control is 2
    // in both. Copying the bits unchanged would turn Shift+F5 into Alt+F5.
    UINT field, registered;
} kModifierBits[] = {{HOTKEYF_SHIFT, MOD_SHIFT}, {HOTKEYF_CONTROL, MOD_CONTROL}, {HOTKEYF_ALT, MOD_ALT}};
}  // namespace

void DlgSetHotKey(Handle dialog, int id, uint32_t modifiers, uint32_t key) {
    UINT field = 0;
    // Bits without a row in the table, such as MOD_WIN, are dropped, since the field cannot show
    // them.
    for (const auto& b : kModifierBits)
        if (modifiers & b.registered) field |= b.field;
    // The key goes in the low byte, the field's bits in the high one. Ctrl+Shift+F5 arrives as
    // modifiers 6 and key 0x74, and is sent as 0x0374.
    SendDlgItemMessageA(AsWin<HWND>(dialog), id, HKM_SETHOTKEY, MAKEWORD(key & 0xFF, field), 0);
}

// Both pointers are written without a check, so neither may be null. An empty field gives 0 for
// both.
void DlgGetHotKey(Handle dialog, int id, uint32_t* modifiers, uint32_t* key) {
    const LRESULT got = SendDlgItemMessageA(AsWin<HWND>(dialog), id, HKM_GETHOTKEY, 0, 0);
    const UINT field = HIBYTE(LOWORD(got));
    *key = LOBYTE(LOWORD(got));
    *modifiers = 0;
    // The field's extended-key bit has no row here and so is not passed on.
    for (const auto& b : kModifierBits)
        if (field & b.field) *modifiers |= b.registered;
}

void DlgEnable(Handle dialog, int id, bool enable) {
    if (HWND item = Item(dialog, id)) EnableWindow(item, enable ? TRUE : FALSE);
}

void DlgShow(Handle dialog, int id, bool show) {
    if (HWND item = Item(dialog, id)) ShowWindow(item, show ? SW_SHOW : SW_HIDE);
}

void DlgAddTooltip(Handle dialog, int id, const char* text) {
    if (HWND item = Item(dialog, id)) AttachTooltip(item, text);
}

namespace {
BOOL CALLBACK ForgetTool(HWND control, LPARAM) {
    DetachTooltip(control);
    // TRUE keeps the enumeration going; FALSE would stop it after the first control.
    return TRUE;
}
}  // namespace

// Works from WM_DESTROY because a parent gets that message before its children are destroyed.
// Controls that never had a tooltip are passed to DetachTooltip too.
void DlgForgetTooltips(Handle dialog) { EnumChildWindows(AsWin<HWND>(dialog), ForgetTool, 0); }
