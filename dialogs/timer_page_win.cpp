// The Timer page's procedure: the page protocol of the options sheet, the
// commands of its controls, the font and colour choosers, the test timer and
// the two colour swatches the page draws.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <prsht.h>

#include <cstring>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/font_size.h"
#include "core/text_encoding.h"
#include "core/system_library_win.h"
#include "core/win_handles_win.h"
#include "core/work_area_win.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/options_sheet.h"
#include "dialogs/options_sheet_win.h"
#include "dialogs/property_page_win.h"
#include "dialogs/timer_page.h"
#include "display/gdi_holders_win.h"
#include "display/tooltip_win.h"
#include "resources/resource.h"

static_assert(sizeof(COLORREF) == sizeof(uint32_t), "customColours is the chooser's own array");

namespace {

constexpr UINT_PTR kTestTimer = 1;

// DWLP_USER: the controls hold the page's values (set once creation filled them).
constexpr LONG_PTR kFilled = 1;
// The choosers' library is found on first use: the program starts without it.
SystemEntry chooseFontEntry{"comdlg32.dll", "ChooseFontA"};
SystemEntry chooseColourEntry{"comdlg32.dll", "ChooseColorA"};

Handle H(HWND page) { return AsHandle(page); }

bool Filled(HWND page) { return GetWindowLongPtrA(page, DWLP_USER) == kFilled; }

// A face cut at a fixed length may end in half a character.
void DropSplitCharacter(char* text) {
    if (GetACP() == CP_UTF8) {
        text[Utf8WholeLength(text, std::strlen(text))] = '\0';
        return;
    }
    char* last = nullptr;
    for (char* p = text; *p; p = CharNextA(p)) last = p;
    if (last && IsDBCSLeadByte(static_cast<BYTE>(*last)) && last[1] == '\0') *last = '\0';
}

// The swatches cover their rectangles whole, so nothing needs erasing first.
void RepaintSwatches(HWND page) {
    InvalidateRect(GetDlgItem(page, IDC_TIMER_TEXT_SWATCH), nullptr, FALSE);
    InvalidateRect(GetDlgItem(page, IDC_TIMER_BACK_SWATCH), nullptr, FALSE);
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

// A one-pixel frame in the system's button-text colour, so that a swatch of
// the page's own colour (white digits on a white page) still shows its place.
bool DrawSwatch(const DRAWITEMSTRUCT& item) {
    if (item.CtlID != IDC_TIMER_TEXT_SWATCH && item.CtlID != IDC_TIMER_BACK_SWATCH) return false;
    BrushHolder fill(item.CtlID == IDC_TIMER_TEXT_SWATCH ? TimerPageTextColour() : TimerPageBackColour());
    RECT r = item.rcItem;
    FrameRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNTEXT));
    InflateRect(&r, -1, -1);
    FillRect(item.hDC, &r, fill.get());
    return true;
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

}  // namespace

INT_PTR CALLBACK TimerPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // The sheet's request rides on the page's own creation parameter.
            const auto* made = reinterpret_cast<const PROPSHEETPAGEA*>(lParam);
            const auto& request = *reinterpret_cast<const OptionsSheetRequest*>(made->lParam);
            TimerPageCreate(H(page), request.timerView);
            SetWindowLongPtrA(page, DWLP_USER, kFilled);
            return TRUE;
        }
        case WM_NOTIFY: return PageNotify(page, lParam, FillWithSwatches, TimerPageStore) ? TRUE : FALSE;
        case WM_COMMAND: OnCommand(page, LOWORD(wParam), HIWORD(wParam)); return TRUE;
        case WM_TIMER:
            if (wParam == kTestTimer && TimerPageTestTick(H(page))) KillTimer(page, kTestTimer);
            return TRUE;
        case WM_DRAWITEM: return DrawSwatch(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
        case WM_DESTROY:
            // Before the controls go: the Test button tells whether a test plays.
            TimerPageClosing(H(page));
            KillTimer(page, kTestTimer);
            // The controls die with the page; their tools must not stay behind.
            DlgForgetTooltips(H(page));
            return FALSE;
        default: return FALSE;
    }
}
