// The controls of a dialog or property page, by id: the portable page logic
// fills and stores its controls only through these, so its rules are tested
// with the fake dialog (tests/fake/fake_dialog.h). The Windows build wraps the
// dialog-item calls (dialog_controls_win.cpp). An id the dialog lacks is ignored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/global_record.h"

// ---- texts and numbers ----
void DlgSetText(Handle dialog, int id, const char* text);         // SetDlgItemTextA
size_t DlgGetText(Handle dialog, int id, char* out, size_t cap);  // GetDlgItemTextA: cut to cap-1, always terminated
void DlgSetUint(Handle dialog, int id, uint32_t value);           // SetDlgItemInt, unsigned
uint32_t DlgGetUint(Handle dialog, int id, bool* isNumber);       // GetDlgItemInt, unsigned; 0 and false for no number
void DlgLimitText(Handle dialog, int id,
                  uint32_t characters);  // EM_LIMITTEXT (CB_LIMITTEXT for a combo box): typing stops there

// ---- check boxes and radio buttons ----
void DlgSetCheck(Handle dialog, int id, bool checked);  // BM_SETCHECK
bool DlgGetCheck(Handle dialog, int id);                // BM_GETCHECK == BST_CHECKED

// ---- drop-down lists (combo boxes) ----
void DlgListClear(Handle dialog, int id);                  // CB_RESETCONTENT
void DlgListAdd(Handle dialog, int id, const char* item);  // CB_ADDSTRING, in the order given (lists are unsorted)
void DlgListSelect(Handle dialog, int id, int index);      // CB_SETCURSEL; -1 selects nothing
int DlgListSelection(Handle dialog, int id);               // CB_GETCURSEL; -1 when nothing is selected

// ---- up-down controls ----
void DlgSpinRange(Handle dialog, int id, int low, int high);  // UDM_SETRANGE32

// ---- hot-key fields (the common controls' HOTKEY_CLASS) ----
// The combination with RegisterHotKey's modifier bits (core/hot_keys.h): the
// field's own Shift/Ctrl/Alt bits are turned into them and back.
void DlgSetHotKey(Handle dialog, int id, uint32_t modifiers, uint32_t key);    // HKM_SETHOTKEY
void DlgGetHotKey(Handle dialog, int id, uint32_t* modifiers, uint32_t* key);  // HKM_GETHOTKEY

// ---- state ----
void DlgEnable(Handle dialog, int id, bool enable);           // EnableWindow of the item
void DlgShow(Handle dialog, int id, bool show);               // ShowWindow SW_SHOW / SW_HIDE of the item
void DlgAddTooltip(Handle dialog, int id, const char* text);  // into tooltipWindow; text is not copied
void DlgForgetTooltips(Handle dialog);  // every tool of the dialog's controls out of tooltipWindow (at WM_DESTROY)
