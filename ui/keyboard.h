// The keyboard table of the message loop.
#pragma once

#include <cstdint>

enum KeyActionKind : uint32_t {
    kKeyNotHandled,  // goes to IsDialogMessage
    kKeyConsumed,    // swallowed, nothing happens
    kKeyPost,        // post command
    kKeyChessMove,
    kKeyMenu,   // MarkKeyboardClick, post WM_RBUTTONUP
    kKeyClick,  // MarkKeyboardClick, post WM_LBUTTONUP
    kKeyPrevView,
    kKeyNextView,
};

struct KeyAction {
    KeyActionKind kind;
    uint32_t command;
};

KeyAction TranslateKeyCommand(uint32_t virtualKey, bool ctrlHeld, bool shiftHeld = false);
// A WM_KEYDOWN as the message loop gets it: keyData is its lParam, whose
// repeat bit (kKeyWasDown) makes a held key's repeats do nothing in a game.
// plainChar is what the key types without Shift on the user's layout (0:
// nothing): a key that types + is the keypad's +, and Shift with it adds five
// minutes, on the layouts (German, Nordic...) where + needs no Shift.
constexpr uint32_t kKeyWasDown = 1u << 30;
KeyAction TranslateKeyDown(uint32_t virtualKey, uint32_t keyData, bool ctrlHeld, bool shiftHeld = false,
                           uint32_t plainChar = 0);
// A WM_CHAR: + and - as typed on any layout (on a US keyboard + is Shift+=)
// add a minute and take one; keyData is its lParam, as for a key-down.
KeyAction TranslateChar(uint32_t character, uint32_t keyData);
bool ApplyKeyAction(const KeyAction& action);  // false when the key goes on to IsDialogMessage
// GetKeyState's answer for Ctrl: 0 or 1 (only the toggle bit) is not held.
inline bool CtrlHeld(int16_t keyState) { return keyState != 0 && keyState != 1; }
inline bool ShiftHeld(int16_t keyState) { return CtrlHeld(keyState); }  // the same bits for Shift

// A click that a key produced (M, Q) lands wherever the pointer is and must
// keep the current view: the key marks it, the click takes the mark.
void MarkKeyboardClick();
bool TakeKeyboardClick();  // true once after a mark
