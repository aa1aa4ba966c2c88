// The DPI of a window and the sizes the system asks for at a DPI. The calls
// that know a window's own DPI came with Windows 10 and are looked up at run
// time; without them a window has the screen's DPI.
#pragma once

#include <windows.h>

#include <cstdint>

uint32_t ScreenDpi();                      // LOGPIXELSX of the screen's surface
uint32_t DpiOfWindow(HWND window);         // GetDpiForWindow, else ScreenDpi
uint32_t DpiOfMonitor(HMONITOR monitor);   // its effective DPI (Windows 8.1 on), else ScreenDpi
int MetricAtDpi(int index, uint32_t dpi);  // GetSystemMetricsForDpi, else GetSystemMetrics
// The program icon at the system's small or large icon size for dpi.
HICON LoadProgramIcon(bool small, uint32_t dpi);
