// When it will ring, as a person asks for it: "Show Ring Time" chosen from
// the right-click menu puts a small line under the running count's digits,
// clear of them, and a Stop takes it away again.
#include <string>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

// The rows of image that hold any pixel other than its top left one (the
// view's paper): first, the last row of the block that starts there, and
// the first row with ink below that block after at least one empty row.
struct InkRows {
    int first = -1, blockEnd = -1, below = -1;
};

InkRows FindInkRows(const Image& image) {
    InkRows rows;
    const uint32_t paper = image.At(0, 0);
    for (int y = 0; y < image.height; ++y) {
        bool ink = false;
        for (int x = 0; x < image.width && !ink; ++x) ink = image.At(x, y) != paper;
        if (!ink) continue;
        if (rows.first < 0) {
            rows.first = rows.blockEnd = y;
        } else if (rows.below < 0 && y == rows.blockEnd + 1) {
            rows.blockEnd = y;
        } else if (rows.below < 0) {
            rows.below = y;
        }
    }
    return rows;
}

// The time area below the button band, whose 60 pixels grow with the screen's DPI.
RECT ScaledTimeArea(HWND main) {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    RECT area = TimeArea(main);
    area.top = MulDiv(area.top, dpi, 96);
    return area;
}

}  // namespace

int RingTimeUnderDigits(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = jix.StartPastFirstRun(folder, "/m=30 g");
    if (!main) return kFail;
    // The small window's digits fill its time area; a larger one leaves room under them.
    if (!SetOuterSize(main, 480, 300)) return Fail("the window could not be made 480 x 300");
    Sleep(500);
    const RECT time = ScaledTimeArea(main);
    const InkRows before = FindInkRows(Capture(main, time));
    if (before.first < 0 || before.below >= 0)
        return Fail("the running view should show its digits alone (ink rows %d..%d, more at %d)", before.first,
                    before.blockEnd, before.below);

    // The menu takes the keys of the window in front.
    SetForegroundWindow(main);
    if (!WaitUntil([&] { return GetForegroundWindow() == main; }, 2000))
        return Fail("the main window did not come to the front");
    if (!RealRightClickClient(main, (time.left + time.right) / 2, (time.top + time.bottom) / 2))
        return Fail("xdotool could not right-click the time");
    if (!WaitUntil([&] { return !TopWindows(jix.Pid(), "#32768").empty(); }, 3000))
        return Fail("a right click on the time opened no menu within 3 s");
    // "Show Ring Time" is the eighth of the one-view menu's eighteen entries
    // (the folder's word file adds Sound and Text), all of one height and no
    // separator among them: the pointer clicks the middle of its row.
    Sleep(300);
    RECT menuRect{};
    GetWindowRect(TopWindows(jix.Pid(), "#32768").front(), &menuRect);
    const Image menuSeen = DrawnImage(menuRect.right - menuRect.left, menuRect.bottom - menuRect.top,
                                      [&](HDC memory, HDC screen) {
                                          BitBlt(memory, 0, 0, menuRect.right - menuRect.left,
                                                 menuRect.bottom - menuRect.top, screen, menuRect.left,
                                                 menuRect.top, SRCCOPY);
                                      });
    constexpr int kEntries = 18, kEntry = 7;
    const int rowY = menuRect.top + MulDiv(menuRect.bottom - menuRect.top, 2 * kEntry + 1, 2 * kEntries);
    if (!RealClickAt((menuRect.left + menuRect.right) / 2, rowY))
        return Fail("xdotool could not click \"Show Ring Time\"");
    if (!WaitUntil([&] { return TopWindows(jix.Pid(), "#32768").empty(); }, 3000)) {
        SaveImage(menuSeen, JoinPath(folder, "ring_time_menu.bmp"));
        RealKey("Escape");
        return Fail("the menu stayed open after a click on \"Show Ring Time\"");
    }

    InkRows shown;
    Image seen;
    const bool lineCame = WaitUntil(
        [&] {
            seen = Capture(main, time);
            shown = FindInkRows(seen);
            return shown.below >= 0;
        },
        3000, 100);
    SaveImage(seen, JoinPath(folder, "ring_time_shown.bmp"));
    if (!lineCame) return Fail("\"Show Ring Time\" drew no line under the running count's digits within 3 s");
    // The digits stand where they stood; the line starts below their ink, inside the view.
    if (shown.first != before.first || shown.blockEnd != before.blockEnd)
        return Fail("the digits moved or grew with the ring time: rows %d..%d, before %d..%d", shown.first,
                    shown.blockEnd, before.first, before.blockEnd);
    Note("digits in rows %d..%d, the ring time from row %d of %d", shown.first, shown.blockEnd, shown.below,
         seen.height);

    if (!RealClick(Control(main, IDC_BUTTON_START))) return Fail("xdotool could not click Stop");
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 2000, &why))
        return Fail("a click on Stop left the button reading \"%s\"", why.c_str());
    const bool lineWent = WaitUntil([&] { return FindInkRows(Capture(main, time)).below < 0; }, 3000, 100);
    if (!lineWent) {
        SaveImage(Capture(main, time), JoinPath(folder, "ring_time_stopped.bmp"));
        return Fail("the stopped view still shows when it would have rung");
    }
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(JoinPath(folder, "dJixSet.dat"), &bytes) || bytes.size() != 11008)
        return Fail("no settings file of 11 008 bytes after the close");
    if (bytes[8 + 1522] != 1) return Fail("the switch was not saved: its byte reads %u", bytes[8 + 1522]);
    return kPass;
}

}  // namespace e2e
