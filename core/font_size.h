// A view's fontSize: the font chooser's range and what is kept of its answer.
// fontSize is the chooser's character height in pixels, bitwise inverted
// (-13 becomes 12), so its range follows from the chooser's in points.
#pragma once

#include <cstdint>

// The chooser offers 1 to 1638 points: 1638 is the most that a size in
// twips (twentieths of a point) holds in a signed 16-bit word.
constexpr int32_t kChooserPointsLeast = 1;
constexpr int32_t kChooserPointsMost = 1638;
// The highest scale Windows offers, 500 %: the chooser's pixels are those
// of the screen it runs on, and no size it can give at any scale is cut.
constexpr int32_t kHighestDpi = 480;
constexpr uint32_t kFontSizeMost = static_cast<uint32_t>(kChooserPointsMost * kHighestDpi / 72 - 1);
static_assert(kFontSizeMost == 10919);

// The chooser's answer (a LOGFONT height) as a fontSize: a character height
// inverted, a cell height (which the chooser does not give, but a height is
// a height) taken as it is, and either brought to kFontSizeMost at most.
uint32_t FontSizeOfChosenHeight(int32_t height);
