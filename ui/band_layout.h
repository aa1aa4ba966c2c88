// The band at the top of the client area (kBandHeight high, display/view_geometry.h):
// where the time boxes and their up-down controls sit.
#pragma once

constexpr int kBoxTop = 31;
constexpr int kBoxHeight = 22;
constexpr int kSpinWidth = 15;
