// The Timer page's procedure: the page protocol of the options sheet, the
// commands of its controls, the font and colour choosers, the test timer and
// the two colour swatches painted on the page.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <prsht.h>

#include <cstring>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/font_size.h"
#include "core/system_library_win.h"
#include "core/win_handles_win.h"
#include "core/work_area_win.h"
#include "dialogs/options_sheet_win.h"
#include "dialogs/property_page_win.h"
#include "dialogs/timer_page.h"
#include "display/gdi_holders_win.h"
#include "resources/resource.h"
#include "ui/tooltip_win.h"

static_assert(sizeof(COLORREF) == sizeof(uint32_t), "customColours is the chooser's own array");

namespace {

constexpr UINT_PTR kTestTimer = 1;
// In pixels of the page at 96 DPI, level with "Text Colour" and "Back Colour".
constexpr RECT kTextSwatch{100, 72, 300, 92};
constexpr RECT kBackSwatch{100, 99, 300, 119};

// A swatch at the page's own DPI.
RECT Swatch(HWND page, const RECT& at96) {
    const Edges e =
        ScaleEdges(at96.left, at96.top, at96.right - at96.left, at96.bottom - at96.top, DpiOfWindow(page));
    return RECT{e.left, e.top, e.right, e.bottom};
}

// DWLP_USER: the controls hold the page's values (set once creation filled them).
constexpr LONG_PTR kFilled = 1;
// The choosers' library is found on first use: the program starts without it.
SystemEntry chooseFontEntry{"comdlg32.dll", "ChooseFontA"};
SystemEntry chooseColourEntry{"comdlg32.dll", "ChooseColorA"};

Handle H(HWND page) { return AsHandle(page); }

bool Filled(HWND page) { return GetWindowLongPtrA(page, DWLP_USER) == kFilled; }

// A face cut at a fixed length may end in half a double-byte character.
void DropSplitCharacter(char* text) {
    char* last = nullptr;
    for (char* p = text; *p; p = CharNextA(p)) last = p;
    if (last && IsDBCSLeadByte(static_cast<BYTE>(*last)) && last[1] == '\0') *last = '\0';
}

// The swatches cover their rectangles whole, so nothing needs erasing first.
void RepaintSwatches(HWND page) {
    const RECT text = Swatch(page, kTextSwatch), back = Swatch(page, kBackSwatch);
    InvalidateRect(page, &text, FALSE);
    InvalidateRect(page, &back, FALSE);
}

void ChooseViewFont(HWND page) {
    LOGFONTA font{};  // every attribute but face and height the plain default
    int32_t height = 0;
    TimerPageFontStart(font.lfFaceName, sizeof font.lfFaceName, &height);
    DropSplitCharacter(font.lfFaceName);
    font.lfHeight = height;
    CHOOSEFONTA chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = page;
    chooser.lpLogFont = &font;
    chooser.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE | CF_ENABLEHOOK;
    chooser.nSizeMin = kChooserPointsLeast;
    chooser.nSizeMax = kChooserPointsMost;
    chooser.lpfnHook = KeepChooserInWorkArea;
    const auto chooseFont = EntryOf<decltype(&ChooseFontA)>(chooseFontEntry);
    if (chooseFont && chooseFont(&chooser)) TimerPageFontChosen(H(page), font.lfFaceName, font.lfHeight);
}

void ChooseViewColour(HWND page, int buttonId) {
    CHOOSECOLORA chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = page;
    chooser.rgbResult = TimerPageColour(buttonId);
    // The chooser keeps the user's custom colours here, and so they are saved.
    chooser.lpCustColors = reinterpret_cast<COLORREF*>(G.customColours);
    chooser.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    chooser.lpfnHook = KeepChooserInWorkArea;
    const auto chooseColour = EntryOf<decltype(&ChooseColorA)>(chooseColourEntry);
    if (!chooseColour || !chooseColour(&chooser)) return;
    TimerPageColourChosen(buttonId, chooser.rgbResult & 0xFFFFFFu);
    RepaintSwatches(page);
}

void PaintSwatches(HWND page, HDC dc) {
    BrushHolder text(TimerPageTextColour());
    BrushHolder back(TimerPageBackColour());
    const RECT textSwatch = Swatch(page, kTextSwatch), backSwatch = Swatch(page, kBackSwatch);
    FillRect(dc, &textSwatch, text.get());
    FillRect(dc, &backSwatch, back.get());
}

void OnPaint(HWND page) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(page, &paint);
    if (dc) PaintSwatches(page, dc);
    EndPaint(page, &paint);
}

void OnCommand(HWND page, int id, int code) {
    if (!Filled(page)) return;
    if ((id == IDC_TIMER_FONT || id == IDC_TIMER_TEXT_COLOUR || id == IDC_TIMER_BACK_COLOUR) && code != BN_CLICKED)
        return;
    switch (id) {
        case IDC_TIMER_FONT: ChooseViewFont(page); return;
        case IDC_TIMER_TEXT_COLOUR:
        case IDC_TIMER_BACK_COLOUR: ChooseViewColour(page, id); return;
        default: break;
    }
    switch (TimerPageCommand(H(page), id, code)) {
        case kPageRepaint: RepaintSwatches(page); break;
        case kPageStartTestTimer: SetTimer(page, kTestTimer, kTestTimerMs, nullptr); break;
        case kPageDone: break;
    }
}

// Filling also shows the shown view's colours in the swatches.
void FillWithSwatches(Handle page) {
    TimerPageFill(page);
    RepaintSwatches(AsWin<HWND>(page));
}

BOOL CALLBACK ForgetTooltip(HWND control, LPARAM) {
    DetachTooltip(control);
    return TRUE;
}

}  // namespace

INT_PTR CALLBACK TimerPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            TimerPageCreate(H(page));
            SetWindowLongPtrA(page, DWLP_USER, kFilled);
            return TRUE;
        case WM_NOTIFY:
            return PageNotify(page, lParam, FillWithSwatches, TimerPageStore) ? TRUE : FALSE;
        case WM_COMMAND:
            OnCommand(page, LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_TIMER:
            if (wParam == kTestTimer && TimerPageTestTick(H(page))) KillTimer(page, kTestTimer);
            return TRUE;
        case WM_PAINT:
            OnPaint(page);
            return TRUE;
        case WM_DESTROY:
            // Before the controls go: the Test button tells whether a test plays.
            TimerPageClosing(H(page));
            KillTimer(page, kTestTimer);
            // The controls die with the page; their tools must not stay behind.
            EnumChildWindows(page, ForgetTooltip, 0);
            return FALSE;
        default:
            return FALSE;
    }
}
