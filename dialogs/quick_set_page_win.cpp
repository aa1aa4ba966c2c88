// The Quick Set page's dialog procedure: messages into the portable page logic.
#include <windows.h>

#include "dialogs/dialog_controls.h"
#include "dialogs/options_sheet_win.h"
#include "dialogs/property_page_win.h"
#include "dialogs/quick_set_page.h"

INT_PTR CALLBACK QuickSetPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: QuickSetPageCreate(AsHandle(page)); return TRUE;
        case WM_NOTIFY: return PageNotify(page, lParam, QuickSetPageFill, QuickSetPageStore) ? TRUE : FALSE;
        case WM_COMMAND:
            // The high word holds the notification code, so a control's other messages, such as
            // focus or text changes, are swallowed here without reaching the page logic.
            if (HIWORD(wParam) == BN_CLICKED) QuickSetPageCommand(AsHandle(page), LOWORD(wParam));
            return TRUE;
        // WM_DESTROY reaches the page before its children, so the controls still exist while their
        // tooltips are dropped.
        case WM_DESTROY: DlgForgetTooltips(AsHandle(page)); return FALSE;
        default: return FALSE;
    }
}
