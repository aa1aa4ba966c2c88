/*
 * Keeps the single open-dialog record and registers a callback that zeroes it.
 */
#include "dialogs/open_dialogs.h"

#include "core/state_reset.h"

namespace {
OpenDialogs opened{};

[[maybe_unused]] const bool registered = RegisterStateReset([] { opened = {}; });
}  // namespace

OpenDialogs& Opened() { return opened; }
