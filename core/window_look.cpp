/*
 * Hands the window's look to the platform and converts between alpha and percent.
 */
#include "core/window_look.h"

#include "core/platform.h"

void SetOnTop(uint32_t flag) { PlatSetOnTop(flag == 1); }

void SetTransparency(uint32_t alpha) { PlatSetLayered(alpha > 255 ? 255 : alpha); }

uint32_t AlphaToPercent(uint32_t alpha) {
    if (alpha > 255) alpha = 255;
    return 100 - alpha * 100 / 255;
}

// 50 gives alpha 130, which AlphaToPercent reads back as 50; 100 stops at 5, as 99 does.
uint32_t PercentToAlpha(uint32_t percent) {
    if (percent > 99) return 5;
    if (percent == 0) return 255;
    return (101 - percent) * 255 / 100;
}
