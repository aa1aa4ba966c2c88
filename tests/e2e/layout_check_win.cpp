#include "tests/e2e/layout_check_win.h"

#include <commctrl.h>

#include <cstdio>
#include <vector>

#include "tests/e2e/harness_win.h"

namespace e2e {
namespace {

struct Shown {
    HWND window;
    RECT r;  // in the dialog's client pixels
    bool container;
};

bool GroupBox(HWND control) {
    return lstrcmpiA(ClassName(control).c_str(), "Button") == 0 &&
           (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// A group box and a tab control frame other controls: the window system
// passes a click on them (HTTRANSPARENT) to the control underneath.
bool Container(HWND control) {
    return GroupBox(control) || lstrcmpiA(ClassName(control).c_str(), "SysTabControl32") == 0;
}

// A group box's top edge as tall as its font's cells, where its caption and
// top line are drawn: what it holds must stay below. Measured only in the
// driver's own windows, as a font handle means nothing in another process;
// empty for the program's.
RECT CaptionBand(HWND box, const RECT& r) {
    DWORD pid = 0;
    GetWindowThreadProcessId(box, &pid);
    if (pid != GetCurrentProcessId() || !GroupBox(box)) return RECT{};
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0)));
    TEXTMETRICA metric{};
    GetTextMetricsA(dc, &metric);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    return RECT{r.left, r.top, r.right, r.top + metric.tmHeight};
}

// An up-down set at its buddy's side lies over the buddy's border, as the
// control itself places it.
bool UpDownOf(HWND upDown, HWND buddy) {
    if (lstrcmpiA(ClassName(upDown).c_str(), UPDOWN_CLASSA) != 0) return false;
    DWORD_PTR result = 0;
    SendMessageTimeoutA(upDown, UDM_GETBUDDY, 0, 0, SMTO_ABORTIFHUNG, 3000, &result);
    return reinterpret_cast<HWND>(result) == buddy;
}

RECT InDialog(HWND dialog, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The up-down may cover its buddy's border, never the text the buddy shows.
bool CoversBuddyText(HWND dialog, HWND upDown, HWND buddy) {
    if (lstrcmpiA(ClassName(buddy).c_str(), "Edit") != 0) return false;
    RECT text{};
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutA(buddy, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text), SMTO_ABORTIFHUNG, 3000, &ignored))
        return false;
    MapWindowPoints(buddy, dialog, reinterpret_cast<POINT*>(&text), 2);
    const RECT arrows = InDialog(dialog, upDown);
    RECT both{};
    return IntersectRect(&both, &text, &arrows) != 0;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
    RECT both{};
    return IntersectRect(&both, &a, &b) != 0;
}

// The dialog's own shown children in z-order, the topmost first.
std::vector<Shown> ShownControls(HWND dialog) {
    std::vector<Shown> shown;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) continue;
        shown.push_back(Shown{child, InDialog(dialog, child), Container(child)});
    }
    return shown;
}

// What a click at p (client pixels) reaches: the topmost shown child there,
// passing over the frames that let clicks through.
HWND HitAt(HWND dialog, const std::vector<Shown>& shown, POINT p) {
    HWND hit = ChildWindowFromPointEx(dialog, p, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!hit || hit == dialog || !Container(hit)) return hit;
    for (const Shown& s : shown) {
        if (!s.container && PtInRect(&s.r, p)) return s.window;
    }
    return hit;
}

}  // namespace

std::string DescribeControl(HWND dialog, HWND control) {
    std::string text = WindowText(control);
    if (text.size() > 24) text = text.substr(0, 24) + "...";
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    }
    const RECT r = InDialog(dialog, control);
    char line[256];
    std::snprintf(line, sizeof line, "%s %d \"%s\" (%ld,%ld)-(%ld,%ld)", ClassName(control).c_str(),
                  GetDlgCtrlID(control), text.c_str(), r.left, r.top, r.right, r.bottom);
    return line;
}

std::string LayoutFaults(HWND dialog, const std::string& what) {
    RECT client{};
    GetClientRect(dialog, &client);
    const std::vector<Shown> shown = ShownControls(dialog);
    std::string faults;
    auto fault = [&](const std::string& line) { faults += what + ": " + line + "\n"; };
    for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& a = shown[i];
        if (!Inside(a.r, client)) {
            char size[64];
            std::snprintf(size, sizeof size, " lies outside the client area %ldx%ld", client.right, client.bottom);
            fault(DescribeControl(dialog, a.window) + size);
        }
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& b = shown[j];
            if (!Overlap(a.r, b.r)) continue;
            const bool aHolds = a.container && Inside(b.r, a.r);
            if (aHolds || (b.container && Inside(a.r, b.r))) {
                const Shown& box = aHolds ? a : b;
                const Shown& held = aHolds ? b : a;
                if (Overlap(held.r, CaptionBand(box.window, box.r)))
                    fault(DescribeControl(dialog, held.window) + " lies over the caption of " +
                          DescribeControl(dialog, box.window));
                continue;
            }
            const bool aArrows = UpDownOf(a.window, b.window);
            if (aArrows || UpDownOf(b.window, a.window)) {
                HWND arrows = aArrows ? a.window : b.window, buddy = aArrows ? b.window : a.window;
                if (CoversBuddyText(dialog, arrows, buddy))
                    fault(DescribeControl(dialog, arrows) + " covers the text of its buddy " +
                          DescribeControl(dialog, buddy));
                continue;
            }
            fault(DescribeControl(dialog, a.window) + " overlaps " + DescribeControl(dialog, b.window));
        }
        if (a.container || a.r.right <= a.r.left || a.r.bottom <= a.r.top) continue;
        const POINT centre{(a.r.left + a.r.right) / 2, (a.r.top + a.r.bottom) / 2};
        HWND hit = HitAt(dialog, shown, centre);
        if (hit != a.window) {
            fault("a click at the centre of " + DescribeControl(dialog, a.window) + " reaches " +
                  (hit && hit != dialog ? DescribeControl(dialog, hit) : std::string("the dialog itself")));
        }
    }
    return faults;
}

}  // namespace e2e
