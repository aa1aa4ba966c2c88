// The four pages of the options sheet, each in its own file; the sheet
// (options_sheet_win.cpp) creates them from their templates with these.
#pragma once

#include <windows.h>

INT_PTR CALLBACK TimerPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);     // template 1028
INT_PTR CALLBACK QuickSetPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);  // template 1027
INT_PTR CALLBACK MiscPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);      // template 1007
INT_PTR CALLBACK KeysPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);      // template 1700
