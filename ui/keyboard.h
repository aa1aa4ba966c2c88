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
