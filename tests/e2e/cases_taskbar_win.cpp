// The taskbar button's thumbnail buttons. Wine's taskbar makes no button
// and shows no thumbnails, so nobody can click them there: the case gives
// the program the shell's own messages instead (the word that the button was
// made, then the clicks as WM_COMMAND with THBN_CLICKED) and checks that the
// program goes on, that the clicks act as the window's buttons, and that a
// dialog holding the window keeps them out, as it keeps out its buttons.
#include <shobjidl.h>

#include <string>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

// A click of one of the thumbnail's buttons, as the shell sends it.
void ThumbClick(HWND main, WORD id) { PostMessageA(main, WM_COMMAND, MAKEWPARAM(id, THBN_CLICKED), 0); }

bool Responds(HWND main) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
}

HWND WaitAbout(DWORD pid, DWORD timeoutMs) {
    HWND sheet = nullptr;
    WaitUntil(
        [&] {
            for (HWND w : TopWindows(pid, "#32770"))
                if (WindowText(w) == "About Jix") sheet = w;
            return sheet != nullptr;
        },
        timeoutMs);
    return sheet;
}

}  // namespace

int ThumbButtonsClicks(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;

    // The shell's word that it made the button, twice (as after a restart of
    // the shell): where the taskbar has no interface for it nothing shows and
    // nothing fails.
    const UINT made = RegisterWindowMessageA("TaskbarButtonCreated");
    PostMessageA(main, made, 0, 0);
    PostMessageA(main, made, 0, 0);
    if (!Responds(main) || !jix.Running()) return Fail("after \"TaskbarButtonCreated\" the program no longer answers");
    if (jix.FindPrompt()) return Fail("after \"TaskbarButtonCreated\" the program shows a message");

    // The window's own Start button, pressed as a person does, then the thumbnail's.
    std::string seen;
    if (!RealClick(Control(main, IDC_BUTTON_START))) return Fail("xdotool could not click Start");
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 3000, &seen))
        return Fail("after a click on Start the button reads \"%s\", expected \"Stop\"", seen.c_str());
    Sleep(1500);  // past 05:00, which the first second still shows
    ThumbClick(main, THUMB_START_STOP);
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 3000, &seen))
        return Fail("after the thumbnail's Stop the Start button reads \"%s\", expected \"Start\"", seen.c_str());
    Sleep(700);  // a repaint that was already asked for
    const Image stopped = Capture(main, TimeArea(main));
    Sleep(1200);
    if (!SameImage(stopped, Capture(main, TimeArea(main))))
        return Fail("the view counts on after the thumbnail's Stop");
    if (ViewDiffers(main, "05:00", 50, &why) == 0) return Fail("the view stopped at 05:00, as if it never ran");

    // Reset of a stopped view: its set time again, still stopped.
    ThumbClick(main, THUMB_RESET);
    if (!WaitViewShows(main, "05:00", 50, 3000, &why))
        return Fail("after the thumbnail's Reset the view does not show 05:00: %s", why.c_str());
    if (ControlText(main, IDC_BUTTON_START) != "Start") return Fail("the thumbnail's Reset started the view");

    // A dialog holds the window: the thumbnail's click is dropped. (The
    // About button lies beyond the edge of the small window.)
    if (!SetOuterSize(main, 480, 320)) return Fail("the window did not take the medium size");
    ClickAsync(main, IDC_BUTTON_ABOUT);
    HWND sheet = WaitAbout(jix.Pid(), 10000);
    if (!sheet) return Fail("no \"About Jix\" window within 10 s of pressing About");
    if (IsWindowEnabled(main)) return Fail("the About sheet leaves the main window enabled");
    ThumbClick(main, THUMB_START_STOP);
    Sleep(1000);
    if (ControlText(main, IDC_BUTTON_START) != "Start")
        return Fail("the thumbnail's Start started the view while the About sheet was open");
    if (!RealClick(Control(sheet, IDOK))) return Fail("xdotool could not click \"Close\"");
    if (!WaitUntil([&] { return !IsWindow(sheet) || !IsWindowVisible(sheet); }, 5000))
        return Fail("a click on \"Close\" left the About sheet open");

    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    if (jix.ExitCode() != 0) return Fail("the program ended with exit code %lu", jix.ExitCode());
    return kPass;
}

}  // namespace e2e
