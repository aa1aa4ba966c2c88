// The ticking thread: a start-up sequence, then a pass every 500 ms. Both are
// plain functions so that a test can step them on the fake clock.
#pragma once

#include <cstdint>

void TickerStartup();
void PublishStartupRequest();  // window thread, once the command line is read into the record
void TickerPass();
void TickerThreadProc(uintptr_t mainWindow);  // TickerStartup, then TickerPass forever
void ResetTickerState();                      // for tests: forget the repetition account and the taskbar
