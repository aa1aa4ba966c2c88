#include "core/block_sanitise.h"

#include <cstddef>
#include <cstdint>

#include "core/font_size.h"
#include "core/hot_keys.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/reserved_bytes.h"
#include "core/text_ops.h"

// A block read from a file is whatever the file held: a foreign layout, a
// hand-edited or torn file. Every reader of the record trusts its texts to
// end inside their fields and its enumerations to index their lists, so a
// value that breaks that is replaced here; any value a save can produce is
// left alone. An out-of-range enumeration or flag takes its default, since
// garbage has no nearest meaning; a number below or above its limit is
// brought to the limit.

namespace {

void Terminate(char* text, size_t cap) {
    if (TextLength(text, cap) >= cap) text[cap - 1] = '\0';
}

template <size_t N>
void Terminate(char (&text)[N]) {
    Terminate(text, N);
}

void EnumInRange(uint32_t& word, uint32_t last, uint32_t fallback) {
    if (word > last) word = fallback;
}

// Flags hold 0 or 1: to a toggle or a test against 1, any other value is
// neither on nor off.
void Flag(uint32_t& word, uint32_t fallback) { EnumInRange(word, 1, fallback); }

void AtLeast(uint32_t& word, uint32_t least) {
    if (word < least) word = least;
}

void AtMost(uint32_t& word, uint32_t most) {
    if (word > most) word = most;
}

void MakeViewSafe(ViewRecord& v) {
    Terminate(v.alarmFile);
    Terminate(v.timeUpText);
    Terminate(v.fontFace);
    Terminate(v.timeText);
    if (v.fontFace[0] == '\0') TextCopy(v.fontFace, "Arial");

    EnumInRange(v.restartMode, 3, 0);
    EnumInRange(v.alarmKind, 4, 0);
    EnumInRange(v.textMode, 2, 1);
    EnumInRange(v.textSizeMode, 2, 1);
    // What the font chooser can give, at any scale.
    AtMost(v.fontSize, kFontSizeMost);
    // The repetition and flashing step by repeatMs; 0 would spin.
    AtLeast(v.repeatMs, 100);

    Flag(v.warnBeeps, 0);
    Flag(v.repeatSound, 0);
    Flag(v.flashDisplay, 1);
    Flag(v.countDown, 1);
    Flag(v.autoStart, 0);
    Flag(v.blankScreen, 0);
}

void MakeFlagsSafe() {
    struct FlagDefault {
        uint32_t* word;
        uint32_t fallback;
    };
    const FlagDefault flags[] = {
        {&G.rememberTimes, 1},   {&G.onTopTimer, 0},        {&G.hideButtons, 0},     {&G.rememberPosition, 1},
        {&G.autoReset, 0},       {&G.autoMinimise, 0},      {&G.onTopAlarm, 1},      {&G.mute, 0},
        {&G.showSeconds, 1},     {&G.menuMode, 1},          {&G.menuDayView, 1},     {&G.menuOnTop, 1},
        {&G.menuTransparent, 1}, {&G.menuMute, 1},          {&G.menuHideButtons, 1}, {&G.menuSeconds, 1},
        {&G.menuRandom, 1},      {&G.menuSound, 1},         {&G.menuText, 1},        {&G.transparent, 0},
        {&G.quickSetEnabled, 1}, {&G.quickSetAutoStart, 1}, {&G.chessHourglass, 0},  {&G.chessDelayOn, 0},
        {&G.chessAtStart, 0},    {&G.lessButtons, 0},       {&G.menuWindowSize, 1},  {&G.reverseReverse, 0},
        {&G.mutExMode, 0},       {&G.seriesMode, 0},
    };
    for (const FlagDefault& f : flags) Flag(*f.word, f.fallback);
}

}  // namespace

void MakeBlockSafe() {
    Terminate(G.chessLeftName);
    Terminate(G.chessRightName);
    Terminate(G.chessAlarmFile);
    for (auto& text : G.quickSetText) Terminate(text);
    Terminate(G.alarmFileNow);
    Terminate(G.savedTimeUpText);

    // extraViews picks the shown views 0..extraViews: above 3 it would index
    // past the four view records.
    EnumInRange(G.extraViews, 3, 0);
    EnumInRange(G.dayView, kDaysAlways, kDaysAlways);
    EnumInRange(G.trayIconMode, kTrayIconAlways, kTrayIconNone);
    EnumInRange(G.startStopKey, 1, 0);
    EnumInRange(G.chessAlarmKind, 4, 0);
    EnumInRange(G.chessDelayKind, kChessDelayFischer, kChessDelayAsOnOff);
    Flag(G.chessLowTimeBeep, 0);
    // A byte that is neither off nor on reads as an older file's: off.
    if (G.notifyWhenHidden > 1) G.notifyWhenHidden = 0;
    if (G.showRingTime > 1) G.showRingTime = 0;
    // quickSetUnit is left as loaded: its readers take any value above 2 as days.
    // Only 0 (Simple) and 6 (Normal) are ever stored; the menu and the
    // options sheet would disagree about anything between.
    if (G.simpleModeLevel != kSimpleModeLevel) G.simpleModeLevel = kNormalModeLevel;

    MakeFlagsSafe();

    // A pair the Keys page would refuse (no Ctrl, Alt or Win, a modifier key
    // alone, unknown bits) would take a key from every program: none set.
    // So is a later action's copy of an earlier one's: its registration
    // would fail on Jix's own, and the page would blame another program.
    HotKey kept[kHotKeyActions]{};
    for (uint32_t a = 0; a < kHotKeyActions; ++a) {
        const HotKey k = StoredHotKey(a);
        const HotKeyVerdict verdict = JudgeHotKey(k);
        const bool refused = verdict != kHotKeyNone && verdict != kHotKeyUsable;
        if (refused || HotKeyTakenBy(kept, a, k) < kHotKeyActions)
            StoreHotKey(a, HotKey{});
        else
            kept[a] = k;
    }

    // The box words need nothing: the normalisation carries in 64 bits and
    // brings any four words to a time it can set.

    // Below 5, the Misc page's lowest setting, a transparent window is all
    // but invisible: nothing on it can be found to make it opaque again.
    AtLeast(G.transparencyAlpha, 5);
    AtMost(G.transparencyAlpha, 255);
    // A random time takes a number from 1 to the spread.
    AtLeast(G.randomSpreadMinutes, 1);

    for (ViewRecord& v : G.views) MakeViewSafe(v);
}
