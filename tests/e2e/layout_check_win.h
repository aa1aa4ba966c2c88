// The rules every dialog's layout keeps, whatever its font and DPI: each
// shown control lies inside the dialog's client area, no two shown controls
// overlap (a group box or a tab control and what lies inside it aside, though
// never over a group box's caption, and an up-down on its buddy's border,
// never over the buddy's text), and a click at a control's centre lands on
// that control.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// "" when the rules hold; else one line a fault, naming the control or both
// controls with their rectangles in the dialog's client pixels. what names
// the dialog in each line.
std::string LayoutFaults(HWND dialog, const std::string& what);
// A control as a fault names it: class, id, text and rectangle.
std::string DescribeControl(HWND dialog, HWND control);

}  // namespace e2e
