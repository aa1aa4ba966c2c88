/*
 * Checks how key presses become actions in two steps. TranslateKeyCommand, TranslateKeyDown and
 * TranslateChar only decide: from the key and the state in the global record and the chess game
 * they give a kind and a command. ApplyKeyAction then carries the action out, by posting a
 * command, posting a mouse click or changing the view, and returns whether the key was used up. A
 * false result leaves the key to its normal handling, such as Space pressing the focused button.
 * The tables test the first step and the last three tests both together.
 */
#include "core/chess.h"
#include "core/current_view.h"
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_record.h"
#include "resources/resource.h"
#include "tests/fake/fake_platform.h"

namespace {

class Keyboard : public ::testing::Test {
protected:
    // Also called by hand inside a table loop, where each row needs a clean record and an empty
    // call log.
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
    }
};

}  // namespace

TEST_F(Keyboard, TheWholeTable) {
    // The state columns are the inputs besides the key. extraViews is one less than the number of
    // views shown, so 0 means a single view and the arrows have nowhere to go.
    struct Case {
        uint32_t key;
        bool ctrl;
        uint32_t chessMode, startStopKey, extraViews;
        KeyActionKind kind;
        uint32_t command;
    } cases[] = {
        {0x70, false, 0, 0, 0, kKeyPost, CMD_HELP},
        {'S', false, 0, 0, 0, kKeyPost, CMD_START_STOP},
        {'S', true, 0, 0, 0, kKeyPost, CMD_START_STOP},
        // A game's clocks are not started, stopped, reset or reversed one by one.
        {'S', false, 2, 0, 0, kKeyConsumed, 0},
        {'S', true, 3, 0, 0, kKeyConsumed, 0},
        {0x1B, false, 2, 0, 0, kKeyConsumed, 0},
        {0x1B, false, 3, 0, 0, kKeyConsumed, 0},
        {'R', false, 2, 0, 0, kKeyConsumed, 0},
        {'V', false, 2, 0, 0, kKeyConsumed, 0},
        {'V', false, 3, 0, 0, kKeyConsumed, 0},
        {0x20, false, 3, 1, 0, kKeyConsumed, 0},  // paused: Space is no move and no Start
        {'P', false, 2, 0, 0, kKeyPost, CMD_CHESS_PAUSE},
        {'P', false, 3, 0, 0, kKeyPost, CMD_CHESS_PAUSE},
        {'P', false, 0, 0, 0, kKeyNotHandled, 0},
        {0x1B, false, 0, 0, 0, kKeyPost, CMD_START_STOP},
        {0x20, false, 2, 0, 0, kKeyChessMove, 0},
        {0x20, false, 2, 1, 0, kKeyChessMove, 0},  // the chess move comes first
        {0x20, false, 1, 1, 0, kKeyConsumed, 0},   // a move being processed is no move and no Start
        {0x20, false, 0, 1, 0, kKeyPost, CMD_START_STOP},
        {0x20, false, 0, 0, 0, kKeyNotHandled, 0},  // Space presses the focused button
        {'R', false, 0, 0, 0, kKeyPost, CMD_RESET},
        {'O', false, 0, 0, 0, kKeyPost, CMD_OPTIONS},
        {'V', false, 0, 0, 0, kKeyPost, CMD_REVERSE},
        {'V', true, 0, 0, 0, kKeyConsumed, 0},
        {'M', false, 0, 0, 0, kKeyMenu, 0},
        {'Q', false, 0, 0, 0, kKeyClick, 0},
        {0x25, false, 0, 0, 1, kKeyPrevView, 0},
        {0x27, false, 0, 0, 3, kKeyNextView, 0},
        {0x25, false, 0, 0, 0, kKeyNotHandled, 0},  // one view
        {0x27, false, 2, 0, 1, kKeyNotHandled, 0},  // chess clock
        {'s', false, 0, 0, 0, kKeyNotHandled, 0},   // not a virtual-key code
        {'A', false, 0, 0, 0, kKeyNotHandled, 0},
        {0x26, false, 0, 0, 3, kKeyNotHandled, 0},  // Up steps the focused box
    };
    for (const auto& c : cases) {
        // All three state words are written for every row, zeros included, so no row depends on
        // the one before it.
        ChessGame().mode = c.chessMode;
        G.startStopKey = c.startStopKey;
        G.extraViews = c.extraViews;
        const KeyAction action = TranslateKeyCommand(c.key, c.ctrl);
        EXPECT_EQ(action.kind, c.kind) << "key " << c.key;
        // Kinds other than kKeyPost carry command 0, which catches a command left behind in a
        // consumed key.
        EXPECT_EQ(action.command, c.command) << "key " << c.key;
    }
}

// The time keys: the keypad's + and - on any layout, the key that types +
// without Shift as the keypad's + (Shift with it: five minutes), and + and -
// as typed characters, which on a US keyboard is Shift and the = key.
TEST_F(Keyboard, TimeKeys) {
    // Windows virtual-key codes. The keypad pair means the same on every layout, while what the
    // other two type depends on the layout.
    constexpr uint32_t kPadPlus = 0x6B, kPadMinus = 0x6D, kOemPlus = 0xBB, kOemMinus = 0xBD;
    // plainChar is what the key types without Shift. It tells the layouts apart: 0xBB with '+' is
    // a plus key and handled at once, 0xBB with '=' is the US key and left for the character
    // message.
    struct Case {
        const char* name;
        uint32_t key;
        bool shift;
        uint32_t plainChar, keyData, chessMode;
        KeyActionKind kind;
        uint32_t command;
    } cases[] = {
        {"keypad +", kPadPlus, false, '+', 0, 0, kKeyPost, CMD_ADD_MINUTE},
        {"Shift keypad +", kPadPlus, true, '+', 0, 0, kKeyPost, CMD_ADD_FIVE_MINUTES},
        {"keypad -", kPadMinus, false, '-', 0, 0, kKeyPost, CMD_TAKE_MINUTE},
        {"Shift keypad -", kPadMinus, true, '-', 0, 0, kKeyPost, CMD_TAKE_MINUTE},
        {"German +", kOemPlus, false, '+', 0, 0, kKeyPost, CMD_ADD_MINUTE},
        {"German Shift +", kOemPlus, true, '+', 0, 0, kKeyPost, CMD_ADD_FIVE_MINUTES},
        {"US = goes on to WM_CHAR", kOemPlus, true, '=', 0, 0, kKeyNotHandled, 0},
        {"US - goes on to WM_CHAR", kOemMinus, false, '-', 0, 0, kKeyNotHandled, 0},
        {"held keypad +", kPadPlus, false, '+', kKeyWasDown, 0, kKeyConsumed, 0},
        {"held German +", kOemPlus, true, '+', kKeyWasDown, 0, kKeyConsumed, 0},
        {"keypad + in a game", kPadPlus, false, '+', 0, 2, kKeyConsumed, 0},
        {"Shift keypad + in a paused game", kPadPlus, true, '+', 0, 3, kKeyConsumed, 0},
        {"keypad - in a game", kPadMinus, false, '-', 0, 2, kKeyConsumed, 0},
        {"German + in a game", kOemPlus, false, '+', 0, 2, kKeyConsumed, 0},
    };
    for (const auto& c : cases) {
        ChessGame().mode = c.chessMode;
        // The third argument is Ctrl, not held in any row. keyData carries kKeyWasDown when the
        // press is a repeat of a held key; such repeats are consumed, so holding + does not pile
        // up minutes.
        const KeyAction action = TranslateKeyDown(c.key, c.keyData, false, c.shift, c.plainChar);
        EXPECT_EQ(action.kind, c.kind) << c.name;
        EXPECT_EQ(action.command, c.command) << c.name;
    }
    // The second half of the path for keys that TranslateKeyDown leaves alone. On a US keyboard
    // Shift and = arrives here as '+' and adds one minute, not five, since Shift was needed just
    // to type it.
    struct CharCase {
        uint32_t character, keyData, chessMode;
        KeyActionKind kind;
        uint32_t command;
    } chars[] = {
        {'+', 0, 0, kKeyPost, CMD_ADD_MINUTE},  {'-', 0, 0, kKeyPost, CMD_TAKE_MINUTE},
        {'+', kKeyWasDown, 0, kKeyConsumed, 0},  // held: once a press
        {'+', 0, 2, kKeyConsumed, 0},            // a game's clocks
        {'-', 0, 1, kKeyConsumed, 0},           {'=', 0, 0, kKeyNotHandled, 0},
        {'5', 0, 0, kKeyNotHandled, 0},  // a digit for a time box
    };
    for (const auto& c : chars) {
        // A game in any of the tested modes swallows + and -, including mode 1, while a move is
        // being processed.
        ChessGame().mode = c.chessMode;
        const KeyAction action = TranslateChar(c.character, c.keyData);
        // The cast prints the character itself; as a uint32_t a failing '+' would show as 43.
        EXPECT_EQ(action.kind, c.kind) << static_cast<char>(c.character) << " " << c.chessMode;
        EXPECT_EQ(action.command, c.command) << static_cast<char>(c.character) << " " << c.chessMode;
    }
}

// The key state is a signed 16-bit word with the held flag in its top bit and the toggle flag in
// its lowest. 0xFF80 is -128 and so held; 1 is positive, toggled but not held.
TEST_F(Keyboard, CtrlStateFromTheKeyState) {
    EXPECT_FALSE(CtrlHeld(0));
    EXPECT_FALSE(CtrlHeld(1));  // toggled only
    EXPECT_TRUE(CtrlHeld(static_cast<int16_t>(0xFF80)));
    EXPECT_TRUE(CtrlHeld(static_cast<int16_t>(0xFF81)));
}

// True means used up, not posted. Ctrl+V returns true but posts nothing, and Space returns false
// because startStopKey is 0 after the reset, so five keys leave three commands.
TEST_F(Keyboard, PostedAndConsumedKeys) {
    EXPECT_TRUE(ApplyKeyAction(TranslateKeyCommand('S', false)));
    EXPECT_TRUE(ApplyKeyAction(TranslateKeyCommand('S', false)));  // held down: toggles again
    EXPECT_TRUE(ApplyKeyAction(TranslateKeyCommand('V', false)));
    EXPECT_TRUE(ApplyKeyAction(TranslateKeyCommand('V', true)));
    EXPECT_FALSE(ApplyKeyAction(TranslateKeyCommand(0x20, false)));
    EXPECT_EQ(fake::Posted(), (std::vector<uint32_t>{CMD_START_STOP, CMD_START_STOP, CMD_REVERSE}));
    // Posted commands are kept in a list of their own, so an empty call log shows that no click
    // was sent and no view repainted.
    EXPECT_TRUE(fake::Calls().empty());
}

TEST_F(Keyboard, MenuAndClickKeysMarkTheirClick) {
    EXPECT_TRUE(ApplyKeyAction(TranslateKeyCommand('M', false)));
    // The mark lets the click handler tell this click from one of the mouse, whose position would
    // select a view. It is asked for after each key, so M and Q are both shown to set it.
    EXPECT_TRUE(TakeKeyboardClick());
    EXPECT_TRUE(ApplyKeyAction(TranslateKeyCommand('Q', false)));
    EXPECT_TRUE(TakeKeyboardClick());
    // M sends the release of the right button, which opens the menu, and Q that of the left one.
    EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"post rbuttonup", "post lbuttonup"}));
}

TEST_F(Keyboard, ArrowsWrapOverTheShownViews) {
    struct Case {
        // With extraViews 3 the views are 0 to 3: Left from 0 gives 3 and Right from 3 gives 0. In
        // the last row view 3 counts as view 1, the last one shown, so Right wraps to 0.
        uint32_t extraViews, from, key, want;
    } cases[] = {
        {3, 0, 0x25, 3}, {3, 3, 0x27, 0}, {3, 1, 0x27, 2}, {3, 2, 0x25, 1}, {1, 0, 0x25, 1},
        {1, 1, 0x27, 0}, {2, 2, 0x27, 0}, {1, 3, 0x27, 0},  // a view that is no longer shown counts as the last one
    };
    for (const auto& c : cases) {
        // Clears the run state that the row before gave to its target view, and its "invalidate
        // display" entry, which would satisfy the check below without a repaint.
        SetUp();
        G.extraViews = c.extraViews;
        SelectView(c.from);
        // Run state 10 is a running view. Only the target has it, so the button can read "Stop"
        // only if it was refreshed for the new view.
        G.views[c.want].runState = 10;
        EXPECT_TRUE(ApplyKeyAction(TranslateKeyCommand(c.key, false)));
        EXPECT_EQ(CurrentView(), c.want) << c.extraViews << " from " << c.from;
        EXPECT_TRUE(fake::Called("invalidate display"));
        EXPECT_EQ(fake::ControlText(IDC_BUTTON_START), "Stop");  // the new view's button text
    }
}
