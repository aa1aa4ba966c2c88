#include "ui/keyboard.h"

#include "core/chess.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "resources/resource.h"
#include "ui/controls.h"

namespace {

uint32_t keyboardClick = 0;

[[maybe_unused]] const bool registered = RegisterStateReset([] { St(keyboardClick, 0); });

// Virtual-key codes; letters are their upper-case characters whatever Shift says.
constexpr uint32_t kKeyF1 = 0x70;
constexpr uint32_t kKeyEscape = 0x1B;
constexpr uint32_t kKeySpace = 0x20;
constexpr uint32_t kKeyLeft = 0x25;
constexpr uint32_t kKeyRight = 0x27;
constexpr uint32_t kKeyPadPlus = 0x6B;   // VK_ADD
constexpr uint32_t kKeyPadMinus = 0x6D;  // VK_SUBTRACT

enum When : uint32_t {
    kAlways,
    kChessRunning,      // chessMode 2
    kChessGame,         // any chessMode but 0: a game is on, running, moving or paused
    kSpaceStartsStops,  // startStopKey 1 ("S and Space")
    kCtrlUp,
    kCtrlDown,
    kSeveralViews,  // extraViews above 0 and no chess clock
    kShiftDown,
};

struct KeyRow {
    uint32_t key;
    When when;
    KeyActionKind kind;
    uint32_t command;
};

// The first row whose key and condition match decides; a key without a row
// goes on to the dialog keyboard handling.
// In a game the single view's Start/Stop, Reset and Reverse keys do nothing:
// one of them pressed by mistake would stop, reload or turn round a clock.
constexpr KeyRow kKeyTable[] = {
    {kKeyF1, kAlways, kKeyPost, CMD_HELP},
    {'S', kChessGame, kKeyConsumed, 0},
    {'S', kAlways, kKeyPost, CMD_START_STOP},
    {kKeyEscape, kChessGame, kKeyConsumed, 0},
    {kKeyEscape, kAlways, kKeyPost, CMD_START_STOP},
    {kKeySpace, kChessRunning, kKeyChessMove, 0},
    {kKeySpace, kChessGame, kKeyConsumed, 0},
    {kKeySpace, kSpaceStartsStops, kKeyPost, CMD_START_STOP},
    {'P', kChessGame, kKeyPost, CMD_CHESS_PAUSE},
    {'R', kChessGame, kKeyConsumed, 0},
    {'V', kChessGame, kKeyConsumed, 0},
    {'R', kAlways, kKeyPost, CMD_RESET},
    {'O', kAlways, kKeyPost, CMD_OPTIONS},
    {'V', kCtrlUp, kKeyPost, CMD_REVERSE},
    {'V', kCtrlDown, kKeyConsumed, 0},  // Ctrl+V would paste into a time box
    {'M', kAlways, kKeyMenu, 0},
    {'Q', kAlways, kKeyClick, 0},
    {kKeyLeft, kSeveralViews, kKeyPrevView, 0},
    {kKeyRight, kSeveralViews, kKeyNextView, 0},
    // A game's clocks take no time from outside it (core/time_added.h).
    {kKeyPadPlus, kChessGame, kKeyConsumed, 0},
    {kKeyPadMinus, kChessGame, kKeyConsumed, 0},
    {kKeyPadPlus, kShiftDown, kKeyPost, CMD_ADD_FIVE_MINUTES},
    {kKeyPadPlus, kAlways, kKeyPost, CMD_ADD_MINUTE},
    {kKeyPadMinus, kAlways, kKeyPost, CMD_TAKE_MINUTE},
};

// The time keys as characters typed; each adds or takes once per press.
struct CharRow {
    uint32_t character;
    uint32_t command;
};
constexpr CharRow kCharTable[] = {{'+', CMD_ADD_MINUTE}, {'-', CMD_TAKE_MINUTE}};

bool IsTimeKey(uint32_t virtualKey) { return virtualKey == kKeyPadPlus || virtualKey == kKeyPadMinus; }

bool Holds(When when, bool ctrlHeld, bool shiftHeld) {
    switch (when) {
        case kAlways: return true;
        case kChessRunning: return Ld(ChessGame().mode) == kChessOn;
        case kChessGame: return ChessGameOn(Ld(ChessGame().mode));
        case kSpaceStartsStops: return Ld(G.startStopKey) == 1;
        case kCtrlUp: return !ctrlHeld;
        case kCtrlDown: return ctrlHeld;
        case kSeveralViews: return Ld(G.extraViews) > 0 && Ld(ChessGame().mode) == kChessOff;
        case kShiftDown: return shiftHeld;
    }
    return false;
}

void StepCurrentView(bool forward) {
    StepView(forward, LastShownView(Ld(G.extraViews)));
    PlatInvalidateDisplay();
    UpdateButtonTexts();
}

}  // namespace

void MarkKeyboardClick() { St(keyboardClick, 1); }

bool TakeKeyboardClick() { return Swap(keyboardClick, 0) == 1; }

KeyAction TranslateKeyCommand(uint32_t virtualKey, bool ctrlHeld, bool shiftHeld) {
    for (const KeyRow& row : kKeyTable)
        if (row.key == virtualKey && Holds(row.when, ctrlHeld, shiftHeld)) return KeyAction{row.kind, row.command};
    return KeyAction{kKeyNotHandled, 0};
}

KeyAction TranslateKeyDown(uint32_t virtualKey, uint32_t keyData, bool ctrlHeld, bool shiftHeld, uint32_t plainChar) {
    // Taken here, the key makes no character: Shift with it must not type
    // what the layout has there ('*' on a German keyboard).
    if (plainChar == '+') virtualKey = kKeyPadPlus;
    // Bit 30: the key was down already. A held key repeats, and in a game a
    // repeat would be another move or another pause for each of them; a
    // held + would add minutes by the dozen.
    const bool repeated = (keyData & kKeyWasDown) != 0;
    if (repeated && (ChessGameOn(Ld(ChessGame().mode)) || IsTimeKey(virtualKey))) return KeyAction{kKeyConsumed, 0};
    return TranslateKeyCommand(virtualKey, ctrlHeld, shiftHeld);
}

KeyAction TranslateChar(uint32_t character, uint32_t keyData) {
    for (const CharRow& row : kCharTable) {
        if (row.character != character) continue;
        // Swallowed either way: a time box takes digits only.
        if ((keyData & kKeyWasDown) != 0 || ChessGameOn(Ld(ChessGame().mode))) return KeyAction{kKeyConsumed, 0};
        return KeyAction{kKeyPost, row.command};
    }
    return KeyAction{kKeyNotHandled, 0};
}

bool ApplyKeyAction(const KeyAction& action) {
    switch (action.kind) {
        case kKeyNotHandled: return false;
        case kKeyConsumed: return true;
        case kKeyPost: PlatPostCommand(action.command); return true;
        case kKeyChessMove:
            ChessMove();  // at once, on the loop's thread
            return true;
        case kKeyMenu:
        case kKeyClick:
            // The click lands wherever the pointer is; the flag keeps the current view.
            MarkKeyboardClick();
            PlatPostMouseUp(action.kind == kKeyMenu);
            return true;
        case kKeyPrevView: StepCurrentView(false); return true;
        case kKeyNextView: StepCurrentView(true); return true;
    }
    return false;
}
