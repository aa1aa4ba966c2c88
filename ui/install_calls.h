// Hands the core the entries of core/window_calls.h that the floors above
// it define: the main window's controls, the time area and the prompt.
#pragma once

void InstallWindowCalls();
