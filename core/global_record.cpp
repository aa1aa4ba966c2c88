#include "core/global_record.h"

#include <cstring>

#include "core/reserved_bytes.h"  // its checks are compiled here
#include "core/state_reset.h"

GlobalRecord G{};

void ResetGlobalRecord() {
    std::memset(static_cast<void*>(&G), 0, sizeof G);
    ResetOwnedState();
}
