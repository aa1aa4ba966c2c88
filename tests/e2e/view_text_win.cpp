// Reading the time a single view shows, by drawing the expected text the way
// the program draws it and comparing the two pictures pixel for pixel.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/harness_win.h"

namespace e2e {
namespace {

// The number of groups, plus one for each two-digit leading count of days or hours.
int Weight(const std::string& text) {
    std::vector<int> groups{0};
    for (char c : text) {
        if (c == ':') {
            groups.push_back(0);
        } else {
            groups.back() = groups.back() * 10 + (c - '0');
        }
    }
    int weight = static_cast<int>(groups.size());
    if (groups.size() >= 3 && groups[0] > 9) ++weight;
    if (groups.size() == 4 && groups[1] > 9) ++weight;
    return weight;
}

// Digit height of one view showing text in a W x H area ("No Big Seconds" size mode).
int DigitHeight(int w, int h, int fontSize, const std::string& text) {
    int f = h < 100 ? h + h / 2 : (w > h ? w : h) * fontSize / 64;
    const int weight = Weight(text);
    f = weight == 1 ? f / 2 : f / weight;
    return f;
}

int Differing(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

}  // namespace

Image DrawnDigits(int w, int h, int height, const std::string& text, COLORREF ink) {
    return DrawnImage(w, h, [&](HDC memory, HDC) {
        RECT r{0, 0, w, h};
        HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
        FillRect(memory, &r, black);
        DeleteObject(black);
        HFONT font = CreateFontA(height, 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
        HGDIOBJ oldFont = SelectObject(memory, font);
        SetTextColor(memory, ink);
        SetBkColor(memory, RGB(0, 0, 0));
        DrawTextA(memory, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(memory, oldFont);
        DeleteObject(font);
    });
}

int ViewDiffers(HWND window, const std::string& text, int fontSize, std::string* why) {
    const RECT area = TimeArea(window);
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    const Image seen = Capture(window, area);
    const Image want = DrawnDigits(w, h, DigitHeight(w, h, fontSize, text), text);
    const int n = Differing(seen, want);
    if (n && why) {
        *why = std::to_string(n) + " of " + std::to_string(w * h) + " pixels of the " + std::to_string(w) + "x" +
               std::to_string(h) + " time area differ from \"" + text +
               "\" (seen colours: " + DescribeColours(seen, RECT{0, 0, w, h}, 3) + ")";
    }
    return n;
}

bool WaitViewShows(HWND window, const std::string& text, int fontSize, DWORD timeoutMs, std::string* why) {
    return WaitUntil([&] { return ViewDiffers(window, text, fontSize, why) == 0; }, timeoutMs, 250);
}

}  // namespace e2e
