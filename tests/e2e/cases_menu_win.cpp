// The context menu, the system menu and the window states as a user meets
// them: each menu command changes what it names, the menu opened with the
// key M holds the entries the state calls for, minimising follows the tray
// setting, and the window comes back where it was.
#include <string>
#include <vector>

#include "tests/e2e/cases.h"
#include "resources/resource.h"
#include "tests/e2e/harness_win.h"

namespace e2e {
namespace {

// Settings file offsets of the words these cases look at.
constexpr size_t kOnTopTimer = JIX_FILE_OFFSET(onTopTimer);
constexpr size_t kTrayIconMode = JIX_FILE_OFFSET(trayIconMode);
constexpr size_t kHideButtons = JIX_FILE_OFFSET(hideButtons);
constexpr size_t kMute = JIX_FILE_OFFSET(mute);
constexpr size_t kDayView = JIX_FILE_OFFSET(dayView);
constexpr size_t kTransparent = JIX_FILE_OFFSET(transparent);
constexpr size_t kShowSeconds = JIX_FILE_OFFSET(showSeconds);

constexpr UINT kTrayCallback = TRAY_CALLBACK_MESSAGE;

const char* const kCloseFailed = "the program did not end within 10 s of WM_CLOSE";

bool TopMost(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Layered, and with the default alpha 65: see-through but still there.
bool SeeThrough(HWND window) {
    if ((GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) == 0) return false;
    BYTE alpha = 0;
    DWORD flags = 0;
    return GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) && (flags & LWA_ALPHA) && alpha == 65;
}

SIZE OuterSize(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

bool ReadSettingsWord(const std::string& folder, size_t offset, uint32_t* value) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(JoinPath(folder, "dJixSet.dat"), &bytes) || bytes.size() != 11008) return false;
    *value = WordAt(bytes, offset);
    return true;
}

// The buttons, time boxes and up-down controls that Hide Buttons hides.
const int kBandControls[] = {IDC_BUTTON_START,     IDC_BUTTON_RESET, IDC_BUTTON_OPTIONS, IDC_BUTTON_ABOUT,
                             IDC_BUTTON_DIRECTION, IDC_BOX_HOURS,    IDC_BOX_MINUTES,    IDC_BOX_SECONDS,
                             IDC_SPIN_HOURS,       IDC_SPIN_MINUTES, IDC_SPIN_SECONDS};

// The first band control whose visibility is not want, or 0.
int BandControlNot(HWND main, bool want) {
    for (int id : kBandControls) {
        if (ControlVisible(main, id) != want) return id;
    }
    return 0;
}

// ---- the context menu, driven by keyboard ---------------------------------

// Under Wine a menu's items cannot be read from another process (its menu
// handles are local to the program), so the menu is walked as a user would
// walk it with the keyboard: the arrow keys pick an entry and Enter chooses
// it, and the entry is known by what it does.
std::vector<HWND> Menus(const Program& jix) { return TopWindows(jix.Pid(), "#32768"); }

// Opens the menu with the key M; false when no menu shows.
bool OpenMenu(const Program& jix, HWND main, HWND* menu) {
    PressKey(main, 'M');
    std::vector<HWND> menus;
    if (!WaitUntil([&] { return !(menus = Menus(jix)).empty(); }, 3000)) return false;
    *menu = menus.front();
    Sleep(100);
    return true;
}

bool MenuClosed(const Program& jix) {
    return WaitUntil([&] { return Menus(jix).empty(); }, 3000);
}

// Opens the menu, moves steps entries down (up when negative) from no
// selection, and chooses that entry with Enter. Separators are passed over.
int ChooseEntry(const Program& jix, HWND main, int steps) {
    HWND menu = nullptr;
    if (!OpenMenu(jix, main, &menu)) return Fail("the key M opened no menu (no window of class \"#32768\") within 3 s");
    const UINT key = steps > 0 ? VK_DOWN : VK_UP;
    for (int i = 0; i < (steps > 0 ? steps : -steps); ++i) PressKey(menu, key);
    PressKey(menu, VK_RETURN);
    if (!MenuClosed(jix)) {
        PressKey(menu, VK_ESCAPE);
        PressKey(menu, VK_ESCAPE);
        return Fail("the menu stays open after Enter on entry %d from the %s", steps > 0 ? steps : -steps,
                    steps > 0 ? "top" : "bottom");
    }
    return kPass;
}

// The pixels of cell r agree in both images.
bool SameCell(const Image& a, const Image& b, const RECT& r) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = r.top; y < r.bottom && y < a.height; ++y) {
        for (int x = r.left; x < r.right && x < a.width; ++x) {
            if (a.At(x, y) != b.At(x, y)) return false;
        }
    }
    return true;
}

// The direction button's text names the direction; Reverse flips it.
bool WaitDirectionFlipped(HWND main, const std::string& before, std::string* seen) {
    return WaitUntil([&] { return (*seen = ControlText(main, IDC_BUTTON_DIRECTION)) != before && !seen->empty(); },
                     2000);
}

}  // namespace

int MenuTogglesSaved(const std::string& folder) {
    // Each toggle shows at once where it can be seen, is saved at exit, and
    // comes back at the next start; a second toggle turns it off again.
    const struct {
        WORD command;
        const char* name;
        size_t offset;
        bool (*live)(HWND);  // what the user sees of it, if anything
    } rows[] = {
        {2008, "On Top", kOnTopTimer, TopMost},
        {2009, "Mute", kMute, nullptr},
        {2005, "Hide Buttons", kHideButtons, nullptr},
        {2011, "Transparent (layered with alpha 65)", kTransparent, SeeThrough},
    };
    for (const auto& row : rows) {
        for (uint32_t want : {1u, 0u}) {
            {
                Program jix;
                HWND main = jix.StartPastFirstRun(folder);
                if (!main) return kFail;
                if (row.live && row.live(main) != (want == 0)) {
                    return Fail("%s: at start it is %s, expected %s as saved", row.name, row.live(main) ? "on" : "off",
                                want ? "off" : "on");
                }
                PostCommand(main, row.command);
                if (row.live && !WaitUntil([&] { return row.live(main) == (want == 1); }, 2000)) {
                    return Fail("%s (command %u) did not turn it %s", row.name, row.command, want ? "on" : "off");
                }
                Sleep(200);
                if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
            }
            uint32_t saved = 0;
            if (!ReadSettingsWord(folder, row.offset, &saved))
                return Fail("no dJixSet.dat of 11008 bytes after the program closed");
            if (saved != want) {
                return Fail("%s turned %s and the program closed: the file holds %u at offset %u, expected %u",
                            row.name, want ? "on" : "off", saved, static_cast<unsigned>(row.offset), want);
            }
        }
    }
    return kPass;
}

int MenuWindowSizes(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    // Where the largest size fits, so the corner can stay where it is.
    if (!MoveToFit(main, 800, 600)) return Skip("Wine did not move the window to where 800x600 fits");
    RECT start{};
    GetWindowRect(main, &start);
    const struct {
        bool system;    // sent from the system menu instead of the context menu
        bool maximise;  // maximised first: the size command shows the window normally
        WORD command;
        const char* name;
        int width, height;
    } rows[] = {
        {false, false, 2041, "Medium", 480, 320},
        {false, false, 2042, "Large", 800, 600},
        {false, false, 2040, "Small", 155, 120},
        {false, true, 2041, "Medium", 480, 320},
        {true, false, 2017, "system menu Small", 155, 120},
        {false, false, 2042, "Large", 800, 600},
        {true, true, 2017, "system menu Small", 155, 120},
    };
    for (const auto& row : rows) {
        if (row.maximise) {
            ShowWindow(main, SW_MAXIMIZE);
            if (!WaitUntil([&] { return IsZoomed(main) != 0; }, 3000)) return Skip("Wine did not maximise the window");
        }
        if (row.system) {
            PostSysCommand(main, row.command);
        } else {
            PostCommand(main, row.command);
        }
        SIZE s{};
        RECT r{};
        auto sized = [&] {
            s = OuterSize(main);
            GetWindowRect(main, &r);
            return !IsZoomed(main) && s.cx == row.width && s.cy == row.height;
        };
        if (!WaitUntil(sized, 3000)) {
            return Fail("%s%s: the window is %ldx%ld%s, expected %dx%d", row.name,
                        row.maximise ? " on a maximised window" : "", s.cx, s.cy,
                        IsZoomed(main) ? " and maximised" : "", row.width, row.height);
        }
        if (r.left != start.left || r.top != start.top) {
            return Fail("%s moved the window's top left corner from %ld,%ld to %ld,%ld", row.name, start.left,
                        start.top, r.left, r.top);
        }
    }
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int MenuFullScreen(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    if (!SetOuterSize(main, 480, 320)) return Skip("Wine did not size the window to 480x320");
    MONITORINFO monitorInfo{};
    monitorInfo.cbSize = sizeof monitorInfo;
    if (!GetMonitorInfoA(MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &monitorInfo)) {
        return Fail("no monitor found for the main window");
    }
    const RECT monitor = monitorInfo.rcMonitor;
    // The window's own colours at the screen's edges: the button band's face
    // at the top, view 0's black at the bottom.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const uint32_t faceRgb = (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    for (bool onTop : {false, true}) {
        if (onTop) {
            PostCommand(main, 2008);
            if (!WaitUntil([&] { return TopMost(main); }, 2000))
                return Fail("On Top (2008) did not make the window top-most");
        }
        RECT before{};
        GetWindowRect(main, &before);
        const SIZE clientBefore = ClientSize(main);
        PostCommand(main, 2007);
        // What the user sees: the client area is the whole monitor and the
        // window is no larger (no caption, no frame), above other windows.
        RECT outer{};
        RECT client{};
        auto fullScreen = [&] {
            GetWindowRect(main, &outer);
            GetClientRect(main, &client);
            MapWindowPoints(main, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
            return TopMost(main) && EqualRect(&client, &monitor) && EqualRect(&outer, &monitor);
        };
        if (!WaitUntil(fullScreen, 3000)) {
            return Fail(
                "Full Screen with On Top %s: the window is at %s, its client area at %s%s; expected both to be the "
                "monitor's %s (no caption, no frame, top-most)",
                onTop ? "on" : "off", Describe(outer).c_str(), Describe(client).c_str(),
                TopMost(main) ? "" : ", not top-most", Describe(monitor).c_str());
        }
        const LONG w = monitor.right - monitor.left;
        const LONG h = monitor.bottom - monitor.top;
        const struct {
            LONG x, y;
            uint32_t rgb;
            const char* where;
        } corners[] = {
            {0, 0, faceRgb, "top left"},
            {w - 1, 0, faceRgb, "top right"},
            {0, h - 1, 0x000000, "bottom left"},
            {w - 1, h - 1, 0x000000, "bottom right"},
        };
        Image screen;
        const char* wrong = nullptr;
        uint32_t seen = 0;
        auto painted = [&] {
            screen = Capture(main, RECT{0, 0, w, h});
            if (screen.Empty()) return false;
            for (const auto& c : corners) {
                if ((seen = screen.At(c.x, c.y)) != c.rgb) {
                    wrong = c.where;
                    return false;
                }
            }
            return true;
        };
        if (!WaitUntil(painted, 3000, 200)) {
            SaveImage(screen, JoinPath(folder, "full-screen.bmp"));
            return Fail(
                "Full Screen with On Top %s: the screen's %s pixel is %06X, not the window's own colour "
                "(full-screen.bmp in the case folder)",
                onTop ? "on" : "off", wrong ? wrong : "?", seen);
        }
        PostCommand(main, 2007);
        RECT after{};
        SIZE clientAfter{};
        auto restored = [&] {
            GetWindowRect(main, &after);
            clientAfter = ClientSize(main);
            return EqualRect(&after, &before) && clientAfter.cx == clientBefore.cx &&
                   clientAfter.cy == clientBefore.cy && !IsZoomed(main) && TopMost(main) == onTop;
        };
        if (!WaitUntil(restored, 3000)) {
            return Fail(
                "Full Screen again (On Top %s): the window is at %s with a %ldx%ld client area%s%s; expected back at "
                "%s with %ldx%ld, %s",
                onTop ? "on" : "off", Describe(after).c_str(), clientAfter.cx, clientAfter.cy,
                IsZoomed(main) ? ", maximised" : "", TopMost(main) ? ", top-most" : ", not top-most",
                Describe(before).c_str(), clientBefore.cx, clientBefore.cy, onTop ? "top-most" : "not top-most");
        }
    }
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int MenuHideButtons(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    if (!SetOuterSize(main, 480, 320)) return Skip("Wine did not size the window to 480x320");
    const SIZE client = ClientSize(main);
    const RECT band{0, 0, client.cx, 56};
    // A stopped view: the change waits for the next start or stop.
    PostCommand(main, 2005);
    Sleep(600);
    if (int id = BandControlNot(main, true)) return Fail("Hide Buttons on a stopped view hid control %d at once", id);
    const struct {
        const char* action;
        bool stopStart;  // the key S, else Hide Buttons again
        bool shown;
    } steps[] = {
        {"starting the view with Hide Buttons on", true, false},
        {"stopping the view", true, true},
        {"starting it again", true, false},
        {"Hide Buttons off while the view runs", false, true},
        {"Hide Buttons on while the view runs", false, false},
    };
    for (const auto& step : steps) {
        if (step.stopStart) {
            PressKey(main, 'S');
        } else {
            PostCommand(main, 2005);
        }
        int id = 0;
        if (!WaitUntil([&] { return (id = BandControlNot(main, step.shown)) == 0; }, 2000)) {
            return Fail("after %s control %d is %s, expected the buttons and boxes %s", step.action, id,
                        step.shown ? "hidden" : "shown", step.shown ? "shown" : "hidden");
        }
        // Hidden buttons give their band to the time, which is drawn on black.
        Image image;
        int black = 0;
        const int half = (band.right - band.left) * (band.bottom - band.top) / 2;
        auto filled = [&] {
            image = Capture(main, RECT{0, 0, client.cx, client.cy});
            black = CountColour(image, band, 0x000000);
            return step.shown ? black < half : black > half;
        };
        if (!WaitUntil(filled, 2000, 200)) {
            return Fail("after %s the band at the top %s the time (black pixels %d of %d; colours %s)", step.action,
                        step.shown ? "still holds" : "does not hold", black, half * 2,
                        DescribeColours(image, band, 3).c_str());
        }
    }
    PressKey(main, 'S');
    if (!WaitUntil([&] { return BandControlNot(main, true) == 0; }, 2000)) {
        return Fail("stopping the view did not bring the buttons back");
    }
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int MenuDayView(const std::string& folder) {
    // 2 days 1 hour and exactly 48 hours, under each day view.
    const struct {
        WORD command;
        const char* hours;
        const char* view;
    } rows[] = {
        {2022, "1", "2:01:00:00"}, {2021, "1", "2:01:00:00"}, {2020, "1", "49:00:00"}, {2021, "0", "48:00:00"},
        {2022, "0", "2:00:00:00"}, {2020, "0", "48:00:00"},   {2021, "0", "48:00:00"},
    };
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    for (const auto& row : rows) {
        SetControlText(main, IDC_BOX_DAYS, "2");
        SetControlText(main, IDC_BOX_HOURS, row.hours);
        SetControlText(main, IDC_BOX_MINUTES, "0");
        SetControlText(main, IDC_BOX_SECONDS, "0");
        Click(main, IDC_BUTTON_RESET);
        PostCommand(main, row.command);
        std::string why;
        if (!WaitViewShows(main, row.view, 50, 3000, &why)) {
            return Fail("2 days %s hours under day view %u: the view should show %s: %s", row.hours, row.command,
                        row.view, why.c_str());
        }
    }
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    uint32_t saved = 0;
    if (!ReadSettingsWord(folder, kDayView, &saved))
        return Fail("no dJixSet.dat of 11008 bytes after the program closed");
    if (saved != 1) return Fail("\"If Big\" was chosen last; the file holds day view %u, expected 1", saved);
    return kPass;
}

int MenuNoSeconds(const std::string& folder) {
    // A set time (typed, then Reset) or No Seconds on the stopped view; the
    // view shows the change without anything running to repaint it. Without
    // seconds a count-down shows its minutes rounded up: 1:30 reads 02.
    const struct {
        const char* boxes[3];  // hours, minutes, seconds typed before Reset; none: No Seconds instead
        const char* view;
    } steps[] = {
        {{"1", "0", "0"}, "1:00:00"},
        {{}, "1:00"},
        {{"0", "1", "30"}, "02"},
        {{}, "01:30"},
        {{"0", "0", "45"}, "45"},
        {{}, "45"},
        {{"2", "0", "5"}, "2:01"},
        {{}, "2:00:05"},
        {{}, "2:01"},
    };
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    bool seconds = true;
    for (const auto& step : steps) {
        const bool typed = step.boxes[0] != nullptr;
        if (typed) {
            SetControlText(main, IDC_BOX_HOURS, step.boxes[0]);
            SetControlText(main, IDC_BOX_MINUTES, step.boxes[1]);
            SetControlText(main, IDC_BOX_SECONDS, step.boxes[2]);
            Click(main, IDC_BUTTON_RESET);
        } else {
            PostCommand(main, 2013);
            seconds = !seconds;
        }
        std::string why;
        if (!WaitViewShows(main, step.view, 50, 1500, &why)) {
            if (typed) {
                return Fail("%s:%s:%s (h:m:s) and Reset with seconds %s: the view should show %s: %s", step.boxes[0],
                            step.boxes[1], step.boxes[2], seconds ? "on" : "off", step.view, why.c_str());
            }
            return Fail("No Seconds turned seconds %s on a stopped view: within 1.5 s it should show %s: %s",
                        seconds ? "on" : "off", step.view, why.c_str());
        }
        if (ControlText(main, IDC_BUTTON_START) != "Start") return Fail("the view started on its own");
    }
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    uint32_t saved = 0;
    if (!ReadSettingsWord(folder, kShowSeconds, &saved))
        return Fail("no dJixSet.dat of 11008 bytes after the program closed");
    if (saved != 0) return Fail("seconds were off at exit; the file holds showSeconds %u, expected 0", saved);
    return kPass;
}

int MenuOneView(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    std::string seen;
    // From the top: Help, About, then On Top.
    if (int r = ChooseEntry(jix, main, 3); r != kPass) return r;
    if (!WaitUntil([&] { return TopMost(main); }, 2000))
        return Fail("the third entry of the menu is not \"On Top\": the window did not become top-most");
    if (int r = ChooseEntry(jix, main, 3); r != kPass) return r;
    if (!WaitUntil([&] { return !TopMost(main); }, 2000))
        return Fail("\"On Top\" chosen again left the window top-most");
    // From the bottom: "Reverse" and "Until...", +1 min and +5 min after it,
    // with no Start, Reset or Exit.
    const std::string direction = ControlText(main, IDC_BUTTON_DIRECTION);
    if (int r = ChooseEntry(jix, main, -4); r != kPass) return r;
    if (!WaitDirectionFlipped(main, direction, &seen)) {
        return Fail(jix.Running() ? "with one view the 4th entry from the bottom of the menu is not \"Reverse\": the "
                                    "direction button still reads \"%s\""
                                  : "with one view the 4th entry from the bottom of the menu ended the program (an "
                                    "\"Exit\"?); expected \"Reverse\"",
                    seen.c_str());
    }
    if (ControlText(main, IDC_BUTTON_START) != "Start") return Fail("\"Reverse\" from the menu started the view");
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int MenuFourViews(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    if (!SetOuterSize(main, 480, 320)) return Skip("Wine did not size the window to 480x320");
    PostCommand(main, 2033);
    Sleep(500);
    const Image setTimes = StableCapture(main, TimeArea(main), 3000);
    if (setTimes.Empty()) return Fail("cannot read the time area from the screen");
    std::string seen;
    // The control block, counted from the bottom: Exit, +5 min, +1 min,
    // Until..., Reverse, Reset, Start/Stop, Stop All, Start All (the
    // separators are passed over).
    if (int r = ChooseEntry(jix, main, -9); r != kPass) return r;
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 2000, &seen)) {
        return Fail("with four views the 9th entry from the bottom is not \"Start All\": the Start button reads \"%s\"",
                    seen.c_str());
    }
    // Start All started the other views too, not only the current one (view 3).
    PressKey(main, VK_LEFT);
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 2000, &seen))
        return Fail("after \"Start All\" view 2 is not running");
    PressKey(main, VK_RIGHT);
    if (int r = ChooseEntry(jix, main, -8); r != kPass) return r;
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 2000, &seen)) {
        return Fail("the 8th entry from the bottom is not \"Stop All\": the Start button reads \"%s\"", seen.c_str());
    }
    PressKey(main, VK_LEFT);
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 2000, &seen))
        return Fail("after \"Stop All\" view 2 still runs");
    PressKey(main, VK_RIGHT);
    Sleep(300);
    if (int r = ChooseEntry(jix, main, -7); r != kPass) return r;
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 2000, &seen)) {
        return Fail("the 7th entry from the bottom is not \"Start\": the Start button reads \"%s\"", seen.c_str());
    }
    PressKey(main, VK_LEFT);
    Sleep(400);
    if (ControlText(main, IDC_BUTTON_START) != "Start")
        return Fail("\"Start\" from the menu started view 2 too; only the current view should start");
    PressKey(main, VK_RIGHT);
    Sleep(1500);
    if (int r = ChooseEntry(jix, main, -7); r != kPass) return r;
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 2000, &seen)) {
        return Fail("on a running view the 7th entry from the bottom is not \"Stop\": the Start button reads \"%s\"",
                    seen.c_str());
    }
    Sleep(700);
    if (SameImage(setTimes, Capture(main, TimeArea(main)))) return Fail("the views show their set times after running");
    // Reset acts on the current view alone: view 3, the lower right cell.
    const RECT area = TimeArea(main);
    const RECT cell3{(area.right - area.left) / 2, (area.bottom - area.top) / 2, area.right - area.left,
                     area.bottom - area.top};
    if (SameCell(setTimes, Capture(main, area), cell3)) return Fail("view 3 shows its set time after running");
    if (int r = ChooseEntry(jix, main, -6); r != kPass) return r;
    if (!WaitUntil([&] { return SameCell(setTimes, Capture(main, area), cell3); }, 3000, 200)) {
        return Fail("the 6th entry from the bottom is not \"Reset\": view 3 does not show its set time again");
    }
    const std::string direction = ControlText(main, IDC_BUTTON_DIRECTION);
    if (int r = ChooseEntry(jix, main, -5); r != kPass) return r;
    if (!WaitDirectionFlipped(main, direction, &seen)) {
        return Fail("the 5th entry from the bottom is not \"Reverse\": the direction button still reads \"%s\"",
                    seen.c_str());
    }
    if (int r = ChooseEntry(jix, main, -1); r != kPass) return r;
    if (!WaitUntil([&] { return !jix.Running(); }, 5000))
        return Fail("the last entry of the menu is not \"Exit\": the program still runs");
    if (!FileExists(JoinPath(folder, "dJixSet.dat")))
        return Fail("\"Exit\" ended the program without saving the settings");
    return kPass;
}

int TrayModes(const std::string& folder) {
    const struct {
        uint32_t mode;
        const char* name;
    } rows[] = {{0, "No Icon"}, {1, "If Minimised"}, {2, "Always"}};
    for (const auto& row : rows) {
        if (!PrepareSettings(folder, {{kTrayIconMode, row.mode}})) return kFail;
        Program jix;
        HWND main = jix.StartPastFirstRun(folder);
        if (!main) return kFail;
        PostSysCommand(main, SC_MINIMIZE);
        if (row.mode == 0) {
            if (!WaitUntil([&] { return IsIconic(main) != 0; }, 3000)) return Skip("Wine did not minimise the window");
            Sleep(800);
            if (!IsWindowVisible(main))
                return Fail("\"%s\": minimising hid the window; it should stay on the taskbar", row.name);
            PostSysCommand(main, SC_RESTORE);
            if (!WaitUntil([&] { return !IsIconic(main) && IsWindowVisible(main); }, 3000)) {
                return Fail("\"%s\": the minimised window did not come back on restore", row.name);
            }
        } else {
            if (!WaitUntil([&] { return !IsWindowVisible(main); }, 10000)) {
                return Fail("\"%s\": minimising left the window visible (%s); it should go to the tray", row.name,
                            IsIconic(main) ? "minimised" : "not even minimised");
            }
            // A left click on the icon brings a hidden window back and sends a shown
            // one away. Wine's stand-in tray keeps the program waiting for a few
            // seconds when an icon is removed (it waits for the X server to drop
            // its window, which no window manager confirms), hence the long bound.
            for (bool shown : {true, false, true}) {
                PostMessageA(main, kTrayCallback, 0, WM_LBUTTONDOWN);
                auto done = [&] {
                    return IsWindowVisible(main) == (shown ? TRUE : FALSE) && (!shown || !IsIconic(main));
                };
                if (!WaitUntil(done, 10000)) {
                    return Fail("\"%s\": a click on the tray icon left the window %s, expected it %s", row.name,
                                IsWindowVisible(main) ? (IsIconic(main) ? "minimised" : "shown") : "hidden",
                                shown ? "shown again" : "hidden in the tray");
                }
            }
        }
        std::string seen;
        if (!WaitWindowText(main, "Jix", 2000, &seen))
            return Fail("\"%s\": back on screen the title reads \"%s\", expected \"Jix\"", row.name, seen.c_str());
        if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
        DeleteFileA(JoinPath(folder, "dJixSet.dat").c_str());
    }
    return kPass;
}

int SystemMenuEntries(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    std::string seen;
    const Image setTime = StableCapture(main, TimeArea(main), 3000);
    if (setTime.Empty()) return Fail("cannot read the time area from the screen");
    PostSysCommand(main, SYS_START_STOP);
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 2000, &seen))
        return Fail("system menu entry 1 did not start the view: the button reads \"%s\"", seen.c_str());
    if (!WaitUntil([&] { return !SameImage(setTime, Capture(main, TimeArea(main))); }, 3000, 200)) {
        return Fail("after system menu entry 1 the view still shows its set time 3 s later");
    }
    PostSysCommand(main, SYS_START_STOP);
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 2000, &seen))
        return Fail("system menu entry 1 again did not stop the view: the button reads \"%s\"", seen.c_str());
    Sleep(700);
    const Image stopped = Capture(main, TimeArea(main));
    if (SameImage(stopped, setTime)) return Fail("stopping by the system menu put the view back to its set time");
    PostSysCommand(main, SYS_RESET);
    if (!WaitUntil([&] { return SameImage(setTime, Capture(main, TimeArea(main))); }, 3000, 200)) {
        return Fail("system menu entry 3 did not reset the view to its set time");
    }
    if (ControlText(main, IDC_BUTTON_START) != "Start") return Fail("system menu entry 3 started the view");
    if (!SetOuterSize(main, 480, 320)) return Skip("Wine did not size the window to 480x320");
    PostSysCommand(main, SYS_SMALL);
    SIZE s{};
    if (!WaitUntil(
            [&] {
                s = OuterSize(main);
                return s.cx == 155 && s.cy == 120;
            },
            3000)) {
        return Fail("system menu \"Small\" (2017) left the window %ldx%ld, expected 155x120", s.cx, s.cy);
    }
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int PlacementAfterMaxMin(const std::string& folder) {
    const RECT normal{70, 90, 70 + 330, 90 + 220};
    const RECT moved{200, 150, 200 + 300, 150 + 200};
    // Closed while maximised: saved with its normal rectangle; closed while
    // minimised: the placement of the last save in the normal state stays.
    const struct {
        const char* how;
        const RECT* moveTo;
        WPARAM state;
    } rows[] = {
        {"maximised", &normal, SC_MAXIMIZE},
        {"minimised after moving it", &moved, SC_MINIMIZE},
    };
    for (const auto& row : rows) {
        {
            Program jix;
            HWND main = jix.StartPastFirstRun(folder);
            if (!main) return kFail;
            const RECT& to = *row.moveTo;
            SetWindowPos(main, nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            RECT r{};
            if (!WaitUntil(
                    [&] {
                        GetWindowRect(main, &r);
                        return EqualRect(&r, &to) != 0;
                    },
                    3000)) {
                return Skip("Wine did not move the window to %s (it is at %s)", Describe(to).c_str(),
                            Describe(r).c_str());
            }
            Sleep(500);  // let the move settle, or Wine may pass over the next state change
            PostSysCommand(main, row.state);
            auto reached = [&] { return row.state == SC_MAXIMIZE ? IsZoomed(main) != 0 : IsIconic(main) != 0; };
            if (!WaitUntil(reached, 10000)) {
                GetWindowRect(main, &r);
                return Skip("Wine did not make the window %s within 10 s (it is at %s)", row.how, Describe(r).c_str());
            }
            Sleep(300);
            if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
        }
        Program again;
        HWND main = again.StartPastFirstRun(folder);
        if (!main) return kFail;
        RECT r{};
        // The rectangle is what the user sees. Wine 8 without a window manager
        // keeps the maximised flag of a placement that is then shown normally
        // (a plain window of its own does the same), so the flag is not asked.
        if (!WaitUntil(
                [&] {
                    GetWindowRect(main, &r);
                    return EqualRect(&r, &normal) != 0 && !IsIconic(main);
                },
                3000)) {
            return Fail("closed %s, the window comes back at %s%s%s, expected restored at %s", row.how,
                        Describe(r).c_str(), IsZoomed(main) ? " maximised" : "", IsIconic(main) ? " minimised" : "",
                        Describe(normal).c_str());
        }
        if (!again.Close(10000)) return Fail("%s", kCloseFailed);
    }
    return kPass;
}

}  // namespace e2e
