/*
 * Keeps the one shared handle record, which a state reset zeroes.
 */
#include "core/program_handles.h"

#include "core/state_reset.h"

namespace {
ProgramHandles handles{};

[[maybe_unused]] const bool registered = RegisterStateReset([] { handles = {}; });
}  // namespace

ProgramHandles& Handles() { return handles; }
