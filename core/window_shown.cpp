/*
 * Keeps the single shown-state record and zeroes it on a state reset.
 */
#include "core/window_shown.h"

#include "core/state_reset.h"

namespace {
WindowShownState shown{};

[[maybe_unused]] const bool registered = RegisterStateReset([] { shown = {}; });
}  // namespace

WindowShownState& WindowShown() { return shown; }
