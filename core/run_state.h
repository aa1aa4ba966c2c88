// A view's run state (runState) and the view numbers, named once.
// Classes: 0 stopped, 1..9 time up, 10 and above running.
#pragma once

#include <cstdint>

constexpr uint32_t kStopped = 0;
constexpr uint32_t kTimeUp = 1;          // expired; 2..6 count the repetitions
constexpr uint32_t kTimeUpLastStep = 6;  // the highest count (a short time that cannot restart itself)
constexpr uint32_t kRunning = 10;
constexpr uint32_t kRestartedFirst = kTimeUp + kRunning;  // 11..16: running again while the last alarm repeats
constexpr uint32_t kRestartedLast = 16;
constexpr uint32_t kWarningFirst = 17;  // the last seconds with warning beeps: 3 s shown
constexpr uint32_t kWarningBeeps = 3;   // beeps at kWarningFirst (3 s), +2 (2 s), +4 (1 s)

inline bool IsRunning(uint32_t runState) { return runState >= kRunning; }
inline bool IsTimeUp(uint32_t runState) { return runState >= kTimeUp && runState < kRunning; }
inline bool IsRestarted(uint32_t runState) { return runState >= kRestartedFirst && runState <= kRestartedLast; }
inline bool IsWarning(uint32_t runState) { return runState >= kWarningFirst; }
// The alarm of the view is still on: time up, or restarted while it repeats.
inline bool AlarmOn(uint32_t runState) { return IsTimeUp(runState) || IsRestarted(runState); }

// ---- view numbers ----
constexpr int32_t kNoView = 99;    // view selector: no view; repeatView: none
constexpr int32_t kAllViews = 98;  // view selector: all four views
constexpr int kViewCount = 4;

// The one rule for a view number out of range: it names no view, and an
// operation given it does nothing.
constexpr bool IsView(int64_t view) { return view >= 0 && view < kViewCount; }

// Views 0 to extraViews are shown; a settings file may hold any count, but
// only four views exist.
constexpr uint32_t LastShownView(uint32_t extraViews) {
    return extraViews < kViewCount - 1 ? extraViews : kViewCount - 1;
}
