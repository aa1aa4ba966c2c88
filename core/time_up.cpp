#include "core/time_up.h"

#include "core/alarm_actions.h"
#include "core/chess.h"
#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/timer_engine.h"
#include "dialogs/prompt.h"
#include "display/time_format.h"
#include "resources/resource.h"
#include "ui/controls.h"

namespace {

constexpr uint32_t kAlarmWaitMs = 500;
constexpr uint32_t kMinRepeatMs = 100;
constexpr uint32_t kAutoCloseSecs = 3;
constexpr uint32_t kRestartMinMs = 2000;  // a time of 2 s or less never restarts itself

// What the lock thread hands back: the prompt's answer, or 0 when it could not
// get onto the blank desktop and so showed nothing.
uint32_t lockPromptResult = 0;

bool ValidView(uint32_t view) { return view < static_cast<uint32_t>(kViewCount); }

// The next view of a series, wrapping after the last shown one.
uint32_t NextShownView(uint32_t view) {
    uint32_t last = Ld(G.extraViews);
    if (last >= static_cast<uint32_t>(kViewCount)) last = kViewCount - 1;
    return view >= last ? 0 : view + 1;
}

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
    if (Ld(G.extraViews) == 0) {
        uint32_t oldPreset = Ld(v.presetMs);
        ReadTime(static_cast<int32_t>(view));
        // An edited time starts its first period now.
        St(v.startTick, Ld(v.presetMs) == oldPreset ? oldStart + oldTarget : PlatTickCount());
    } else {
        St(v.targetMs, Ld(v.presetMs));
        SetViewTime(view, Ld(v.targetMs));
        St(v.offsetMs, 0);
        St(v.startTick, oldStart + oldTarget);
    }
    St(v.runState, kTimeUp + kRunning);
}

// The view starts again from its full time (rule 1 of the answers).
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

bool Expired(const ViewRecord& v, uint32_t now) {
    if (!Ld(v.countDown)) return false;
    uint32_t target = Ld(v.targetMs);
    // Only a count-up reversed in its first second has less than 1 s to go
    // from the start; the test below would wait for it forever.
    if (target < 1000) return true;
    uint32_t limit = target - 1000;
    uint32_t elapsed = now - Ld(v.startTick) + Ld(v.offsetMs);
    // The second test keeps a start tick just ahead of now (a fresh automatic
    // restart) from reading as a huge elapsed time.
    return elapsed > limit && elapsed - limit < 0x80000000u;
}

void OnExpiry(uint32_t view) {
    ViewRecord& v = G.views[view];
    if (Ld(G.mediaEndPos)) PlatPostCommand(CMD_TERMINATE_SOUND);
    St(v.runState, kTimeUp);
    if (Ld(v.restartMode) == kRestartAtEnd && Ld(v.targetMs) > kRestartMinMs) {
        RestartAtExpiry(view);
    } else {
        SetViewTime(view, 0);
        St(G.redrawRequest, 1);
    }
    PlatStartThread(AlarmThreadProc, view);
}

void CountOn(uint32_t view, uint32_t now) {
    ViewRecord& v = G.views[view];
    uint32_t elapsed = now - Ld(v.startTick) + Ld(v.offsetMs);
    uint32_t shown = elapsed;
    if (Ld(v.countDown) == 1) {
        shown = Ld(v.targetMs) - elapsed;
        if (Ld(v.warnBeeps) == 1) {
            uint32_t s = Ld(v.runState);
            if (shown < 4600 && s == kRunning) {
                St(v.runState, kWarning);
            } else if (s > 16) {
                if (s == 17 || s == 19 || s == 21) PlatBeep();
                St(v.runState, s + 1);
            }
        }
    }
    SetViewTime(view, shown);
    BuildSystemMenu();
}

// Waits its turn: one compare-exchange claims alarmBusy, and the repetition
// is looked at only while holding it, because only a thread that holds it can
// mark a new repetition.
void WaitForTurn() {
    for (;;) {
        if (Claim(G.alarmBusy, 0, 1)) {
            if (Ld(G.repeatView) == kNoView) break;
            St(G.alarmBusy, 0);
        }
        St(G.alarmWaiting, 1);
        PlatSleep(kAlarmWaitMs);
    }
    St(G.alarmWaiting, 0);
}

// The blank desktop: returns the answer, or 0 when the prompt could not be
// shown there (the caller then shows it on the user's desktop).
uint32_t AskOnBlankDesktop() {
    Handle saved = PlatThreadDesktop();
    Handle input = PlatOpenInputDesktop();
    St(G.savedDesktop, saved);
    St(G.inputDesktop, input);
    Handle lock = 0;
    // Without a handle of the input desktop there would be no way back.
    if (input) lock = PlatCreateDesktop("Jix.exe");
    St(G.lockDesktop, lock);
    uint32_t result = 0;
    if (lock) {
        St(lockPromptResult, 0);
        // Set here as well as in the lock thread: however late that thread
        // starts, this one must not switch back and close the desktop under it.
        St(G.lockActive, 1);
        PlatStartThread(LockThreadProc, 0);
        do PlatSleep(kAlarmWaitMs);
        while (Ld(G.lockActive));
        result = Ld(lockPromptResult);
        PlatSwitchDesktop(input);
        PlatSetThreadDesktop(saved);
        PlatCloseDesktop(lock);
    }
    if (input) PlatCloseDesktop(input);
    St(G.lockDesktop, 0);
    St(G.inputDesktop, 0);
    return result;
}

uint32_t AskOnUserDesktop(const char* message, const char* no) {
    if (Ld(G.onTopAlarm) == 0) St(G.promptOnTop, 0);
    return AskPrompt(1, message, "OK", no, true);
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
        St(G.currentView, view);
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
    St(G.chessMode, 0);
    PlatPostCommand(CMD_CHESS);
}

void BuildChessMessage(uint32_t view, char* message, size_t cap) {
    char name[sizeof G.chessLeftName];
    TextCopy(name, view == 0 ? G.chessLeftName : G.chessRightName, sizeof name);
    TextCopy(message, "Time has expired for ", cap);
    TextAppend(message, name, cap);
}

}  // namespace

void MarkRepeatView(int32_t view) {
    if (view == kNoView) {
        St(G.repeatView, kNoView);
        return;
    }
    if (view < 0 || view >= kViewCount) return;
    uint32_t s = Ld(G.views[view].runState);
    bool over = s == kStopped || s == kRunning;
    int32_t current = Ld(G.repeatView);
    if (over && current != kNoView)
        St(G.repeatView, kNoView);
    else if (!over && current == kNoView)
        St(G.repeatView, view);
}

void SeriesHandOver(uint32_t view) {
    if (!ValidView(view)) return;
    ReadTime(kAllViews);
    uint32_t next = NextShownView(view);
    ToggleRun(next);
    UpdateButtonTexts();
    St(G.views[next].runState, kRunning);
}

void ViewPass(uint32_t view) {
    if (!ValidView(view)) return;
    ViewRecord& v = G.views[view];
    if (Ld(v.runState) < kRunning) {
        ChessDelayCheck();
        return;
    }
    if (Ld(G.chessMode) == 2) {
        // Chess clocks never flash, warn, repeat or restart.
        St(v.flashDisplay, 0);
        St(v.restartMode, 0);
        St(v.warnBeeps, 0);
        St(v.repeatSound, 0);
    }
    uint32_t now = PlatTickCount();
    if (Expired(v, now))
        OnExpiry(view);
    else
        CountOn(view, now);
    RefreshActiveFlag();
}

void RepeatStep(uint32_t view) {
    if (!ValidView(view)) return;
    ViewRecord& v = G.views[view];
    uint32_t s = Ld(v.runState);
    if (s != kStopped && s != kRunning && s <= 16) {
        bool flash = Ld(v.flashDisplay) == 1;
        bool sound = Ld(v.repeatSound) == 1;
        if (flash) St(G.redrawRequest, 1);
        // A media alarm still playing is not started again.
        if (sound && Ld(G.mediaEndPos) == 0) PlayAlarm();
        if ((sound || flash) && (s < 6 || s == 11 || s == 12 || s == 13)) {
            uint32_t n = s + 1;
            St(v.runState, n);
            if (Ld(v.restartMode) != kRestartAtEnd && (n == 4 || n == 14)) {
                if (Ld(G.alarmWaiting) == 0) {
                    St(v.runState, n - 2);
                } else {
                    // Another alarm waits: a repetition that nobody ends gives way.
                    St(v.runState, kStopped);
                    ReadTime(static_cast<int32_t>(view));
                }
            }
        } else if (s < kRunning) {
            EndAlarmAtFullTime(view);
        } else {
            St(v.runState, kRunning);
        }
        if (Ld(v.runState) == kStopped) RefreshActiveFlag();
    }
    MarkRepeatView(static_cast<int32_t>(view));
}

void AlarmThreadProc(uintptr_t arg) {
    if (arg >= static_cast<uintptr_t>(kViewCount)) return;
    uint32_t view = static_cast<uint32_t>(arg);
    // An alarm of this view is already being repeated.
    if (Ld(G.repeatView) == static_cast<int32_t>(view)) return;
    WaitForTurn();

    SelectAlarm(view);
    bool chess = Ld(G.chessMode) != 0;
    const ViewRecord& s = G.views[chess ? 0 : view];
    uint32_t repeatMs = Ld(s.repeatMs);
    St(G.repeatInterval, repeatMs < kMinRepeatMs ? kMinRepeatMs : repeatMs);

    // The prompt shows a copy: the texts must stay valid and whole while it is open.
    char message[sizeof s.timeUpText];
    if (chess)
        BuildChessMessage(view, message, sizeof message);
    else
        TextCopy(message, s.timeUpText, sizeof message);

    PlayAlarm();
    MarkRepeatView(static_cast<int32_t>(view));

    if (chess && Ld(G.chessHourglass)) {
        // The opponent's clock counts on in hourglass timing.
        uint32_t other = view == 0 ? 1 : 0;
        if (Ld(G.views[other].runState) >= kRunning) {
            St(G.currentView, other);
            PlatPostCommand(CMD_START_STOP);
        }
    }

    uint32_t c = Ld(s.restartMode);
    uint32_t r = 1;
    if (Ld(s.textMode) == kTextWindow || chess || c == kRestartOnButton) {
        St(G.promptAutoCloseSecs, c == kRestartAtEnd ? kAutoCloseSecs : 0);
        const char* no = c == kRestartOff ? "Repeat Time" : "Stop Repeat";
        r = 0;
        if (Ld(s.blankScreen) == 1 && !chess) {
            St(G.promptText, message);
            St(G.promptYesText, "OK");
            St(G.promptNoText, no);
            r = AskOnBlankDesktop();
        }
        if (r == 0) r = AskOnUserDesktop(message, no);
        if (Ld(G.mediaEndPos)) PlatPostCommand(CMD_TERMINATE_SOUND);
    } else {
        St(G.promptResult, 1);
    }

    if (chess)
        EndChessGame(view);
    else
        ActOnAnswer(view, s, r);
    St(G.alarmBusy, 0);
}

void LockThreadProc(uintptr_t) {
    St(G.lockActive, 1);
    Handle lock = Ld(G.lockDesktop);
    uint32_t result = 0;
    // This thread has no windows yet, so it may change its desktop. If either
    // step fails the screen never left the user's desktop: show nothing here
    // and let the alarm thread ask there.
    if (lock && PlatSetThreadDesktop(lock) && PlatSwitchDesktop(lock)) {
        St(G.promptKind, 1);
        result = PlatShowPrompt(false);
    }
    St(lockPromptResult, result);
    St(G.lockActive, 0);
}
