#pragma once

#include <cstdint>

// Carries out one WM_COMMAND; false for ids that go to DefWindowProc.
bool DispatchCommand(uint32_t wParam);
