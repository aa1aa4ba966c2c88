#pragma once

#include <cstdint>

// Carries out one WM_COMMAND; false for ids that go to DefWindowProc.
bool DispatchCommand(uint32_t wParam);
// WM_HOTKEY: the command of the action registered under id (core/hot_keys.h),
// but not Start/Stop nor Reset while the sheet, a prompt, the quick-set popup
// or the chess options are open, since their buttons and keys are out of reach then.
void DispatchHotKey(uint32_t id);
