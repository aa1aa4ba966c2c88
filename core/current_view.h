// The view the buttons, keys and commands act on. One word, read and written
// by the window thread, the ticking thread and the alarm threads, so it goes
// through std::atomic_ref; a value out of range names no view (IsView).
#pragma once

#include <cstdint>

uint32_t CurrentView();

// Makes view the one the next command acts on.
void SelectView(uint32_t view);

// One view on, or back, among views 0..last, round at either end; a current
// view beyond last (the views were made fewer) starts from last.
void StepView(bool forward, uint32_t last);
