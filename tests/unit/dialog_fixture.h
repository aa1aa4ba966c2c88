// The set-up every dialog test shares: a fresh record with its defaults, and
// the fake's platform, dialogs and choosers back at rest before and after.
#pragma once

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/global_record.h"
#include "tests/fake/fake_choosers.h"
#include "tests/fake/fake_platform.h"

class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        fake::ResetChoosers();
        LoadDefaults();
    }
    void TearDown() override {
        fake::ResetChoosers();
        fake::Reset();
    }
};
