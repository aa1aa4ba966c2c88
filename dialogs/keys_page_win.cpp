// The Keys page's dialog procedure: messages into the portable page logic.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "core/win_handles_win.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/keys_page.h"
#include "dialogs/options_sheet_win.h"
#include "resources/resource.h"

namespace {

void OnInit(HWND page) {
    // The page judges every combination itself and says why it refuses one:
    // the field must not swap a plain key for Alt+key on its own.
    for (int id = IDC_KEYS_FIELD_FIRST; id < IDC_KEYS_FIELD_FIRST + 5; ++id)
        SendDlgItemMessageA(page, id, HKM_SETRULES, 0, 0);
    KeysPageCreate(AsHandle(page));
}

BOOL OnNotify(HWND page, LPARAM lParam) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    switch (header->code) {
        case PSN_SETACTIVE:
        case PSN_KILLACTIVE:
            // What the page holds waits for OK; leaving it is always allowed.
            SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
            return TRUE;
        case PSN_APPLY:
            KeysPageApply(AsHandle(page));
            SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

INT_PTR CALLBACK KeysPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: OnInit(page); return TRUE;
        case WM_NOTIFY: return OnNotify(page, lParam);
        case WM_COMMAND:
            if (HIWORD(wParam) == EN_CHANGE) KeysPageFieldChanged(AsHandle(page), LOWORD(wParam));
            if (HIWORD(wParam) == BN_CLICKED) KeysPageCommand(AsHandle(page), LOWORD(wParam));
            return TRUE;
        case WM_DESTROY: DlgForgetTooltips(AsHandle(page)); return FALSE;
        default: return FALSE;
    }
}
