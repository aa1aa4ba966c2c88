// Time-up handling: warning beeps, expiry, automatic restart, series
// hand-over, the alarm repetition, and the alarm and lock threads.
#pragma once

#include <cstdint>

void ViewPass(uint32_t view);           // ticking thread, every busy pass, per shown view
void RepeatStep(uint32_t view);         // ticking thread, every repeatInterval
void MarkRepeatView(int32_t view);      // view 0..3 or kNoView
void EndRepetitionOf(int32_t view);     // repeatView := none, only if it is view
void SeriesHandOver(uint32_t view);     // every view back to its preset, the next one starts
void AlarmThreadProc(uintptr_t view);   // one per expiry
void LockThreadProc(uintptr_t prompt);  // shows the prompt on the blank desktop; prompt: its request, whole
