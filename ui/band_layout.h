// The band at the top of the client area (kBandHeight high, display/view_geometry.h):
// where the buttons, the time boxes and their up-down controls sit, at 96 DPI.
#pragma once

#include "resources/resource.h"

constexpr int kBoxTop = 31;
constexpr int kBoxHeight = 22;
constexpr int kSpinWidth = 15;

struct ButtonPlace {
    int id;
    const char* text;
    int x, y, width, height;
};

// The five buttons, in the order they are made. Their places never change but
// with the window's DPI.
inline constexpr ButtonPlace kButtons[] = {
    {IDC_BUTTON_START, "Start", 4, 4, 70, 25},      {IDC_BUTTON_RESET, "Reset", 76, 4, 70, 25},
    {IDC_BUTTON_DIRECTION, "Down", 173, 4, 65, 25}, {IDC_BUTTON_OPTIONS, "Options", 243, 4, 65, 25},
    {IDC_BUTTON_ABOUT, "About", 313, 4, 65, 25},
};

constexpr int kButtonFontHeight = 18;  // "Arial" bold, in pixels
