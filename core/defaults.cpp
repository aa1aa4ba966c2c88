#include "core/defaults.h"

#include "core/current_view.h"
#include "core/global_record.h"
#include "core/platform.h"
#include "core/program_handles.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/window_shown.h"
#include "resources/resource.h"

namespace {

constexpr uint32_t kDefaultTextColours[kViewCount] = {0x04FFFFFF, 0x04FFFF00, 0x04FF00FF, 0x0400FFFF};

// The twelve quick-set entries, ended by 99 as the tables always were.
constexpr uint32_t kQuickSetValues[] = {30, 60, 90, 5, 10, 15, 30, 60, 90, 6, 12, 2, 99};
constexpr uint32_t kQuickSetUnits[] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 3, 3, 99};

const char kTimeUpText[] = "The Jix is Done";
const char kFontFace[] = "Arial";

// The window and start-up settings that the defaults and Simple mode share.
void SetPlainWindowSettings() {
    St(G.rememberTimes, 1);
    St(G.mute, 0);
    St(G.onTopTimer, 0);
    St(G.hideButtons, 0);
    St(G.rememberPosition, 1);
    St(G.autoReset, 0);
    St(G.quickSetEnabled, 1);
    St(G.quickSetAutoStart, 1);
    St(G.autoMinimise, 0);
    St(G.showSeconds, 1);
    St(G.onTopAlarm, 1);
    St(G.transparent, 0);
}

}  // namespace

// Both run while the ticking and alarm threads read the record (Reset on the
// Misc page, the options sheet closing in Simple mode), so every word is
// written whole through the shared-word accessors.
void LoadDefaults() {
    for (ViewRecord& v : G.views) {
        St(v.presetMs, 300000);
        St(v.repeatMs, 1500);
        St(v.fontSize, 50);
        St(v.textSizeMode, 1);
        St(v.countDown, 1);
        St(v.textMode, 1);
        St(v.warnBeeps, 0);
        St(v.autoStart, 0);
        St(v.blankScreen, 0);
        St(v.repeatSound, 0);
        St(v.flashDisplay, 1);
        St(v.backColour, 0);
        St(v.restartMode, 0);
        St(v.alarmKind, 0);
        St(v.offsetMs, 0);
        St(v.targetMs, 0);
        St(v.startTick, 0);
        St(v.runState, 0);
        StoreSharedText(v.timeUpText, kTimeUpText, sizeof v.timeUpText);  // an alarm thread may be reading it
        StoreSharedText(v.fontFace, kFontFace, sizeof v.fontFace);
    }

    SetPlainWindowSettings();
    St(G.chessHourglass, 0);
    St(G.chessDelayOn, 0);
    St(G.chessAtStart, 0);
    St(G.lessButtons, 0);
    St(G.menuWindowSize, 1);
    St(G.reverseReverse, 0);
    for (uint32_t* flag : {&G.menuMode, &G.menuDayView, &G.menuOnTop, &G.menuTransparent, &G.menuMute,
                           &G.menuHideButtons, &G.menuSeconds, &G.menuRandom, &G.menuSound, &G.menuText})
        St(*flag, 1);
    St(G.trayIconMode, 0);
    St(G.extraViews, 0);
    St(G.boxDays, 0);
    St(G.boxHours, 0);
    St(G.boxMinutes, 5);
    St(G.boxSeconds, 0);
    St(G.chessLeftSeconds, 0);
    St(G.chessRightSeconds, 0);
    St(G.chessAlarmKind, 0);
    St(G.startStopKey, 0);
    St(G.transparencyAlpha, 65);
    St(G.randomBaseMinutes, 5);
    St(G.randomSpreadMinutes, 55);
    St(G.dayView, 2);
    St(G.chessLeftMinutes, 60);
    St(G.chessRightMinutes, 60);
    St(G.chessDelaySecs, 5);
    St(G.simpleModeLevel, 6);

    for (int k = 0; k < kViewCount; ++k) St(G.views[k].textColour, kDefaultTextColours[k]);

    for (int i = 0; i < 12 && kQuickSetValues[i] != 99; ++i) {
        St(G.quickSetValue[i], kQuickSetValues[i]);
        St(G.quickSetUnit[i], kQuickSetUnits[i]);
    }

    TextCopy(G.chessLeftName, "White");
    TextCopy(G.chessRightName, "Black");
    for (auto& text : G.quickSetText) text[0] = '\0';
    St(G.mutExMode, 0);
    St(G.seriesMode, 0);
}

void WindowFollowsSettings(uint32_t wasTransparent, uint32_t oldTrayMode) {
    PlatSetOnTop(Ld(G.onTopTimer) == 1);
    if (wasTransparent == 1 && Ld(G.transparent) == 0) PlatClearExStyle();
    // A window hidden in the tray keeps its icon: it is the only way back.
    if (oldTrayMode != 0 && Ld(G.trayIconMode) == 0 && Ld(WindowShown().state) != kWindowInTray)
        PlatTrayIcon(kTrayDelete, JIX_VERSION_TEXT);
}

void ApplySimpleMode() {
    ViewRecord& v0 = G.views[0];
    const uint32_t wasTransparent = Ld(G.transparent);
    const uint32_t oldTrayMode = Ld(G.trayIconMode);
    SetPlainWindowSettings();
    St(v0.flashDisplay, 1);
    St(v0.warnBeeps, 0);
    St(G.lessButtons, 0);
    St(G.chessAtStart, 0);
    St(v0.restartMode, 0);
    St(G.extraViews, 0);
    SelectView(0);
    St(v0.alarmKind, 0);
    St(v0.backColour, 0);
    St(G.trayIconMode, 0);
    St(v0.repeatMs, 1500);
    St(v0.textColour, 0x04FFFFFF);
    St(v0.fontSize, 60);
    St(v0.textSizeMode, 1);
    St(G.dayView, 2);
    for (ViewRecord& v : G.views) St(v.countDown, 1);
    St(v0.textMode, 1);
    for (ViewRecord& v : G.views) St(v.autoStart, 0);
    StoreSharedText(v0.timeUpText, kTimeUpText, sizeof v0.timeUpText);
    StoreSharedText(v0.fontFace, kFontFace, sizeof v0.fontFace);
    // At the first start there is no window yet to act on.
    if (Ld(Handles().mainWindow) != 0) {
        WindowFollowsSettings(wasTransparent, oldTrayMode);
        PlatInvalidateWindow(false);
    }
}
