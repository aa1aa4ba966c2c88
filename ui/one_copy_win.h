// The Windows half of one Jix per settings file.
#pragma once

#include <windows.h>

// Takes this copy's place on its settings file (dataFolder must be known).
// True when another copy already has it and was brought forward: this one
// ends then, before it reads or writes anything.
bool HandedToFirstCopy(const char* commandLine);
// Marks the main window so that a later copy finds it.
void MarkMainWindow(HWND window);
