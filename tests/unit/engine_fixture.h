// A record with the defaults loaded, on a fake clock, for engine tests.
#pragma once

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/timer_engine.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        LoadDefaults();
        ReadTime(kAllViews);  // as the ticking thread does at start-up
        fake::SetNow(1000000);
    }
    void SetBoxes(uint32_t days, uint32_t hours, uint32_t minutes, uint32_t seconds) {
        fake::SetBox(IDC_BOX_DAYS, days);
        fake::SetBox(IDC_BOX_HOURS, hours);
        fake::SetBox(IDC_BOX_MINUTES, minutes);
        fake::SetBox(IDC_BOX_SECONDS, seconds);
    }
};
