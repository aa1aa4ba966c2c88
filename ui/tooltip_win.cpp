#include "ui/tooltip_win.h"

#include <commctrl.h>

#include "core/win_handles_win.h"

void CreateTooltipControl() {
    if (G.tooltipWindow) return;
    HWND tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, ModuleInstance(),
                                   nullptr);
    G.tooltipWindow = AsHandle(tooltip);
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
}  // namespace

void AttachTooltip(HWND control, const char* text) {
    // Made on first need: a window may ask before the main window's own tools are in.
    if (control) CreateTooltipControl();
    if (!G.tooltipWindow || !control) return;
    TOOLINFOA tool = ToolFor(control);
    tool.lpszText = const_cast<char*>(text);
    SendMessageA(AsWin<HWND>(G.tooltipWindow), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void DetachTooltip(HWND control) {
    if (!G.tooltipWindow || !control) return;
    TOOLINFOA tool = ToolFor(control);
    SendMessageA(AsWin<HWND>(G.tooltipWindow), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}
