#include "core/hot_keys.h"

#include "core/chess.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_ops.h"
#include "resources/resource.h"

namespace {

// The command each action gives, as its button, key or menu entry does.
constexpr struct {
    uint32_t action;
    uint32_t command;
    bool chessIgnores;  // a game ignores it, as it ignores S, Esc and R
} kHotKeyCommands[kHotKeyActions] = {
    {kHotStartStop, CMD_START_STOP, true},  {kHotReset, CMD_RESET, true},
    {kHotShowHide, CMD_SHOW_HIDE, false},   {kHotQuickSet, CMD_QUICK_SET_AT_POINTER, false},
    {kHotStopAlarm, CMD_STOP_ALARM, false},
};

// Keys that are modifiers themselves: a combination needs another key.
constexpr uint32_t kModifierKeys[] = {0x10, 0x11, 0x12, 0x5B, 0x5C, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5};

// Window thread only: what became of each registration.
HotKeyStatus status[kHotKeyActions]{};
HotKey registered[kHotKeyActions]{};

[[maybe_unused]] const bool reset = RegisterStateReset([] {
    for (uint32_t a = 0; a < kHotKeyActions; ++a) {
        status[a] = kHotKeyNotSet;
        registered[a] = HotKey{};
    }
});

// One id outside the actions', for trying a combination and giving it back.
constexpr uint32_t kTrialId = kHotKeyActions;

}  // namespace

HotKeyVerdict JudgeHotKey(const HotKey& hotKey) {
    if (hotKey.key == 0 && hotKey.modifiers == 0) return kHotKeyNone;
    if (hotKey.key == 0 || hotKey.key > 0xFE || (hotKey.modifiers & ~kModAll) != 0) return kHotKeyBad;
    for (uint32_t k : kModifierKeys)
        if (hotKey.key == k) return kHotKeyBad;
    if ((hotKey.modifiers & (kModCtrl | kModAlt | kModWin)) == 0) return kHotKeyNeedsModifier;
    return kHotKeyUsable;
}

const char* RefusalText(HotKeyVerdict verdict) {
    switch (verdict) {
        case kHotKeyNeedsModifier: return "Needs Ctrl, Alt or Win";
        case kHotKeyBad: return "Not a key combination";
        default: return nullptr;
    }
}

uint32_t HotKeyTakenBy(const HotKey (&keys)[kHotKeyActions], uint32_t action, const HotKey& hotKey) {
    if (JudgeHotKey(hotKey) == kHotKeyNone) return kHotKeyActions;
    for (uint32_t a = 0; a < kHotKeyActions; ++a)
        if (a != action && keys[a] == hotKey) return a;
    return kHotKeyActions;
}

HotKey StoredHotKey(uint32_t action) {
    if (action >= kHotKeyActions) return HotKey{};
    return HotKey{G.hotKeys[action][0], G.hotKeys[action][1]};
}

void StoreHotKey(uint32_t action, const HotKey& hotKey) {
    if (action >= kHotKeyActions) return;
    G.hotKeys[action][0] = static_cast<uint8_t>(hotKey.modifiers);
    G.hotKeys[action][1] = static_cast<uint8_t>(hotKey.key);
}

uint32_t HotKeyCommand(uint32_t id) {
    if (id >= kHotKeyActions) return 0;
    if (kHotKeyCommands[id].chessIgnores && ChessGameOn(Ld(ChessGame().mode))) return 0;
    return kHotKeyCommands[id].command;
}

void UnregisterHotKeys() {
    for (uint32_t a = 0; a < kHotKeyActions; ++a) {
        if (status[a] == kHotKeyRegistered) PlatUnregisterHotKey(a);
        status[a] = kHotKeyNotSet;
        registered[a] = HotKey{};
    }
}

void RegisterHotKeys() {
    // Given back first: a combination moved from one action to another
    // would otherwise be refused as held.
    UnregisterHotKeys();
    for (uint32_t a = 0; a < kHotKeyActions; ++a) {
        const HotKey k = StoredHotKey(a);
        if (JudgeHotKey(k) != kHotKeyUsable) continue;
        registered[a] = k;
        status[a] = PlatRegisterHotKey(a, k.modifiers, k.key) ? kHotKeyRegistered : kHotKeyTaken;
    }
}

HotKeyStatus HotKeyStatusOf(uint32_t action) { return action < kHotKeyActions ? status[action] : kHotKeyNotSet; }

bool HotKeyHeldElsewhere(const HotKey& hotKey) {
    if (JudgeHotKey(hotKey) != kHotKeyUsable) return false;
    for (uint32_t a = 0; a < kHotKeyActions; ++a)
        if (status[a] == kHotKeyRegistered && registered[a] == hotKey) return false;
    if (!PlatRegisterHotKey(kTrialId, hotKey.modifiers, hotKey.key)) return true;
    PlatUnregisterHotKey(kTrialId);
    return false;
}

void HotKeyText(const HotKey& hotKey, char* out, size_t cap) {
    if (cap == 0) return;
    out[0] = '\0';
    // The modifiers in the order Windows shows them, named by the system
    // where it names them (the Win key it calls "Left Windows").
    constexpr struct {
        uint32_t bit, key;
        const char* fallback;
    } kModifierNames[] = {
        {kModCtrl, 0x11, "Ctrl"}, {kModShift, 0x10, "Shift"}, {kModAlt, 0x12, "Alt"}, {kModWin, 0, "Win"}};
    char name[64];
    for (const auto& m : kModifierNames) {
        if ((hotKey.modifiers & m.bit) == 0) continue;
        if (m.key == 0 || PlatKeyName(m.key, name, sizeof name) == 0) TextCopy(name, m.fallback);
        TextAppend(out, name, cap);
        TextAppend(out, "+", cap);
    }
    if (hotKey.key == 0) return;
    if (PlatKeyName(hotKey.key, name, sizeof name) == 0) {
        // A key the system has no name for shows its number.
        TextCopy(name, "Key ");
        char digits[4] = {static_cast<char>('0' + hotKey.key / 100 % 10), static_cast<char>('0' + hotKey.key / 10 % 10),
                          static_cast<char>('0' + hotKey.key % 10), '\0'};
        TextAppend(name, digits);
    }
    TextAppend(out, name, cap);
}

void HeldElsewhereText(const HotKey& hotKey, char* out, size_t cap) {
    HotKeyText(hotKey, out, cap);
    TextAppend(out, " is used by another program", cap);
}
