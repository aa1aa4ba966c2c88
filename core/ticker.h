// The ticking thread: a start-up sequence, then a pass every 500 ms while
// anything needs one, and a wait for WakeTicker while nothing does. Both are
// plain functions so that a test can step them on the fake clock.
#pragma once

#include <cstdint>

void TickerStartup();
void PublishStartupRequest();  // window thread, once the command line is read into the record
void TickerPass();
void TickerThreadProc(uintptr_t mainWindow);  // TickerStartup, then TickerPass forever
// Any thread, after storing a change that needs passes again (a view or the
// chess clock running, a repetition, a media window) or one the taskbar must
// show: a thread that waits because nothing needed it passes again.
void WakeTicker();
void ResetTickerState();                      // for tests: forget the repetition account and the taskbar
