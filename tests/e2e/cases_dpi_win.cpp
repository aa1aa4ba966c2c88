// The program on a 150 % screen (144 DPI): the window's sizes, the band's
// controls and the digits are 1.5 times their 100 % sizes, the colour swatch
// and the About text box keep to their places among the dialogs' controls,
// and the options sheet, the About sheet and the chess dialog open whole on
// the screen, also from a corner of it. Run in a Wine prefix
// of its own at 144 DPI (tests/e2e/dpi_run.sh); pictures of the main window
// and the Timer page go to the case folder. Last, a window rectangle saved on
// a monitor that is no longer there comes back whole on the screen.
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/layout_check_win.h"
#include "ui/band_layout.h"

namespace e2e {
namespace {

constexpr int kDpi = 144;
constexpr double kFactor = kDpi / 96.0;
const char* const kCloseFailed = "the program did not end within 10 s of WM_CLOSE";

template <class Fn>
Fn User32(const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

// The driver reads the program's windows in physical pixels, as the program
// itself (per-monitor aware) places them.
void BeDpiAware() {
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    if (auto setContext = User32<SetContextFn>("SetProcessDpiAwarenessContext")) {
        if (setContext(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)))) return;  // per monitor, version 2
    }
    SetProcessDPIAware();
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Within a pixel of 1.5 times the 96-DPI value.
bool Scaled(long actual, int at96) { return std::fabs(actual - at96 * kFactor) <= 1.0; }

SIZE OuterSize(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// The whole window, frame and all, from the screen.
Image CaptureWindow(HWND window) {
    Capture(window, RECT{0, 0, 1, 1});  // raises it and lets it paint
    RECT r{};
    GetWindowRect(window, &r);
    return DrawnImage(r.right - r.left, r.bottom - r.top, [&](HDC memory, HDC screen) {
        BitBlt(memory, 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
    });
}

bool OnScreen(HWND window, std::string* where) {
    RECT r{};
    GetWindowRect(window, &r);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    const RECT& m = info.rcMonitor;
    char text[160];
    std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld) on the monitor (%ld,%ld)-(%ld,%ld)", r.left, r.top, r.right,
                  r.bottom, m.left, m.top, m.right, m.bottom);
    *where = text;
    return r.left >= m.left && r.top >= m.top && r.right <= m.right && r.bottom <= m.bottom && r.right > r.left;
}

// The digit height the program uses for one view of "No Big Seconds" with
// its size factor 50, in a time area of w x h, with the low-area limit at dpi.
int DigitHeight(int w, int h, int weight, int dpi) {
    const int low = 100 * dpi / 96;
    const int f = h < low ? h + h / 2 : (w > h ? w : h) * 50 / 64;
    return weight == 1 ? f / 2 : f / weight;
}

// Rows that hold any of the digits' white: their height as drawn.
int InkHeight(const Image& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y) == 0xFFFFFF) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

int Differing(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

int CheckSizes(HWND main) {
    // The size at creation, then the three of the Window Size menu (Small last,
    // so that it is seen set by its command too).
    const struct {
        WORD command;
        const char* name;
        int width, height;
    } sizes[] = {{0, "at creation", 155, 120},
                 {CMD_SIZE_MEDIUM, "Medium", 480, 320},
                 {CMD_SIZE_LARGE, "Large", 800, 600},
                 {CMD_SIZE_SMALL, "Small", 155, 120}};
    for (const auto& s : sizes) {
        if (s.command) PostCommand(main, s.command);
        SIZE seen{};
        if (!WaitUntil([&] { return seen = OuterSize(main), Scaled(seen.cx, s.width) && Scaled(seen.cy, s.height); },
                       3000)) {
            return Fail("%s the window is %ldx%ld, expected 1.5 x %dx%d = %.0fx%.0f", s.name, seen.cx, seen.cy, s.width,
                        s.height, s.width * kFactor, s.height * kFactor);
        }
        Note("%s: %ldx%ld", s.name, seen.cx, seen.cy);
    }
    return kPass;
}

int CheckBand(HWND main) {
    for (const ButtonPlace& b : kButtons) {
        const RECT r = ControlRect(main, b.id);
        if (!Scaled(r.left, b.x) || !Scaled(r.top, b.y) || !Scaled(r.right, b.x + b.width) ||
            !Scaled(r.bottom, b.y + b.height)) {
            return Fail("the \"%s\" button is at (%ld,%ld)-(%ld,%ld), expected 1.5 x (%d,%d)-(%d,%d)", b.text, r.left,
                        r.top, r.right, r.bottom, b.x, b.y, b.x + b.width, b.y + b.height);
        }
    }
    // A wide window: every box one 95-pixel cell (80 for the box), from x = 4.
    const int ids[] = {IDC_BOX_DAYS, IDC_BOX_HOURS, IDC_BOX_MINUTES, IDC_BOX_SECONDS};
    for (int i = 0; i < 4; ++i) {
        const int x = 4 + i * (80 - 2 + 15 + 1);
        RECT r{};
        const bool placed = WaitUntil(
            [&] {
                r = ControlRect(main, ids[i]);
                return Scaled(r.left, x) && Scaled(r.top, kBoxTop) && Scaled(r.right, x + 80) &&
                       Scaled(r.bottom, kBoxTop + kBoxHeight);
            },
            2000);
        if (!placed) {
            return Fail("box %d is at (%ld,%ld)-(%ld,%ld), expected 1.5 x (%d,%d)-(%d,%d)", ids[i], r.left, r.top,
                        r.right, r.bottom, x, kBoxTop, x + 80, kBoxTop + kBoxHeight);
        }
    }
    return kPass;
}

// The digits of "25:00" (weight 2) in the time area below the 90-pixel band.
int CheckDigits(HWND main, const std::string& folder) {
    const SIZE client = ClientSize(main);
    const int band = 90;
    const RECT area{0, band, client.cx, client.cy};
    const int w = client.cx, h = client.cy - band;
    const int height = DigitHeight(w, h, 2, kDpi);
    const Image want = DrawnDigits(w, h, height, "25:00");
    Image seen;
    int differing = 0;
    WaitUntil([&] { return seen = Capture(main, area), (differing = Differing(seen, want)) == 0; }, 3000, 250);
    if (differing != 0) {
        SaveImage(seen, JoinPath(folder, "time-area-144.bmp"));
        return Fail(
            "%d of %d pixels of the %dx%d time area below the %d-pixel band differ from \"25:00\" at height %d "
            "(colours seen: %s; see time-area-144.bmp)",
            differing, w * h, w, h, band, height, DescribeColours(seen, RECT{0, 0, w, h}, 3).c_str());
    }
    // The same window at 100 %: a client area 1/1.5 the size, below a 60-pixel band.
    const int w96 = static_cast<int>(std::lround(w / kFactor));
    const int h96 = static_cast<int>(std::lround(client.cy / kFactor)) - 60;
    const int height96 = DigitHeight(w96, h96, 2, 96);
    const int ink = InkHeight(seen), ink96 = InkHeight(DrawnDigits(w96, h96, height96, "25:00"));
    Note("digits: height %d (%d at 100 %%), ink %d rows (%d at 100 %%)", height, height96, ink, ink96);
    if (std::abs(height - static_cast<int>(std::lround(height96 * kFactor))) > 2 ||
        std::abs(ink - static_cast<int>(std::lround(ink96 * kFactor))) > 2) {
        return Fail("the digits are %d rows high (font %d), expected 1.5 x %d rows (font %d) of the 100 %% window", ink,
                    height, ink96, height96);
    }
    return kPass;
}

HWND FindDialog(const Program& jix, bool sheet) {
    for (HWND w : TopWindows(jix.Pid(), "#32770")) {
        const bool tabs = FindWindowExA(w, nullptr, "SysTabControl32", nullptr) != nullptr;
        if (sheet ? tabs : WindowText(w) == "Chess Clock Options") return w;
    }
    return nullptr;
}

HWND WaitDialog(const Program& jix, bool sheet) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindDialog(jix, sheet)) != nullptr; }, 5000);
    return found;
}

void CloseDialogs(const Program& jix) {
    for (bool sheet : {true, false})
        if (HWND d = FindDialog(jix, sheet)) ClickAsync(d, IDCANCEL);
    WaitUntil([&] { return !FindDialog(jix, true) && !FindDialog(jix, false); }, 3000);
}

// The Timer page's back-colour swatch, black for view One: its control is
// filled black inside its frame, and the page around it is not black. (Its
// place among the other controls is dialog_layout's to check, at this scale too.)
int CheckSwatches(HWND sheet, const std::string& folder) {
    HWND page = nullptr;
    for (HWND child = FindWindowExA(sheet, nullptr, "#32770", nullptr); child && !page;
         child = FindWindowExA(sheet, child, "#32770", nullptr))
        if (IsWindowVisible(child) && GetDlgItem(child, IDC_TIMER_VIEW)) page = child;
    if (!page) return Fail("the sheet shows no Timer page");
    RECT inSheet{};
    GetWindowRect(page, &inSheet);
    MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&inSheet), 2);
    const Image image = StableCapture(sheet, inSheet, 3000);
    SaveImage(image, JoinPath(folder, "timer-page-144.bmp"));
    const RECT swatch = ControlRect(page, IDC_TIMER_BACK_SWATCH);
    const int l = swatch.left, r = swatch.right, t = swatch.top, b = swatch.bottom;
    if (r <= l || l < 4 || t < 4 || r + 4 >= image.width || b + 4 >= image.height)
        return Fail("the back-colour swatch (%d,%d)-(%d,%d) does not lie inside the %dx%d page", l, t, r, b,
                    image.width, image.height);
    const struct {
        int x, y;
        bool inside;
    } points[] = {{l + 2, t + 2, true},        {(l + r) / 2, t + 2, true}, {r - 3, t + 2, true},
                  {r - 3, b - 3, true},        {l - 3, t + 2, false},      {r + 3, t + 2, false},
                  {(l + r) / 2, t - 3, false}, {r - 2, b + 3, false}};
    for (const auto& p : points) {
        const bool black = image.At(p.x, p.y) == 0x000000;
        if (black != p.inside)
            return Fail(
                "the back-colour swatch (%d,%d)-(%d,%d) is not black inside and alone: (%d,%d) is 0x%06X "
                "(see timer-page-144.bmp)",
                l, t, r, b, p.x, p.y, image.At(p.x, p.y));
    }
    return kPass;
}

int CheckDialogs(const Program& jix, HWND main, const std::string& folder) {
    ClickAsync(main, IDC_BUTTON_OPTIONS);
    HWND sheet = WaitDialog(jix, true);
    if (!sheet) return Fail("the Options button showed no options sheet within 5 s");
    std::string where;
    if (!OnScreen(sheet, &where)) {
        CloseDialogs(jix);
        return Fail("the options sheet is not whole on the screen: %s", where.c_str());
    }
    Note("options sheet %s", where.c_str());
    if (int failed = CheckSwatches(sheet, folder)) {
        CloseDialogs(jix);
        return failed;
    }
    SaveImage(CaptureWindow(sheet), JoinPath(folder, "options-144.bmp"));
    CloseDialogs(jix);
    if (FindDialog(jix, true)) return Fail("the options sheet did not close on Cancel");

    // The About sheet's text box fits between its rows at this scale too.
    ClickAsync(main, IDC_BUTTON_ABOUT);
    HWND about = nullptr;
    WaitUntil(
        [&] {
            for (HWND w : TopWindows(jix.Pid(), "#32770"))
                if (WindowText(w) == "About Jix") about = w;
            return about != nullptr;
        },
        5000);
    if (!about) return Fail("the About button showed no \"About Jix\" within 5 s");
    const std::string faults = LayoutFaults(about, "About at 150 %");
    const bool aboutWhole = OnScreen(about, &where);
    Click(about, IDC_ABOUT_CLOSE);
    if (!faults.empty()) return Fail("the About sheet's layout:\n%s", faults.c_str());
    if (!aboutWhole) return Fail("the About sheet is not whole on the screen: %s", where.c_str());

    PostCommand(main, CMD_CHESS);
    HWND chess = WaitDialog(jix, false);
    if (!chess) return Fail("the chess command showed no chess dialog within 5 s");
    const bool whole = OnScreen(chess, &where);
    SaveImage(CaptureWindow(chess), JoinPath(folder, "chess-dialog-144.bmp"));
    CloseDialogs(jix);
    if (!whole) return Fail("the chess dialog is not whole on the screen: %s", where.c_str());
    Note("chess dialog %s", where.c_str());
    return kPass;
}

// A remembered rectangle on a monitor that is gone, or larger than the
// screen: the window comes back whole on the work area, as large as fits.
int CheckRememberedRectangles(const std::string& folder) {
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const struct {
        const char* what;
        RECT saved;
        LONG width, height;  // expected
    } rows[] = {
        {"on a monitor far to the right and below", {5000, 4000, 5720, 4480}, 720, 480},
        {"larger than the work area", {-300, -200, 2500, 1600}, work.right - work.left, work.bottom - work.top},
    };
    const std::string settings = JoinPath(folder, "dJixSet.dat");
    for (const auto& row : rows) {
        std::vector<unsigned char> bytes;
        if (!ReadFileBytes(settings, &bytes) || bytes.size() < JIX_FILE_OFFSET(windowPlacement) + 44)
            return Fail("no settings file to remember a rectangle in");
        SetWordAt(&bytes, JIX_FILE_OFFSET(rememberPosition), 1);
        const uint32_t placement[11] = {44,
                                        0,
                                        SW_SHOWNORMAL,
                                        0xFFFFFFFF,
                                        0xFFFFFFFF,
                                        0xFFFFFFFF,
                                        0xFFFFFFFF,
                                        static_cast<uint32_t>(row.saved.left),
                                        static_cast<uint32_t>(row.saved.top),
                                        static_cast<uint32_t>(row.saved.right),
                                        static_cast<uint32_t>(row.saved.bottom)};
        for (int i = 0; i < 11; ++i) SetWordAt(&bytes, JIX_FILE_OFFSET(windowPlacement) + 4 * i, placement[i]);
        if (!WriteFileBytes(settings, bytes)) return Fail("could not write the settings file");
        Program jix;
        HWND main = jix.StartPastFirstRun(folder, "/m=25");
        if (!main) return kFail;
        RECT r{};
        const bool whole = WaitUntil(
            [&] {
                GetWindowRect(main, &r);
                return r.left >= work.left && r.top >= work.top && r.right <= work.right && r.bottom <= work.bottom &&
                       r.right - r.left == row.width && r.bottom - r.top == row.height;
            },
            3000);
        if (!whole) {
            return Fail(
                "saved %s, the window comes back at (%ld,%ld)-(%ld,%ld); expected %ldx%ld inside the work area "
                "(%ld,%ld)-(%ld,%ld)",
                row.what, r.left, r.top, r.right, r.bottom, row.width, row.height, work.left, work.top, work.right,
                work.bottom);
        }
        Note("saved %s: back at (%ld,%ld)-(%ld,%ld)", row.what, r.left, r.top, r.right, r.bottom);
        if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    }
    return kPass;
}

}  // namespace

int Dpi144(const std::string& folder) {
    BeDpiAware();
    // The main suite's prefix is at 96 DPI; dpi_run.sh sets JIX_E2E_DPI for its own.
    if (!std::getenv("JIX_E2E_DPI")) return Skip("needs a 144-DPI prefix: tests/e2e/dpi_run.sh runs it");
    if (ScreenDpi() != kDpi) return Fail("the prefix's screen is at %d DPI, expected %d", ScreenDpi(), kDpi);
    Program jix;
    HWND main = jix.StartPastFirstRun(folder, "/m=25");
    if (!main) return kFail;
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    if (auto getDpi = User32<GetDpiForWindowFn>("GetDpiForWindow")) {
        const UINT dpi = getDpi(main);
        if (dpi != kDpi) return Fail("the main window is at %u DPI, expected %d", dpi, kDpi);
    }
    if (int failed = CheckSizes(main)) return failed;
    PostCommand(main, CMD_SIZE_MEDIUM);
    if (!WaitUntil([&] { return Scaled(OuterSize(main).cx, 480); }, 3000)) return Fail("Medium did not take");
    if (int failed = CheckBand(main)) return failed;
    if (int failed = CheckDigits(main, folder)) return failed;
    SaveImage(CaptureWindow(main), JoinPath(folder, "main-144.bmp"));
    if (int failed = CheckDialogs(jix, main, folder)) return failed;
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    // At 150 % the dialogs are large enough to leave the screen from a corner.
    // (A skip, for want of real input, leaves the rest of the case to run.)
    if (DialogsInsideWorkArea(folder) == kFail) return kFail;
    return CheckRememberedRectangles(folder);
}

}  // namespace e2e
