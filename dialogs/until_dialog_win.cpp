// The "Until..." dialog (template 1800), modal to the main window: a time
// picker, the day it falls on, and an optional time-up text.
#include <windows.h>
#include <commctrl.h>

#include "core/global_record.h"
#include "core/platform.h"
#include "core/win_handles_win.h"
#include "core/work_area_win.h"
#include "dialogs/until_dialog.h"
#include "resources/resource.h"

namespace {

// The day label follows the clock too: a time that passes while the dialog
// is open becomes tomorrow's.
constexpr UINT_PTR kDayTimer = 1;
constexpr UINT kDayTimerMs = 1000;
constexpr int kFirstMinutesStep = 15;  // the picker opens at the next quarter hour

// Only hour, minute and second are taken; without GDT_VALID the ClockTime comes back as its
// default construction leaves it.
ClockTime PickedTime(HWND dialog) {
    SYSTEMTIME picked{};
    ClockTime time;
    if (SendDlgItemMessageA(dialog, IDC_UNTIL_TIME, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&picked)) ==
        GDT_VALID) {
        time.hour = picked.wHour;
        time.minute = picked.wMinute;
        time.second = picked.wSecond;
    }
    return time;
}

void ShowDay(HWND dialog) { SetDlgItemTextA(dialog, IDC_UNTIL_DAY, UntilDayText(PickedTime(dialog))); }

void Fill(HWND dialog) {
    SYSTEMTIME start{};
    GetLocalTime(&start);
    // Always moves on to a later quarter, even from an exact one: 14:07 is minute 847, 847 / 15 =
    // 56, then 57 * 15 = 855, or 14:15. From 23:50 it reaches 1440, which the remainder turns into
    // 00:00.
    const int next = ((start.wHour * 60 + start.wMinute) / kFirstMinutesStep + 1) * kFirstMinutesStep % 1440;
    start.wHour = static_cast<WORD>(next / 60);
    start.wMinute = static_cast<WORD>(next % 60);
    start.wSecond = 0;
    start.wMilliseconds = 0;
    SendDlgItemMessageA(dialog, IDC_UNTIL_TIME, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&start));
    // One less than the field, for the terminating null; Ok reads into a buffer of the same size.
    SendDlgItemMessageA(dialog, IDC_UNTIL_TEXT, EM_LIMITTEXT, sizeof ViewRecord{}.timeUpText - 1, 0);
    ShowDay(dialog);
    SetTimer(dialog, kDayTimer, kDayTimerMs, nullptr);
}

// Both values are read while the controls still exist. The dialog closes even when UntilChosen
// could not work out the time left.
void Ok(HWND dialog) {
    char text[sizeof ViewRecord{}.timeUpText];
    GetDlgItemTextA(dialog, IDC_UNTIL_TEXT, text, sizeof text);
    UntilChosen(PickedTime(dialog), text);
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK UntilDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            Fill(dialog);
            KeepInWorkArea(dialog);
            return TRUE;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->idFrom != IDC_UNTIL_TIME || header->code != DTN_DATETIMECHANGE) return FALSE;
            ShowDay(dialog);
            return TRUE;
        }
        case WM_TIMER:
            if (wParam == kDayTimer) ShowDay(dialog);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) Ok(dialog);
            if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
            return TRUE;
        // OK and Cancel both end here, undoing the SetTimer of Fill.
        case WM_DESTROY: KillTimer(dialog, kDayTimer); return FALSE;
        default: return FALSE;
    }
}

}  // namespace

void PlatOpenUntilDialog() {
    // The picker's window class must be registered before the template is loaded, or the dialog
    // could not be created.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    // Blocks until EndDialog, so UntilCommand can set its modal mark before the call and clear it
    // after.
    DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(IDD_UNTIL), MainWindow(), UntilDialogProc, 0);
}
