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

KeyAction TranslateKeyCommand(uint32_t virtualKey, bool ctrlHeld);
// A WM_KEYDOWN as the message loop gets it: keyData is its lParam, whose
// repeat bit (kKeyWasDown) makes a held key's repeats do nothing in a game.
constexpr uint32_t kKeyWasDown = 1u << 30;
KeyAction TranslateKeyDown(uint32_t virtualKey, uint32_t keyData, bool ctrlHeld);
bool ApplyKeyAction(const KeyAction& action);  // false when the key goes on to IsDialogMessage
// GetKeyState's answer for Ctrl: 0 or 1 (only the toggle bit) is not held.
inline bool CtrlHeld(int16_t keyState) { return keyState != 0 && keyState != 1; }

// A click that a key produced (M, Q) lands wherever the pointer is and must
// keep the current view: the key marks it, the click takes the mark.
void MarkKeyboardClick();
bool TakeKeyboardClick();  // true once after a mark
