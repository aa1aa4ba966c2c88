// The test programs of the floors below ui: the core's window calls go to the
// recorder, as the floors that fill them in the program are not linked.
#include <gtest/gtest.h>

#include "tests/fake/fake_window_calls.h"

namespace {

class RecordedWindowCalls : public ::testing::Environment {
public:
    void SetUp() override { fake::RecordWindowCalls(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new RecordedWindowCalls);

}  // namespace
