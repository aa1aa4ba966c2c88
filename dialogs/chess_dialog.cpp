#include "dialogs/chess_dialog.h"

#include <cstdint>

#include "core/chess.h"
#include "core/shared_word.h"
#include "core/timer_engine.h"
#include "core/window_calls.h"
#include "dialogs/alarm_controls.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/open_dialogs.h"
#include "resources/resource.h"

namespace {

constexpr int kClicked = 0;
constexpr int kTimeHigh = 99;
// The up-down's own default runs from 100 down to 0, so its up arrow would
// lower the delay; the same span, the right way round.
constexpr int kDelayHigh = 100;
constexpr size_t kNameSize = sizeof G.chessLeftName;  // 15 characters and the terminator
constexpr size_t kFileSize = sizeof G.chessAlarmFile;

const char* const kColourItems[] = {"White", "Black"};
const char* const kAlarmKindItems[] = {"System Sound", "Audio File", "Random Audio File From Folder", "Run File",
                                       "Random File From Folder"};

const struct {
    int id;
    const char* text;
} kTooltips[] = {
    {IDC_CHESS_LEFT_NAME, "Name of Player"},
    {IDC_CHESS_LEFT_MINUTES, "Allocated Time, minutes"},
    {IDC_CHESS_LEFT_SECONDS, "Allocated Time, seconds"},
    {IDC_CHESS_LEFT_COLOUR, "Player Colour (This determines who starts)"},
    {IDC_CHESS_RIGHT_NAME, "Name of Player"},
    {IDC_CHESS_RIGHT_MINUTES, "Allocated Time, minutes"},
    {IDC_CHESS_RIGHT_SECONDS, "Allocated Time, seconds"},
    {IDC_CHESS_RIGHT_COLOUR, "Player Colour (This determines who starts)"},
    {IDC_CHESS_ALARM_KIND, "Select what Jix will do to notify you of the count down completing"},
    {IDC_CHESS_ALARM_CHANGE, "Change alarm file"},
    {IDC_CHESS_TEST, "Test alarm action"},
    {IDC_CHESS_ALARM_FILE, "File that will be played/executed as the alarm"},
    {IDC_CHESS_AT_START, "Open this window when Jix starts"},
    {IDC_CHESS_HOURGLASS,
     "In hourglass mode the non-active players time increases when the active players time decreases"},
    {IDC_CHESS_DELAY_ON, "Gives each player a few non-counted seconds to make their move"},
    {IDC_CHESS_DELAY, "How long players have to make their move before the counter starts"},
};

// The number boxes and the words they edit.
const struct {
    int box;
    int spin;  // 0: none
    uint32_t* word;
} kNumbers[] = {
    {IDC_CHESS_LEFT_MINUTES, IDC_CHESS_LEFT_MINUTES_SPIN, &G.chessLeftMinutes},
    {IDC_CHESS_LEFT_SECONDS, IDC_CHESS_LEFT_SECONDS_SPIN, &G.chessLeftSeconds},
    {IDC_CHESS_RIGHT_MINUTES, IDC_CHESS_RIGHT_MINUTES_SPIN, &G.chessRightMinutes},
    {IDC_CHESS_RIGHT_SECONDS, IDC_CHESS_RIGHT_SECONDS_SPIN, &G.chessRightSeconds},
    {IDC_CHESS_DELAY, 0, &G.chessDelaySecs},
};

void AddItems(Handle dialog, int id, const char* const* items, int count) {
    DlgListClear(dialog, id);
    for (int i = 0; i < count; ++i) DlgListAdd(dialog, id, items[i]);
}

void Fill(Handle dialog) {
    DlgSetText(dialog, IDC_CHESS_LEFT_NAME, G.chessLeftName);
    DlgSetText(dialog, IDC_CHESS_RIGHT_NAME, G.chessRightName);
    for (const auto& n : kNumbers) DlgSetUint(dialog, n.box, Ld(*n.word));
    AddItems(dialog, IDC_CHESS_ALARM_KIND, kAlarmKindItems, 5);
    DlgListSelect(dialog, IDC_CHESS_ALARM_KIND, static_cast<int>(Ld(G.chessAlarmKind)));
    // The colours are not kept: the left player is White at every opening.
    AddItems(dialog, IDC_CHESS_LEFT_COLOUR, kColourItems, 2);
    AddItems(dialog, IDC_CHESS_RIGHT_COLOUR, kColourItems, 2);
    DlgListSelect(dialog, IDC_CHESS_LEFT_COLOUR, 0);
    DlgListSelect(dialog, IDC_CHESS_RIGHT_COLOUR, 1);
    DlgSetText(dialog, IDC_CHESS_ALARM_FILE, G.chessAlarmFile);
    DlgSetCheck(dialog, IDC_CHESS_AT_START, Ld(G.chessAtStart) == 1);
    DlgSetCheck(dialog, IDC_CHESS_HOURGLASS, Ld(G.chessHourglass) == 1);
    DlgSetCheck(dialog, IDC_CHESS_DELAY_ON, Ld(G.chessDelayOn) == 1);
}

void StoreCheck(Handle dialog, int id, uint32_t& word) { St(word, DlgGetCheck(dialog, id) ? 1 : 0); }

// The other list shows the other colour, so the two always differ.
void PairColours(Handle dialog, int changed, int other) {
    DlgListSelect(dialog, other, DlgListSelection(dialog, changed) == 0 ? 1 : 0);
}

void StoreGame(Handle dialog) {
    char file[kFileSize];
    DlgGetText(dialog, IDC_CHESS_ALARM_FILE, file, sizeof file);
    StoreSharedText(G.chessAlarmFile, file, kFileSize);
    // The alarm thread names the player at a flag fall.
    char name[kNameSize];
    DlgGetText(dialog, IDC_CHESS_LEFT_NAME, name, sizeof name);
    StoreSharedText(G.chessLeftName, name, kNameSize);
    DlgGetText(dialog, IDC_CHESS_RIGHT_NAME, name, sizeof name);
    StoreSharedText(G.chessRightName, name, kNameSize);
    // A box with no number reads as 0; the game's start carries and limits.
    for (const auto& n : kNumbers) {
        if (n.box != IDC_CHESS_DELAY) St(*n.word, DlgGetUint(dialog, n.box, nullptr));
    }
    StoreCheck(dialog, IDC_CHESS_DELAY_ON, G.chessDelayOn);
    St(G.chessDelaySecs, DlgGetUint(dialog, IDC_CHESS_DELAY, nullptr));
    StoreCheck(dialog, IDC_CHESS_HOURGLASS, G.chessHourglass);
}

}  // namespace

void ChessDialogOpen(Handle dialog) {
    St(Opened().modal, 1);
    StopOtherViews(-1);
    Fill(dialog);
    DlgLimitText(dialog, IDC_CHESS_LEFT_NAME, kNameSize - 1);
    DlgLimitText(dialog, IDC_CHESS_RIGHT_NAME, kNameSize - 1);
    DlgLimitText(dialog, IDC_CHESS_ALARM_FILE, kFileSize - 1);
    for (const auto& n : kNumbers) {
        if (n.spin) DlgSpinRange(dialog, n.spin, 0, kTimeHigh);
    }
    DlgSpinRange(dialog, IDC_CHESS_DELAY_SPIN, 0, kDelayHigh);
    for (const auto& tip : kTooltips) DlgAddTooltip(dialog, tip.id, tip.text);
    ChessDialogEnableRules(dialog);
}

void ChessDialogEnableRules(Handle dialog) {
    EnableAlarmPath(dialog, Ld(G.chessAlarmKind), IDC_CHESS_ALARM_FILE, IDC_CHESS_ALARM_CHANGE);
    EnableNumberBox(dialog, Ld(G.chessDelayOn) == 1, IDC_CHESS_DELAY, IDC_CHESS_DELAY_SPIN);
}

ChessDialogAnswer ChessDialogCommand(Handle dialog, int id, int code) {
    switch (id) {
        case IDC_CHESS_DELAY_ON:
            if (code != kClicked) break;
            StoreCheck(dialog, IDC_CHESS_DELAY_ON, G.chessDelayOn);
            ChessDialogEnableRules(dialog);
            break;
        case IDC_CHESS_ALARM_KIND:
            if (DlgListSelection(dialog, IDC_CHESS_ALARM_KIND) >= 0)
                St(G.chessAlarmKind, SelectedAlarmKind(dialog, IDC_CHESS_ALARM_KIND));
            ChessDialogEnableRules(dialog);
            break;
        case IDC_CHESS_LEFT_COLOUR: PairColours(dialog, IDC_CHESS_LEFT_COLOUR, IDC_CHESS_RIGHT_COLOUR); break;
        case IDC_CHESS_RIGHT_COLOUR: PairColours(dialog, IDC_CHESS_RIGHT_COLOUR, IDC_CHESS_LEFT_COLOUR); break;
        case IDC_CHESS_ALARM_CHANGE:
            if (code == kClicked) ChangeAlarmPath(dialog, IDC_CHESS_ALARM_KIND, IDC_CHESS_ALARM_FILE);
            break;
        case IDC_CHESS_TEST:
            if (code == kClicked) TryAlarm(dialog, IDC_CHESS_ALARM_KIND, IDC_CHESS_ALARM_FILE);
            break;
        case 2:  // "Revert to normal mode", Esc
            if (code != kClicked) break;
            StoreCheck(dialog, IDC_CHESS_AT_START, G.chessAtStart);
            ShowHideControls();
            St(Opened().modal, 0);
            return kChessDialogReverted;
        case 1: {  // "Start"
            if (code != kClicked) break;
            StoreCheck(dialog, IDC_CHESS_AT_START, G.chessAtStart);
            StoreGame(dialog);
            const int colour = DlgListSelection(dialog, IDC_CHESS_LEFT_COLOUR);
            ChessStart(colour == 1 ? 1 : 0);
            St(Opened().modal, 0);
            return kChessDialogStarted;
        }
        default: break;
    }
    return kChessDialogOpen;
}

void ChessDialogFailed() { St(Opened().modal, 0); }
