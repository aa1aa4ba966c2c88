// The main window's size and tray messages, and the full-screen size limits.
#pragma once

#include <cstdint>

// Size types of the size message and mouse messages of the tray callback.
constexpr uint32_t kSizeMinimised = 1;  // SIZE_MINIMIZED
constexpr uint32_t kMouseLeftDown = 0x0201;   // WM_LBUTTONDOWN
constexpr uint32_t kMouseRightDown = 0x0204;  // WM_RBUTTONDOWN

// The size message before the layout: the title, the tray and windowState.
void ApplySizeType(uint32_t sizeType);
void OnTrayNotify(uint32_t iconId, uint32_t mouseMessage);  // the tip refresh and the clicks

struct SizeLimits {
    int32_t maxWidth, maxHeight;  // the maximised size
    int32_t maxX, maxY;           // the maximised position
    int32_t minTrackWidth, minTrackHeight, maxTrackWidth, maxTrackHeight;
};
// Full screen: the 7-pixel frame and the caption lie outside the screen, so
// the client area covers it edge to edge.
SizeLimits FullScreenLimits(int32_t screenWidth, int32_t screenHeight, int32_t captionHeight);
