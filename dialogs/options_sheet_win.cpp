// The options sheet: the Timer, Quick Set, Misc and Keys pages under the caption
// JIX_VERSION_TEXT, with OK and Cancel only.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "core/platform.h"
#include "core/win_handles_win.h"
#include "core/work_area_win.h"
#include "dialogs/options_sheet.h"
#include "dialogs/options_sheet_win.h"
#include "resources/resource.h"

namespace {

constexpr struct {
    WORD templateId;
    DLGPROC proc;
} kPages[] = {
    {IDD_TIMER_PAGE, TimerPageProc},
    {IDD_QUICK_SET_PAGE, QuickSetPageProc},
    {IDD_MISC_PAGE, MiscPageProc},
    {IDD_KEYS_PAGE, KeysPageProc},
};
constexpr int kPageCount = 4;

// It opens at the main window's place, grown by its tabs and buttons since
// it was made: only now is its size known to move it onto the work area.
int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM) {
    if (message != PSCB_INITIALIZED) return 0;
    KeepInWorkArea(sheet);
    return 0;
}

void ShowSheet(const OptionsSheetRequest& request) {
    HPROPSHEETPAGE handles[kPageCount]{};
    for (int i = 0; i < kPageCount; ++i) {
        PROPSHEETPAGEA page{};
        page.dwSize = sizeof page;
        page.dwFlags = PSP_DEFAULT;  // the tab caption comes from the template
        page.hInstance = ModuleInstance();
        page.pszTemplate = MAKEINTRESOURCEA(kPages[i].templateId);
        page.pfnDlgProc = kPages[i].proc;
        // The sheet's request, read by the page at its WM_INITDIALOG; the
        // sheet is modal, so the request outlives every page.
        page.lParam = reinterpret_cast<LPARAM>(&request);
        handles[i] = CreatePropertySheetPageA(&page);
        if (!handles[i]) {
            // No sheet without all its pages; the ones made are given back.
            for (int k = 0; k < i; ++k) DestroyPropertySheetPage(handles[k]);
            return;
        }
    }
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_NOAPPLYNOW | PSH_USECALLBACK;
    header.hwndParent = MainWindow();
    header.hInstance = ModuleInstance();
    header.pszCaption = JIX_VERSION_TEXT;
    header.nPages = kPageCount;
    header.nStartPage = request.startPage;
    header.phpage = handles;
    header.pfnCallback = SheetCallback;
    // The sheet owns the pages from here, also when it fails to show.
    PropertySheetA(&header);
}

}  // namespace

void PlatOpenOptions() { OpenOptionsSheet(ShowSheet); }
