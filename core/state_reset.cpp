#include "core/state_reset.h"

#include <vector>

namespace {
// Built on first use: owners register from their own static initialisers,
// in whatever order the linker lays them.
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

bool RegisterStateReset(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}

void ResetOwnedState() {
    for (void (*reset)() : Resets()) reset();
}
