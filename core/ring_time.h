// When a running count-down will ring, as the user's own clock shows it:
// the moment is now plus the time left, worked out afresh at each call, so
// time added, a restart or a change of the system clock shows at the next
// text that is built.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kRingTextSize = 80;
// The tray tip's own limit (terminator included); the tooltip shares it.
constexpr size_t kCountTipSize = 128;

// The view counts down and runs (a chess game's clocks are no alarm to wait for).
bool RingsAhead(uint32_t view);
// For a count that ends msLeft from now: "rings at 14:30" today, "rings
// tomorrow at 09:00", "rings Friday at 09:00" within the week, "rings in 9
// days at 09:00" beyond it; "" when the clock cannot say.
void RingText(uint32_t msLeft, char* out, size_t cap);
// RingText of the view's time left now; "" when it does not ring ahead.
void ViewRingText(uint32_t view, char* out, size_t cap);
// The tray tip: the time of the view TitleView names, with " — " and its
// ring text while it rings ahead; the program's name and version when no view runs.
void CountTip(char* out, size_t cap);
// The taskbar button's tooltip: the CountTip while the title's view rings
// ahead; "" (the button's own default) otherwise.
void RingTip(char* out, size_t cap);
