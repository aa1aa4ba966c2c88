/*
 * Copies an extended dialog template with its font entry replaced, and measures fonts through GDI
 * to find a substitute for a face that is not installed. WithFont walks the variable-length header
 * by byte offset, so the helpers that skip and align must be applied in the template's field
 * order. WindowsFace asks FaceInstalled first and measures candidates with BaseUnits only when the
 * wanted face is missing.
 */
#include "tests/e2e/dialog_font_win.h"

#include <cstdlib>
#include <cstring>

namespace e2e {
namespace {

// Reads a null-terminated UTF-16 string or a resource ordinal; returns the offset past it.
size_t SkipNameOrOrdinal(const std::vector<BYTE>& t, size_t at) {
    WORD first = 0;
    std::memcpy(&first, &t[at], 2);
    // An ordinal is this marker word plus one word of value, four bytes; an empty name is a single
    // zero word, two bytes.
    if (first == 0xFFFF) return at + 4;
    for (;; at += 2) {
        std::memcpy(&first, &t[at], 2);
        if (first == 0) return at + 2;
    }
}

// Rounds up to a multiple of four: 50 becomes 52, and 52 stays.
size_t Aligned(size_t at) { return (at + 3) & ~size_t{3}; }

}  // namespace

// The controls follow the font unchanged, at their four-byte alignment.
std::vector<BYTE> WithFont(const std::vector<BYTE>& t, const char* face, WORD points) {
    if (t.size() < 26) return {};
    DWORD style = 0;
    std::memcpy(&style, &t[12], 4);
    WORD signature = 0;
    std::memcpy(&signature, &t[2], 2);
    // Without DS_SETFONT there are no font fields, and control data would be taken for them.
    if (signature != 0xFFFF || !(style & DS_SETFONT)) return {};
    size_t at = 26;                 // past the fixed header of an extended template
    at = SkipNameOrOrdinal(t, at);  // menu
    at = SkipNameOrOrdinal(t, at);  // window class
    at = SkipNameOrOrdinal(t, at);  // caption
    const size_t fontAt = at;       // point size, weight, italic, charset, face
    const size_t controlsAt = Aligned(SkipNameOrOrdinal(t, fontAt + 6));
    std::vector<BYTE> out(t.begin(), t.begin() + static_cast<long>(fontAt));
    out.push_back(static_cast<BYTE>(points & 0xFF));
    out.push_back(static_cast<BYTE>(points >> 8));
    out.insert(out.end(), t.begin() + static_cast<long>(fontAt + 2), t.begin() + static_cast<long>(fontAt + 6));
    // Each byte is widened to one UTF-16 unit, so face must be plain ASCII; the terminator is
    // written before the loop ends.
    for (const char* c = face;; ++c) {
        out.push_back(static_cast<BYTE>(*c));
        out.push_back(0);
        if (!*c) break;
    }
    // The new face name may differ in length from the old, so the padding is computed afresh.
    out.resize(Aligned(out.size()), 0);
    out.insert(out.end(), t.begin() + static_cast<long>(controlsAt), t.end());
    return out;
}

namespace {

int CALLBACK FaceSeen(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM seen) {
    *reinterpret_cast<bool*>(seen) = true;
    // Zero ends the enumeration: one match is enough.
    return 0;
}

bool FaceInstalled(const char* face) {
    LOGFONTA font{};
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    bool seen = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &font, FaceSeen, reinterpret_cast<LPARAM>(&seen), 0);
    ReleaseDC(nullptr, screen);
    return seen;
}

}  // namespace

SIZE BaseUnits(const char* face, int points) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontA(-MulDiv(points, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                             0, face);
    HGDIOBJ old = SelectObject(dc, font);
    const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE all{};
    GetTextExtentPoint32A(dc, letters, 52, &all);
    TEXTMETRICA metric{};
    GetTextMetricsA(dc, &metric);
    // A font still selected into a device context must not be deleted.
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    // Dividing by 26 gives twice the mean width, and the rest rounds it: 338 / 26 = 13, (13 + 1) /
    // 2 = 7.
    return SIZE{(all.cx / 26 + 1) / 2, metric.tmHeight};
}

Face WindowsFace(const char* face, WORD points, SIZE units) {
    if (FaceInstalled(face)) return Face{face, points};
    Face best;
    long bestMiss = 1 << 20;
    for (const char* standIn : {"Liberation Sans", "DejaVu Sans", "Nimbus Sans", "Liberation Sans Narrow", "Arial"}) {
        if (!FaceInstalled(standIn)) continue;
        for (WORD p = 7; p <= 10; ++p) {
            const SIZE got = BaseUnits(standIn, p);
            // Width counts double: 7x12 against a wanted 6x13 misses by 3. On a tie the earlier
            // candidate stays; with none installed the name is empty.
            const long miss = std::labs(got.cx - units.cx) * 2 + std::labs(got.cy - units.cy);
            if (miss < bestMiss) {
                bestMiss = miss;
                best = Face{standIn, p};
            }
        }
    }
    return best;
}

}  // namespace e2e
