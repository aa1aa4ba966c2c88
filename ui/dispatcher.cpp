#include "ui/dispatcher.h"

#include "core/alarm_actions.h"
#include "core/chess.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/help_page.h"
#include "core/hot_keys.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/ticker.h"
#include "core/time_added.h"
#include "core/time_up_notice.h"
#include "core/timer_engine.h"
#include "core/view_time.h"
#include "core/window_calls.h"
#include "dialogs/until_dialog.h"
#include "dialogs/open_dialogs.h"
#include "resources/resource.h"
#include "store/data_folder.h"
#include "store/words_file.h"
#include "ui/controls.h"
#include "ui/left_click.h"
#include "ui/window_states.h"

namespace {

void Toggle(uint32_t& flag) { St(flag, Ld(flag) ? 0 : 1); }

void SetWindowSize(WindowSize size) {
    PlatShowWindow(kShowNormal);
    const WindowSize scaled = ScaledWindowSize(size, WindowDpi());
    PlatSetWindowSize(scaled.width, scaled.height);
}

// A stopped view's text was made under the old day-view and seconds settings
// and no tick will remake it, nor ask for a repaint while nothing runs:
// remake it and repaint the time area at once when a text changed.
void ReformatStoppedViews() {
    uint32_t now = PlatTickCount();
    for (uint32_t k = 0; k < kViewCount; ++k)
        if (Ld(G.views[k].runState) == kStopped) SetViewTime(k, ShownMs(k, now));
    if (Ld(Engine().redrawRequest) == 1) PlatInvalidateDisplay();  // a text changed
    // A running view's next turn moves with what it shows (a minute while
    // seconds are hidden): the ticking thread shows it the new way at once.
    WakeTicker();
}

void ToggleTransparent() {
    if (Ld(G.transparent) == 0) {
        SetTransparency(Ld(G.transparencyAlpha));
        St(G.transparent, 1);
    } else {
        PlatClearExStyle();
        St(G.transparent, 0);
    }
}

void ToggleRandomTimes() {
    Toggle(Engine().randomTimes);
    bool boxesUsable = Ld(Engine().randomTimes) == 0;
    for (int id : {IDC_BOX_HOURS, IDC_BOX_MINUTES, IDC_BOX_SECONDS, IDC_BOX_DAYS}) PlatEnableControl(id, boxesUsable);
}

// Leaving chess ends a game under way: a question the player can say no
// to, while the clocks go on as they were.
bool LeaveGameAsked() {
    if (!ChessGameOn(Ld(ChessGame().mode))) return true;
    PromptRequest request;
    request.text = "Leave the chess clock? The game under way ends.";
    request.yes = "Leave the Game";
    request.no = "Go On Playing";
    request.kind = PromptKind::kLongText;
    request.guarded = true;  // a move's Space or Enter must not answer it
    return ShowPrompt(request) == 1;
}

void ChessCommand() {
    if (Ld(Opened().modal) == 1) return;
    if (Ld(ChessGame().mode) != kChessOff) {
        if (!LeaveGameAsked()) return;
        // The flag may have fallen while the question was open.
        if (Ld(ChessGame().mode) == kChessOff) return;
        St(ChessGame().mode, kChessOff);
        // A move delay marks the views active with no clock running; left
        // that way, Hide Buttons would keep the buttons away for good.
        RefreshActiveFlag();
        ShowHideControls();
        return;
    }
    // The game's own commands, posted from inside the dialog, must find both
    // modes off; when no dialog opens, nothing has changed.
    const uint32_t mutEx = Ld(G.mutExMode), series = Ld(G.seriesMode);
    St(G.mutExMode, 0);
    St(G.seriesMode, 0);
    if (PlatOpenChessDialog()) return;
    St(G.mutExMode, mutEx);
    St(G.seriesMode, series);
}

void SetViewCount(uint32_t extra) {
    St(G.extraViews, extra);
    SelectView(extra);
    PlatInvalidateWindow(true);
    UpdateButtonTexts();
    RefreshActiveFlag();
    ShowHideControls();
}

void OpenHelp() { OpenHelpPage(Folders().programFolder); }

// Menu entries arrive with the entry number in the id; a stray id beyond
// the lists (no menu offers one) must not read past the blocks.
void QuickText(uint32_t entry) {
    if (entry >= Ld(MenuWords().textCount) || !MenuWords().texts || !IsView(CurrentView())) return;
    // An alarm thread may be copying the text for its prompt.
    StoreSharedText(G.views[CurrentView()].timeUpText, MenuWords().texts + entry * kWordTextSize,
                    sizeof G.views[0].timeUpText);
}

void QuickSound(uint32_t entry) {
    if (entry >= Ld(MenuWords().soundCount) || !MenuWords().sounds || !IsView(CurrentView())) return;
    ViewRecord& v = G.views[CurrentView()];
    StoreSharedText(v.alarmFile, MenuWords().sounds + entry * kWordSoundSize + kWordSoundNameSize, sizeof v.alarmFile);
    St(v.alarmKind, kAlarmAudio);
}

}  // namespace

bool DispatchCommand(uint32_t wParam) {
    uint32_t id = wParam & 0xFFFF;
    if (wParam >= CMD_QUICK_TEXT_FIRST && wParam <= CMD_QUICK_TEXT_LAST) {
        QuickText(wParam - CMD_QUICK_TEXT_FIRST);
        return true;
    }
    if (wParam >= CMD_QUICK_SOUND_FIRST && wParam <= CMD_QUICK_SOUND_LAST) {
        QuickSound(wParam - CMD_QUICK_SOUND_FIRST);
        return true;
    }
    switch (id) {
        case CMD_START_STOP: StartStopCurrentView(); break;
        case CMD_RESET: ResetView(CurrentView()); break;
        case CMD_OPTIONS:
            if (Ld(Opened().options) == 0 && Ld(ChessGame().mode) == kChessOff) {
                PlatOpenOptions();
                ShowHideControls();
                UpdateButtonTexts();
            }
            break;
        case CMD_HELP: OpenHelp(); break;
        case CMD_ABOUT:
            if (Ld(Opened().about) == 0) PlatOpenAbout();
            break;
        case CMD_REVERSE:
            ReverseView(CurrentView());
            UpdateButtonTexts();
            break;
        case CMD_START_STOP_VIEW_1:
            SelectView(1);
            PlatPostCommand(CMD_START_STOP);
            break;
        case CMD_START_STOP_VIEW_0:
            SelectView(0);
            PlatPostCommand(CMD_START_STOP);
            break;
        case CMD_REVERSE_VIEW_1:
            SelectView(1);
            PlatPostCommand(CMD_REVERSE);
            break;
        case CMD_SERIES: ToggleSeriesMode(); break;
        case CMD_MUTEX: ToggleMutExMode(); break;
        case CMD_HIDE_BUTTONS:
            Toggle(G.hideButtons);
            if (Ld(Engine().anyViewActive) == 1 || Ld(G.views[0].restartMode) == kRestartPresentation)
                ShowHideControls();
            break;
        case CMD_PLAY_MEDIA: {
            char file[sizeof G.alarmFileNow];  // an alarm thread may be rewriting it
            LoadSharedText(file, G.alarmFileNow, sizeof file);
            PlayMedia(file);
            break;
        }
        case CMD_FULL_SCREEN: ToggleFullScreen(); break;
        case CMD_ON_TOP:
            Toggle(G.onTopTimer);
            SetOnTop(Ld(G.onTopTimer));
            break;
        case CMD_MUTE: Toggle(G.mute); break;
        case CMD_TERMINATE_SOUND: CloseMedia(); break;
        case CMD_TRANSPARENT: ToggleTransparent(); break;
        case CMD_EXIT: PlatDestroyMainWindow(); break;
        case CMD_NO_SECONDS:
            Toggle(G.showSeconds);
            ReformatStoppedViews();
            break;
        case CMD_SHOW_RING_TIME:
            St(G.showRingTime, Ld(G.showRingTime) ? 0 : 1);
            PlatInvalidateDisplay();
            break;
        case CMD_RANDOM: ToggleRandomTimes(); break;
        case CMD_START_ALL: StartAllViews(); break;
        case CMD_SHOW_HIDE: ShowOrHideWindow(); break;
        case CMD_QUICK_SET_AT_POINTER:
            // Never a second popup, nor one under the sheet, a prompt or a game;
            // with no popup offered, Jix stays where it is.
            if (Ld(Opened().modal) == 0 && Ld(Opened().options) == 0 && Ld(ChessGame().mode) == kChessOff &&
                QuickSetOffered()) {
                // Pressed in another program: the popup must take the keys.
                PlatForeground();
                QuickSetAtPointer();
            }
            break;
        case CMD_STOP_ALARM: StopAlarms(); break;
        case CMD_ADD_MINUTE: AddTimeToView(CurrentView(), kMinuteMs); break;
        case CMD_ADD_FIVE_MINUTES: AddTimeToView(CurrentView(), kFiveMinutesMs); break;
        case CMD_TAKE_MINUTE: AddTimeToView(CurrentView(), -kMinuteMs); break;
        case CMD_STOP_ALL: StopAllViews(); break;
        case CMD_SMALL_RESTORE:
        case CMD_SIZE_SMALL: SetWindowSize(kSmallWindow); break;
        case CMD_SIZE_MEDIUM: SetWindowSize(kMediumWindow); break;
        case CMD_SIZE_LARGE: SetWindowSize(kLargeWindow); break;
        case CMD_CHESS: ChessCommand(); break;
        case CMD_UNTIL: UntilCommand(); break;
        case CMD_CHESS_PAUSE: ChessPause(); break;
        case CMD_CHESS_DELAY_END: ChessDelayEnded(); break;
        case CMD_DAYS_NONE:
        case CMD_DAYS_IF_BIG:
        case CMD_DAYS_ALWAYS:
            St(G.dayView, id - CMD_DAYS_NONE);
            ReformatStoppedViews();
            if (Ld(Engine().anyViewActive) == 0) PlatInvalidateWindow(false);
            break;
        case CMD_VIEWS_SINGLE:
        case CMD_VIEWS_DOUBLE:
        case CMD_VIEWS_TRIPLE:
        case CMD_VIEWS_QUAD: SetViewCount(id - CMD_VIEWS_SINGLE); break;
        default: return false;
    }
    // A Start/Stop, a Reset or a Stop All may have answered the alarm told of.
    if (NoticeUp()) AskNoticeCheck();
    return true;
}

void DispatchHotKey(uint32_t id) {
    const uint32_t command = HotKeyCommand(id);
    if (command == 0) return;
    // A modal window of Jix disables the main one: a count started or reset
    // under the time-up prompt or the chess options would fight their answer.
    const bool modalOpen = Ld(Opened().modal) != 0 || Ld(Opened().options) != 0;
    if (modalOpen && (command == CMD_START_STOP || command == CMD_RESET)) return;
    DispatchCommand(command);
}
