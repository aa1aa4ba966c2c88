#include "core/font_size.h"

uint32_t FontSizeOfChosenHeight(int32_t height) {
    // 64 bits: the most negative height has no inverse in 32.
    const int64_t size = height < 0 ? -static_cast<int64_t>(height) - 1 : height;
    return size > kFontSizeMost ? kFontSizeMost : static_cast<uint32_t>(size);
}
