#include "core/time_up.h"

#include "core/alarm_actions.h"
#include "core/chess.h"
#include "core/chess_controls.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/next_wake.h"
#include "core/platform.h"
#include "core/reminder.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_ops.h"
#include "core/time_text.h"
#include "core/time_up_notice.h"
#include "core/ticker.h"
#include "core/timer_engine.h"
#include "core/view_time.h"
#include "core/window_calls.h"
#include "resources/resource.h"

namespace {

AlarmState alarms;

[[maybe_unused]] const bool registered = RegisterStateReset([] { alarms = AlarmState{}; });

constexpr uint32_t kAlarmWaitMs = 500;
constexpr uint32_t kAutoCloseSecs = 3;
constexpr uint32_t kRestartMinMs = 2000;  // a time of 2 s or less never restarts itself

// What the alarm thread hands the lock thread, whole, as the thread's
// argument; it lives in the alarm thread's frame until lockActive drops.
struct LockPrompt {
    PromptRequest request;
    // The prompt's answer, or 0 when the lock thread could not get onto the
    // blank desktop and so showed nothing.
    uint32_t answer;
};

// A view that does not restart by itself cycles 2, 3, 2, 3 while its alarm
// repeats: the step to kTimeUp + kCycleSteps goes back two.
constexpr uint32_t kCycleSteps = 3;

// Another view's alarm waits for its turn or shows.
bool OtherAlarmPending(uint32_t view) {
    for (uint32_t k = 0; k < kViewCount; ++k)
        if (k != view && Ld(alarms.pending[k]) != 0) return true;
    return false;
}

// The next view of a series, wrapping after the last shown one.
uint32_t NextShownView(uint32_t view) { return view >= LastShownView() ? 0 : view + 1; }

// A view whose alarm ended by itself keeps showing "0", but its words hold a
// whole fresh period, so that a later Start gives the full time instead of
// treating the finished run's tick count as elapsed time.
void EndAlarmAtFullTime(uint32_t view) {
    ViewRecord& v = G.views[view];
    St(v.runState, kStopped);
    St(v.startTick, 0);
    St(v.offsetMs, 0);
    St(v.targetMs, Ld(v.countDown) ? Ld(v.presetMs) : 0);
}

// The same for a state the ticking thread has just claimed: a Start pressed
// since then has toggled startTick, and that start is left as it is.
void SettleAtFullTime(uint32_t view, uint32_t seenStart) {
    ViewRecord& v = G.views[view];
    St(v.offsetMs, 0);
    St(v.targetMs, Ld(v.countDown) ? Ld(v.presetMs) : 0);
    Claim(v.startTick, seenStart, 0);
}

// The restart of the expired view at its period's end; the new period begins
// exactly where the old one ended, so the detecting pass's lateness never adds up.
void RestartAtExpiry(uint32_t view) {
    ViewRecord& v = G.views[view];
    uint32_t oldStart = Ld(v.startTick);
    uint32_t oldTarget = Ld(v.targetMs);
    if (Ld(G.seriesMode)) {
        SeriesHandOver(view);
        return;
    }
    uint32_t start = oldStart + oldTarget;
    if (Ld(G.extraViews) == 0) {
        uint32_t oldPreset = Ld(v.presetMs);
        ReadTime(static_cast<int32_t>(view));
        // An edited time starts its first period now.
        if (Ld(v.presetMs) != oldPreset) start = PlatTickCount();
    } else {
        St(v.targetMs, Ld(v.presetMs));
        SetViewTime(view, Ld(v.targetMs));
        St(v.offsetMs, 0);
    }
    St(Engine().periodAhead[view], static_cast<int32_t>(start - PlatTickCount()) > 0 ? 1 : 0);
    St(v.startTick, start);
    St(v.runState, kRestartedFirst);
}

// "Repeat Time", or "OK" for a view that restarts on the button: the view
// starts again from its full time.
void RestartFromFullTime(uint32_t view) {
    ViewRecord& v = G.views[view];
    if (Ld(G.seriesMode)) {
        SeriesHandOver(view);
    } else if (Ld(G.extraViews) == 0) {
        ReadTime(static_cast<int32_t>(view));
        ToggleRun(view);
        St(v.runState, kRunning);
    } else {
        St(v.targetMs, Ld(v.presetMs));
        SetViewTime(view, Ld(v.targetMs));
        St(v.startTick, 0);
        St(v.offsetMs, 0);
        ToggleRun(view);
        St(v.runState, kRunning);
    }
}

// The words the expiry test reads. The window thread may reverse or reset
// the view while a pass reads them one by one; the pass acts only on a view
// whose words read the same before and after its decision.
struct TimingWords {
    uint32_t runState, countDown, targetMs, startTick, offsetMs;
    bool operator==(const TimingWords&) const = default;
};

// The window thread starts and stops a view in two stores (the start word,
// the run state) that a pass may read between: the start word of a stop
// holds the time run, read as a start it is hours ago. A read that sees the
// run state change under it reads again; should it keep changing, the view
// reads as stopped for this pass, which expires nothing.
TimingWords ReadTimingWords(const ViewRecord& v) {
    TimingWords w{};
    for (int attempt = 0; attempt < 4; ++attempt) {
        const uint32_t before = Ld(v.runState);
        w = TimingWords{before, Ld(v.countDown), Ld(v.targetMs), Ld(v.startTick), Ld(v.offsetMs)};
        if (Ld(v.runState) == before) return w;
    }
    w.runState = kStopped;
    return w;
}

// The count-down ends as its remaining time reaches 0, the moment it shows 0.
bool Expired(uint32_t view, const TimingWords& w, uint32_t now) {
    // Only a running view expires: one being stopped is marked stopped before
    // its start word changes (StartStopCurrentView).
    if (!w.countDown || !IsRunning(w.runState)) return false;
    // A fresh automatic restart's period has not begun: it reads as 0 here,
    // whatever the period's length (periodAhead).
    uint32_t elapsed = PeriodNotBegun(view, w.startTick, now) ? w.offsetMs : now - w.startTick + w.offsetMs;
    return CountDownEnded(elapsed, w.targetMs);
}

void OnExpiry(uint32_t view, uint32_t seenState) {
    ViewRecord& v = G.views[view];
    // A Start/Stop or a reverse since the words were read has the last word.
    if (!Claim(v.runState, seenState, kTimeUp)) return;
    // A view that counted at 10 or in its warning seconds has no alarm left
    // to repeat: a repetition still marked for it is of an alarm answered or
    // stopped since, which only its next step would clear. The new alarm
    // thread would take it for this alarm's and end without a word. Only a
    // view that restarted by itself (11 to 16) still repeats its last alarm.
    // A view that restarts itself within its own repetition would otherwise
    // repeat for ever and hold back every other view's alarm: it gives way
    // when another alarm is pending.
    if (!IsRestarted(seenState) || OtherAlarmPending(view)) EndRepetitionOf(static_cast<int32_t>(view));
    if (Ld(Media().endPos)) PlatPostCommand(CMD_TERMINATE_SOUND);
    if (Ld(v.restartMode) == kRestartAtEnd && Ld(v.targetMs) > kRestartMinMs) {
        RestartAtExpiry(view);
    } else {
        SetViewTime(view, 0);
        St(Engine().redrawRequest, 1);
    }
    // One alarm thread per view at most: an expiry while the view's alarm
    // waits or shows is only counted, so that alarms cannot pile up when
    // expiries come faster than the prompts are answered.
    if (AddTo(alarms.pending[view], 1) == 1 && !PlatStartThread(AlarmThreadProc, view)) St(alarms.pending[view], 0);
}

// The warning beeps come as the display turns to 3, 2 and 1 seconds left:
// the run state steps to the beep of the second shown, so a pass that comes
// late beeps once for the second it sees, never twice for one. The step is
// stored only if the state is still the one read: a Stop pressed meanwhile
// is not undone, and beeps no more. Time added (or a Reset while running)
// puts the last seconds ahead again: the state goes back with them, here
// alone, so a step worked out from the old time cannot outlast the change.
void WarnAt(ViewRecord& v, uint32_t remainingMs) {
    uint32_t secondsShown = CountDownShownMs(remainingMs, true) / 1000;
    if (secondsShown == 0) return;
    uint32_t s = Ld(v.runState);
    if (secondsShown > kWarningBeeps) {
        if (IsWarning(s)) Claim(v.runState, s, kRunning);
        return;
    }
    uint32_t step = kWarningFirst + 2 * (kWarningBeeps - secondsShown);
    if ((s == kRunning || (IsWarning(s) && s != step)) && Claim(v.runState, s, step)) PlatBeep();
}

void CountOn(uint32_t view, uint32_t now) {
    ViewRecord& v = G.views[view];
    uint32_t elapsed = ElapsedMs(view, now);
    uint32_t shown = elapsed;
    if (Ld(v.countDown) == 1) {
        shown = Ld(v.targetMs) - elapsed;
        if (Ld(v.warnBeeps) == 1) WarnAt(v, shown);
        // A game's clocks have their own low-time beep.
        if (Ld(ChessGame().mode) == kChessOff) ReminderPass(view, shown);
    }
    SetViewTime(view, shown);
    BuildSystemMenu();
}

// The views take turns: the first view after the last turn's with an alarm
// waiting goes next, not whichever waiting thread happens to look first.
// Worked out afresh at every look, so an alarm that has gone meanwhile
// (its view stopped, its word cleared) never holds the others up.
bool MayTakeTurn(uint32_t view) {
    int32_t last = Ld(alarms.lastTurn);
    uint32_t from = IsView(last) ? static_cast<uint32_t>(last) + 1 : 0;
    for (uint32_t k = 0; k < kViewCount; ++k) {
        uint32_t next = (from + k) % kViewCount;
        if (next == view) return true;
        if (Ld(alarms.pending[next]) != 0) return false;
    }
    return true;
}

// Waits its turn: one compare-exchange claims alarmBusy, and the repetition
// is looked at only while holding it, because only a thread that holds it can
// mark a new repetition.
void WaitForTurn(uint32_t view) {
    for (;;) {
        if (MayTakeTurn(view) && Claim(alarms.busy, 0, 1)) {
            if (Ld(Engine().repeatView) == kNoView) break;
            St(alarms.busy, 0);
        }
        St(alarms.waiting, 1);
        PlatSleep(kAlarmWaitMs);
    }
    St(alarms.lastTurn, view);
    St(alarms.waiting, 0);
}

// The prompt's text, with how many expiries it stands for when more than one.
void AppendTimes(char* message, size_t cap, uint32_t times) {
    if (times < 2) return;
    char number[12];
    NumberToText(static_cast<int32_t>(times), number, sizeof number);
    TextAppend(message, " (", cap);
    TextAppend(message, number, cap);
    TextAppend(message, " times)", cap);
}

// Each attempt builds its own request: the blank desktop's and the user's
// carry the same texts and auto-close.
PromptRequest TimeUpRequest(const char* message, const char* no, uint32_t autoCloseSecs) {
    PromptRequest r;
    r.text = message;
    r.yes = "OK";
    r.no = no;
    r.kind = PromptKind::kShortText;
    r.autoCloseSecs = autoCloseSecs;
    return r;
}

// The blank desktop: returns the answer, or 0 when the prompt could not be
// shown there (the caller then shows it on the user's desktop).
uint32_t AskOnBlankDesktop(const char* message, const char* no, uint32_t autoCloseSecs) {
    Handle saved = PlatThreadDesktop();
    Handle input = PlatOpenInputDesktop();
    St(alarms.savedDesktop, saved);
    St(alarms.inputDesktop, input);
    Handle lock = 0;
    // Without a handle of the input desktop there would be no way back.
    if (input) lock = PlatCreateDesktop("Jix.exe");
    St(alarms.lockDesktop, lock);
    uint32_t result = 0;
    if (lock) {
        // No window owns it: the blank desktop has only this prompt.
        LockPrompt prompt{TimeUpRequest(message, no, autoCloseSecs), 0};
        prompt.request.owned = false;
        // Set here as well as in the lock thread: however late that thread
        // starts, this one must not switch back and close the desktop under
        // it, nor let the request go out of scope.
        St(alarms.lockActive, 1);
        if (PlatStartThread(LockThreadProc, reinterpret_cast<uintptr_t>(&prompt))) {
            do PlatSleep(kAlarmWaitMs);
            while (Ld(alarms.lockActive));
            result = Ld(prompt.answer);
            PlatSwitchDesktop(input);
            PlatSetThreadDesktop(saved);
        } else {
            // No lock thread: the screen never left the user's desktop, and
            // nobody else would ever clear the flag.
            St(alarms.lockActive, 0);
        }
        PlatCloseDesktop(lock);
    }
    if (input) PlatCloseDesktop(input);
    St(alarms.lockDesktop, 0);
    St(alarms.inputDesktop, 0);
    return result;
}

uint32_t AskOnUserDesktop(const char* message, const char* no, uint32_t autoCloseSecs, bool guarded) {
    PromptRequest request = TimeUpRequest(message, no, autoCloseSecs);
    request.onTop = Ld(G.onTopAlarm) != 0;
    request.guarded = guarded;
    return ShowPrompt(request);
}

void ActOnAnswer(uint32_t view, const ViewRecord& s, uint32_t r) {
    ViewRecord& v = G.views[view];
    uint32_t c = Ld(s.restartMode);
    if ((c == kRestartOnButton && r == 1) || (c == kRestartOff && r == 2)) {
        RestartFromFullTime(view);
    } else if (c == kRestartOnButton) {
        St(v.runState, kStopped);
        ReadTime(static_cast<int32_t>(view));
    } else if (c == kRestartOff && Ld(s.textMode) == kTextWindow) {
        St(v.runState, kStopped);
        RefreshActiveFlag();
        MarkRepeatView(static_cast<int32_t>(view));
        ShowHideControls();
        ReadTime(static_cast<int32_t>(view));
        PlatInvalidateWindow(true);
    } else if (c == kRestartPresentation) {
        EndAlarmAtFullTime(view);
    } else if (c == kRestartAtEnd && r == 2) {
        SelectView(view);
        PlatPostCommand(CMD_START_STOP);
    }
    // anyViewActive follows every change this thread makes to a run state.
    RefreshActiveFlag();
}

// A chess clock ran out: the game is over whatever the answer. The expired
// clock stops where it is, showing "0"; the other one was stopped before the prompt.
void EndChessGame(uint32_t view) {
    EndAlarmAtFullTime(view);
    MarkRepeatView(static_cast<int32_t>(view));
    RefreshActiveFlag();
    St(ChessGame().mode, kChessOff);
    // What the passes show changes with the game's end too (the thumbnail's
    // buttons lose their grey): a pass woken by the stop above may have looked
    // before it, and nothing else wakes an idle ticking thread.
    WakeTicker();
    PlatPostCommand(CMD_CHESS);
}

void BuildChessMessage(uint32_t view, char* message, size_t cap) {
    char name[sizeof G.chessLeftName];
    TextCopy(name, view == 0 ? G.chessLeftName : G.chessRightName, sizeof name);
    TextCopy(message, "Time has expired for ", cap);
    TextAppend(message, name, cap);
}

// One view's alarm, from waiting its turn to acting on the answer. Returns
// the expiries it stood for; later ones are left for the next pass.
uint32_t RunAlarm(uint32_t view) {
    // An alarm of this view is already being repeated.
    if (Ld(Engine().repeatView) == static_cast<int32_t>(view)) return Ld(alarms.pending[view]);
    WaitForTurn(view);

    bool chess = Ld(ChessGame().mode) != kChessOff;
    // A view acknowledged while its alarm waited its turn (Start/Stop, Stop
    // All, another view started in MutEx) has nothing left to announce.
    if (!chess && Ld(G.views[view].runState) == kStopped) {
        uint32_t told = Ld(alarms.pending[view]);
        St(alarms.busy, 0);
        return told;
    }
    SelectAlarm(view);
    const ViewRecord& s = G.views[chess ? 0 : view];
    St(G.repeatInterval, Ld(s.repeatMs));

    // The prompt shows a copy: the texts must stay valid and whole while it is
    // open, and the window thread may be choosing a new text from the menu.
    char message[sizeof s.timeUpText + 24];
    if (chess)
        BuildChessMessage(view, message, sizeof message);
    else
        LoadSharedText(message, s.timeUpText, sizeof s.timeUpText);
    uint32_t told = Ld(alarms.pending[view]);
    AppendTimes(message, sizeof message, told);

    PlayAlarm();
    MarkRepeatView(static_cast<int32_t>(view));
    // Told as the prompt comes, so that the notice names the alarm on screen.
    AskTimeUpNotice(view, message);

    if (chess && Ld(G.chessHourglass)) {
        // The opponent's clock counts on in hourglass timing.
        uint32_t other = view == 0 ? 1 : 0;
        if (Ld(G.views[other].runState) >= kRunning) {
            SelectView(other);
            PlatPostCommand(CMD_START_STOP);
        }
    }

    uint32_t c = Ld(s.restartMode);
    uint32_t r = 1;
    if (Ld(s.textMode) == kTextWindow || chess || c == kRestartOnButton) {
        uint32_t autoClose = c == kRestartAtEnd ? kAutoCloseSecs : 0;
        const char* no = c == kRestartOff ? "Repeat Time" : "Stop Repeat";
        r = 0;
        if (Ld(s.blankScreen) == 1 && !chess) r = AskOnBlankDesktop(message, no, autoClose);
        // A flag falls in a time scramble: the next Space was meant as a move.
        if (r == 0) r = AskOnUserDesktop(message, no, autoClose, chess);
        if (Ld(Media().endPos)) PlatPostCommand(CMD_TERMINATE_SOUND);
    }

    if (chess)
        EndChessGame(view);
    else
        ActOnAnswer(view, s, r);
    // The ticking thread rebuilds the system menu only while a view is
    // active: a view the answer stopped would keep "Stop" there.
    BuildSystemMenu();
    // "Stop Repeat" stops the view through the window thread, later: the
    // expiries counted meanwhile go with it rather than prompt again.
    if (!chess && c == kRestartAtEnd && r == 2) told = Ld(alarms.pending[view]);
    St(alarms.busy, 0);
    return told;
}

}  // namespace

AlarmState& Alarms() { return alarms; }

void MarkRepeatView(int32_t view) {
    if (view == kNoView) {
        St(Engine().repeatView, kNoView);
        return;
    }
    if (!IsView(view)) return;
    uint32_t s = Ld(G.views[view].runState);
    if (s == kStopped || s == kRunning)
        EndRepetitionOf(view);                           // another view's repetition goes on
    else if (Claim(Engine().repeatView, kNoView, view))  // never takes over one under way
        WakeTicker();
}

void EndRepetitionOf(int32_t view) { Claim(Engine().repeatView, view, kNoView); }

void SeriesHandOver(uint32_t view) {
    if (!IsView(view)) return;
    ReadTime(kAllViews);
    uint32_t next = NextShownView(view);
    ToggleRun(next);
    UpdateButtonTexts();
    St(G.views[next].runState, kRunning);
}

void ViewPass(uint32_t view) {
    if (!IsView(view)) return;
    ViewRecord& v = G.views[view];
    if (Ld(v.runState) < kRunning) {
        ChessDelayCheck();
        return;
    }
    if (Ld(ChessGame().mode) == kChessOn) {
        // Chess clocks never flash, warn, repeat or restart.
        St(v.flashDisplay, 0);
        St(v.restartMode, 0);
        St(v.warnBeeps, 0);
        St(v.repeatSound, 0);
    }
    uint32_t now = PlatTickCount();
    if (Ld(Engine().periodAhead[view]) && !PeriodNotBegun(view, Ld(v.startTick), now))
        St(Engine().periodAhead[view], 0);
    ChessLowTimeCheck(view, ShownMs(view, now));
    TimingWords seen = ReadTimingWords(v);
    // A chess clock in byo-yomi runs into its next period instead of its flag.
    bool expired = Expired(view, seen, now) && !ChessNextPeriod(view);
    if (expired && ReadTimingWords(v) == seen)
        OnExpiry(view, seen.runState);
    else if (!expired)
        CountOn(view, now);
    RefreshActiveFlag();
}

// The alarm is played before the new state is stored, and playing can take
// a while (a program to run): the state is stored only if it is still the
// one read, so a Start/Stop pressed meanwhile has the last word.
void RepeatStep(uint32_t view) {
    if (!IsView(view)) return;
    ViewRecord& v = G.views[view];
    uint32_t s = Ld(v.runState);
    if (AlarmOn(s)) {
        uint32_t seenStart = Ld(v.startTick);
        bool flash = Ld(v.flashDisplay) == 1;
        bool sound = Ld(v.repeatSound) == 1;
        if (flash) St(Engine().redrawRequest, 1);
        // A media alarm still playing is not started again.
        if (sound && Ld(Media().endPos) == 0) PlayAlarm();
        uint32_t next = s < kRunning ? kStopped : kRunning;  // the alarm ends
        bool reload = false;
        bool counts = s < kTimeUpLastStep || (s >= kRestartedFirst && s < kRestartedFirst + kCycleSteps);
        if ((sound || flash) && counts) {
            next = s + 1;
            if (Ld(v.restartMode) != kRestartAtEnd &&
                (next == kTimeUp + kCycleSteps || next == kRestartedFirst + kCycleSteps)) {
                if (Ld(alarms.waiting) == 0) {
                    next -= 2;
                } else {
                    // Another alarm waits: a repetition that nobody ends gives way.
                    next = kStopped;
                    reload = true;
                }
            }
        }
        // An alarm ending here ended by itself, nobody answering: its notice
        // stays for the one who was away, until the window is seen again.
        if (Claim(v.runState, s, next) && !AlarmOn(next)) {
            if (next == kStopped) {
                if (reload)
                    ReadTime(static_cast<int32_t>(view));
                else
                    SettleAtFullTime(view, seenStart);
                RefreshActiveFlag();
                BuildSystemMenu();  // no later pass of this view rebuilds it
            }
        }
    }
    MarkRepeatView(static_cast<int32_t>(view));
}

void AlarmThreadProc(uintptr_t arg) {
    if (!IsView(static_cast<int64_t>(arg))) return;
    uint32_t view = static_cast<uint32_t>(arg);
    // Only the expiries announced are taken off: one that came after the
    // prompt was built (the view started again and run out while it showed,
    // or just as it was answered) found this thread alive and started none,
    // so this thread gives it its alarm. The count reaching 0 is the last
    // word: a later expiry of this view starts a new alarm thread.
    for (;;) {
        uint32_t told = RunAlarm(view);
        uint32_t seen = 0, left = 0;
        do {
            seen = Ld(alarms.pending[view]);
            left = seen > told ? seen - told : 0;
        } while (!Claim(alarms.pending[view], seen, left));
        if (left == 0) {
            AskNoticeCheck();  // the prompt was answered
            return;
        }
    }
}

void LockThreadProc(uintptr_t arg) {
    St(alarms.lockActive, 1);
    LockPrompt& prompt = *reinterpret_cast<LockPrompt*>(arg);
    Handle lock = Ld(alarms.lockDesktop);
    uint32_t result = 0;
    // This thread has no windows yet, so it may change its desktop. If either
    // step fails the screen never left the user's desktop: show nothing here
    // and let the alarm thread ask there.
    if (lock && PlatSetThreadDesktop(lock) && PlatSwitchDesktop(lock)) result = ShowPrompt(prompt.request);
    St(prompt.answer, result);
    // The last touch of the request: the alarm thread may end its scope now.
    St(alarms.lockActive, 0);
}
