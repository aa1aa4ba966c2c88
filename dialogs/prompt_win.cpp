// The prompt dialog (template 1601): a message over two large stacked
// buttons; the request and the answer travel through the record.
#include <windows.h>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/platform.h"
#include "core/win_handles_win.h"
#include "dialogs/prompt.h"
#include "resources/resource.h"

namespace {

constexpr UINT_PTR kAutoCloseTimer = 1;

HFONT MakePromptFont(int height) {
    return CreateFontA(height, 0, 0, 0, 50, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
}

void SetFont(HWND dialog, int id, Handle font) {
    SendDlgItemMessageA(dialog, id, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
}

void Fill(HWND dialog) {
    if (Ld(G.promptOnTop) == 1)
        SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const char* text = Ld(G.promptText);
    const char* yes = Ld(G.promptYesText);
    const char* no = Ld(G.promptNoText);
    SetDlgItemTextA(dialog, IDC_PROMPT_MESSAGE, text ? text : "");
    SetDlgItemTextA(dialog, IDOK, yes ? yes : "");
    SetDlgItemTextA(dialog, IDCANCEL, no ? no : "");
    const uint32_t seconds = Ld(G.promptAutoCloseSecs);
    if (seconds > 0) SetTimer(dialog, kAutoCloseTimer, seconds * 1000, nullptr);

    // The fonts belong to this dialog alone; Close deletes them.
    // Their heights are pixels at 96 DPI, scaled to the dialog's.
    const uint32_t dpi = DpiOfWindow(dialog);
    G.promptFontLarge = AsHandle(MakePromptFont(Scale(20, dpi)));
    G.promptFontSmall = AsHandle(MakePromptFont(Scale(16, dpi)));
    SetFont(dialog, IDOK, G.promptFontLarge);
    SetFont(dialog, IDCANCEL, G.promptFontLarge);
    SetFont(dialog, IDC_PROMPT_MESSAGE, PromptUsesSmallFont() ? G.promptFontSmall : G.promptFontLarge);
}

void Close(HWND dialog, uint32_t result) {
    KillTimer(dialog, kAutoCloseTimer);
    PromptClosing(result);
    EndDialog(dialog, result);
}

void DeleteFonts() {
    PlatDeleteObject(G.promptFontLarge);
    PlatDeleteObject(G.promptFontSmall);
    G.promptFontLarge = 0;
    G.promptFontSmall = 0;
}

INT_PTR CALLBACK PromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            PromptOpening();
            Fill(dialog);
            return TRUE;  // the focus goes to the first button
        case WM_COMMAND:
            // Esc arrives as the second button's command.
            if (LOWORD(wParam) == IDOK) Close(dialog, 1);
            else if (LOWORD(wParam) == IDCANCEL) Close(dialog, 2);
            return TRUE;
        case WM_TIMER:
            if (wParam == kAutoCloseTimer) Close(dialog, 1);
            return TRUE;
        case WM_DESTROY:
            // The dialog is going away: its controls draw nothing more with the fonts.
            DeleteFonts();
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

uint32_t PlatShowPrompt(bool owned) {
    St(G.promptResult, 0);
    INT_PTR shown =
        DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(IDD_PROMPT), owned ? MainWindow() : nullptr, PromptProc, 0);
    // A prompt that could not be made gives no answer (0), never the last
    // prompt's, and leaves the request at rest for the next one.
    if (shown == -1) PromptClosing(0);
    return Ld(G.promptResult);
}
