// A chess game's settings on a fake clock: White with 10 minutes on the left,
// Black with 5 on the right, a 5-second move delay when a case turns it on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/global_record.h"
#include "core/run_state.h"
#include "core/timer_engine.h"
#include "tests/fake/fake_platform.h"

constexpr uint32_t kChessStartTick = 50000;

class ChessFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        fake::SetNow(kChessStartTick);
        G.chessLeftMinutes = 10;
        G.chessRightMinutes = 5;
        G.chessDelaySecs = 5;
        std::strcpy(G.chessLeftName, "White");
        std::strcpy(G.chessRightName, "Black");
        G.boxMinutes = 7;
        G.boxSeconds = 30;
    }
    void TearDown() override { fake::Reset(); }
};

// What the window thread does with CMD_START_STOP for a chess clock.
inline void StartClock(uint32_t view) {
    ToggleRun(view);
    G.views[view].runState = kRunning;
}
inline void StopClock(uint32_t view) {
    ToggleRun(view);
    G.views[view].runState = kStopped;
}
