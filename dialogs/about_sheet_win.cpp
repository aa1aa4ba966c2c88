// The About sheet (template 1025): the dialog procedure hands every command
// to about_sheet.cpp; here live only the pixel place of the text box and the
// system's name, read afresh from the platform.
#include <windows.h>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/platform.h"
#include "core/win_handles_win.h"
#include "core/work_area_win.h"
#include "dialogs/about_sheet.h"
#include "dialogs/os_identify.h"
#include "resources/resource.h"
#include "ui/tooltip_win.h"

namespace {

// The text box's place in client pixels at 96 DPI, whatever the dialog font
// makes of the template's units; scaled to the sheet's DPI.
constexpr int kTextLeft = 5, kTextTop = 190, kTextWidth = 290, kTextHeight = 140;

struct SystemName {
    char text[128];
    SystemName() { IdentifyThisOs(text, sizeof text); }
};

void OnInit(HWND sheet) {
    const Edges e = ScaleEdges(kTextLeft, kTextTop, kTextWidth, kTextHeight, DpiOfWindow(sheet));
    MoveWindow(GetDlgItem(sheet, IDC_ABOUT_TEXT), e.left, e.top, e.right - e.left, e.bottom - e.top, TRUE);
    AboutFill(AsHandle(sheet), SystemName().text);
    SetFocus(GetDlgItem(sheet, IDC_ABOUT_CLOSE));
}

INT_PTR CALLBACK AboutProc(HWND sheet, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            OnInit(sheet);
            KeepInWorkArea(sheet);
            return FALSE;  // the focus is set: on "Close", not in the text
        case WM_COMMAND:
            if (AboutCommand(AsHandle(sheet), LOWORD(wParam), SystemName().text)) EndDialog(sheet, IDOK);
            return TRUE;
        case WM_DESTROY:
            // The shared tooltip control must not keep a tool for a window that is gone.
            DetachTooltip(GetDlgItem(sheet, IDC_ABOUT_OPEN_DIRS));
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

void PlatOpenAbout() {
    if (!AboutClaim()) return;
    DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(IDD_ABOUT), MainWindow(), AboutProc, 0);
    // Also when the sheet could not be made: a later About must still open.
    AboutRelease();
}
