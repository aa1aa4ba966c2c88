// The Misc page's dialog procedure: messages into the portable page logic.
#include <windows.h>

#include "dialogs/dialog_controls.h"
#include "dialogs/misc_page.h"
#include "dialogs/options_sheet_win.h"
#include "dialogs/property_page_win.h"
#include "resources/resource.h"

namespace {

void OnButton(HWND page, int id) {
    // Reset and Simple ask first. The prompt is owned by the main window,
    // so the sheet is kept from input meanwhile, as under any modal question.
    const bool asks = id == IDC_MISC_RESET || id == IDC_MISC_SIMPLE;
    HWND sheet = GetParent(page);
    if (asks && sheet) EnableWindow(sheet, FALSE);
    MiscPageCommand(AsHandle(page), id);
    if (asks && sheet) {
        EnableWindow(sheet, TRUE);
        SetForegroundWindow(sheet);
    }
}

}  // namespace

INT_PTR CALLBACK MiscPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: MiscPageCreate(AsHandle(page)); return TRUE;
        case WM_NOTIFY: return PageNotify(page, lParam, MiscPageFill, MiscPageStore) ? TRUE : FALSE;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) OnButton(page, LOWORD(wParam));
            return TRUE;
        case WM_DESTROY: DlgForgetTooltips(AsHandle(page)); return FALSE;
        default: return FALSE;
    }
}
