// The timer engine: every view's time is worked out afresh from the tick
// counter; these operations only rewrite a view's timing words.
#pragma once

#include <cstdint>

#include "core/run_state.h"

enum ApplyMode : uint32_t { kApplyValue = 0, kApplyPreset = 1 };

// The engine's words that the window, ticking and alarm threads share
// (through std::atomic_ref).
struct EngineState {
    uint32_t anyViewActive;        // 1 while a view runs or anything else needs passes
    int32_t repeatView = kNoView;  // the view whose alarm repeats, or kNoView
    // 1 from an automatic restart until the clock reaches the new period's
    // start, should it lie ahead of the pass that restarted it (the restart
    // comes at the old period's end, so only a count with an offset does;
    // a lead counts up to a second). Only this tells that early moment from
    // a long period's last second when the period is longer than 2^31 ms.
    uint32_t periodAhead[kViewCount];
    uint32_t randomTimes;        // 1: a start takes a random time
    uint32_t redrawRequest = 1;  // 1: a view's text changed since the last paint
};
EngineState& Engine();

uint32_t ToggleRun(uint32_t view);                // startTick := now - startTick; returns it
void SetRunState(uint32_t view, uint32_t value);  // views outside 0..3 do nothing
void RefreshActiveFlag();                         // anyViewActive, then UpdateButtonTexts
uint32_t ReadTime(int32_t selector);              // view 0..3, kAllViews or kNoView; returns ms
uint32_t NormaliseTime();                         // carries and limits the box words; returns ms
void ApplyTime(uint32_t view, uint32_t mode, uint32_t ms);
void ResetView(uint32_t view);
void ReverseView(uint32_t view);
void StopOtherViews(int32_t keep);                // keep -1 stops all views
uint32_t ElapsedMs(uint32_t view, uint32_t now);  // modulo 2^32
// An automatic restart may set the new period's start up to a second ahead of
// the clock (periodAhead); until the clock gets there, the period has not begun.
bool PeriodNotBegun(uint32_t view, uint32_t startTick, uint32_t now);
uint32_t ShownMs(uint32_t view, uint32_t now);  // what the view shows now
uint32_t CurrentRunState();                     // runState of currentView
uint32_t LastShownView();                       // from extraViews, at most 3

// Commands of the main window that are pure engine work.
void StartStopCurrentView();  // CMD_START_STOP
// CMD_STOP_ALARM: every shown or hidden view whose time is up is answered as
// Start/Stop answers it, and the sound ends; no count starts or stops.
void StopAlarms();
void StartAllViews();     // CMD_START_ALL
void StopAllViews();      // CMD_STOP_ALL
void ToggleMutExMode();   // CMD_MUTEX
void ToggleSeriesMode();  // CMD_SERIES
