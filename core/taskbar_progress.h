// The taskbar button shows the count of the title's view: its progress while
// it counts down, paused when stopped part-way, error while its time is up,
// nothing otherwise; and it flashes at time-up while the window is not in
// front. The rules live here; core/taskbar_win.cpp only carries them out.
#pragma once

#include <cstdint>

// What the button shows; the Windows side maps these to TBPF_* states.
enum TaskbarState : uint32_t { kTaskbarNone = 0, kTaskbarNormal = 1, kTaskbarPaused = 2, kTaskbarError = 3 };

struct TaskbarShown {
    uint32_t state;
    uint32_t completed;  // whole seconds of the period gone
    uint32_t total;      // whole seconds of the period, at least 1
    bool operator==(const TaskbarShown&) const = default;
};

// The view whose count the button shows: the title's view, or else a stopped
// or expired view the user is looking at (currentView, then the first
// expired one); kNoView when none.
uint32_t TaskbarView();
// What the button should show now.
TaskbarShown TaskbarShownNow(uint32_t now);
// Called by every ticking pass: shows a changed state at once, a changed
// value at most once a second, and nothing when nothing changed; starts the
// button flashing at time-up while the window is minimised or not in front,
// and stops it once no view's time is up. The button itself is changed by
// the window thread (window_requests.h).
void UpdateTaskbarProgress();
// The window thread, at its drain: the progress and the flashing the last
// pass asked for, handed to the platform.
void ShowAskedTaskbarProgress();
void ShowAskedTaskbarFlash();
// The button shows what it should (nothing waits for its second, nor to be
// shown again): no pass is needed for the taskbar.
bool TaskbarSettled();
// The ms until the next pass must show something on the button (0: now);
// kNoWake while it is settled.
uint32_t TaskbarWaitMs(uint32_t now);
// The window thread's word that the taskbar made the button anew (at start,
// or after the shell restarted): the next pass shows it all again.
void TaskbarButtonMadeAnew();
// For tests: the button shows nothing and does not flash.
void ResetTaskbarProgress();
