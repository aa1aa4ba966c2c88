#include "core/defaults.h"

#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/program_handles.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/window_shown.h"
#include "resources/resource.h"

namespace {

// The row's name is its field's, written once.
#define JIX_WORD(field) #field, &G.field
#define JIX_VIEW_WORD(field) #field, &ViewRecord::field
#define JIX_BYTE(field) #field, &G.field
#define JIX_TEXT(field) #field, G.field, sizeof G.field
#define JIX_VIEW_TEXT(field) #field, &ViewRecord::field

constexpr uint32_t kOn = 1, kOff = 0;

constexpr WordDefault kWordDefaults[] = {
    // The window and start-up settings: Simple mode gives them their defaults again.
    {JIX_WORD(rememberTimes), kOn, kOn},
    {JIX_WORD(mute), kOff, kOff},
    {JIX_WORD(onTopTimer), kOff, kOff},
    {JIX_WORD(hideButtons), kOff, kOff},
    {JIX_WORD(rememberPosition), kOn, kOn},
    {JIX_WORD(autoReset), kOff, kOff},
    {JIX_WORD(quickSetEnabled), kOn, kOn},
    {JIX_WORD(quickSetAutoStart), kOn, kOn},
    {JIX_WORD(autoMinimise), kOff, kOff},
    {JIX_WORD(showSeconds), kOn, kOn},
    {JIX_WORD(onTopAlarm), kOn, kOn},
    {JIX_WORD(transparent), kOff, kOff},
    {JIX_WORD(lessButtons), kOff, kOff},
    {JIX_WORD(chessAtStart), kOff, kOff},
    {JIX_WORD(extraViews), 0, 0},
    {JIX_WORD(trayIconMode), kTrayIconNone, kTrayIconNone},
    {JIX_WORD(dayView), kDaysAlways, kDaysAlways},
    // The rest Simple mode leaves alone.
    {JIX_WORD(chessHourglass), kOff, kKeeps},
    {JIX_WORD(chessDelayOn), kOff, kKeeps},
    {JIX_WORD(menuWindowSize), kOn, kKeeps},
    {JIX_WORD(reverseReverse), kOff, kKeeps},
    {JIX_WORD(menuMode), kOn, kKeeps},
    {JIX_WORD(menuDayView), kOn, kKeeps},
    {JIX_WORD(menuOnTop), kOn, kKeeps},
    {JIX_WORD(menuTransparent), kOn, kKeeps},
    {JIX_WORD(menuMute), kOn, kKeeps},
    {JIX_WORD(menuHideButtons), kOn, kKeeps},
    {JIX_WORD(menuSeconds), kOn, kKeeps},
    {JIX_WORD(menuRandom), kOn, kKeeps},
    {JIX_WORD(menuSound), kOn, kKeeps},
    {JIX_WORD(menuText), kOn, kKeeps},
    {JIX_WORD(boxDays), 0, kKeeps},
    {JIX_WORD(boxHours), 0, kKeeps},
    {JIX_WORD(boxMinutes), 5, kKeeps},
    {JIX_WORD(boxSeconds), 0, kKeeps},
    {JIX_WORD(chessLeftSeconds), 0, kKeeps},
    {JIX_WORD(chessRightSeconds), 0, kKeeps},
    {JIX_WORD(chessAlarmKind), kAlarmSystem, kKeeps},
    {JIX_WORD(startStopKey), 0, kKeeps},
    {JIX_WORD(transparencyAlpha), 65, kKeeps},
    {JIX_WORD(randomBaseMinutes), 5, kKeeps},
    {JIX_WORD(randomSpreadMinutes), 55, kKeeps},
    {JIX_WORD(chessLeftMinutes), 60, kKeeps},
    {JIX_WORD(chessRightMinutes), 60, kKeeps},
    {JIX_WORD(chessDelaySecs), 5, kKeeps},
    // The callers of Simple mode set the level themselves.
    {JIX_WORD(simpleModeLevel), kNormalModeLevel, kKeeps},
    {JIX_WORD(mutExMode), kOff, kKeeps},
    {JIX_WORD(seriesMode), kOff, kKeeps},
};

constexpr std::array<uint32_t, kViewCount> Each(uint32_t value) { return {value, value, value, value}; }

constexpr ViewWordDefault kViewWordDefaults[] = {
    {JIX_VIEW_WORD(presetMs), Each(300000), kKeeps, SimpleViews::kFirst},
    {JIX_VIEW_WORD(repeatMs), Each(1500), 1500, SimpleViews::kFirst},
    {JIX_VIEW_WORD(fontSize), Each(50), 60, SimpleViews::kFirst},
    {JIX_VIEW_WORD(textSizeMode), Each(1), 1, SimpleViews::kFirst},
    {JIX_VIEW_WORD(countDown), Each(kOn), kOn, SimpleViews::kAll},
    {JIX_VIEW_WORD(textMode), Each(kTextWindow), kTextWindow, SimpleViews::kFirst},
    {JIX_VIEW_WORD(warnBeeps), Each(kOff), kOff, SimpleViews::kFirst},
    {JIX_VIEW_WORD(autoStart), Each(kOff), kOff, SimpleViews::kAll},
    {JIX_VIEW_WORD(blankScreen), Each(kOff), kKeeps, SimpleViews::kFirst},
    {JIX_VIEW_WORD(repeatSound), Each(kOff), kKeeps, SimpleViews::kFirst},
    {JIX_VIEW_WORD(flashDisplay), Each(kOn), kOn, SimpleViews::kFirst},
    {JIX_VIEW_WORD(backColour), Each(0), 0, SimpleViews::kFirst},
    {JIX_VIEW_WORD(restartMode), Each(kRestartOff), kRestartOff, SimpleViews::kFirst},
    {JIX_VIEW_WORD(alarmKind), Each(kAlarmSystem), kAlarmSystem, SimpleViews::kFirst},
    {JIX_VIEW_WORD(offsetMs), Each(0), kKeeps, SimpleViews::kFirst},
    {JIX_VIEW_WORD(targetMs), Each(0), kKeeps, SimpleViews::kFirst},
    {JIX_VIEW_WORD(startTick), Each(0), kKeeps, SimpleViews::kFirst},
    {JIX_VIEW_WORD(runState), Each(kStopped), kKeeps, SimpleViews::kFirst},
    // White, yellow, magenta and cyan, the top byte as the colour words always had it.
    {JIX_VIEW_WORD(textColour), {0x04FFFFFF, 0x04FFFF00, 0x04FF00FF, 0x0400FFFF}, 0x04FFFFFF, SimpleViews::kFirst},
};

// A new install is told when its time is up out of sight; an upgrade keeps
// the file's 0 and so changes nothing until the box is ticked.
constexpr ByteDefault kByteDefaults[] = {
    {JIX_BYTE(notifyWhenHidden), 1},
};

constexpr TextDefault kTextDefaults[] = {
    {JIX_TEXT(chessLeftName), "White"},
    {JIX_TEXT(chessRightName), "Black"},
};

constexpr ViewTextDefault kViewTextDefaults[] = {
    {JIX_VIEW_TEXT(timeUpText), "The Jix is Done", true},
    {JIX_VIEW_TEXT(fontFace), "Arial", true},
};

constexpr QuickSetDefault kQuickSetDefaults[12] = {
    {30, 0}, {60, 0}, {90, 0}, {5, 1}, {10, 1}, {15, 1}, {30, 1}, {60, 1}, {90, 1}, {6, 2}, {12, 3}, {2, 3},
};

#undef JIX_WORD
#undef JIX_VIEW_WORD
#undef JIX_BYTE
#undef JIX_TEXT
#undef JIX_VIEW_TEXT

}  // namespace

std::span<const WordDefault> WordDefaults() { return kWordDefaults; }
std::span<const ByteDefault> ByteDefaults() { return kByteDefaults; }
std::span<const ViewWordDefault> ViewWordDefaults() { return kViewWordDefaults; }
std::span<const TextDefault> TextDefaults() { return kTextDefaults; }
std::span<const ViewTextDefault> ViewTextDefaults() { return kViewTextDefaults; }
std::span<const QuickSetDefault, 12> QuickSetDefaults() {
    return std::span<const QuickSetDefault, 12>(kQuickSetDefaults);
}

// Both run while the ticking and alarm threads read the record (Reset on the
// Misc page, the options sheet closing in Simple mode), so every word is
// written whole through the shared-word accessors, and the views' texts
// through the shared-text ones (an alarm thread may be reading them).
void LoadDefaults() {
    for (const WordDefault& row : kWordDefaults) St(*row.word, row.value);
    for (const ViewWordDefault& row : kViewWordDefaults)
        for (int k = 0; k < kViewCount; ++k) St(G.views[k].*row.word, row.value[k]);
    for (const ByteDefault& row : kByteDefaults) St(*row.byte, row.value);
    for (const TextDefault& row : kTextDefaults) TextCopy(row.text, row.value, row.size);
    for (const ViewTextDefault& row : kViewTextDefaults)
        for (ViewRecord& v : G.views) StoreSharedText(v.*row.text, row.value, sizeof(v.*row.text));
    for (int i = 0; i < 12; ++i) {
        St(G.quickSetValue[i], kQuickSetDefaults[i].value);
        St(G.quickSetUnit[i], kQuickSetDefaults[i].unit);
        G.quickSetText[i][0] = '\0';
    }
}

void WindowFollowsSettings(uint32_t wasTransparent, uint32_t oldTrayMode) {
    PlatSetOnTop(Ld(G.onTopTimer) == 1);
    if (wasTransparent == 1 && Ld(G.transparent) == 0) PlatClearExStyle();
    // A window hidden in the tray keeps its icon: it is the only way back.
    if (oldTrayMode != kTrayIconNone && Ld(G.trayIconMode) == kTrayIconNone && Ld(WindowShown().state) != kWindowInTray)
        PlatTrayIcon(kTrayDelete, JIX_VERSION_TEXT);
}

void ApplySimpleMode() {
    const uint32_t wasTransparent = Ld(G.transparent);
    const uint32_t oldTrayMode = Ld(G.trayIconMode);
    for (const WordDefault& row : kWordDefaults)
        if (row.simple) St(*row.word, *row.simple);
    for (const ViewWordDefault& row : kViewWordDefaults) {
        if (!row.simple) continue;
        const int views = row.simpleViews == SimpleViews::kAll ? kViewCount : 1;
        for (int k = 0; k < views; ++k) St(G.views[k].*row.word, *row.simple);
    }
    for (const ViewTextDefault& row : kViewTextDefaults)
        if (row.simpleFirstView) StoreSharedText(G.views[0].*row.text, row.value, sizeof(G.views[0].*row.text));
    SelectView(0);  // the one view Simple mode shows
    // At the first start there is no window yet to act on.
    if (Ld(Handles().mainWindow) != 0) {
        WindowFollowsSettings(wasTransparent, oldTrayMode);
        PlatInvalidateWindow(false);
    }
}
