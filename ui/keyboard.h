// The keyboard table of the message loop.
#pragma once

#include <cstdint>

enum KeyActionKind : uint32_t {
    kKeyNotHandled,  // goes to IsDialogMessage
    kKeyConsumed,    // swallowed, nothing happens
    kKeyPost,        // post command
    kKeyChessMove,
    kKeyMenu,        // keyboardClickFlag := 1, post WM_RBUTTONUP
    kKeyClick,       // keyboardClickFlag := 1, post WM_LBUTTONUP
    kKeyPrevView,
    kKeyNextView,
};

struct KeyAction {
    KeyActionKind kind;
    uint32_t command;
};

KeyAction TranslateKeyCommand(uint32_t virtualKey, bool ctrlHeld);
bool ApplyKeyAction(const KeyAction& action);  // false when the key goes on to IsDialogMessage
// GetKeyState's answer for Ctrl: 0 or 1 (only the toggle bit) is not held.
inline bool CtrlHeld(int16_t keyState) { return keyState != 0 && keyState != 1; }
