// Real pointer and key input for the end-to-end cases: xdotool moves the X
// pointer and presses keys on the virtual display, so the event reaches Jix
// the way a person's does, hit-tested by the window system (a control covered
// by another one does not get the click). Posted messages skip all of that.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// Runs command in the Unix shell Wine sits on and waits, at most timeoutMs,
// for it to end; true when it exits 0.
bool RunUnix(const std::string& command, DWORD timeoutMs = 10000);
// Whether xdotool can be run; a case that needs it skips with this reason.
bool RealInputAvailable(std::string* why);
// Moves the pointer to screen x, y and clicks the left button there.
bool RealClickAt(int x, int y);
// Moves the pointer to screen x, y without a click.
bool RealMoveTo(int x, int y);
// A left click at the centre of window's rectangle on the screen.
bool RealClick(HWND window);
// A left click at client x, y of window.
bool RealClickClient(HWND window, int x, int y);
// A right click at client x, y of window.
bool RealRightClickClient(HWND window, int x, int y);
// Presses and releases one key, named as X names it ("Return", "space", "Escape", "s").
bool RealKey(const char* keysym);
// Types text on the keyboard, one key a character.
bool RealType(const std::string& text);

}  // namespace e2e
