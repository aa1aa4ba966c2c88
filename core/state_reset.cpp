#include "core/state_reset.h"

#include <cstddef>

namespace {

// A fixed table, not a container: the program has a score of owners, and an
// allocating container would pull the C++ runtime's exception machinery into
// a program that has no other use for it.
constexpr size_t kMaxResets = 48;

struct ResetTable {
    void (*entries[kMaxResets])();
    size_t count;
};

ResetTable& Resets() {
    static ResetTable table{};
    return table;
}

}  // namespace

bool RegisterStateReset(void (*reset)()) {
    ResetTable& table = Resets();
    if (table.count == kMaxResets) return false;  // far above the owners there are
    table.entries[table.count++] = reset;
    return true;
}

void ResetOwnedState() {
    const ResetTable& table = Resets();
    for (size_t i = 0; i < table.count; ++i) table.entries[i]();
}
