#include "core/taskbar_progress.h"

#include <atomic>

#include "core/current_view.h"
#include "core/global_record.h"
#include "core/next_wake.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/ticker.h"
#include "core/timer_engine.h"
#include "core/view_time.h"
#include "core/window_requests.h"
#include "core/window_shown.h"

namespace {

constexpr uint32_t kValueEveryMs = 1000;

// The ticking thread's own words, except resend, which the window thread
// raises when the taskbar makes the button anew.
TaskbarShown shown{kTaskbarNone, 0, 0};
uint32_t shownTick = 0;
uint32_t shownView = kNoView;  // the view whose count the button shows
bool flashing = false;
std::atomic<uint32_t> resend{0};

// What the ticking thread last asked the button to show, and whether to
// flash it: the window thread hands them to the shell at its drain.
uint32_t askedState = kTaskbarNone, askedCompleted = 0, askedTotal = 0;
uint32_t askedFlash = 0;

void AskProgress(const TaskbarShown& s) {
    St(askedCompleted, s.completed);
    St(askedTotal, s.total);
    St(askedState, s.state);
    AskWindow(kRequestTaskbarProgress);
}

void AskFlash(bool on) {
    St(askedFlash, on ? 1 : 0);
    AskWindow(kRequestTaskbarFlash);
}

bool StoppedPartWay(const ViewRecord& v) {
    // A stopped view keeps its elapsed time in startTick.
    return Ld(v.runState) == kStopped && Ld(v.countDown) == 1 && Ld(v.startTick) + Ld(v.offsetMs) != 0;
}

bool AnyTimeUp() {
    for (uint32_t v = 0; v <= LastShownView(); ++v)
        if (IsTimeUp(Ld(G.views[v].runState))) return true;
    return false;
}

}  // namespace

uint32_t TaskbarView() {
    uint32_t title = TitleView();
    if (title != static_cast<uint32_t>(kNoView)) return title;
    uint32_t current = CurrentView();
    if (current <= LastShownView()) {
        const ViewRecord& v = G.views[current];
        if (IsTimeUp(Ld(v.runState)) || StoppedPartWay(v)) return current;
    }
    for (uint32_t v = 0; v <= LastShownView(); ++v)
        if (IsTimeUp(Ld(G.views[v].runState))) return v;
    return kNoView;
}

TaskbarShown TaskbarShownNow(uint32_t now) {
    uint32_t view = TaskbarView();
    if (view == static_cast<uint32_t>(kNoView)) return {kTaskbarNone, 0, 0};
    const ViewRecord& v = G.views[view];
    // A view that counts up has no end to show progress towards.
    if (Ld(v.countDown) != 1) return {kTaskbarNone, 0, 0};
    uint32_t target = Ld(v.targetMs);
    uint32_t total = target / 1000 ? target / 1000 : 1;
    uint32_t runState = Ld(v.runState);
    if (IsTimeUp(runState)) return {kTaskbarError, total, total};
    uint32_t elapsed = ElapsedMs(view, now);
    uint32_t completed = (elapsed < target ? elapsed : target) / 1000;
    return {IsRunning(runState) ? kTaskbarNormal : kTaskbarPaused, completed, total};
}

void UpdateTaskbarProgress() {
    // Without the button's interface (a shell with no taskbar, as under
    // Wine, or before the shell made the button) a value would only wake the
    // window thread each second for nothing; the button's making asks for
    // everything again.
    if (PlatTaskbarReady()) {
        uint32_t now = PlatTickCount();
        TaskbarShown want = TaskbarShownNow(now);
        bool fresh = resend.exchange(0) != 0;
        // A new state shows at once (a press of Stop turns the button yellow
        // then). The same view's count turns once a second at most, at the
        // pass that comes as its second turns: it shows then. Only a change
        // of view (a click from one running view to the other) waits for the
        // second to pass.
        uint32_t view = TaskbarView();
        bool due = fresh || want.state != shown.state || view == shownView || now - shownTick >= kValueEveryMs;
        if (!(want == shown) && due) {
            AskProgress(want);
            shown = want;
            shownTick = now;
            shownView = view;
        } else if (fresh) {
            AskProgress(shown);
        }
    }

    bool timeUp = AnyTimeUp();
    if (timeUp && !flashing && (Ld(WindowShown().state) == kWindowMinimised || !PlatIsForeground())) {
        AskFlash(true);
        flashing = true;
    } else if (!timeUp && flashing) {
        AskFlash(false);
        flashing = false;
    }
}

// Settled also means no flashing left over from an alarm answered since the
// last pass: a wait would keep the button flashing.
bool TaskbarSettled() {
    const bool progressShown = !PlatTaskbarReady() || (resend.load() == 0 && TaskbarShownNow(PlatTickCount()) == shown);
    return progressShown && !(flashing && !AnyTimeUp());
}

uint32_t TaskbarWaitMs(uint32_t now) {
    if (TaskbarSettled()) return kNoWake;
    const uint32_t since = now - shownTick;
    const bool otherViewsValue = resend.load() == 0 && TaskbarShownNow(now).state == shown.state &&
                                 TaskbarView() != shownView && !(flashing && !AnyTimeUp());
    if (!otherViewsValue || since >= kValueEveryMs) return 0;
    return kValueEveryMs - since;
}

void TaskbarButtonMadeAnew() {
    resend.store(1);
    WakeTicker();
}

void ShowAskedTaskbarProgress() { PlatTaskbarProgress(Ld(askedState), Ld(askedCompleted), Ld(askedTotal)); }

void ShowAskedTaskbarFlash() { PlatFlashTaskbar(Ld(askedFlash) == 1); }

void ResetTaskbarProgress() {
    St(askedState, kTaskbarNone);
    St(askedCompleted, 0);
    St(askedTotal, 0);
    St(askedFlash, 0);
    shown = TaskbarShown{kTaskbarNone, 0, 0};
    shownTick = 0;
    shownView = kNoView;
    flashing = false;
    resend.store(0);
}
