// Every window the program opens lies wholly inside the work area: with the
// main window near the bottom right corner of the screen, the prompt, the
// options sheet, its font, colour, folder and file choosers, the About sheet,
// the chess dialog and the quick-set popup each open moved in, none hanging
// over an edge. First, with the window in the middle, the popup is not
// moved: it opens at the pointer. The buttons that open them are pressed, and
// the time area clicked, with the real pointer. At 96 DPI in the main suite;
// the 144-DPI case runs it again at 150 %.
#include <windows.h>

#include <cstdio>
#include <string>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/dialog_input_win.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

// Room left between the main window and the work area's edges: enough for a
// window manager's frame, too little for any dialog to fit at the window's place.
constexpr LONG kCornerMargin = 4;
constexpr DWORD kOpenTimeoutMs = 5000;

RECT WorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// The whole screen, for a failure: the window hanging over the edge shows.
void SaveScreen(const std::string& folder, const char* name) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    SaveImage(DrawnImage(w, h, [&](HDC memory, HDC screen) { BitBlt(memory, 0, 0, w, h, screen, 0, 0, SRCCOPY); }),
              JoinPath(folder, name));
}

// Fails the case when window is not wholly inside its monitor's work area
// (and the system's, the same on one monitor).
// A window just shown may still be placed by the window manager; it is given
// a moment to settle.
int CheckInside(HWND window, const char* what, const std::string& folder, const char* picture) {
    RECT r{}, work{};
    const bool inside = WaitUntil(
        [&] {
            GetWindowRect(window, &r);
            work = WorkAreaOf(window);
            RECT system{};
            if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &system, 0)) system = work;
            return r.right > r.left && r.left >= work.left && r.top >= work.top && r.right <= work.right &&
                   r.bottom <= work.bottom && r.left >= system.left && r.top >= system.top && r.right <= system.right &&
                   r.bottom <= system.bottom;
        },
        2000);
    if (!inside) {
        SaveScreen(folder, picture);
        return Fail(
            "the %s opens at (%ld,%ld)-(%ld,%ld), %ldx%ld, not inside the work area (%ld,%ld)-(%ld,%ld) (see %s)", what,
            r.left, r.top, r.right, r.bottom, r.right - r.left, r.bottom - r.top, work.left, work.top, work.right,
            work.bottom, picture);
    }
    Note("%s at (%ld,%ld)-(%ld,%ld) inside (%ld,%ld)-(%ld,%ld)", what, r.left, r.top, r.right, r.bottom, work.left,
         work.top, work.right, work.bottom);
    return kPass;
}

HWND FindSheet(DWORD pid) {
    for (HWND w : TopWindows(pid, "#32770"))
        if (FindWindowExA(w, nullptr, "SysTabControl32", nullptr)) return w;
    return nullptr;
}

HWND FindCaption(DWORD pid, const char* caption) {
    for (HWND w : TopWindows(pid, "#32770"))
        if (WindowText(w) == caption) return w;
    return nullptr;
}

HWND FindPrompt(DWORD pid) {
    for (HWND w : TopWindows(pid, "#32770"))
        if (Control(w, IDC_PROMPT_MESSAGE)) return w;
    return nullptr;
}

HWND FindPopup(DWORD pid) {
    for (HWND w : TopWindows(pid, "#32770"))
        if (Control(w, 1201)) return w;
    return nullptr;
}

// The page of the sheet that holds control id, shown or not.
HWND PageWith(HWND sheet, int id) {
    for (HWND page = FindWindowExA(sheet, nullptr, "#32770", nullptr); page;
         page = FindWindowExA(sheet, page, "#32770", nullptr))
        if (GetDlgItem(page, id)) return page;
    return nullptr;
}

// A dialog of the program other than the sheet: a chooser the sheet opened.
HWND FindOtherDialog(DWORD pid, HWND sheet) {
    for (HWND w : TopWindows(pid, "#32770"))
        if (w != sheet) return w;
    return nullptr;
}

// A real click at the control's centre once the control is what lies there:
// the tooltip of the button pressed before may cover the next one, and the
// owner of a dialog just closed takes clicks only once it is enabled again.
bool ClickWhenUncovered(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    const POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    SetCursorPos(0, 0);  // off every tool, so its tip goes away
    // A group box around the control passes the click on (its hit test is
    // transparent), which a look from another process does not see.
    auto reaches = [&] {
        HWND hit = WindowFromPoint(centre);
        const bool groupBox = hit && GetParent(hit) == GetParent(control) && ClassName(hit) == "Button" &&
                              (GetWindowLongA(hit, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
        return (hit == control || groupBox) && IsWindowEnabled(GetAncestor(control, GA_ROOT));
    };
    if (!WaitUntil(reaches, 5000))
        Note("at (%ld,%ld) lies window %p of class \"%s\", not the enabled control", centre.x, centre.y,
             static_cast<void*>(WindowFromPoint(centre)), ClassName(WindowFromPoint(centre)).c_str());
    return RealClick(control);
}

template <class Find>
HWND WaitFor(Find find, DWORD timeoutMs = kOpenTimeoutMs) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = find()) != nullptr; }, timeoutMs);
    return found;
}

// Clicks control and waits for the window it opens. Wine under a window
// manager now and then drops the first click on a window that a modal one
// has just given back; a second click is then given, once, and said.
template <class Find>
HWND OpenByClick(HWND control, const char* what, Find find) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt) Note("the click on %s opened nothing; clicking once more", what);
        if (!ClickWhenUncovered(control)) {
            Note("xdotool could not click %s", what);
            return nullptr;
        }
        if (HWND found = WaitFor(find, kOpenTimeoutMs / 2)) return found;
    }
    return nullptr;
}

bool WaitGone(HWND window) {
    return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, 5000);
}

// The main window at its Medium size, in the middle of the work area or with
// its bottom right corner kCornerMargin from the work area's.
bool PlaceMain(HWND main, bool inCorner, std::string* why) {
    PostCommand(main, CMD_SIZE_MEDIUM);
    RECT r{};
    GetWindowRect(main, &r);
    const LONG startWidth = r.right - r.left;
    WaitUntil([&] { return GetWindowRect(main, &r), r.right - r.left > startWidth; }, 3000);
    const RECT work = WorkAreaOf(main);
    const LONG width = r.right - r.left, height = r.bottom - r.top;
    const LONG x = inCorner ? work.right - kCornerMargin - width : work.left + (work.right - work.left - width) / 2;
    const LONG y = inCorner ? work.bottom - kCornerMargin - height : work.top + (work.bottom - work.top - height) / 2;
    SetWindowPos(main, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (WaitUntil([&] { return GetWindowRect(main, &r), r.left == x && r.top == y; }, 3000)) return true;
    char text[160];
    std::snprintf(text, sizeof text, "the main window did not move to (%ld,%ld); it is at (%ld,%ld)-(%ld,%ld)", x, y,
                  r.left, r.top, r.right, r.bottom);
    *why = text;
    return false;
}

// With room around the pointer the quick-set popup is not moved: its top
// left corner lies up and left of the pointer by 50 pixels at 96 DPI.
int CheckPopupAtPointer(HWND main, DWORD pid, const std::string& folder) {
    const RECT area = TimeArea(main);
    POINT centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    ClientToScreen(main, &centre);
    // A window just moved takes clicks at its new place once the display has it there.
    WaitUntil([&] { return WindowFromPoint(centre) == main; }, 3000);
    HWND popup = nullptr;
    for (int attempt = 0; attempt < 2 && !popup; ++attempt) {
        if (attempt) Note("the click on the time area opened nothing; clicking once more");
        if (!RealClickAt(centre.x, centre.y)) return Fail("xdotool could not click the time area");
        popup = WaitFor([&] { return FindPopup(pid); }, kOpenTimeoutMs / 2);
    }
    if (!popup) return Fail("two clicks on the time area showed no quick-set popup");
    POINT at{};
    GetCursorPos(&at);
    HDC screen = GetDC(nullptr);
    const int offset = MulDiv(50, GetDeviceCaps(screen, LOGPIXELSX), 96);
    ReleaseDC(nullptr, screen);
    RECT r{};
    const bool atPointer = WaitUntil(
        [&] {
            GetWindowRect(popup, &r);
            return r.left == at.x - offset && r.top == at.y - offset;
        },
        2000);
    int result = kPass;
    if (!atPointer) {
        SaveScreen(folder, "popup-in-middle.bmp");
        result = Fail(
            "with room around the pointer at (%ld,%ld) the quick-set popup opens at (%ld,%ld), not at "
            "(%ld,%ld) (see popup-in-middle.bmp)",
            at.x, at.y, r.left, r.top, at.x - offset, at.y - offset);
    } else {
        Note("quick-set popup at (%ld,%ld), %d pixels up and left of the pointer", r.left, r.top, offset);
    }
    Click(popup, IDCANCEL);
    if (!WaitGone(popup)) return Fail("the quick-set popup did not close on Cancel");
    return result;
}

}  // namespace

int DialogsInsideWorkArea(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    // In Simple mode Options asks first, so that the prompt opens from the corner too.
    if (!PrepareSettings(folder, {{JIX_FILE_OFFSET(simpleModeLevel), 0}})) return kFail;
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    const DWORD pid = jix.Pid();
    if (!PlaceMain(main, false, &why)) return Skip("%s", why.c_str());
    if (CheckPopupAtPointer(main, pid, folder) != kPass) return kFail;
    if (!PlaceMain(main, true, &why)) return Skip("%s", why.c_str());

    // The prompt, by a click on Options, and the options sheet by its first button.
    HWND prompt = OpenByClick(Control(main, IDC_BUTTON_OPTIONS), "Options", [&] { return FindPrompt(pid); });
    if (!prompt) return Fail("in Simple mode a click on Options asked no question");
    // Each window is looked at, so that one failure does not hide another.
    int result = CheckInside(prompt, "prompt", folder, "prompt-in-corner.bmp");
    HWND sheet = OpenByClick(Control(prompt, IDOK), "the prompt's first button", [&] { return FindSheet(pid); });
    if (!sheet) return Fail("the prompt's first button showed no options sheet");
    if (CheckInside(sheet, "options sheet", folder, "sheet-in-corner.bmp") != kPass) result = kFail;

    // The Timer page's choosers, owned by the page: the font and colour ones,
    // and the folder and file ones behind Change, as the alarm kind chooses.
    constexpr int kKeepKind = -1;
    const struct {
        int button;
        int alarmKind;  // chosen in the alarm kind list first, unless kKeepKind
        const char* what;
        const char* picture;
    } choosers[] = {{IDC_TIMER_FONT, kKeepKind, "font chooser", "font-in-corner.bmp"},
                    {IDC_TIMER_TEXT_COLOUR, kKeepKind, "colour chooser", "colour-in-corner.bmp"},
                    {IDC_TIMER_ALARM_CHANGE, 4, "folder chooser", "folder-in-corner.bmp"},
                    {IDC_TIMER_ALARM_CHANGE, 1, "file chooser", "file-in-corner.bmp"}};
    HWND page = PageWith(sheet, IDC_TIMER_FONT);
    for (const auto& c : choosers) {
        if (!page || !IsWindowVisible(page)) return Fail("the sheet does not show its Timer page first");
        if (c.alarmKind != kKeepKind && !ChooseListItem(page, IDC_TIMER_ALARM_KIND, c.alarmKind))
            return Fail("could not choose alarm kind %d for the %s", c.alarmKind, c.what);
        HWND chooser = OpenByClick(Control(page, c.button), c.what, [&] { return FindOtherDialog(pid, sheet); });
        if (!chooser) return Fail("a click on the %s's button showed no chooser", c.what);
        if (CheckInside(chooser, c.what, folder, c.picture) != kPass) result = kFail;
        ClickAsync(chooser, IDCANCEL);
        if (!WaitGone(chooser)) return Fail("the %s did not close on Cancel", c.what);
    }
    ClickAsync(sheet, IDCANCEL);
    if (!WaitGone(sheet)) return Fail("the options sheet did not close on Cancel");

    // The About sheet, by a click on About.
    HWND about = OpenByClick(Control(main, IDC_BUTTON_ABOUT), "About", [&] { return FindCaption(pid, "About Jix"); });
    if (!about) return Fail("a click on About showed no \"About Jix\"");
    if (CheckInside(about, "About sheet", folder, "about-in-corner.bmp") != kPass) result = kFail;
    Click(about, IDC_ABOUT_CLOSE);
    if (!WaitGone(about)) return Fail("the About sheet did not close on Close");

    // The chess dialog, by the command of the menu's "Chess".
    PostCommand(main, CMD_CHESS);
    HWND chess = WaitFor([&] { return FindCaption(pid, "Chess Clock Options"); });
    if (!chess) return Fail("the chess command showed no chess dialog within 5 s");
    if (CheckInside(chess, "chess dialog", folder, "chess-in-corner.bmp") != kPass) result = kFail;
    ClickAsync(chess, IDCANCEL);
    if (!WaitGone(chess)) return Fail("the chess dialog did not close on Cancel");

    // The quick-set popup opens at the pointer: a click near the time area's
    // bottom right corner, itself near the screen's.
    const RECT area = TimeArea(main);
    if (!RealClickClient(main, area.right - 6, area.bottom - 6)) return Fail("xdotool could not click the time area");
    HWND popup = WaitFor([&] { return FindPopup(pid); });
    if (!popup) return Fail("a click on the time area showed no quick-set popup within 5 s");
    if (CheckInside(popup, "quick-set popup", folder, "popup-in-corner.bmp") != kPass) result = kFail;
    Click(popup, IDCANCEL);
    if (!WaitGone(popup)) return Fail("the quick-set popup did not close on Cancel");

    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return result;
}

}  // namespace e2e
