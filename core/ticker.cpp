#include "core/ticker.h"

#include "core/alarm_actions.h"
#include "core/chess.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/taskbar_progress.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/window_calls.h"
#include "resources/resource.h"

namespace {

// The ticking thread's own working words; nothing else reads them.
uint32_t lastRepeatTick = 0;
uint32_t repeatAccount = 0;

// Whether the thread waits for a wake (WakeTicker). Only read-modify-write
// steps touch it, so of two that overlap the later sees what the earlier
// stored, and everything its thread had written before.
enum : uint32_t {
    kTickerBusy = 0,     // passes go on (also the start-up)
    kTickerLooking = 1,  // an idle pass is looking whether anything needs a pass
    kTickerWaiting = 2,  // it found nothing: it waits, or is about to
    kTickerWoken = 3,    // something changed since the look began
};
uint32_t tickerState = kTickerBusy;

constexpr uint32_t kPassMs = 500;
constexpr uint32_t kIdleActiveMs = 50;  // the short pause after a view has just become active
// The wait for the command line: 1000 steps of 10 ms.
constexpr uint32_t kCommandLineWaitSteps = 1000;
constexpr uint32_t kCommandLineWaitStepMs = 10;

// Set by the window thread once the command line has been read into the
// record; this thread takes the start-up request only after it.
uint32_t startupRequest = kRequestPending;

// 1 while a file chooser is open: the alarm repetition waits for it.
uint32_t fileChooserOpen = 0;

[[maybe_unused]] const bool registered = RegisterStateReset([] {
    St(startupRequest, kRequestPending);
    St(fileChooserOpen, 0);
});

// Sent, not posted: the command acts on currentView, which must still name
// the view when it runs; a send returns once the window thread has carried
// it out, so the next view is looked at only after this one has started.
void StartViewAtStartUp(uint32_t view) {
    SelectView(view);
    PlatSendCommand(CMD_START_STOP);
}

// Steps 3 to 5 of the start-up, run once, by whichever thread comes second
// to the hand-over.
void CarryOutStartupRequest() {
    uint32_t request = Ld(G.views[0].runState);
    St(G.views[0].runState, kStopped);
    SelectView(0);
    if (request >= kRunning) {
        if (request > kRunning) PlatSendCommand(CMD_RESET);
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

    SelectView(0);
    UpdateButtonTexts();
}

// Nothing that a pass looks after needs it: no view, clock or repetition
// runs, no media window plays, and the taskbar shows what it should.
bool NothingToWatch() {
    return Ld(Engine().anyViewActive) == 0 && Ld(ChessGame().mode) != kChessOn && Ld(Engine().repeatView) == kNoView &&
           Ld(Media().window) == 0 && TaskbarSettled();
}

// While nothing needs a pass the thread waits, costing nothing, until
// WakeTicker. Whatever makes one of the things above true calls WakeTicker
// after storing it; a wake at any moment of the look is never lost:
// - a wake before the look's Swap: the Swap reads the waker's Swap, so the
//   look sees everything the waker stored before it;
// - a wake between the look's Swap and the Claim: the Claim fails, and the
//   thread pauses as an idle pass always did, then looks again;
// - a wake after the Claim: it finds kTickerWaiting and signals the wait,
//   which the event keeps for it if the thread has not begun to wait yet.
void IdlePause() {
    Swap(tickerState, kTickerLooking);
    if (NothingToWatch() && Claim(tickerState, kTickerLooking, kTickerWaiting)) {
        PlatWaitWake(kWaitForever);
        return;
    }
    PlatSleep(Ld(Engine().anyViewActive) == 1 ? kIdleActiveMs : kPassMs);
}

}  // namespace

uint32_t& StartupRequestState() { return startupRequest; }

void SetFileChooserOpen(bool open) { St(fileChooserOpen, open ? 1 : 0); }

bool FileChooserOpen() { return Ld(fileChooserOpen) != 0; }

void PublishStartupRequest() {
    if (Claim(startupRequest, kRequestPending, kRequestReady)) return;
    // The ticking thread gave up waiting and left the request to this thread.
    if (Claim(startupRequest, kRequestLate, kRequestReady)) CarryOutStartupRequest();
}

void WakeTicker() {
    if (Swap(tickerState, kTickerWoken) == kTickerWaiting) PlatWake();
}

void ResetTickerState() {
    lastRepeatTick = 0;
    repeatAccount = 0;
    Swap(tickerState, kTickerBusy);
    ResetTaskbarProgress();
    ForgetViewLooks();
}

void TickerStartup() {
    St(Engine().repeatView, kNoView);
    lastRepeatTick = PlatTickCount();
    repeatAccount = 0;

    ReadTime(kAllViews);
    PlatInvalidateWindow(false);

    // The request is left in view 0's run state by the command line, which
    // the window thread reads after this thread has started. The wait is
    // bounded so that the passes begin whatever happens; a command line read
    // later is carried out by the window thread, never lost or half taken.
    for (uint32_t i = 0; i < kCommandLineWaitSteps && Ld(startupRequest) != kRequestReady; ++i)
        PlatSleep(kCommandLineWaitStepMs);
    if (Ld(startupRequest) == kRequestReady || !Claim(startupRequest, kRequestPending, kRequestLate))
        CarryOutStartupRequest();
}

void TickerPass() {
    bool activeOrChess = Ld(Engine().anyViewActive) == 1 || Ld(ChessGame().mode) == kChessOn;
    if (activeOrChess || Ld(Engine().repeatView) != kNoView) {
        if (activeOrChess)
            for (uint32_t v = 0; v <= LastShownView(); ++v) ViewPass(v);

        int32_t repeating = Ld(Engine().repeatView);
        uint32_t now = PlatTickCount();
        if (repeating != kNoView && Ld(fileChooserOpen) == 0) {
            if (lastRepeatTick != 0) repeatAccount += now - lastRepeatTick;
            uint32_t interval = Ld(G.repeatInterval);
            if (interval == 0) interval = 1;
            if (repeatAccount > interval) {
                RepeatStep(static_cast<uint32_t>(repeating));
                repeatAccount = (repeatAccount - 1) % interval + 1;  // at most one step per pass
            }
            lastRepeatTick = now;
        } else {
            repeatAccount = 0;
            lastRepeatTick = 0;
        }
        // The views that changed on this pass share one repaint of their cells.
        RepaintChangedViews();
        PlatSleep(kPassMs);
    } else if (Ld(Engine().anyViewActive) == 1) {
        PlatSleep(kIdleActiveMs);  // a view became active since the test: its first pass comes soon
    } else {
        IdlePause();
    }
    MediaWatch();
    UpdateTaskbarProgress();
}

void TickerThreadProc(uintptr_t) {
    TickerStartup();
    for (;;) TickerPass();
}
