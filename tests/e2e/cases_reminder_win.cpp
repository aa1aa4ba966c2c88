// The reminder before the end as a person sets it: one minute typed into the
// Timer page's box and OK clicked, then a 90-second count started with a
// click on Start gives one notification as the display shows about 1:00 left.
// Wine's tray shows no balloon a test can find: the case reads Jix's record
// of what it asked the shell (JIX_NOTICE_RECORD, see core/notice_win.cpp).
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "core/reserved_bytes.h"
#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/notice_record_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

// The word at view 0's reminder: minutes in its low half, the kind in the
// byte above; the minutes come from the page.
constexpr size_t kView0Reminder = JIX_FILE_OFFSET(views[0].reminderMinutes);
constexpr uint32_t kKindNotice = uint32_t{kReminderNotice} << 16;
constexpr char kReminderLine[] = "Jix: 1 minute left: ";

BOOL CALLBACK FindTimerPage(HWND child, LPARAM found) {
    if (GetDlgItem(child, IDC_TIMER_VIEW) && GetDlgItem(child, IDC_TIMER_REMINDER)) {
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
    }
    return TRUE;
}

HWND FindSheet(DWORD pid, HWND* page) {
    for (HWND window : TopWindows(pid, "#32770")) {
        *page = nullptr;
        EnumChildWindows(window, FindTimerPage, reinterpret_cast<LPARAM>(page));
        if (*page) return window;
    }
    return nullptr;
}

// The program's tooltip window while it shows, or null.
HWND ShownTip(DWORD pid) {
    for (HWND tip : TopWindows(pid, TOOLTIPS_CLASSA))
        if (IsWindowVisible(tip)) return tip;
    return nullptr;
}

}  // namespace

int ReminderBeforeTheEnd(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    if (!PrepareSettings(folder, {{kView0Reminder, kKindNotice}})) return kFail;
    const std::string record = JoinPath(folder, "notice.txt");
    DeleteFileA(record.c_str());
    RecordNamed named(record);
    Program jix;
    HWND main = jix.StartPastFirstRun(folder, "/s=90");
    if (!main) return kFail;
    SetForegroundWindow(main);
    if (!WaitUntil([&] { return GetForegroundWindow() == main; }, 2000))
        return Fail("the main window did not come to the front");

    // The Timer page: a click in the minutes box, its 0 replaced by 1, OK.
    if (!RealKey("o")) return Fail("xdotool could not press O");
    HWND page = nullptr;
    HWND sheet = nullptr;
    if (!WaitUntil([&] { return (sheet = FindSheet(jix.Pid(), &page)) != nullptr; }, 5000))
        return Fail("the key O showed no sheet with the reminder's box within 5 s");
    HWND box = Control(page, IDC_TIMER_REMINDER);
    if (ControlText(page, IDC_TIMER_REMINDER) != "0")
        return Fail("a new reminder box reads \"%s\", expected \"0\"", ControlText(page, IDC_TIMER_REMINDER).c_str());
    if (!box || !RealClick(box)) return Fail("could not click the reminder's box");
    if (!RealKey("ctrl+a") || !RealKey("BackSpace") || !RealType("1"))
        return Fail("xdotool could not type into the reminder's box");
    std::string seen;
    if (!WaitControlText(page, IDC_TIMER_REMINDER, "1", 2000, &seen))
        return Fail("typed 1, the reminder's box reads \"%s\"", seen.c_str());
    // The box is the page's last row: its tip, shown as the pointer rests
    // there, lies over the sheet's OK. A click given with the pointer's jump
    // onto OK can land on the tip as it goes; a person's pointer moves there
    // first, which takes the tip away, and then clicks.
    WaitUntil([&] { return ShownTip(jix.Pid()) != nullptr; }, 3000);
    HWND ok = GetDlgItem(sheet, IDOK);
    RECT o{};
    if (!ok || !GetWindowRect(ok, &o) || !RealMoveTo((o.left + o.right) / 2, (o.top + o.bottom) / 2))
        return Fail("could not move the pointer onto the sheet's OK");
    if (!WaitUntil([&] { return ShownTip(jix.Pid()) == nullptr; }, 3000))
        return Fail("the reminder box's tip stayed over OK with the pointer on it");
    if (!RealClick(ok)) return Fail("could not click the sheet's OK");
    if (!WaitUntil(
            [&] {
                HWND p;
                return FindSheet(jix.Pid(), &p) == nullptr;
            },
            5000)) {
        RECT r{};
        GetClientRect(sheet, &r);
        SaveImage(Capture(sheet, r), JoinPath(folder, "reminder_sheet.bmp"));
        return Fail("the sheet stayed open after a click on OK");
    }

    HWND start = Control(main, IDC_BUTTON_START);
    if (!start || !RealClick(start)) return Fail("could not click Start");
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 3000, &seen))
        return Fail("a click on Start did not start the count: it reads \"%s\"", seen.c_str());
    const DWORD started = GetTickCount();
    if (!WaitViewShows(main, "01:28", 50, 5000, &why)) return Fail("the count did not go from 90 s: %s", why.c_str());

    if (!WaitUntil([&] { return RecordText(record).find(kReminderLine) != std::string::npos; }, 40000)) {
        SaveImage(Capture(main, TimeArea(main)), JoinPath(folder, "reminder.bmp"));
        return Fail("40 s into a 90-second count with a 1-minute reminder, Jix asked no notice (its record: \"%s\")",
                    RecordText(record).c_str());
    }
    const DWORD after = GetTickCount() - started;
    const bool atTheMinute = ViewDiffers(main, "01:00", 50, &why) == 0 || ViewDiffers(main, "00:59", 50, &why) == 0;
    Note("the reminder came %lu ms after Start", after);
    if (!atTheMinute) {
        SaveImage(Capture(main, TimeArea(main)), JoinPath(folder, "reminder.bmp"));
        return Fail("the reminder came %lu ms after Start, but the view does not show 01:00 or 00:59: %s", after,
                    why.c_str());
    }
    // Still one a few seconds on: once per run. Below a minute the view
    // shows its seconds alone.
    std::string also;
    if (!WaitUntil([&] { return ViewDiffers(main, "55", 50, &why) == 0 || ViewDiffers(main, "00:55", 50, &also) == 0; },
                   7000)) {
        SaveImage(Capture(main, TimeArea(main)), JoinPath(folder, "reminder.bmp"));
        return Fail("the count did not go on to 55 s after the reminder: %s", why.c_str());
    }
    const std::string text = RecordText(record);
    if (CountOf(text, "shown ") != 1 || CountOf(text, kReminderLine) != 1)
        return Fail("one reminder expected, the record holds \"%s\"", text.c_str());
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

}  // namespace e2e
