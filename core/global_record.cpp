#include "core/global_record.h"

#include <cstring>

#include "core/reserved_bytes.h"  // its checks are compiled here
#include "core/state_reset.h"

namespace {
// Zero but for the runtime words that start with a value of their own.
void SetInitialValues(GlobalRecord& r) {
    r.promptOnTop = 1;
}

GlobalRecord InitialRecord() {
    GlobalRecord r{};
    SetInitialValues(r);
    return r;
}
}  // namespace

GlobalRecord G = InitialRecord();

void ResetGlobalRecord() {
    std::memset(static_cast<void*>(&G), 0, sizeof G);
    SetInitialValues(G);
    ResetOwnedState();
}
