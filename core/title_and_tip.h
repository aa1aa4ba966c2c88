// The window title and the tray icon's tip as the user sees them: each is
// handed to the platform only when its text changes, so a count that moves
// once a second costs one call a second, not one every pass.
#pragma once

#include <cstdint>

void ShowTitle(const char* text);  // the main window's title
// kTrayAdd and kTrayModify (core/platform.h) go through here; a delete can
// go straight to the platform, since the next add sets the tip anew.
void ShowTrayIcon(int action, const char* tip);
