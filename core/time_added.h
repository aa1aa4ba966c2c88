// Time added to a view while it runs, or taken from it: "+1 min", "+5 min",
// the + and - keys and the quick-set popup's buttons with Ctrl held.
#pragma once

#include <cstdint>

constexpr int64_t kMinuteMs = 60000;
constexpr int64_t kFiveMinutesMs = 5 * kMinuteMs;
// A count-down is never left with less than this by a taking.
constexpr int64_t kLeastLeftMs = 1000;

// Changes the time view shows by deltaMs (negative: less), without stopping
// it. A count-down that runs, or was stopped partway, has its target moved,
// so its end moves by exactly deltaMs; one stopped at its full time (or any
// stopped one under Auto Reset) has the time put on its boxes, and takes
// them. A count-up's counted time moves.
// Nothing changes in a chess game, on a view whose time is up, or on a view
// whose count ends at this very moment. True when the view's time changed.
bool AddTimeToView(uint32_t view, int64_t deltaMs);
