#pragma once

#include <cstdint>

void LoadDefaults();
void ApplySimpleMode();  // also applies the window's states and repaints when there is a window
// After settings were rewritten: the window's on-top state follows onTopTimer,
// layering ends when transparency was switched off, and the tray icon goes
// when the tray option became "No Icon" (unless the window is in the tray).
void WindowFollowsSettings(uint32_t wasTransparent, uint32_t oldTrayMode);
