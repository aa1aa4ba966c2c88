// The quick-set popup (template 1006): twelve preset buttons at the mouse
// pointer; the chosen button's id, or 2 for Cancel, goes to promptResult.
#include <windows.h>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/platform.h"
#include "core/win_handles_win.h"
#include "dialogs/quick_set_popup.h"
#include "resources/resource.h"
#include "ui/tooltip_win.h"

namespace {

// Up and left of the pointer, so the pointer lands among the buttons.
constexpr int kPointerOffset = 50;

void Fill(HWND popup) {
    QuickSetPopupOpening();
    POINT at{};
    GetCursorPos(&at);
    const int offset = Scale(kPointerOffset, DpiOfWindow(popup));  // 96-DPI pixels
    SetWindowPos(popup, HWND_TOPMOST, at.x - offset, at.y - offset, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
    for (int i = 0; i < kQuickSetEntries; ++i) {
        char caption[16];
        QuickSetCaption(static_cast<uint32_t>(i), caption, sizeof caption);
        SetDlgItemTextA(popup, kQuickSetFirstButton + i, caption);
        AttachTooltip(GetDlgItem(popup, kQuickSetFirstButton + i), G.quickSetText[i]);
    }
}

void ForgetTooltips(HWND popup) {
    for (int i = 0; i < kQuickSetEntries; ++i) DetachTooltip(GetDlgItem(popup, kQuickSetFirstButton + i));
}

INT_PTR CALLBACK QuickSetPopupProc(HWND popup, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            Fill(popup);
            return TRUE;
        case WM_COMMAND: {
            uint32_t id = LOWORD(wParam);
            // No button is the default, so Enter comes as IDOK: it presses
            // the focused button (the first one when the popup opens).
            if (id == IDOK) id = QuickSetEnterCommand(static_cast<uint32_t>(GetDlgCtrlID(GetFocus())));
            if (QuickSetPopupCommand(id)) EndDialog(popup, 0);
            return TRUE;
        }
        case WM_DESTROY:
            // The buttons die with the popup; their tools must not stay behind.
            ForgetTooltips(popup);
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

uint32_t PlatQuickSetPopup() {
    INT_PTR shown =
        DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(IDD_QUICK_SET_POPUP), MainWindow(), QuickSetPopupProc, 0);
    // A popup that could not be made answers as Cancel, never with a stale id.
    if (shown == -1) QuickSetPopupCommand(2);
    return Ld(G.promptResult);
}
