#include "display/tooltip_win.h"

#include <commctrl.h>

#include "core/dpi_scale.h"
#include "core/dpi_win.h"
#include "core/win_handles_win.h"

namespace {
// The one tooltip control that every window and dialog adds its tools to.
Handle tooltipWindow = 0;

// Long tips wrap at this width (pixels at 96 DPI) instead of running as one
// line off the screen's edge.
constexpr int kTipWidth = 320;
}  // namespace

void CreateTooltipControl() {
    if (tooltipWindow) return;
    HWND tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, ModuleInstance(), nullptr);
    if (tooltip) SendMessageA(tooltip, TTM_SETMAXTIPWIDTH, 0, Scale(kTipWidth, ScreenDpi()));
    tooltipWindow = AsHandle(tooltip);
}

namespace {
TOOLINFOA ToolFor(HWND control) {
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    // With subclassing the tooltip watches the control's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}

// A combo box that can be typed in has an edit child over most of it, which
// takes the mouse messages there: it needs the tool as well.
HWND EditOfCombo(HWND control) {
    char name[16] = {};
    GetClassNameA(control, name, sizeof name);
    if (lstrcmpiA(name, "ComboBox") != 0) return nullptr;
    return FindWindowExA(control, nullptr, "Edit", nullptr);
}

void AddTool(HWND control, const char* text) {
    TOOLINFOA tool = ToolFor(control);
    tool.lpszText = const_cast<char*>(text);
    SendMessageA(AsWin<HWND>(tooltipWindow), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void DeleteTool(HWND control) {
    TOOLINFOA tool = ToolFor(control);
    SendMessageA(AsWin<HWND>(tooltipWindow), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}
}  // namespace

void AttachTooltip(HWND control, const char* text) {
    // Made on first need: a window may ask before the main window's own tools are in.
    if (control) CreateTooltipControl();
    if (!tooltipWindow || !control) return;
    AddTool(control, text);
    if (HWND edit = EditOfCombo(control)) AddTool(edit, text);
}

void DetachTooltip(HWND control) {
    if (!tooltipWindow || !control) return;
    if (HWND edit = EditOfCombo(control)) DeleteTool(edit);
    DeleteTool(control);
}
