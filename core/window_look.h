// The main window's on-top flag and transparency, and the transparency as the
// Misc page shows it: the main window and the Misc page both set them.
#pragma once

#include <cstdint>

void SetOnTop(uint32_t flag);
void SetTransparency(uint32_t alpha);
uint32_t AlphaToPercent(uint32_t alpha);  // as the Misc page shows it
uint32_t PercentToAlpha(uint32_t percent);
