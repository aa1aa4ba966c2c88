// The window: where the time boxes go for a given width, and how the time
// area is divided among one to four views with their own colours.
#include <string>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"

namespace e2e {
namespace {

// The outer size that gives the wanted client width at the window's current frame.
int OuterWidthFor(HWND main, int clientWidth) {
    RECT outer{};
    GetWindowRect(main, &outer);
    return clientWidth + (outer.right - outer.left) - ClientSize(main).cx;
}

// The box layout for a client width: days (when shown), hours, minutes,
// seconds, each b wide at y 31, with its up-down control after it.
struct BoxPlace {
    int id;
    int x;
};

int Layout(int clientWidth, BoxPlace places[4], int* boxWidth) {
    int c = clientWidth <= 210 ? clientWidth / 3 : clientWidth / 4;
    if (c > 95) c = 95;
    if (c < 40) c = 40;
    const int b = c - 15;
    int x = 4;
    int n = 0;
    if (clientWidth > 210) {
        places[n++] = {IDC_BOX_DAYS, x};
        x += b - 2 + 16;
    }
    for (int id : {IDC_BOX_HOURS, IDC_BOX_MINUTES, IDC_BOX_SECONDS}) {
        places[n++] = {id, x};
        x += b - 2 + 16;
    }
    *boxWidth = b;
    return n;
}

}  // namespace

int DaysBoxByWidth(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    // Outer sizes, or (with clientWidth set) the outer size that gives that client width.
    const struct {
        int outerWidth, outerHeight, clientWidth;
        bool days;
    } rows[] = {
        {480, 320, 0, true}, {155, 120, 0, false}, {0, 200, 210, false}, {0, 200, 211, true}, {800, 600, 0, true},
    };
    for (const auto& row : rows) {
        const int width = row.clientWidth ? OuterWidthFor(main, row.clientWidth) : row.outerWidth;
        if (!SetOuterSize(main, width, row.outerHeight)) {
            return Skip("Wine did not size the window to %dx%d", width, row.outerHeight);
        }
        const int cw = ClientSize(main).cx;
        if (row.clientWidth && cw != row.clientWidth)
            return Skip("Wine gave client width %d for %d", cw, row.clientWidth);
        BoxPlace places[4];
        int b = 0;
        const int n = Layout(cw, places, &b);
        // The layout follows the size message; wait until the boxes have moved.
        auto placed = [&] {
            if (ControlVisible(main, IDC_BOX_DAYS) != row.days || ControlVisible(main, IDC_SPIN_DAYS) != row.days)
                return false;
            for (int i = 0; i < n; ++i) {
                RECT r = ControlRect(main, places[i].id);
                if (r.left != places[i].x || r.top != 31 || r.right - r.left != b || r.bottom - r.top != 22)
                    return false;
            }
            return true;
        };
        if (!WaitUntil(placed, 2000)) {
            if (ControlVisible(main, IDC_BOX_DAYS) != row.days) {
                return Fail("at %dx%d (client width %d) the days box is %s, expected %s", width, row.outerHeight, cw,
                            ControlVisible(main, IDC_BOX_DAYS) ? "shown" : "hidden", row.days ? "shown" : "hidden");
            }
            if (ControlVisible(main, IDC_SPIN_DAYS) != row.days) {
                return Fail("at client width %d the days up-down control is %s, expected %s", cw,
                            ControlVisible(main, IDC_SPIN_DAYS) ? "shown" : "hidden", row.days ? "shown" : "hidden");
            }
            for (int i = 0; i < n; ++i) {
                RECT r = ControlRect(main, places[i].id);
                if (r.left != places[i].x || r.top != 31 || r.right - r.left != b || r.bottom - r.top != 22) {
                    return Fail("at client width %d box %d is at (%ld,%ld) %ldx%ld, expected (%d,31) %dx22", cw,
                                places[i].id, r.left, r.top, r.right - r.left, r.bottom - r.top, places[i].x, b);
                }
            }
        }
        // The buttons keep their places; the ones past the right edge are cut off.
        RECT about = ControlRect(main, IDC_BUTTON_ABOUT);
        if (about.left != 313 || about.top != 4) {
            return Fail("at client width %d the About button is at (%ld,%ld), expected (313,4)", cw, about.left,
                        about.top);
        }
    }
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

int ViewCells(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    if (!SetOuterSize(main, 480, 320)) return Skip("Wine did not size the window to 480x320");
    Sleep(300);
    const RECT area = TimeArea(main);
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    // The digits' colours of views 0 to 3 (0xRRGGBB): white, cyan, magenta, yellow.
    const uint32_t colours[4] = {0xFFFFFF, 0x00FFFF, 0xFF00FF, 0xFFFF00};
    const char* names[4] = {"white", "cyan", "magenta", "yellow"};
    const int t = w / 3;
    const struct {
        WORD command;
        const char* mode;
        int cells;
        RECT cell[4];
    } rows[] = {
        {2031, "Double", 2, {{0, 0, w / 2, h}, {w / 2, 0, w, h}}},
        {2032, "Triple", 3, {{0, 0, t, h}, {t, 0, 2 * t, h}, {2 * t, 0, w, h}}},
        {2033, "Quad", 4, {{0, 0, w / 2, h / 2}, {w / 2, 0, w, h / 2}, {0, h / 2, w / 2, h}, {w / 2, h / 2, w, h}}},
        {2030, "Single", 1, {{0, 0, w, h}}},
    };
    for (const auto& row : rows) {
        PostCommand(main, row.command);
        Image image;
        int v = 0;
        std::string why;
        // Each cell: mostly black, with digits in its own colour and none in another view's.
        auto painted = [&] {
            image = Capture(main, area);
            if (image.Empty()) return false;
            for (v = 0; v < row.cells; ++v) {
                const RECT& c = row.cell[v];
                if (CountColour(image, c, colours[v]) < 20) {
                    why = std::string("no ") + names[v] + " digits";
                    return false;
                }
                for (int other = 0; other < 4; ++other) {
                    if (other != v && CountColour(image, c, colours[other]) > 0) {
                        why = std::string(names[other]) + " pixels (another view's colour)";
                        return false;
                    }
                }
                const int size = (c.right - c.left) * (c.bottom - c.top);
                if (CountColour(image, c, 0x000000) < size / 2) {
                    why = "less than half of it black";
                    return false;
                }
            }
            return true;
        };
        if (!WaitUntil(painted, 3000, 250)) {
            const RECT& c = row.cell[v];
            return Fail("%s: cell %d (%ld,%ld)-(%ld,%ld) of the %dx%d time area has %s; its colours: %s", row.mode, v,
                        c.left, c.top, c.right, c.bottom, w, h, why.c_str(), DescribeColours(image, c, 4).c_str());
        }
    }
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

}  // namespace e2e
