// The window title, the tray icon's tip and the taskbar button's tooltip as
// the user sees them: each is
// handed to the platform only when its text changes, so a count that moves
// once a second costs one call a second, not one every pass.
#pragma once

#include <cstdint>

// Window thread: a minimised window's title shows the count of the view
// TitleView names, as it reads now.
void TitleFollowsCount();
void ShowTitle(const char* text);  // the main window's title; another thread's call asks the window thread
// kTrayAdd and kTrayModify (core/platform.h) go through here; a delete can
// go straight to the platform, since the next add sets the tip anew.
void ShowTrayIcon(int action, const char* tip);
// Any thread: the tray tip (where the icon shows) and the taskbar button's
// tooltip follow the count of the title's view (core/ring_time.h); the
// tooltip is asked of the window thread only when its text changed.
void TipsFollowCount();
void ShowAskedRingTip();  // window thread, at its drain: the tooltip asked last
void RingTipMadeAnew();   // window thread: a new taskbar button, whose tooltip is given again
