// Time added while a count runs, as a person gives it: the key + pressed
// while counting, and "+5 min" chosen from the right-click menu.
#include <string>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

// Waits until the single view shows one of two texts (the second turning
// meanwhile); the one it shows in *shown.
bool WaitViewShowsEither(HWND main, const char* a, const char* b, DWORD timeoutMs, std::string* shown) {
    return WaitUntil(
        [&] {
            std::string why;
            for (const char* text : {a, b}) {
                if (ViewDiffers(main, text, 50, &why) == 0) {
                    *shown = text;
                    return true;
                }
            }
            return false;
        },
        timeoutMs, 50);
}

}  // namespace

// + on the keyboard (Shift and = on the US layout of the test display) adds a
// minute to the running count at once, and the count goes on from there.
int PlusKeyAddsAMinute(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = jix.StartPastFirstRun(folder, "/m=2 g");
    if (!main) return kFail;
    SetForegroundWindow(main);
    if (!WaitUntil([&] { return GetForegroundWindow() == main; }, 2000))
        return Fail("the main window did not come to the front");
    if (!WaitViewShows(main, "01:58", 50, 5000, &why))
        return Fail("\"/m=2 g\" did not count down to 01:58 within 5 s: %s", why.c_str());
    const DWORD pressed = GetTickCount();
    if (!RealKey("plus")) return Fail("xdotool could not press +");
    std::string shown;
    if (!WaitViewShowsEither(main, "02:58", "02:57", 1500, &shown)) {
        SaveImage(Capture(main, TimeArea(main)), JoinPath(folder, "plus_key.bmp"));
        std::string seen;
        ViewDiffers(main, "02:58", 50, &seen);
        return Fail("+ pressed at 01:58 did not show 02:58 (or 02:57) within 1.5 s: %s", seen.c_str());
    }
    Note("+ showed %s %lu ms after the press", shown.c_str(), GetTickCount() - pressed);
    if (ControlText(main, IDC_BUTTON_START) != "Stop") return Fail("+ stopped the count; it should go on");
    if (!WaitViewShows(main, "02:55", 50, 4000, &why))
        return Fail("after + the count did not go on from the new time to 02:55: %s", why.c_str());
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

// A real right click on the time, then "+5 min", the menu's last entry with
// one view and the buttons shown, by the keys: a stopped view at its full
// time has the five minutes on its boxes and shows them, still stopped.
int MenuAddsFiveMinutes(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    if (!WaitViewShows(main, "05:00", 50, 3000, &why)) return Fail("the view does not show 05:00: %s", why.c_str());
    const RECT time = TimeArea(main);
    if (!RealRightClickClient(main, (time.left + time.right) / 2, (time.top + time.bottom) / 2))
        return Fail("xdotool could not right-click the time");
    if (!WaitUntil([&] { return !TopWindows(jix.Pid(), "#32768").empty(); }, 3000))
        return Fail("a right click on the time opened no menu within 3 s");
    for (const char* key : {"Up", "Return"}) {
        Sleep(150);
        if (!RealKey(key)) return Fail("xdotool could not press %s in the menu", key);
    }
    if (!WaitUntil([&] { return TopWindows(jix.Pid(), "#32768").empty(); }, 3000)) {
        RealKey("Escape");
        return Fail("the menu stayed open after Return on its last entry");
    }
    if (!WaitViewShows(main, "10:00", 50, 2000, &why)) {
        SaveImage(Capture(main, TimeArea(main)), JoinPath(folder, "menu_five_minutes.bmp"));
        return Fail("\"+5 min\" on a stopped view at 05:00 did not make it show 10:00: %s", why.c_str());
    }
    if (ControlText(main, IDC_BOX_MINUTES) != "10")
        return Fail("after \"+5 min\" the minutes box reads \"%s\", expected 10",
                    ControlText(main, IDC_BOX_MINUTES).c_str());
    if (ControlText(main, IDC_BUTTON_START) != "Start") return Fail("\"+5 min\" started the stopped view");
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

}  // namespace e2e
