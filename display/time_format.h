// A view's time text ("7", "05:00", "1:02:03", "2:03:04:05") and its weight.
#pragma once

#include <cstdint>

constexpr uint32_t kTimeTextSize = 64;

uint32_t FormatTime(uint32_t ms, char* text);  // text holds the old text on entry; returns the weight
void SetViewTime(uint32_t view, uint32_t ms);
uint32_t TitleView();  // the view whose time the minimised title and tray tip show; 99 for none
