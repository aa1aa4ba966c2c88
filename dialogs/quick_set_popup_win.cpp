// The quick-set popup (template 1006): twelve preset buttons at the mouse
// pointer; it answers with the chosen button's id, 2 for Cancel, or
// CMD_UNTIL for "Until...".
#include <windows.h>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/platform.h"
#include "core/win_handles_win.h"
#include "core/work_area_win.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/quick_set_grid.h"
#include "dialogs/quick_set_popup.h"
#include "display/gdi_holders_win.h"
#include "display/tooltip_win.h"
#include "resources/resource.h"

namespace {

// Up and left of the pointer, so the pointer lands among the buttons.
constexpr int kPointerOffset = 50;

// Space left and right of the widest caption, in dialog units: the button's
// edge and its focus rectangle lie there.
constexpr int kCaptionPaddingUnits = 4;

Rect32 ClientRectOf(HWND popup, int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(popup, id), &r);
    MapWindowPoints(HWND_DESKTOP, popup, reinterpret_cast<POINT*>(&r), 2);
    return Rect32{r.left, r.top, r.right, r.bottom};
}

void MoveTo(HWND control, const Rect32& r) {
    MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
}

// The widest of the captions in the popup's font, in pixels.
int32_t WidestCaption(HWND popup) {
    WindowDc dc(popup);
    if (!dc.get()) return 0;
    const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(popup, WM_GETFONT, 0, 0));
    const HGDIOBJ old = font ? SelectObject(dc.get(), font) : nullptr;
    int32_t widest = 0;
    for (int i = 0; i < kQuickSetEntries; ++i) {
        char caption[16];
        const int length = GetDlgItemTextA(popup, kQuickSetFirstButton + i, caption, sizeof caption);
        SIZE extent{};
        if (GetTextExtentPoint32A(dc.get(), caption, length, &extent) && extent.cx > widest) widest = extent.cx;
    }
    if (old) SelectObject(dc.get(), old);
    return widest;
}

// The template's buttons are sized for three characters; longer captions
// ("1500m", "32767h") would be cut at both ends.
void FitButtonsToCaptions(HWND popup) {
    RECT client{};
    GetClientRect(popup, &client);
    QuickSetGrid grid{};
    grid.first = ClientRectOf(popup, kQuickSetFirstButton);
    grid.columnStep = ClientRectOf(popup, kQuickSetFirstButton + 1).left - grid.first.left;
    grid.rowStep = ClientRectOf(popup, kQuickSetFirstButton + kQuickSetColumns).top - grid.first.top;
    grid.cancel = ClientRectOf(popup, IDCANCEL);
    grid.clientWidth = client.right;
    grid.clientHeight = client.bottom;
    RECT padding{0, 0, kCaptionPaddingUnits, 0};
    MapDialogRect(popup, &padding);
    const QuickSetGrid fitted = FitQuickSetGrid(grid, WidestCaption(popup), padding.right);
    if (fitted.clientWidth == grid.clientWidth) return;
    for (int i = 0; i < kQuickSetEntries; ++i)
        MoveTo(GetDlgItem(popup, kQuickSetFirstButton + i), QuickSetButtonRect(fitted, i));
    MoveTo(GetDlgItem(popup, IDCANCEL), fitted.cancel);
    // "Until..." keeps its place under Cancel and widens with it.
    const Rect32 until = ClientRectOf(popup, CMD_UNTIL);
    const int32_t below = until.top - grid.cancel.top;
    MoveTo(GetDlgItem(popup, CMD_UNTIL),
           Rect32{fitted.cancel.left, fitted.cancel.top + below, fitted.cancel.right, fitted.cancel.bottom + below});
    RECT outer{};
    GetWindowRect(popup, &outer);
    SetWindowPos(popup, nullptr, 0, 0, outer.right - outer.left + fitted.clientWidth - grid.clientWidth,
                 outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Fill(HWND popup, const POINT& at) {
    QuickSetPopupOpening();
    for (int i = 0; i < kQuickSetEntries; ++i) {
        char caption[16];
        QuickSetCaption(static_cast<uint32_t>(i), caption, sizeof caption);
        SetDlgItemTextA(popup, kQuickSetFirstButton + i, caption);
        DlgAddTooltip(AsHandle(popup), kQuickSetFirstButton + i, G.quickSetText[i]);
    }
    // Sized before it is placed, so the placement sees its real size.
    FitButtonsToCaptions(popup);
    const int offset = Scale(kPointerOffset, DpiOfWindow(popup));  // 96-DPI pixels
    SetWindowPos(popup, HWND_TOPMOST, at.x - offset, at.y - offset, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

INT_PTR CALLBACK QuickSetPopupProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            Fill(popup, *reinterpret_cast<const POINT*>(lParam));
            // At the pointer near a screen edge the popup would hang over it.
            KeepInWorkArea(popup);
            return TRUE;
        case WM_COMMAND: {
            uint32_t id = LOWORD(wParam);
            // No button is the default, so Enter comes as IDOK: it presses
            // the focused button (the first one when the popup opens).
            if (id == IDOK) id = QuickSetEnterCommand(static_cast<uint32_t>(GetDlgCtrlID(GetFocus())));
            // Ctrl with the click (or with Enter) adds the preset's time.
            if (const uint32_t answer = QuickSetPopupCommand(id, GetKeyState(VK_CONTROL) < 0)) EndDialog(popup, answer);
            return TRUE;
        }
        case WM_DESTROY:
            // The buttons die with the popup; their tools must not stay behind.
            DlgForgetTooltips(AsHandle(popup));
            return FALSE;
        default: return FALSE;
    }
}

}  // namespace

uint32_t PlatQuickSetPopup() {
    POINT at{};
    GetCursorPos(&at);
    const INT_PTR shown = DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(IDD_QUICK_SET_POPUP), MainWindow(),
                                          QuickSetPopupProc, reinterpret_cast<LPARAM>(&at));
    // A popup that could not be made answers as Cancel.
    if (shown <= 0) return QuickSetPopupCommand(2);
    return static_cast<uint32_t>(shown);
}
