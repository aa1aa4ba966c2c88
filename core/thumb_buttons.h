// The small toolbar of the taskbar button's thumbnail: Start / Stop and
// Reset for currentView, as the window's own two buttons. The rules (which
// buttons, what they show, what a click does, when the shell is told) live
// here; core/taskbar_win.cpp only hands them to ITaskbarList3.
#pragma once

#include <cstdint>

// What the toolbar shows, as bits of one word (the ticking thread asks, the
// window thread shows).
constexpr uint32_t kThumbStop = 1;      // the first button reads Stop, else Start
constexpr uint32_t kThumbDisabled = 2;  // both buttons are greyed and take no click

enum ThumbIcon : uint32_t { kThumbIconStart = 0, kThumbIconStop = 1, kThumbIconReset = 2 };
constexpr uint32_t kThumbIconCount = 3;

struct ThumbButton {
    uint32_t id;  // the WM_COMMAND id of its click (THUMB_START_STOP, THUMB_RESET)
    uint32_t icon;
    const char* tip;
    bool enabled;
};
constexpr uint32_t kThumbButtonCount = 2;

// What the toolbar should show now: the window's Start/Stop button's word for
// the current view (Stop while it runs or its alarm is on: a press stops it or
// answers the alarm); greyed, reading Start, while a chess game is on or no
// view is current.
uint32_t ThumbButtonsWanted();
// Button index (0: Start / Stop, 1: Reset) as it looks for shown.
ThumbButton ThumbButtonAt(uint32_t index, uint32_t shown);
// The notification of the shell's click, in HIWORD of WM_COMMAND's wParam.
constexpr uint32_t kThumbClicked = 0x1800;
// The command a WM_COMMAND wParam stands for when it is a click of the
// toolbar (CMD_START_STOP, CMD_RESET), or 0: not one of its clicks, or one to
// ignore, as the window's buttons would (a game on, a dialog holding the
// window: windowEnabled false).
uint32_t ThumbClickCommand(uint32_t wParam, bool windowEnabled);

// Called by every ticking pass: asks the window thread to show the toolbar
// when what it shows changes, and only then (window_requests.h).
void UpdateThumbButtons();
// The toolbar shows what it should: no pass is needed for it.
bool ThumbButtonsSettled();
// The window thread, at its drain: the first showing on a button adds the
// buttons, every later one updates them.
void ShowAskedThumbButtons();
// The window thread: the shell made the taskbar button (at start, or anew
// after it restarted), which has no toolbar yet; the next pass adds it.
void ThumbButtonsMadeAnew();
// The window thread: the pictures changed (a new DPI); the next pass shows
// the toolbar again with them.
void ThumbButtonsLookChanged();
