// The painter's fonts, made once per look and kept: a counting view repaints
// every second with the same face and height, and making a font (and on some
// systems looking up its rendering settings) each time costs more than the
// drawing. Window thread only.
#pragma once

#include <cstdint>

#include "core/global_record.h"

// What a font is made from: the painter always asks for the default weight
// and quality, so a face and a height tell two fonts apart.
struct FontLook {
    static constexpr int kFaceSize = 32;  // a face name has at most 31 characters
    char face[kFaceSize];
    int32_t height;
};
FontLook MakeFontLook(const char* face, int32_t height);  // the face cut to 31 characters

// A few fonts, the least recently used one given back (PlatDeleteObject) when
// a new look needs its place. More places than one full paint asks for, so
// that a paint makes no font again that the one before made: a view asks at
// most kLooksPerView (digits, time-up text, marker, and the ring time at two
// heights: a count restarted while its alarm repeats shows both texts), and
// cycling through more looks than places would miss every one of them.
class FontCache {
public:
    static constexpr int kLooksPerView = 5;
    static constexpr int kSize = 24;
    using Maker = Handle (*)(const FontLook& look);

    // The font for look: the kept one, or one made by make (0: none could be made,
    // nothing is kept and the next call tries again).
    Handle FontFor(const FontLook& look, Maker make);

private:
    struct Slot {
        FontLook look;
        Handle font;
        uint64_t lastUse;
    };
    Slot slots_[kSize]{};
    uint64_t uses_ = 0;  // never wraps: a wrapped count would give back the font in use
};
