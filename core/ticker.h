// The ticking thread: a start-up sequence, then passes, each followed by a
// wait until the next moment at which anything a pass looks after changes (a
// shown second turns, a count ends, a repeat step, a chess delay's end), or
// until WakeTicker; for ever while nothing will change. Both are plain
// functions so that a test can step them on the fake clock.
#pragma once

#include <cstdint>

// The hand-over of the start-up request between the window thread, which
// reads the command line, and the ticking thread.
enum : uint32_t {
    kRequestPending = 0,  // the command line is not read yet
    kRequestReady = 1,    // read; the request waits in view 0's run state, or has been taken
    kRequestLate = 2,     // the ticking thread stopped waiting: the window thread carries the request out
};
uint32_t& StartupRequestState();

// The alarm repetition is held while a file chooser is open.
void SetFileChooserOpen(bool open);
bool FileChooserOpen();

void TickerStartup();
void PublishStartupRequest();                 // window thread, once the command line is read into the record
void TickerPass();                            // one pass, then the wait until the next moment
void TickerThreadProc(uintptr_t mainWindow);  // TickerStartup, then TickerPass forever
// Any thread, after storing a change that needs a pass (a view or the chess
// clock started, stopped, reset or reversed, a repetition, a media window) or
// one the taskbar must show: a waiting thread passes again at once.
void WakeTicker();
void ResetTickerState();  // for tests: forget the repetition account and the taskbar
