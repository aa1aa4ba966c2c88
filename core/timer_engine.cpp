#include "core/timer_engine.h"

#include "core/alarm_actions.h"
#include "core/chess.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/next_wake.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/ticker.h"
#include "core/time_up.h"
#include "core/view_time.h"
#include "core/window_calls.h"
#include "resources/resource.h"

namespace {

EngineState engine;

[[maybe_unused]] const bool registered = RegisterStateReset([] { engine = EngineState{}; });

// Every entry checks the view number first (IsView).
ViewRecord& View(uint32_t view) { return G.views[view]; }

uint32_t ShownViewCount() { return LastShownView() + 1; }

void PostTerminateSoundIfMedia() {
    if (Ld(Media().endPos) != 0) PlatPostCommand(CMD_TERMINATE_SOUND);
}

// Start/Stop on a view whose time is up: the alarm ends and the view shows
// its full time again, stopped.
void AcknowledgeTimeUp(uint32_t view) {
    EndRepetitionOf(static_cast<int32_t>(view));
    UpdateButtonTexts();
    PostTerminateSoundIfMedia();
    St(View(view).runState, 0);
    RefreshActiveFlag();
    ShowHideControls();
    ReadTime(static_cast<int32_t>(view));
    // The full time shows another taskbar value than the time-up did: a
    // thread woken by the stop above may have looked before it.
    WakeTicker();
}

}  // namespace

EngineState& Engine() { return engine; }

uint32_t ToggleRun(uint32_t view) {
    if (!IsView(view)) return 0;
    ViewRecord& v = View(view);
    uint32_t now = PlatTickCount();
    uint32_t start = Ld(v.startTick);
    // Stopped before its restarted period began: nothing of it has run.
    if (PeriodNotBegun(view, start, now)) start = now;
    uint32_t flipped = now - start;
    St(engine.periodAhead[view], 0);
    St(v.startTick, flipped);
    return flipped;
}

void SetRunState(uint32_t view, uint32_t value) {
    if (IsView(view)) St(G.views[view].runState, value);
}

uint32_t LastShownView() { return LastShownView(Ld(G.extraViews)); }

uint32_t CurrentRunState() {
    uint32_t view = CurrentView();
    return IsView(view) ? Ld(G.views[view].runState) : kStopped;
}

namespace {

uint32_t AnyShownViewRuns() {
    for (uint32_t k = 0; k < ShownViewCount(); ++k)
        if (Ld(G.views[k].runState) != 0) return 1;
    return 0;
}

}  // namespace

void RefreshActiveFlag() {
    // Both threads refresh the word. One that read the run states before the
    // other's change could store after the other's refresh and put back the
    // old answer (a Start the ticking thread would never see). The store is a
    // read-modify-write, so of two refreshes that cross, the later one sees
    // everything the earlier had stored (its run state too) and looks again:
    // each stores until what it stored still holds.
    uint32_t active = AnyShownViewRuns();
    for (;;) {
        Swap(engine.anyViewActive, active);
        const uint32_t now = AnyShownViewRuns();
        if (now == active) break;
        active = now;
    }
    WakeTicker();  // a waiting ticking thread passes again (the taskbar follows a stop too)
    UpdateButtonTexts();
}

uint32_t ElapsedMs(uint32_t view, uint32_t now) {
    if (!IsView(view)) return 0;
    const ViewRecord& v = View(view);
    uint32_t start = Ld(v.startTick);
    uint32_t offset = Ld(v.offsetMs);
    if (!IsRunning(Ld(v.runState)) && !IsTimeUp(Ld(v.runState))) return start + offset;
    // A restarted period that has not begun yet has run for no time at all.
    if (PeriodNotBegun(view, start, now)) return offset;
    return now - start + offset;
}

bool PeriodNotBegun(uint32_t view, uint32_t startTick, uint32_t now) {
    return IsView(view) && PeriodLeadMs(Ld(engine.periodAhead[view]), startTick, now) != 0;
}

uint32_t ShownMs(uint32_t view, uint32_t now) {
    if (!IsView(view)) return 0;
    const ViewRecord& v = View(view);
    uint32_t elapsed = ElapsedMs(view, now);
    if (!Ld(v.countDown)) return elapsed;
    uint32_t target = Ld(v.targetMs);
    return elapsed > target ? 0 : target - elapsed;  // a view stopped past its end shows 0
}

uint32_t NormaliseTime() {
    // The carries are made in 64 bits: a box word near 2^32 (from the command
    // line) must saturate at the longest time, not wrap round to a short one.
    uint64_t seconds = Ld(G.boxSeconds);
    uint64_t minutes = Ld(G.boxMinutes) + seconds / 60;
    seconds %= 60;
    uint64_t hours = Ld(G.boxHours) + minutes / 60;
    minutes %= 60;
    uint64_t days = Ld(G.boxDays) + hours / 24;
    hours %= 24;
    if (days > 49) days = 49;
    uint64_t total = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    if (total < 3) {
        seconds = 3;
        total = 3;
    } else if (total > 4294967) {
        days = 49;
        hours = 17;
        minutes = 2;
        seconds = 47;
        total = 4294967;
    }
    St(G.boxSeconds, seconds);
    St(G.boxMinutes, minutes);
    St(G.boxHours, hours);
    St(G.boxDays, days);
    PutTimeInBoxes();
    return static_cast<uint32_t>(total * 1000);
}

uint32_t ReadTime(int32_t selector) {
    if (selector == kAllViews) {
        for (uint32_t k = 0; k < kViewCount; ++k) ApplyTime(k, kApplyPreset, 0);
        return 0;
    }
    if (Ld(engine.randomTimes) == 1) {
        St(G.boxMinutes, Ld(G.randomBaseMinutes) + RandomNumber(Ld(G.randomSpreadMinutes)));
        St(G.boxDays, 0);
        St(G.boxHours, 0);
        St(G.boxSeconds, 0);
    } else {
        ReadBoxes();
    }
    uint32_t ms = NormaliseTime();
    if (IsView(selector)) ApplyTime(static_cast<uint32_t>(selector), kApplyValue, ms);
    return ms;
}

void ApplyTime(uint32_t view, uint32_t mode, uint32_t ms) {
    if (!IsView(view)) return;
    ViewRecord& v = View(view);
    if (Ld(v.countDown) == 0) {
        St(v.targetMs, 0);
    } else if (mode == kApplyPreset) {
        St(v.targetMs, Ld(v.presetMs));
    } else {
        St(v.presetMs, ms);
        St(v.targetMs, ms);
    }
    SetViewTime(view, Ld(v.targetMs));
    St(engine.periodAhead[view], 0);
    St(v.startTick, 0);
    St(v.offsetMs, 0);
}

// The ticking thread may pass over the view at any moment of a reset or a
// reverse: a running view never shows it a start tick of 0 (which reads as
// hours of elapsed time) or a count-down armed before its time is set.
void ResetView(uint32_t view) {
    if (!IsView(view)) return;
    ViewRecord& v = View(view);
    if (!IsRunning(Ld(v.runState))) {
        St(v.offsetMs, 0);
        if (Ld(v.countDown) == 0) {
            St(v.startTick, 0);
            SetViewTime(view, 0);
        } else {
            ReadTime(static_cast<int32_t>(view));
        }
    } else {
        // The run restarts first, so every mix of old and new words reads as
        // a run of about no time; the new length comes after.
        uint32_t ms = Ld(v.countDown) ? ReadTime(kNoView) : 0;
        St(engine.periodAhead[view], 0);
        St(v.startTick, PlatTickCount());
        St(v.offsetMs, 0);
        if (Ld(v.countDown)) {
            St(v.presetMs, ms);
            St(v.targetMs, ms);
            SetViewTime(view, ms);
        }
    }
    WakeTicker();  // the taskbar shows a stopped view's reset
    ShowHideControls();
}

// Only a count-down expires: countDown is set after the timing words when
// the view turns to counting down, and cleared before them when it turns up.
void ReverseView(uint32_t view) {
    if (!IsView(view)) return;
    ViewRecord& v = View(view);
    uint32_t now = PlatTickCount();
    bool stopped = Ld(v.runState) == 0;
    uint32_t elapsed = ElapsedMs(view, now);
    St(engine.periodAhead[view], 0);
    if (Ld(v.countDown) == 0) {
        St(v.targetMs, elapsed);
        St(v.startTick, stopped ? 0 : now);
        St(v.offsetMs, 0);
        St(v.countDown, 1);
    } else {
        uint32_t left = Ld(v.targetMs) - elapsed;
        St(v.countDown, 0);
        St(v.offsetMs, left);
        St(v.startTick, stopped ? 0 : now);
        St(v.targetMs, Ld(v.presetMs));
    }
}

void StopOtherViews(int32_t keep) {
    for (uint32_t k = 0; k < kViewCount; ++k) {
        if (static_cast<int32_t>(k) == keep || Ld(G.views[k].runState) == 0) continue;
        St(G.views[k].runState, 0);
        ToggleRun(k);
    }
    RefreshActiveFlag();
    if (Ld(engine.repeatView) != kNoView) St(engine.repeatView, kNoView);
}

void StartStopCurrentView() {
    uint32_t view = CurrentView();
    if (!IsView(view)) return;
    ViewRecord& v = G.views[view];
    uint32_t state = Ld(v.runState);
    if (IsRunning(state)) {
        // Stopped first, as StopOtherViews does: ToggleRun leaves the time run
        // in the start word, which a pass of a view still running would take
        // for hours run and expire (a chess move's stop would fell the mover's flag).
        St(v.runState, 0);
        ToggleRun(view);
        RefreshActiveFlag();
        ShowHideControls();
        PostTerminateSoundIfMedia();
        UpdateButtonTexts();
    } else if (IsTimeUp(state)) {
        AcknowledgeTimeUp(view);
    } else {
        if (Ld(G.autoReset) == 1 && Ld(ChessGame().mode) == kChessOff) {
            ReadTime(static_cast<int32_t>(view));
            if (Ld(engine.anyViewActive) == 0) PlatInvalidateWindow(false);
        }
        ToggleRun(view);
        UpdateButtonTexts();
        St(v.runState, kRunning);
        if (Ld(G.mutExMode) == 1 || Ld(G.seriesMode) == 1)
            StopOtherViews(static_cast<int32_t>(view));
        else
            RefreshActiveFlag();
        PostTerminateSoundIfMedia();
        ShowHideControls();
        if (Ld(G.autoMinimise) == 1) PlatMinimiseWindow();
    }
    BuildSystemMenu();
}

void StopAlarms() {
    // A chess clock's fallen flag is the game's end, answered in the game.
    if (ChessGameOn(Ld(ChessGame().mode))) return;
    bool acknowledged = false;
    for (uint32_t k = 0; k < kViewCount; ++k) {
        if (!IsTimeUp(Ld(G.views[k].runState))) continue;
        AcknowledgeTimeUp(k);
        acknowledged = true;
    }
    // A view restarted while its alarm repeats counts on: only the repetition ends.
    const int32_t repeating = Ld(engine.repeatView);
    if (IsView(repeating) && IsRestarted(Ld(G.views[repeating].runState))) EndRepetitionOf(repeating);
    PlatStopWave();
    PostTerminateSoundIfMedia();
    if (acknowledged) BuildSystemMenu();
}

void StartAllViews() {
    for (uint32_t k = 0; k < ShownViewCount(); ++k) {
        if (Ld(G.views[k].runState) != 0) continue;
        ToggleRun(k);
        St(G.views[k].runState, kRunning);
    }
    RefreshActiveFlag();
    if (Ld(engine.repeatView) != kNoView) MarkRepeatView(kNoView);
    UpdateButtonTexts();
    ShowHideControls();
}

void StopAllViews() {
    StopOtherViews(-1);
    UpdateButtonTexts();
    ShowHideControls();
}

void ToggleMutExMode() {
    if (Ld(G.mutExMode) == 0) {
        St(G.mutExMode, 1);
        St(G.seriesMode, 0);
        StopOtherViews(-1);
    } else {
        St(G.mutExMode, 0);
    }
}

void ToggleSeriesMode() {
    if (Ld(G.seriesMode) == 0) {
        St(G.seriesMode, 1);
        St(G.mutExMode, 0);
        StopOtherViews(-1);
    } else {
        St(G.seriesMode, 0);
    }
}
