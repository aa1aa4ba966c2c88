// Keeps a window that Jix opens wholly inside the work area of its monitor,
// so that no part of it (OK and Cancel least of all) lies off the screen or
// under a taskbar.
#pragma once

#include <windows.h>

// Moves window by the least amount into the work area of the monitor it
// mostly lies on (the nearest one when it lies on none); its size is kept.
// A window already inside is not touched.
void KeepInWorkArea(HWND window);

// The hook of the font and colour choosers: moves the chooser in as it opens
// (the system places it by its owner) and leaves every message to the chooser.
UINT_PTR CALLBACK KeepChooserInWorkArea(HWND chooser, UINT message, WPARAM wParam, LPARAM lParam);

// While it lives, the first dialog that the calling thread activates is moved
// into the work area, once: for the file chooser, which takes no hook of its
// own without turning into the old-style one.
class KeepNextDialogInWorkArea {
public:
    KeepNextDialogInWorkArea();
    ~KeepNextDialogInWorkArea();
    KeepNextDialogInWorkArea(const KeepNextDialogInWorkArea&) = delete;
    KeepNextDialogInWorkArea& operator=(const KeepNextDialogInWorkArea&) = delete;
};
