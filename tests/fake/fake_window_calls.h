// The tests' window calls: a recorder for the core's entries into the floors
// above it, for the test programs that do not link those floors. Each entry
// is counted. The prompts meet the record as the dialog does and answer from
// the same script as the prompt dialog's fake (ScriptPrompt, Prompts()); the
// time boxes are put and read through the platform seam, as the window does.
#pragma once

#include <string>

#include "core/window_calls.h"

namespace fake {

// Makes the recorder the core's window calls; returns the entries set before.
WindowCalls RecordWindowCalls();
// How often an entry was called since the last Reset(), by its field's name
// ("updateButtonTexts", "showPrompt", ...).
int WindowCallCount(const std::string& entry);
void ResetWindowCallCounts();  // Reset() calls it

}  // namespace fake
