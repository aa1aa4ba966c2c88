// Every tooltip of the program lives in the main window's one tooltip control.
#pragma once

#include <windows.h>

void CreateTooltipControl();                         // tooltipWindow, once
void AttachTooltip(HWND control, const char* text);  // the control's own window is the tool
void DetachTooltip(HWND control);
