// The About sheet (template 1025): the dialog procedure hands every command
// to about_sheet.cpp; here live only the place of the text box and the
// system's name, read from the platform as the sheet opens.
#include <windows.h>

#include <algorithm>
#include <iterator>

#include "core/dpi_scale.h"
#include "core/os_identify.h"
#include "core/platform.h"
#include "core/win_handles_win.h"
#include "core/work_area_win.h"
#include "dialogs/about_sheet.h"
#include "dialogs/box_between.h"
#include "dialogs/dialog_controls.h"
#include "resources/resource.h"

namespace {

// The row under the text box; everything else (icon, name, description) is above it.
constexpr int kLowerRow[] = {IDC_ABOUT_PAGE_LIST, IDC_ABOUT_OPEN_DIRS, IDC_ABOUT_CLOSE};
// Dialog units between the text box and the rows around it.
constexpr int kTextGap = 4;

Edges ClientEdges(HWND sheet, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, sheet, reinterpret_cast<POINT*>(&r), 2);
    return Edges{r.left, r.top, r.right, r.bottom};
}

// The icon takes the system's icon size, not the template's units, so the
// box is placed from the rectangles the controls really have.
void PlaceText(HWND sheet) {
    HWND text = GetDlgItem(sheet, IDC_ABOUT_TEXT);
    Edges above[8];
    size_t aboveCount = 0;
    Edges below[std::size(kLowerRow)];
    size_t belowCount = 0;
    for (int id : kLowerRow)
        if (HWND control = GetDlgItem(sheet, id)) below[belowCount++] = ClientEdges(sheet, control);
    for (HWND child = GetWindow(sheet, GW_CHILD); child && aboveCount < std::size(above);
         child = GetWindow(child, GW_HWNDNEXT)) {
        const bool lower = std::ranges::find(kLowerRow, GetDlgCtrlID(child)) != std::end(kLowerRow);
        if (child != text && !lower) above[aboveCount++] = ClientEdges(sheet, child);
    }
    RECT gap{0, 0, kTextGap, kTextGap};
    MapDialogRect(sheet, &gap);
    const Edges e = BoxBetween(above, aboveCount, below, belowCount, gap.bottom);
    MoveWindow(text, e.left, e.top, e.right - e.left, e.bottom - e.top, TRUE);
}

// What one open sheet shows; it lives in PlatOpenAbout's frame.
struct AboutData {
    char systemName[128];
};

const AboutData* DataOf(HWND sheet) { return reinterpret_cast<const AboutData*>(GetWindowLongPtrA(sheet, DWLP_USER)); }

void OnInit(HWND sheet, const AboutData& data) {
    PlaceText(sheet);
    AboutFill(AsHandle(sheet), data.systemName);
    SetFocus(GetDlgItem(sheet, IDC_ABOUT_CLOSE));
}

INT_PTR CALLBACK AboutProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrA(sheet, DWLP_USER, lParam);
            OnInit(sheet, *reinterpret_cast<const AboutData*>(lParam));
            KeepInWorkArea(sheet);
            return FALSE;  // the focus is set: on "Close", not in the text
        case WM_COMMAND: {
            // A control may speak while the sheet is being made, before the data is kept.
            const AboutData* data = DataOf(sheet);
            if (data && AboutCommand(AsHandle(sheet), LOWORD(wParam), data->systemName)) EndDialog(sheet, IDOK);
            return TRUE;
        }
        case WM_DESTROY:
            // The shared tooltip control must not keep a tool for a window that is gone.
            DlgForgetTooltips(AsHandle(sheet));
            return FALSE;
        default: return FALSE;
    }
}

}  // namespace

void PlatOpenAbout() {
    if (!AboutClaim()) return;
    AboutData data{};
    IdentifyThisOs(data.systemName, sizeof data.systemName);
    DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(IDD_ABOUT), MainWindow(), AboutProc,
                    reinterpret_cast<LPARAM>(&data));
    // Also when the sheet could not be made: a later About must still open.
    AboutRelease();
}
