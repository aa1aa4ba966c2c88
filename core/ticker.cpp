#include "core/ticker.h"

#include "core/alarm_actions.h"
#include "core/chess.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/next_wake.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/taskbar_progress.h"
#include "core/thumb_buttons.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/title_and_tip.h"
#include "core/window_calls.h"
#include "core/window_requests.h"
#include "resources/resource.h"

namespace {

// The ticking thread's own working words; nothing else reads them.
bool repeatCounting = false;  // the repetition's time is counted from lastRepeatTick
uint32_t lastRepeatTick = 0;
uint32_t repeatAccount = 0;

// Whether the thread waits for a wake (WakeTicker). Only read-modify-write
// steps touch it, so of two that overlap the later sees what the earlier
// stored, and everything its thread had written before.
enum : uint32_t {
    kTickerBusy = 0,     // a pass is under way (also the start-up)
    kTickerLooking = 1,  // the pass is looking when it must wake next
    kTickerWaiting = 2,  // it has worked that out: it waits, or is about to
    kTickerWoken = 3,    // something changed since the look began
};
uint32_t tickerState = kTickerBusy;

// A media window playing an alarm is looked at twice a second for its end.
constexpr uint32_t kMediaCheckMs = 500;
// The shortest repeat step the options allow; a settings file may hold less.
constexpr uint32_t kMinRepeatMs = 100;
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

// Views started one after the other at start-up began some ms apart, and
// would each turn at a moment of their own, each costing a wake and a paint a
// second. Taken back to the first one's start (a difference no one sees),
// they turn together. A view that was already running, or resumed with time
// of its own, is left as it is.
void StartTogether(const bool (&wasRunning)[kViewCount]) {
    constexpr uint32_t kStartupSpreadMs = 250;
    int32_t first = kNoView;
    for (uint32_t k = 0; k <= LastShownView(); ++k) {
        if (wasRunning[k] || !IsRunning(Ld(G.views[k].runState))) continue;
        if (first == kNoView) {
            first = static_cast<int32_t>(k);
            continue;
        }
        const uint32_t lag = Ld(G.views[k].startTick) - Ld(G.views[first].startTick);
        if (lag != 0 && lag <= kStartupSpreadMs) St(G.views[k].startTick, Ld(G.views[first].startTick));
    }
}

// Steps 3 to 5 of the start-up, run once, by whichever thread comes second
// to the hand-over.
void CarryOutStartupRequest() {
    bool wasRunning[kViewCount];
    for (uint32_t k = 0; k < kViewCount; ++k) wasRunning[k] = IsRunning(Ld(G.views[k].runState));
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
        StartTogether(wasRunning);
    }

    SelectView(0);
    UpdateButtonTexts();
}

uint32_t RepeatIntervalMs() {
    uint32_t interval = Ld(G.repeatInterval);
    return interval < kMinRepeatMs ? kMinRepeatMs : interval;
}

bool AShownViewNotRunning() {
    for (uint32_t k = 0; k <= LastShownView(); ++k)
        if (!IsRunning(Ld(G.views[k].runState))) return true;
    return false;
}

bool PassesViews() { return Ld(Engine().anyViewActive) == 1 || Ld(ChessGame().mode) == kChessOn; }

// Everything the passes look after that changes by itself, read afresh: the
// running views' shown seconds and ends, the repeat step, the chess delay's
// end, the media window's next check and the taskbar's next value.
uint32_t NextWakeFromNow() {
    const uint32_t now = PlatTickCount();
    WakeSources sources{};
    if (PassesViews()) {
        sources.shownViews = LastShownView() + 1;
        for (uint32_t k = 0; k < sources.shownViews; ++k) {
            const ViewRecord& v = G.views[k];
            sources.views[k] = ViewTiming{Ld(v.runState),  Ld(v.countDown), Ld(v.targetMs),
                                          Ld(v.startTick), Ld(v.offsetMs),  Ld(Engine().periodAhead[k])};
        }
    }
    sources.showSeconds = Ld(G.showSeconds) == 1;
    sources.chessClocks = ChessGameOn(Ld(ChessGame().mode));
    if (Ld(Engine().repeatView) != kNoView && Ld(fileChooserOpen) == 0) {
        sources.repeating = true;
        sources.repeatTick = repeatCounting ? lastRepeatTick + (RepeatIntervalMs() - repeatAccount) : now;
    }
    // A pass acts on the chess delay's end only from a clock that is not
    // running (ViewPass): while both run, waking for it would come back at once.
    const uint32_t delayEnd = Ld(ChessGame().delayEnd);
    if (Ld(ChessGame().mode) == kChessOn && Ld(G.chessDelayOn) == 1 && delayEnd != 0 && AShownViewNotRunning()) {
        sources.chessDelay = true;
        sources.chessDelayEnd = delayEnd;
    }
    sources.otherMs = TaskbarWaitMs(now);
    // A change the last pass did not see yet (a wake just before this look).
    if (!ThumbButtonsSettled()) sources.otherMs = 0;
    if (Ld(Media().window) != 0 && sources.otherMs > kMediaCheckMs) sources.otherMs = kMediaCheckMs;
    return NextWakeMs(sources, now);
}

// After every pass the thread waits until the next moment at which anything
// it looks after changes, and for ever when nothing will. Whatever another
// thread changes that moves that moment calls WakeTicker after storing it; a
// wake at any moment of the look is never lost:
// - a wake before the look's Swap: the Swap reads the waker's Swap, so the
//   look sees everything the waker stored before it;
// - a wake between the look's Swap and the Claim: the Claim fails, and the
//   thread passes again at once, then looks again;
// - a wake after the Claim: it finds kTickerWaiting and signals the wait,
//   which the event keeps for it if the thread has not begun to wait yet.
// NextWakeMs's "nothing to wake for" goes to the wait as is.
static_assert(kNoWake == kWaitForever);

void WaitForNextMoment() {
    Swap(tickerState, kTickerLooking);
    const uint32_t ms = NextWakeFromNow();
    if (Claim(tickerState, kTickerLooking, kTickerWaiting)) PlatWaitWake(ms);
}

// The repeat steps come every repeatInterval, counted only while no file
// chooser is open; a step comes at most once a pass, so a long gap (a sleep
// of the computer) does not make up the steps it missed.
void RepetitionPass(uint32_t now) {
    int32_t repeating = Ld(Engine().repeatView);
    if (repeating == kNoView || Ld(fileChooserOpen) != 0) {
        repeatCounting = false;
        repeatAccount = 0;
        return;
    }
    if (repeatCounting) repeatAccount += now - lastRepeatTick;
    const uint32_t interval = RepeatIntervalMs();
    if (repeatAccount >= interval) {
        RepeatStep(static_cast<uint32_t>(repeating));
        repeatAccount %= interval;
    }
    repeatCounting = true;
    lastRepeatTick = now;
}

}  // namespace

uint32_t& StartupRequestState() { return startupRequest; }

void SetFileChooserOpen(bool open) {
    St(fileChooserOpen, open ? 1 : 0);
    if (!open) WakeTicker();  // the repetition it held goes on
}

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
    repeatCounting = false;
    lastRepeatTick = 0;
    repeatAccount = 0;
    Swap(tickerState, kTickerBusy);
    ResetTaskbarProgress();
    ForgetViewLooks();
}

void TickerStartup() {
    St(Engine().repeatView, kNoView);
    repeatCounting = false;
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
    // The wakes the pass gives itself (RefreshActiveFlag) must not signal the
    // next wait, which would then end at once. A wake that comes before this
    // Swap does signal it: one pass more, never one lost.
    Swap(tickerState, kTickerBusy);
    HoldWindowRequests();
    if (PassesViews() || Ld(Engine().repeatView) != kNoView) {
        if (PassesViews())
            for (uint32_t v = 0; v <= LastShownView(); ++v) ViewPass(v);
        RepetitionPass(PlatTickCount());
        // The views that changed on this pass share one repaint of their cells.
        RepaintChangedViews();
    } else if (Ld(G.showRingTime) == 1) {
        RepaintChangedViews();  // the view just stopped draws its ring time no more
    }
    MediaWatch();
    UpdateTaskbarProgress();
    UpdateThumbButtons();
    TipsFollowCount();
    // Whatever the pass changed for the window thread wakes it once.
    AskHeldWindowRequests();
    WaitForNextMoment();
}

void TickerThreadProc(uintptr_t) {
    TickerStartup();
    for (;;) TickerPass();
}
