#include "core/defaults.h"

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"

namespace {

constexpr uint32_t kDefaultTextColours[kViewCount] = {0x04FFFFFF, 0x04FFFF00, 0x04FF00FF, 0x0400FFFF};

// The twelve quick-set entries, ended by 99 as the tables always were.
constexpr uint32_t kQuickSetValues[] = {30, 60, 90, 5, 10, 15, 30, 60, 90, 6, 12, 2, 99};
constexpr uint32_t kQuickSetUnits[] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 3, 3, 99};

const char kTimeUpText[] = "The Jix is Done";
const char kFontFace[] = "Arial";

}  // namespace

void LoadDefaults() {
    for (ViewRecord& v : G.views) {
        v.presetMs = 300000;
        v.repeatMs = 1500;
        v.fontSize = 50;
        v.textSizeMode = 1;
        v.countDown = 1;
        v.textMode = 1;
        v.warnBeeps = 0;
        v.autoStart = 0;
        v.blankScreen = 0;
        v.repeatSound = 0;
        v.flashDisplay = 1;
        v.backColour = 0;
        v.restartMode = 0;
        v.alarmKind = 0;
        St(v.offsetMs, 0);
        St(v.targetMs, 0);
        St(v.startTick, 0);
        St(v.runState, 0);
        TextCopy(v.timeUpText, kTimeUpText);
        TextCopy(v.fontFace, kFontFace);
    }

    G.rememberTimes = 1;
    G.mute = 0;
    G.onTopTimer = 0;
    G.hideButtons = 0;
    G.rememberPosition = 1;
    G.autoReset = 0;
    G.quickSetEnabled = 1;
    G.quickSetAutoStart = 1;
    G.autoMinimise = 0;
    G.showSeconds = 1;
    G.onTopAlarm = 1;
    G.transparent = 0;
    G.chessHourglass = 0;
    G.chessDelayOn = 0;
    G.chessAtStart = 0;
    G.lessButtons = 0;
    G.menuWindowSize = 1;
    G.reverseReverse = 0;
    for (uint32_t* flag : {&G.menuMode, &G.menuDayView, &G.menuOnTop, &G.menuTransparent, &G.menuMute,
                           &G.menuHideButtons, &G.menuSeconds, &G.menuRandom, &G.menuSound, &G.menuText})
        *flag = 1;
    G.trayIconMode = 0;
    St(G.extraViews, 0);
    St(G.boxDays, 0);
    St(G.boxHours, 0);
    St(G.boxMinutes, 5);
    St(G.boxSeconds, 0);
    G.chessLeftSeconds = 0;
    G.chessRightSeconds = 0;
    G.chessAlarmKind = 0;
    G.startStopKey = 0;
    G.transparencyAlpha = 65;
    G.randomBaseMinutes = 5;
    G.randomSpreadMinutes = 55;
    G.dayView = 2;
    G.chessLeftMinutes = 60;
    G.chessRightMinutes = 60;
    G.chessDelaySecs = 5;
    G.simpleModeLevel = 6;

    for (int k = 0; k < kViewCount; ++k) G.views[k].textColour = kDefaultTextColours[k];

    for (int i = 0; i < 12 && kQuickSetValues[i] != 99; ++i) {
        G.quickSetValue[i] = kQuickSetValues[i];
        G.quickSetUnit[i] = kQuickSetUnits[i];
    }

    TextCopy(G.chessLeftName, "White");
    TextCopy(G.chessRightName, "Black");
    for (auto& text : G.quickSetText) text[0] = '\0';
    St(G.mutExMode, 0);
    St(G.seriesMode, 0);
}

void ApplySimpleMode() {
    ViewRecord& v0 = G.views[0];
    G.rememberTimes = 1;
    G.mute = 0;
    v0.flashDisplay = 1;
    G.onTopTimer = 0;
    G.hideButtons = 0;
    G.rememberPosition = 1;
    G.autoReset = 0;
    G.quickSetEnabled = 1;
    G.quickSetAutoStart = 1;
    G.autoMinimise = 0;
    G.showSeconds = 1;
    G.onTopAlarm = 1;
    G.transparent = 0;
    v0.warnBeeps = 0;
    G.lessButtons = 0;
    G.chessAtStart = 0;
    v0.restartMode = 0;
    St(G.extraViews, 0);
    St(G.currentView, 0);
    v0.alarmKind = 0;
    v0.backColour = 0;
    G.trayIconMode = 0;
    v0.repeatMs = 1500;
    v0.textColour = 0x04FFFFFF;
    v0.fontSize = 60;
    v0.textSizeMode = 1;
    G.dayView = 2;
    for (ViewRecord& v : G.views) v.countDown = 1;
    v0.textMode = 1;
    for (ViewRecord& v : G.views) v.autoStart = 0;
    TextCopy(v0.timeUpText, kTimeUpText);
    TextCopy(v0.fontFace, kFontFace);
    // At the first start there is no window yet to act on.
    if (Ld(G.mainWindow) != 0) {
        PlatSetOnTop(G.onTopTimer == 1);
        PlatInvalidateWindow(false);
    }
}
