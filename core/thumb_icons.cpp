#include "core/thumb_icons.h"

#include <cmath>

#include "core/thumb_buttons.h"

namespace {

// Each pixel is sampled on a 4 x 4 grid: at 16 pixels a hard edge would look
// jagged beside the shell's own smooth pictures.
constexpr int kSamples = 4;
constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x, y;
};

// Which side of the line a-b the point p is on.
double Side(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool InTriangle(Point a, Point b, Point c, Point p) {
    const double ab = Side(a, b, p), bc = Side(b, c, p), ca = Side(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// The shapes in a unit square, y downwards, with a margin all round so that
// the smoothed edge never touches the border of the picture.
bool Play(Point p) { return InTriangle({0.28, 0.17}, {0.28, 0.83}, {0.84, 0.5}, p); }

bool Stop(Point p) { return p.x >= 0.24 && p.x <= 0.76 && p.y >= 0.24 && p.y <= 0.76; }

// A ring turning clockwise, open at the upper right, with its arrow head at
// the top pointing the way it turns.
constexpr Point kCentre{0.5, 0.55};
constexpr double kOuter = 0.35, kInner = 0.21;
constexpr double kGapFrom = 0, kGapTo = 90;  // degrees, counter-clockwise from the right

bool Reset(Point p) {
    const double dx = p.x - kCentre.x, dy = kCentre.y - p.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double degrees = std::atan2(dy, dx) * 180 / kPi;
    if (r >= kInner && r <= kOuter && !(degrees > kGapFrom && degrees < kGapTo)) return true;
    // The head: its base upright where the arc ends at the top, its tip to the right.
    const double middle = kCentre.y - (kOuter + kInner) / 2, half = (kOuter - kInner) * 1.15;
    return InTriangle({kCentre.x, middle - half}, {kCentre.x, middle + half}, {kCentre.x + 0.22, middle}, p);
}

bool Inked(uint32_t icon, Point p) {
    switch (icon) {
        case kThumbIconStart: return Play(p);
        case kThumbIconStop: return Stop(p);
        case kThumbIconReset: return Reset(p);
        default: return false;
    }
}

}  // namespace

void DrawThumbIcon(uint32_t icon, int size, uint8_t* alpha) {
    if (size < 1) size = 1;
    if (size > 256) size = 256;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Point p{(x + (sx + 0.5) / kSamples) / size, (y + (sy + 0.5) / kSamples) / size};
                    if (Inked(icon, p)) ++hits;
                }
            alpha[static_cast<size_t>(y) * size + x] = static_cast<uint8_t>(hits * 255 / (kSamples * kSamples));
        }
    }
}
