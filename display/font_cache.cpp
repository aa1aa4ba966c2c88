/*
 * Finds a font by a linear scan that also picks the place to refill. A hit renews its use count; a
 * miss makes the new font before the old one is given back.
 */
#include "display/font_cache.h"

#include <cstring>

#include "core/platform.h"
#include "core/text_ops.h"

namespace {

// Case counts: "Arial" and "arial" take two places.
bool SameLook(const FontLook& a, const FontLook& b) { return a.height == b.height && std::strcmp(a.face, b.face) == 0; }

}  // namespace

FontLook MakeFontLook(const char* face, int32_t height) {
    FontLook look{};
    TextCopy(look.face, face);
    look.height = height;
    return look;
}

Handle FontCache::FontFor(const FontLook& look, Maker make) {
    Slot* victim = &slots_[0];
    for (Slot& s : slots_) {
        if (s.font != 0 && SameLook(s.look, look)) {
            s.lastUse = ++uses_;
            return s.font;
        }
        // An empty place first, else the one used longest ago.
        if (victim->font != 0 && (s.font == 0 || s.lastUse < victim->lastUse)) victim = &s;
    }
    const Handle font = make(look);
    // A failed make returns before the victim is touched, so every kept font stays usable.
    if (font == 0) return 0;
    if (victim->font != 0) PlatDeleteObject(victim->font);
    *victim = Slot{look, font, ++uses_};
    return font;
}
