// The timer engine: every view's time is worked out afresh from the tick
// counter; these operations only rewrite a view's timing words.
#pragma once

#include <cstdint>

#include "core/run_state.h"

enum ApplyMode : uint32_t { kApplyValue = 0, kApplyPreset = 1 };

uint32_t ToggleRun(uint32_t view);                  // startTick := now - startTick; returns it
void SetRunState(uint32_t view, uint32_t value);    // views outside 0..3 do nothing
void RefreshActiveFlag();                           // anyViewActive, then UpdateButtonTexts
uint32_t ReadTime(int32_t selector);                // view 0..3, kAllViews or kNoView; returns ms
uint32_t NormaliseTime();                           // carries and limits the box words; returns ms
void ApplyTime(uint32_t view, uint32_t mode, uint32_t ms);
void ResetView(uint32_t view);
void ReverseView(uint32_t view);
void StopOtherViews(int32_t keep);                  // keep -1 stops all views
uint32_t ElapsedMs(uint32_t view, uint32_t now);    // modulo 2^32
// An automatic restart may set the new period's start up to a second ahead of
// the clock (periodAhead); until the clock gets there, the period has not begun.
bool PeriodNotBegun(uint32_t view, uint32_t startTick, uint32_t now);
uint32_t ShownMs(uint32_t view, uint32_t now);      // what the view shows now
uint32_t CurrentRunState();                         // runState of currentView
uint32_t LastShownView();                           // from extraViews, at most 3

// Commands of the main window that are pure engine work.
void StartStopCurrentView();  // CMD_START_STOP
void StartAllViews();         // CMD_START_ALL
void StopAllViews();          // CMD_STOP_ALL
void ToggleMutExMode();       // CMD_MUTEX
void ToggleSeriesMode();      // CMD_SERIES
