// The prompt dialog (template 1601): a message over two large stacked
// buttons. The request comes whole through the creation parameter; the
// fonts and the answer belong to each open dialog, so that a time-up alert
// and a question of the window thread can be open at once.
#include <windows.h>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/platform.h"
#include "core/win_handles_win.h"
#include "core/work_area_win.h"
#include "dialogs/prompt.h"
#include "display/gdi_holders_win.h"
#include "resources/resource.h"

namespace {

constexpr UINT_PTR kAutoCloseTimer = 1;
constexpr UINT_PTR kGuardTimer = 2;

// Lives in DialogShowPrompt's frame: its fonts outlast the dialog's controls.
struct PromptDialog {
    const PromptRequest& request;
    FontHolder largeFont;
    FontHolder smallFont;
};

HFONT MakePromptFont(int height) {
    return CreateFontA(height, 0, 0, 0, 50, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
}

void SetFont(HWND dialog, int id, HFONT font) {
    SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Fill(HWND dialog, PromptDialog& d) {
    const PromptRequest& r = d.request;
    if (r.onTop) SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetDlgItemTextA(dialog, IDC_PROMPT_MESSAGE, r.text ? r.text : "");
    SetDlgItemTextA(dialog, IDOK, r.yes ? r.yes : "");
    SetDlgItemTextA(dialog, IDCANCEL, r.no ? r.no : "");
    // A notice has one answer: no blank second button to wonder about.
    if (!r.no || !*r.no) ShowWindow(GetDlgItem(dialog, IDCANCEL), SW_HIDE);
    if (r.autoCloseSecs > 0) SetTimer(dialog, kAutoCloseTimer, r.autoCloseSecs * 1000, nullptr);

    // The fonts belong to this dialog alone. Their heights are pixels at
    // 96 DPI, scaled to the dialog's.
    const uint32_t dpi = DpiOfWindow(dialog);
    d.largeFont.reset(MakePromptFont(Scale(20, dpi)));
    d.smallFont.reset(MakePromptFont(Scale(16, dpi)));
    SetFont(dialog, IDOK, d.largeFont.get());
    SetFont(dialog, IDCANCEL, d.largeFont.get());
    SetFont(dialog, IDC_PROMPT_MESSAGE, UsesSmallFont(r.kind) ? d.smallFont.get() : d.largeFont.get());
}

// Where a control lies in the dialog's client area.
RECT PlaceOf(HWND dialog, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The template's box holds three lines or so; a longer text (a notice with
// two folders in it) would go on unseen under the buttons. The box grows to
// every line, the buttons and the dialog with it, as far as the work area
// allows; past that the box scrolls.
void FitMessage(HWND dialog) {
    HWND box = GetDlgItem(dialog, IDC_PROMPT_MESSAGE);
    const int lines = static_cast<int>(SendMessageA(box, EM_GETLINECOUNT, 0, 0));
    RECT text{};
    SendMessageA(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    TEXTMETRICA metrics{};
    HDC dc = GetDC(box);
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(box, WM_GETFONT, 0, 0)));
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(box, dc);

    RECT outer{};
    GetWindowRect(dialog, &outer);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    HMONITOR monitor = MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST);
    if (!monitor || !GetMonitorInfoA(monitor, &info)) return;
    const int room = (info.rcWork.bottom - info.rcWork.top) - (outer.bottom - outer.top);
    const int boxHeight = text.bottom - text.top;
    const int grow = PromptTextGrowth(lines, metrics.tmHeight, boxHeight, room);
    if (grow == 0) return;

    const RECT place = PlaceOf(dialog, box);
    SetWindowPos(box, nullptr, 0, 0, place.right - place.left, place.bottom - place.top + grow,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int id : {IDOK, IDCANCEL}) {
        HWND button = GetDlgItem(dialog, id);
        const RECT at = PlaceOf(dialog, button);
        SetWindowPos(button, nullptr, at.left, at.top + grow, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Grown about its middle, as DS_CENTER placed it; KeepInWorkArea then moves it in.
    SetWindowPos(dialog, nullptr, outer.left, outer.top - grow / 2, outer.right - outer.left,
                 outer.bottom - outer.top + grow, SWP_NOZORDER | SWP_NOACTIVATE);
    if (lines * metrics.tmHeight > boxHeight + grow) {
        SetWindowLongPtrA(box, GWL_STYLE, GetWindowLongPtrA(box, GWL_STYLE) | WS_VSCROLL);
        SetWindowPos(box, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
}

// The focus rests on the read-only message, which swallows Space and asks
// for a default button on Enter (there is none); Esc still closes it.
void Guard(HWND dialog) {
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
    SetTimer(dialog, kGuardTimer, kPromptGuardMs, nullptr);
    SetFocus(GetDlgItem(dialog, IDC_PROMPT_MESSAGE));
}

void EndGuard(HWND dialog) {
    KillTimer(dialog, kGuardTimer);
    EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
    EnableWindow(GetDlgItem(dialog, IDCANCEL), TRUE);
}

void Close(HWND dialog, uint32_t result) {
    KillTimer(dialog, kAutoCloseTimer);
    KillTimer(dialog, kGuardTimer);
    PromptClosing();
    EndDialog(dialog, result);
}

INT_PTR CALLBACK PromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            PromptOpening();
            auto* d = reinterpret_cast<PromptDialog*>(lParam);
            SetWindowLongPtrA(dialog, DWLP_USER, lParam);
            Fill(dialog, *d);
            FitMessage(dialog);
            KeepInWorkArea(dialog);
            if (!d->request.guarded) return TRUE;  // the focus goes to the first button
            Guard(dialog);
            return FALSE;  // the focus stays where Guard put it
        }
        case DM_GETDEFID: {
            const auto* d = reinterpret_cast<const PromptDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
            if (!d || !d->request.guarded) return FALSE;
            SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);  // no default button
            return TRUE;
        }
        case WM_COMMAND:
            // Esc arrives as the second button's command.
            if (LOWORD(wParam) == IDOK)
                Close(dialog, 1);
            else if (LOWORD(wParam) == IDCANCEL)
                Close(dialog, 2);
            return TRUE;
        case WM_CLOSE:
            // Esc in the focused message of a guarded prompt, while the
            // disabled Cancel would not take its command.
            Close(dialog, 2);
            return TRUE;
        case WM_TIMER:
            if (wParam == kAutoCloseTimer) Close(dialog, 1);
            if (wParam == kGuardTimer) EndGuard(dialog);
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

uint32_t DialogShowPrompt(const PromptRequest& request) {
    PromptDialog d{request, {}, {}};
    INT_PTR shown = DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(IDD_PROMPT),
                                    request.owned ? MainWindow() : nullptr, PromptProc, reinterpret_cast<LPARAM>(&d));
    // A prompt that could not be made gives no answer (0).
    return shown == 1 || shown == 2 ? static_cast<uint32_t>(shown) : 0;
}
