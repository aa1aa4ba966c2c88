/*
 * Runs the chess clock options: fills the controls from the stored settings, keeps them consistent
 * while they are edited, and stores them when a game starts. The boxes themselves are the working
 * copy; ShownControls reads them back whenever the preset, the greying or the store needs them.
 * The delay choice and the alarm kind are stored as soon as they change, so they outlast a revert,
 * while names, times, alarm file, hourglass and beep wait for "Start". The modal flag is raised in
 * ChessDialogOpen and must be lowered on every way out, ChessDialogFailed included.
 */
#include "dialogs/chess_dialog.h"

#include <cstdint>

#include "core/chess.h"
#include "core/chess_controls.h"
#include "core/shared_word.h"
#include "core/timer_engine.h"
#include "core/window_calls.h"
#include "dialogs/alarm_controls.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/open_dialogs.h"
#include "resources/resource.h"

namespace {

constexpr int kClicked = 0;
constexpr int kSelChange = 1;       // CBN_SELCHANGE
constexpr int kEditChange = 0x300;  // EN_CHANGE
constexpr int kTimeHigh = 99;
// The up-down's own default runs from 100 down to 0, so its up arrow would
// lower the delay; the same span, the right way round.
constexpr int kDelayHigh = kChessMaxDelaySecs;
// Also the size handed to StoreSharedText, so the local buffers and the shared fields must stay
// equally long.
constexpr size_t kNameSize = sizeof G.chessLeftName;  // 15 characters and the terminator
constexpr size_t kFileSize = sizeof G.chessAlarmFile;

const char* const kColourItems[] = {"White", "Black"};
// In the order of ChessDelayChoice.
const char* const kDelayItems[] = {"None", "Simple delay", "Bronstein delay", "Fischer increment"};
// The row number is stored as the alarm kind and selected again from it, so the order must match
// the kinds' values.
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
    {IDC_CHESS_PRESET, "A usual time control: picking one fills the boxes; \"Custom\" is what they hold"},
    {IDC_CHESS_DELAY_KIND,
     "Simple: the clock waits the seconds before it runs; Bronstein: the time used, up to the seconds, is "
     "given back after the move; Fischer: each player's increment is added after each move"},
    {IDC_CHESS_DELAY, "Seconds of the simple or Bronstein delay"},
    {IDC_CHESS_LEFT_INCREMENT, "Fischer increment: seconds added to this player's clock after each move"},
    {IDC_CHESS_RIGHT_INCREMENT, "Fischer increment: seconds added to this player's clock after each move"},
    {IDC_CHESS_STAGE_MOVES, "After this many moves of a player, the minutes beside are added to that player's clock"},
    {IDC_CHESS_STAGE_MINUTES, "Minutes the second stage adds"},
    {IDC_CHESS_BYO_PERIODS,
     "Periods after the main time: a period used in full is lost; a move within a period keeps it"},
    {IDC_CHESS_BYO_SECONDS, "Seconds of each byo-yomi period"},
    {IDC_CHESS_LOW_TIME_BEEP, "Beep at 10 seconds left and once a second in the last 5 seconds"},
};

// The number boxes, the up-downs at their ends and what they edit.
const struct {
    int box, spin;
    // Sets the arrows' upper end alone; ShownControls does not clip a typed number to it.
    uint32_t high;
    // Gives a reference into the record passed in, so one table serves both reading the boxes and
    // filling them. A number box missing here is neither read, shown nor matched to a preset.
    uint32_t& (*field)(ChessControls&);
} kNumbers[] = {
    {IDC_CHESS_LEFT_MINUTES, IDC_CHESS_LEFT_MINUTES_SPIN, kTimeHigh,
     [](ChessControls& c) -> uint32_t& { return c.minutes[0]; }},
    {IDC_CHESS_LEFT_SECONDS, IDC_CHESS_LEFT_SECONDS_SPIN, kTimeHigh,
     [](ChessControls& c) -> uint32_t& { return c.seconds[0]; }},
    {IDC_CHESS_LEFT_INCREMENT, IDC_CHESS_LEFT_INCREMENT_SPIN, kChessMaxIncrementSecs,
     [](ChessControls& c) -> uint32_t& { return c.incrementSecs[0]; }},
    {IDC_CHESS_RIGHT_MINUTES, IDC_CHESS_RIGHT_MINUTES_SPIN, kTimeHigh,
     [](ChessControls& c) -> uint32_t& { return c.minutes[1]; }},
    {IDC_CHESS_RIGHT_SECONDS, IDC_CHESS_RIGHT_SECONDS_SPIN, kTimeHigh,
     [](ChessControls& c) -> uint32_t& { return c.seconds[1]; }},
    {IDC_CHESS_RIGHT_INCREMENT, IDC_CHESS_RIGHT_INCREMENT_SPIN, kChessMaxIncrementSecs,
     [](ChessControls& c) -> uint32_t& { return c.incrementSecs[1]; }},
    {IDC_CHESS_DELAY, IDC_CHESS_DELAY_SPIN, kDelayHigh, [](ChessControls& c) -> uint32_t& { return c.delaySecs; }},
    {IDC_CHESS_STAGE_MOVES, IDC_CHESS_STAGE_MOVES_SPIN, kChessMaxStageMoves,
     [](ChessControls& c) -> uint32_t& { return c.stageMoves; }},
    {IDC_CHESS_STAGE_MINUTES, IDC_CHESS_STAGE_MINUTES_SPIN, kChessMaxStageMinutes,
     [](ChessControls& c) -> uint32_t& { return c.stageMinutes; }},
    {IDC_CHESS_BYO_PERIODS, IDC_CHESS_BYO_PERIODS_SPIN, kChessMaxPeriods,
     [](ChessControls& c) -> uint32_t& { return c.byoPeriods; }},
    {IDC_CHESS_BYO_SECONDS, IDC_CHESS_BYO_SECONDS_SPIN, kChessMaxPeriodSecs,
     [](ChessControls& c) -> uint32_t& { return c.byoSecs; }},
};

// Separates the number boxes from the name and file boxes, which also report edits but have no
// bearing on the preset.
bool IsNumberBox(int id) {
    for (const auto& n : kNumbers)
        if (n.box == id) return true;
    return false;
}

// What the boxes and the delay list hold (a box with no number reads as 0).
ChessControls ShownControls(Handle dialog) {
    ChessControls c{};
    for (const auto& n : kNumbers) n.field(c) = DlgGetUint(dialog, n.box, nullptr);
    const int kind = DlgListSelection(dialog, IDC_CHESS_DELAY_KIND);
    // Row 0 and no selection (a negative row) both read as no delay; the other rows are the
    // choice's own value.
    c.delayChoice = kind > 0 ? static_cast<uint32_t>(kind) : kDelayNone;
    return c;
}

// Takes a copy because the table's accessors need a record they may change. Setting a box can
// itself report an edit while the rest still hold old numbers, so callers end with ShowPreset once
// everything is filled in.
void ShowControls(Handle dialog, ChessControls c) {
    for (const auto& n : kNumbers) DlgSetUint(dialog, n.box, n.field(c));
    DlgListSelect(dialog, IDC_CHESS_DELAY_KIND, static_cast<int>(c.delayChoice));
}

// The boxes name their preset, or "Custom" (the last row).
void ShowPreset(Handle dialog) {
    // Counts on ChessPresetMatching to answer ChessPresetCount() when nothing matches, which is
    // the row where Fill adds "Custom".
    DlgListSelect(dialog, IDC_CHESS_PRESET, static_cast<int>(ChessPresetMatching(ShownControls(dialog))));
}

// A preset fills the boxes. A length it has no use for (the seconds of a
// delay it has not) stays as typed, for the next game that wants it.
void PickPreset(Handle dialog, size_t row) {
    // Read before ShowControls overwrites the boxes, or the lengths to be kept would be lost.
    const ChessControls now = ShownControls(dialog);
    ChessControls c = ChessPresetAt(row).controls;
    // With 5 in the delay box, a preset whose delaySecs is 0 leaves the 5, and one with 3 replaces
    // it. For the next two lengths it is the count of moves or periods that decides, not the
    // length itself.
    if (c.delaySecs == 0) c.delaySecs = now.delaySecs;
    if (c.stageMoves == 0) c.stageMinutes = now.stageMinutes;
    if (c.byoPeriods == 0) c.byoSecs = now.byoSecs;
    ShowControls(dialog, c);
    // The presets are games of two clocks, not of an hourglass.
    DlgSetCheck(dialog, IDC_CHESS_HOURGLASS, false);
}

// Clears first, so filling a list again does not double its rows. The count is passed by hand and
// must follow the array when an item is added.
void AddItems(Handle dialog, int id, const char* const* items, int count) {
    DlgListClear(dialog, id);
    for (int i = 0; i < count; ++i) DlgListAdd(dialog, id, items[i]);
}

void Fill(Handle dialog) {
    DlgSetText(dialog, IDC_CHESS_LEFT_NAME, G.chessLeftName);
    DlgSetText(dialog, IDC_CHESS_RIGHT_NAME, G.chessRightName);
    AddItems(dialog, IDC_CHESS_DELAY_KIND, kDelayItems, 4);
    DlgListClear(dialog, IDC_CHESS_PRESET);
    for (size_t row = 0; row < ChessPresetCount(); ++row) DlgListAdd(dialog, IDC_CHESS_PRESET, ChessPresetAt(row).name);
    DlgListAdd(dialog, IDC_CHESS_PRESET, "Custom");
    // Has to follow the delay items, because ShowControls selects one of them. ShowPreset in turn
    // comes last, since it reads the filled boxes and needs the preset rows in place.
    ShowControls(dialog, ReadChessControls());
    DlgSetCheck(dialog, IDC_CHESS_LOW_TIME_BEEP, Ld(G.chessLowTimeBeep) == 1);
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
    ShowPreset(dialog);
}

// Writes exactly 1 or 0, which is what the == 1 tests in Fill expect.
void StoreCheck(Handle dialog, int id, uint32_t& word) { St(word, DlgGetCheck(dialog, id) ? 1 : 0); }

// The other list shows the other colour, so the two always differ.
void PairColours(Handle dialog, int changed, int other) {
    // Choosing White (0) puts Black (1) in the other list; any other answer, no selection
    // included, puts White there.
    DlgListSelect(dialog, other, DlgListSelection(dialog, changed) == 0 ? 1 : 0);
}

// Copies every remaining choice from the controls to the shared settings. Texts go through a local
// buffer and StoreSharedText because another thread may read them meanwhile.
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
    // The game's start carries and limits the times.
    StoreChessControls(ShownControls(dialog));
    // Stored beside the numbers and not as part of them: ChessControls as read from the boxes
    // carries no hourglass mark, so the preset match does not see it either.
    StoreCheck(dialog, IDC_CHESS_HOURGLASS, G.chessHourglass);
    StoreCheck(dialog, IDC_CHESS_LOW_TIME_BEEP, G.chessLowTimeBeep);
}

// The delay list's choice is stored at once, as the old "Use Time Delay of" was.
void StoreDelayChoice(Handle dialog) { StoreChessDelayChoice(ShownControls(dialog).delayChoice); }

}  // namespace

// Prepares the dialog once, before the first command. Fill must precede the enabling at the end,
// which reads the delay list and the hourglass box.
void ChessDialogOpen(Handle dialog) {
    St(Opened().modal, 1);
    StopOtherViews(-1);
    Fill(dialog);
    // One less than the field, so that the longest text that can be typed still leaves room for
    // the terminator.
    DlgLimitText(dialog, IDC_CHESS_LEFT_NAME, kNameSize - 1);
    DlgLimitText(dialog, IDC_CHESS_RIGHT_NAME, kNameSize - 1);
    DlgLimitText(dialog, IDC_CHESS_ALARM_FILE, kFileSize - 1);
    for (const auto& n : kNumbers) DlgSpinRange(dialog, n.spin, 0, static_cast<int>(n.high));
    for (const auto& tip : kTooltips) DlgAddTooltip(dialog, tip.id, tip.text);
    ChessDialogEnableRules(dialog);
}

// Reads the alarm kind from the stored setting but the delay and hourglass from the controls, so a
// caller must store a new alarm kind before calling. Greying leaves the numbers in place:
// StoreGame still reads and stores them.
void ChessDialogEnableRules(Handle dialog) {
    EnableAlarmPath(dialog, Ld(G.chessAlarmKind), IDC_CHESS_ALARM_FILE, IDC_CHESS_ALARM_CHANGE);
    // What the game has no use for is greyed: hourglass timing sums its two
    // clocks to the allocation, so nothing is added to either.
    const uint32_t delay = ShownControls(dialog).delayChoice;
    const bool twoClocks = !DlgGetCheck(dialog, IDC_CHESS_HOURGLASS);
    // The simple delay stays open in hourglass mode because it merely holds the clock back and
    // adds no time. With hourglass checked, Bronstein therefore greys this box and the simple
    // delay does not.
    EnableNumberBox(dialog, delay == kDelaySimple || (delay == kDelayBronstein && twoClocks), IDC_CHESS_DELAY,
                    IDC_CHESS_DELAY_SPIN);
    // Side 0 is the left player and 1 the right, as in the ChessControls arrays.
    for (int side : {0, 1}) {
        EnableNumberBox(dialog, delay == kDelayFischer && twoClocks,
                        side == 0 ? IDC_CHESS_LEFT_INCREMENT : IDC_CHESS_RIGHT_INCREMENT,
                        side == 0 ? IDC_CHESS_LEFT_INCREMENT_SPIN : IDC_CHESS_RIGHT_INCREMENT_SPIN);
    }
    EnableNumberBox(dialog, twoClocks, IDC_CHESS_STAGE_MOVES, IDC_CHESS_STAGE_MOVES_SPIN);
    EnableNumberBox(dialog, twoClocks, IDC_CHESS_STAGE_MINUTES, IDC_CHESS_STAGE_MINUTES_SPIN);
    EnableNumberBox(dialog, twoClocks, IDC_CHESS_BYO_PERIODS, IDC_CHESS_BYO_PERIODS_SPIN);
    EnableNumberBox(dialog, twoClocks, IDC_CHESS_BYO_SECONDS, IDC_CHESS_BYO_SECONDS_SPIN);
}

// Handles one notification and tells the caller whether the dialog stays open, was reverted or
// started a game. Lists and buttons send other codes too, such as focus changes, so most branches
// first check for the one they act on.
ChessDialogAnswer ChessDialogCommand(Handle dialog, int id, int code) {
    switch (id) {
        case IDC_CHESS_DELAY_KIND:
            if (code != kSelChange) break;
            StoreDelayChoice(dialog);
            ChessDialogEnableRules(dialog);
            ShowPreset(dialog);
            break;
        case IDC_CHESS_PRESET: {
            if (code != kSelChange) break;
            const int row = DlgListSelection(dialog, IDC_CHESS_PRESET);
            // A negative row means no selection, and the row equal to ChessPresetCount() is
            // "Custom"; neither may reach ChessPresetAt.
            if (row < 0 || static_cast<size_t>(row) >= ChessPresetCount()) break;  // "Custom" keeps the boxes
            PickPreset(dialog, static_cast<size_t>(row));
            // A selection made by the program sends no CBN_SELCHANGE, so the delay branch above
            // does not run for a preset and its three steps are repeated here.
            StoreDelayChoice(dialog);
            ChessDialogEnableRules(dialog);
            ShowPreset(dialog);
            break;
        }
        case IDC_CHESS_HOURGLASS:
            // Changes the greying alone; the setting is not stored until "Start", so a revert
            // drops it.
            if (code == kClicked) ChessDialogEnableRules(dialog);
            break;
        case IDC_CHESS_ALARM_KIND:
            // Without this check an empty selection would be read as "System Sound" and overwrite
            // the stored kind.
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
        // 2 is IDCANCEL, which the dialog manager also sends for Esc. The open-at-start box is
        // kept on this way out as well, while the names, numbers and alarm file typed here are
        // dropped.
        case 2:  // "Revert to normal mode", Esc
            if (code != kClicked) break;
            StoreCheck(dialog, IDC_CHESS_AT_START, G.chessAtStart);
            ShowHideControls();
            St(Opened().modal, 0);
            return kChessDialogReverted;
        case 1: {  // "Start"
            if (code != kClicked) break;
            StoreCheck(dialog, IDC_CHESS_AT_START, G.chessAtStart);
            // Must come before ChessStart, so that the game begins with what the boxes hold and
            // not with the previous settings.
            StoreGame(dialog);
            const int colour = DlgListSelection(dialog, IDC_CHESS_LEFT_COLOUR);
            // Row 1 (Black) on the left gives 1; White or no selection gives 0.
            ChessStart(colour == 1 ? 1 : 0);
            St(Opened().modal, 0);
            return kChessDialogStarted;
        }
        default:
            // Editing a box names the preset it now matches, or "Custom".
            if (code == kEditChange && IsNumberBox(id)) ShowPreset(dialog);
            // Edits of the names and the alarm file end up here with nothing done, as they are
            // read at "Start".
            break;
    }
    return kChessDialogOpen;
}

// Lowers the flag that ChessDialogOpen raised when neither "Start" nor the revert branch will run
// to do it.
void ChessDialogFailed() { St(Opened().modal, 0); }
