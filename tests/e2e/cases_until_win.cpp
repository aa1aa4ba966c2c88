// Counting to a clock time as a person does it: /t= on the command line, a
// bad /t= told once, and "Until..." from the right-click menu with the time
// typed into the picker.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/layout_check_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

// The local time delta seconds from now, on the 24-hour clock.
SYSTEMTIME LocalIn(int delta) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    FILETIME asFile{};
    SystemTimeToFileTime(&now, &asFile);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = asFile.dwLowDateTime;
    ticks.HighPart = asFile.dwHighDateTime;
    ticks.QuadPart += static_cast<ULONGLONG>(delta) * 10000000ULL;
    asFile.dwLowDateTime = ticks.LowPart;
    asFile.dwHighDateTime = ticks.HighPart;
    SYSTEMTIME later{};
    FileTimeToSystemTime(&asFile, &later);
    return later;
}

// Seconds of the day, local.
int DaySeconds(const SYSTEMTIME& t) { return t.wHour * 3600 + t.wMinute * 60 + t.wSecond; }

// The boxes as seconds: days, hours, minutes and seconds together.
int BoxSeconds(HWND main) {
    const int ids[] = {IDC_BOX_DAYS, IDC_BOX_HOURS, IDC_BOX_MINUTES, IDC_BOX_SECONDS};
    const int unit[] = {86400, 3600, 60, 1};
    int total = 0;
    for (int i = 0; i < 4; ++i) total += std::atoi(ControlText(main, ids[i]).c_str()) * unit[i];
    return total;
}

HWND FindUntilDialog(const Program& jix) {
    for (HWND w : TopWindows(jix.Pid(), "#32770"))
        if (WindowText(w) == "Until") return w;
    return nullptr;
}

// The client area as it is on the screen, kept to be looked at (this case
// runs at 96 and at 144 DPI).
void Keep(HWND window, const std::string& folder, const char* name) {
    RECT client{};
    GetClientRect(window, &client);
    SaveImage(Capture(window, client), JoinPath(folder, name));
}

HWND FindQuickSetPopup(const Program& jix) {
    for (HWND w : TopWindows(jix.Pid(), "#32770"))
        if (Control(w, IDC_QUICK_SET_BUTTON_1)) return w;
    return nullptr;
}

}  // namespace

// /t= with the time two minutes ahead and g: the view shows about 2:00 at
// once and counts down from there.
int UntilCommandLineCounts(const std::string& folder) {
    const SYSTEMTIME at = LocalIn(120);
    char args[64];
    std::snprintf(args, sizeof args, "/t=%02u:%02u:%02u g", at.wHour, at.wMinute, at.wSecond);
    Program jix;
    HWND main = jix.StartPastFirstRun(folder, args);
    if (!main) return kFail;
    std::string why, shown;
    const bool aboutTwo = WaitUntil(
        [&] {
            for (const char* text : {"02:00", "01:59", "01:58", "01:57"}) {
                if (ViewDiffers(main, text, 50, &why) == 0) {
                    shown = text;
                    return true;
                }
            }
            return false;
        },
        5000, 50);
    if (!aboutTwo) {
        SaveImage(Capture(main, TimeArea(main)), JoinPath(folder, "until_command_line.bmp"));
        return Fail("\"%s\" did not show about 02:00 within 5 s: %s", args, why.c_str());
    }
    Note("\"%s\" showed %s", args, shown.c_str());
    if (ControlText(main, IDC_BUTTON_START) != "Stop") return Fail("\"%s\" did not start the count", args);
    if (!WaitViewShows(main, "01:53", 50, 8000, &why))
        return Fail("after \"%s\" the count did not go on down to 01:53: %s", args, why.c_str());
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

// /t=25:00 (and a second bad one): one notice in plain words, answered by a
// real click; the boxes keep the time they had, and no count starts.
int UntilBadValueToldOnce(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    if (!PrepareSettings(folder, {})) return kFail;
    Program jix;
    if (!jix.Start(folder, "/t=25:00 /t=ab")) return Fail("the program could not be started");
    HWND prompt = jix.WaitPrompt(15000);
    if (!prompt) return Fail("no notice within 15 s about the bad /t=25:00");
    const std::string text = ControlText(prompt, IDC_PROMPT_MESSAGE);
    if (text.find("/t=25:00 was not used") == std::string::npos || text.find("hour") == std::string::npos ||
        text.find("The boxes keep their time.") == std::string::npos)
        return Fail("the notice reads \"%s\"; expected it to name /t=25:00, the hour, and the kept boxes",
                    text.c_str());
    if (!RealClick(Control(prompt, IDOK))) return Fail("the click on the notice's OK could not be given");
    if (!WaitUntil([&] { return !jix.FindPrompt() && jix.FindMain(); }, 10000))
        return Fail("10 s after OK the notice is still open or no main window shows");
    Sleep(1500);
    if (jix.FindPrompt()) return Fail("a second notice opened for the second bad /t=");
    HWND main = jix.FindMain();
    if (!WaitViewShows(main, "05:00", 50, 3000, &why))
        return Fail("after a bad /t= the view does not show its 05:00: %s", why.c_str());
    if (ControlText(main, IDC_BOX_MINUTES) != "5")
        return Fail("after a bad /t= the minutes box reads \"%s\", expected 5",
                    ControlText(main, IDC_BOX_MINUTES).c_str());
    if (ControlText(main, IDC_BUTTON_START) != "Start") return Fail("a bad /t= started a count");
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

// A real right click on the time, "Until..." by the keys, a time two hours
// and ten minutes ahead typed into the picker, a time-up text, and a real
// click on OK: the boxes hold the time left and the view counts (quick
// set's auto start is on by default).
int UntilDialogSetsTheBoxes(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    const RECT time = TimeArea(main);
    if (!RealRightClickClient(main, (time.left + time.right) / 2, (time.top + time.bottom) / 2))
        return Fail("xdotool could not right-click the time");
    if (!WaitUntil([&] { return !TopWindows(jix.Pid(), "#32768").empty(); }, 3000))
        return Fail("a right click on the time opened no menu within 3 s");
    // One view, buttons shown: the menu ends Reverse, Until..., +1 min, +5 min.
    for (const char* key : {"Up", "Up", "Up", "Return"}) {
        Sleep(150);
        if (!RealKey(key)) return Fail("xdotool could not press %s in the menu", key);
    }
    HWND dialog = nullptr;
    if (!WaitUntil([&] { return (dialog = FindUntilDialog(jix)) != nullptr; }, 5000)) {
        RealKey("Escape");
        return Fail("the 3rd entry from the bottom of the menu opened no \"Until\" dialog within 5 s");
    }
    Sleep(300);
    // A click on the picker's first field, the hour, selects it (Wine selects
    // none with the focus alone); the fields follow the user's format: the
    // hour (12- or 24-hour), minutes, seconds, then am or pm.
    HWND picker = Control(dialog, IDC_UNTIL_TIME);
    RECT pickerRect{};
    GetClientRect(picker, &pickerRect);
    if (!RealClickClient(picker, 6, pickerRect.bottom / 2)) return Fail("xdotool could not click the picker's hour");
    Sleep(200);
    char format[32] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, format, sizeof format);
    const bool twelve = std::string(format).find('h') != std::string::npos;
    const SYSTEMTIME at = LocalIn(2 * 3600 + 600);
    const unsigned hour = twelve ? (at.wHour % 12 == 0 ? 12 : at.wHour % 12) : at.wHour;
    char typed[8];
    std::snprintf(typed, sizeof typed, "%02u", hour);
    RealType(typed);
    RealKey("Right");
    std::snprintf(typed, sizeof typed, "%02u", at.wMinute);
    RealType(typed);
    RealKey("Right");
    RealType("00");
    if (twelve) {
        RealKey("Right");
        RealType(at.wHour < 12 ? "A" : "P");
    }
    Sleep(300);
    const bool tomorrow = DaySeconds(at) < DaySeconds(LocalIn(0));
    const std::string day = ControlText(dialog, IDC_UNTIL_DAY);
    if (day != (tomorrow ? "Tomorrow" : "Today")) {
        SaveImage(Capture(dialog, RECT{0, 0, 400, 200}), JoinPath(folder, "until_dialog.bmp"));
        return Fail("with %s typed (format \"%s\") the day reads \"%s\"", typed, format, day.c_str());
    }
    RealKey("Tab");
    RealType("Standup");
    const int expected = (at.wHour * 3600 + at.wMinute * 60 - DaySeconds(LocalIn(0)) + 86400) % 86400;
    if (!RealClick(Control(dialog, IDOK))) return Fail("the click on OK could not be given");
    if (!WaitUntil([&] { return !FindUntilDialog(jix); }, 3000)) return Fail("OK left the dialog open");
    int boxes = 0;
    if (!WaitUntil([&] { return std::abs((boxes = BoxSeconds(main)) - expected) <= 3; }, 3000)) {
        SaveImage(Capture(main, RECT{0, 0, 600, 300}), JoinPath(folder, "until_boxes.bmp"));
        return Fail("after OK the boxes read %s (%d s); expected about %d s until %02u:%02u", BoxesText(main).c_str(),
                    boxes, expected, at.wHour, at.wMinute);
    }
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 2000, &why))
        return Fail("OK did not start the view (quick set's auto start is on): the button reads \"%s\"", why.c_str());
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

// A real click on the time opens the quick-set grid; a real click on its
// last entry, "Until...", opens the dialog with the day shown; Cancel by a
// real click closes it and the boxes keep their time.
int UntilFromQuickSet(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    const std::string before = BoxesText(main);
    const RECT time = TimeArea(main);
    if (!RealClickClient(main, (time.left + time.right) / 2, (time.top + time.bottom) / 2))
        return Fail("xdotool could not click the time");
    HWND popup = nullptr;
    if (!WaitUntil([&] { return (popup = FindQuickSetPopup(jix)) != nullptr; }, 3000))
        return Fail("a click on the time opened no quick-set popup within 3 s");
    HWND until = Control(popup, CMD_UNTIL);
    if (!until || ControlText(popup, CMD_UNTIL) != "Until...") return Fail("the quick-set popup has no \"Until...\"");
    const RECT entry = ControlRect(popup, CMD_UNTIL), cancel = ControlRect(popup, IDC_QUICK_SET_CANCEL);
    if (entry.top < cancel.bottom || entry.left != cancel.left || entry.right != cancel.right)
        return Fail("\"Until...\" is not under Cancel and as wide: (%ld,%ld)-(%ld,%ld), Cancel (%ld,%ld)-(%ld,%ld)",
                    entry.left, entry.top, entry.right, entry.bottom, cancel.left, cancel.top, cancel.right,
                    cancel.bottom);
    Sleep(200);
    Keep(popup, folder, "quick-set-popup.bmp");
    if (!RealClick(until)) return Fail("xdotool could not click \"Until...\"");
    HWND dialog = nullptr;
    if (!WaitUntil([&] { return (dialog = FindUntilDialog(jix)) != nullptr; }, 5000))
        return Fail("\"Until...\" in the quick-set popup opened no \"Until\" dialog within 5 s");
    const std::string day = ControlText(dialog, IDC_UNTIL_DAY);
    if (day != "Today" && day != "Tomorrow") return Fail("the dialog's day reads \"%s\"", day.c_str());
    Sleep(200);
    Keep(dialog, folder, "until.bmp");
    const std::string faults = LayoutFaults(dialog, "Until");
    if (!faults.empty()) {
        RealKey("Escape");
        return Fail("the Until dialog's layout (picture until.bmp):\n%s", faults.c_str());
    }
    if (!RealClick(Control(dialog, IDCANCEL))) return Fail("xdotool could not click Cancel");
    if (!WaitUntil([&] { return !FindUntilDialog(jix); }, 3000)) return Fail("Cancel left the dialog open");
    Sleep(300);
    if (BoxesText(main) != before)
        return Fail("Cancel changed the boxes from %s to %s", before.c_str(), BoxesText(main).c_str());
    if (ControlText(main, IDC_BUTTON_START) != "Start") return Fail("Cancel started the view");
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

}  // namespace e2e
