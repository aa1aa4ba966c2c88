// Global hot keys: the five actions and the commands they give, the rules a
// combination must meet, and their registration on the main window through
// the platform seam. The window thread's alone.
#pragma once

#include <cstddef>
#include <cstdint>

// The actions, in the order their pairs are stored (G.hotKeys) and the ids
// they are registered under.
enum HotKeyAction : uint32_t {
    kHotStartStop = 0,
    kHotReset = 1,
    kHotShowHide = 2,
    kHotQuickSet = 3,
    kHotStopAlarm = 4,
    kHotKeyActions = 5,
};

// Modifiers as RegisterHotKey takes them.
constexpr uint32_t kModAlt = 0x1;
constexpr uint32_t kModCtrl = 0x2;
constexpr uint32_t kModShift = 0x4;
constexpr uint32_t kModWin = 0x8;
constexpr uint32_t kModAll = kModAlt | kModCtrl | kModShift | kModWin;

struct HotKey {
    uint32_t modifiers = 0;  // kMod* bits
    uint32_t key = 0;        // virtual key; 0: none set
    bool operator==(const HotKey&) const = default;
};

enum HotKeyVerdict : uint32_t {
    kHotKeyNone,           // nothing set: fine
    kHotKeyUsable,         // may be registered
    kHotKeyNeedsModifier,  // no Ctrl, Alt or Win: it would take the key from every program
    kHotKeyBad,            // a modifier key alone, unknown modifier bits, or no key under modifiers
};
HotKeyVerdict JudgeHotKey(const HotKey& hotKey);

// The page's word beside a refused combination; nullptr for none and usable.
const char* RefusalText(HotKeyVerdict verdict);

// The action other than `action` that already has this combination among
// `keys` (kHotKeyActions when none does, or when it is none).
uint32_t HotKeyTakenBy(const HotKey (&keys)[kHotKeyActions], uint32_t action, const HotKey& hotKey);

// The stored pairs, and back.
HotKey StoredHotKey(uint32_t action);
void StoreHotKey(uint32_t action, const HotKey& hotKey);

// The command an action's hot key gives now (resources/resource.h), 0 for
// none: an id outside the actions, or Start/Stop and Reset while a chess game
// is on, which ignores them as it ignores their keys.
uint32_t HotKeyCommand(uint32_t id);

// What became of an action's registration at the last RegisterHotKeys.
enum HotKeyStatus : uint32_t { kHotKeyNotSet, kHotKeyRegistered, kHotKeyTaken };
// Every action's registration is taken back, then each stored usable
// combination registered anew (a held key acts once); the outcome of each is kept.
void RegisterHotKeys();
void UnregisterHotKeys();  // at exit
HotKeyStatus HotKeyStatusOf(uint32_t action);
// Whether another program holds the combination now: one of Jix's own
// registrations is not "another program"; any other is tried and given back.
bool HotKeyHeldElsewhere(const HotKey& hotKey);

// The combination in the system's names for its keys ("Ctrl+Alt+S").
void HotKeyText(const HotKey& hotKey, char* out, size_t cap);
// "Ctrl+Alt+S is used by another program".
void HeldElsewhereText(const HotKey& hotKey, char* out, size_t cap);
