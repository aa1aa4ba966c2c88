#include "core/ticker.h"

#include "core/alarm_actions.h"
#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/taskbar_progress.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "resources/resource.h"
#include "ui/controls.h"

namespace {

// The ticking thread's own working words; nothing else reads them.
uint32_t lastRepeatTick = 0;
uint32_t repeatAccount = 0;

constexpr uint32_t kPassMs = 500;
constexpr uint32_t kStartWaitStepMs = 100;
// A view asked to start at start-up is waited for; the bound keeps a lost
// command from holding the thread (and every later view) for ever.
constexpr uint32_t kStartWaitSteps = 100;

void WaitUntilStarted(uint32_t view) {
    for (uint32_t i = 0; i < kStartWaitSteps && Ld(G.views[view].runState) == 0; ++i) PlatSleep(kStartWaitStepMs);
}

void StartViewAtStartUp(uint32_t view) {
    St(G.currentView, view);
    PlatPostCommand(CMD_START_STOP);
    WaitUntilStarted(view);
}

uint32_t LastShownView() {
    uint32_t extra = Ld(G.extraViews);
    return extra > 3 ? 3 : extra;
}

}  // namespace

void ResetTickerState() {
    lastRepeatTick = 0;
    repeatAccount = 0;
    ResetTaskbarProgress();
}

void TickerStartup() {
    St(G.repeatView, kNoView);
    lastRepeatTick = PlatTickCount();
    repeatAccount = 0;

    ReadTime(kAllViews);
    PlatInvalidateWindow(false);

    // The request is left in view 0's run state by the command line, which
    // the window thread reads after this thread has started.
    for (uint32_t i = 0; i < 1000 && Ld(G.startupRequestReady) == 0; ++i) PlatSleep(10);
    uint32_t request = Ld(G.views[0].runState);
    St(G.views[0].runState, 0);
    // The request's commands are sent, not posted: they act on currentView,
    // which must still be view 0 when they run, and a later view that starts
    // by itself moves currentView on right after this.
    if (request >= 10) {
        if (request > 10) PlatSendCommand(CMD_RESET);
        PlatSendCommand(CMD_START_STOP);
    } else if (request >= 1) {
        PlatSendCommand(CMD_RESET);
    } else if (Ld(G.views[0].autoStart)) {
        StartViewAtStartUp(0);
    }

    if (Ld(G.chessAtStart) == 1) {
        PlatPostCommand(CMD_CHESS);
    } else {
        if (Ld(G.lessButtons) == 1) ShowHideControls();
        for (uint32_t k = 1; k <= LastShownView(); ++k)
            if (Ld(G.views[k].autoStart)) StartViewAtStartUp(k);
    }

    St(G.currentView, 0);
    UpdateButtonTexts();
}

void TickerPass() {
    bool activeOrChess = Ld(G.anyViewActive) == 1 || Ld(G.chessMode) == 2;
    if (activeOrChess || Ld(G.repeatView) != kNoView) {
        if (activeOrChess)
            for (uint32_t v = 0; v <= LastShownView(); ++v) ViewPass(v);

        int32_t repeating = Ld(G.repeatView);
        uint32_t now = PlatTickCount();
        if (repeating != kNoView && Ld(G.fileChooserOpen) == 0) {
            if (lastRepeatTick != 0) repeatAccount += now - lastRepeatTick;
            uint32_t interval = Ld(G.repeatInterval);
            if (interval == 0) interval = 1;
            if (repeatAccount > interval) {
                RepeatStep(static_cast<uint32_t>(repeating) & 3);
                repeatAccount = (repeatAccount - 1) % interval + 1;  // at most one step per pass
            }
            lastRepeatTick = now;
        } else {
            repeatAccount = 0;
            lastRepeatTick = 0;
        }
        if (Ld(G.redrawRequest) == 1) PlatInvalidateDisplay();
        PlatSleep(kPassMs);
    } else {
        PlatSleep(Ld(G.anyViewActive) == 1 ? 50 : kPassMs);
    }
    MediaWatch();
    UpdateTaskbarProgress();
}

void TickerThreadProc(uintptr_t) {
    TickerStartup();
    for (;;) TickerPass();
}
