// The test programs that link every floor: the core's window calls are the
// program's own, filled as the start-up fills them.
#include <gtest/gtest.h>

#include "ui/install_calls.h"

namespace {

class InstalledWindowCalls : public ::testing::Environment {
public:
    void SetUp() override { InstallWindowCalls(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new InstalledWindowCalls);

}  // namespace
