// Time-up handling: warning beeps, expiry, automatic restart, series
// hand-over, the alarm repetition, and the alarm and lock threads.
#pragma once

#include <cstdint>

#include "core/global_record.h"  // Handle, kViewCount, kNoView

// The words the alarm threads share with each other and the ticking thread
// (through std::atomic_ref).
struct AlarmState {
    uint32_t busy;        // 1 while one alarm thread has the turn
    uint32_t waiting;     // 1 while an alarm thread waits for its turn
    uint32_t lockActive;  // 1 while the lock thread shows the prompt on the blank desktop
    Handle savedDesktop;  // the blank desktop's way there and back
    Handle inputDesktop;
    Handle lockDesktop;
    // Per view, 0 while the view has no alarm thread; else the expiries its
    // one alarm, waiting or showing, stands for. Later expiries only count.
    uint32_t pending[kViewCount];
    // The view whose alarm took the last turn (kNoView: none yet); the
    // waiting alarms follow it in the order of the views.
    int32_t lastTurn = kNoView;
};
AlarmState& Alarms();

void ViewPass(uint32_t view);           // ticking thread, every busy pass, per shown view
void RepeatStep(uint32_t view);         // ticking thread, every repeatInterval
void MarkRepeatView(int32_t view);      // view 0..3 or kNoView
void EndRepetitionOf(int32_t view);     // repeatView := none, only if it is view
void SeriesHandOver(uint32_t view);     // every view back to its preset, the next one starts
void AlarmThreadProc(uintptr_t view);   // one per expiry
void LockThreadProc(uintptr_t prompt);  // shows the prompt on the blank desktop; prompt: its request, whole
