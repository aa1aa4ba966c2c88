// The settings block, written raw to dJixSet.dat after its 8-byte tag, so
// every field sits at a fixed offset, checked below at compile time; and the
// record G that holds it. The runtime state lives with the modules that own it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/run_state.h"  // run states and view numbers

using Handle = std::uintptr_t;  // an opaque platform handle (window, bitmap, desktop...)

struct Rect32 {
    int32_t left, top, right, bottom;
};

// Same layout as the platform's WINDOWPLACEMENT: eleven 32-bit words.
struct Placement32 {
    uint32_t length, flags, showCmd;
    int32_t minX, minY, maxX, maxY;
    int32_t left, top, right, bottom;
};
static_assert(sizeof(Placement32) == 44);

struct ViewRecord {
    uint32_t presetMs;        // 0
    uint32_t offsetMs;        // 4
    uint32_t targetMs;        // 8
    uint32_t startTick;       // 12
    uint32_t runState;        // 16
    uint32_t reserved20;      // 20
    uint32_t warnBeeps;       // 24
    uint32_t restartMode;     // 28
    uint32_t repeatSound;     // 32
    uint32_t alarmKind;       // 36
    uint32_t flashDisplay;    // 40
    uint32_t textMode;        // 44
    uint32_t repeatMs;        // 48
    uint32_t countDown;       // 52
    uint32_t autoStart;       // 56
    uint32_t textColour;      // 60
    uint32_t backColour;      // 64
    uint32_t fontSize;        // 68
    uint32_t textSizeMode;    // 72
    uint32_t blankScreen;     // 76
    uint32_t timeTextWeight;  // 80
    uint32_t chessIncrement;  // 84 (core/reserved_bytes.h)
    uint8_t reserved88[28];   // 88
    // 116 and 118: the reminder before the end (core/reserved_bytes.h)
    uint16_t reminderMinutes;
    uint8_t reminderKind;
    uint8_t reserved119;      // 119
    uint8_t reserved120[44];  // 120
    char alarmFile[600];      // 164
    char timeUpText[600];     // 764
    char fontFace[600];       // 1364
    char timeText[64];        // 1964
};
static_assert(sizeof(ViewRecord) == 2028);

// Restart modes, alarm kinds and text modes of a view.
enum : uint32_t { kRestartOff = 0, kRestartAtEnd = 1, kRestartOnButton = 2, kRestartPresentation = 3 };
enum : uint32_t { kAlarmSystem = 0, kAlarmAudio = 1, kAlarmRandomAudio = 2, kAlarmRun = 3, kAlarmRandomRun = 4 };
enum : uint32_t { kTextNone = 0, kTextWindow = 1, kTextScreen = 2 };

// The block: file offset = block offset + 8. Reserved bytes are named by
// their block offset; core/reserved_bytes.h lists those taken into use.
struct SettingsBlock {
    uint32_t rememberTimes;
    uint32_t onTopTimer;
    uint32_t trayIconMode;
    uint32_t hideButtons;
    uint32_t rememberPosition;
    uint32_t autoReset;
    uint32_t autoMinimise;
    uint32_t onTopAlarm;
    uint32_t mute;
    uint32_t showSeconds;
    uint32_t menuMode;
    uint32_t menuDayView;
    uint32_t menuOnTop;
    uint32_t menuTransparent;
    uint32_t menuMute;
    uint32_t menuHideButtons;
    uint32_t menuSeconds;
    uint32_t menuRandom;
    uint32_t menuSound;
    uint32_t menuText;
    uint32_t reserved80;
    uint32_t boxDays;
    uint32_t boxHours;
    uint32_t boxMinutes;
    uint32_t boxSeconds;
    uint32_t transparent;
    uint32_t transparencyAlpha;
    uint32_t repeatInterval;
    uint32_t randomSeed;
    uint32_t dayView;
    uint32_t randomBaseMinutes;
    uint32_t randomSpreadMinutes;
    uint32_t extraViews;
    uint32_t simpleModeLevel;
    uint32_t customColours[16];
    Placement32 windowPlacement;
    uint32_t quickSetEnabled;
    uint32_t quickSetAutoStart;
    uint32_t quickSetValue[12];
    uint32_t quickSetUnit[12];
    uint32_t chessLeftMinutes;
    uint32_t chessLeftSeconds;
    uint32_t chessRightMinutes;
    uint32_t chessRightSeconds;
    uint32_t chessHourglass;
    uint32_t chessDelayOn;
    uint32_t chessDelaySecs;
    char chessLeftName[16];
    char chessRightName[16];
    uint32_t chessAlarmKind;
    char chessAlarmFile[600];
    uint32_t chessAtStart;
    uint32_t lessButtons;
    uint32_t menuWindowSize;
    char quickSetText[12][40];
    uint32_t reverseReverse;
    uint32_t startStopKey;
    uint32_t mutExMode;
    uint32_t seriesMode;
    uint8_t textEncoding;      // kTextsLegacy or kTextsUtf8 (core/reserved_bytes.h)
    uint8_t notifyWhenHidden;  // 1: a Windows notification at time-up while out of sight (core/reserved_bytes.h)
    uint8_t showRingTime;      // 1: a counting-down view shows when it rings (core/reserved_bytes.h)
    uint8_t reserved1523[5];
    ViewRecord views[kViewCount];
    // Per hot-key action (core/hot_keys.h): the RegisterHotKey modifiers
    // and the virtual key; 0, 0 is none (core/reserved_bytes.h).
    uint8_t hotKeys[5][2];
    uint8_t reserved9650[10];
    uint32_t alarmKindNow;
    uint8_t sheetPages[144];  // a platform structure lives in the Windows layer: its 64-bit size differs
    // The chess clock's time controls (core/reserved_bytes.h).
    uint32_t chessDelayKind;     // 9808
    uint32_t chessStageMoves;    // 9812
    uint32_t chessStageMinutes;  // 9816
    uint32_t chessByoPeriods;    // 9820
    uint32_t chessByoSeconds;    // 9824
    uint32_t chessLowTimeBeep;   // 9828
    uint8_t reserved9832[24];
    uint8_t reserved9856[48];
    uint8_t sheetHeader[52];
    char alarmFileNow[600];
    char savedTimeUpText[300];
    uint8_t loopMessage[28];
    Rect32 displayRect;
    Rect32 chessBandRect;
    uint8_t windowClass[48];
    uint8_t openFileName[36];
};

// The block and nothing else: a runtime word has its owner's module.
struct GlobalRecord : SettingsBlock {};

extern GlobalRecord G;

constexpr size_t kBlockSize = 11000;
static_assert(sizeof(SettingsBlock) == kBlockSize);
static_assert(sizeof(GlobalRecord) == kBlockSize);
constexpr size_t kWordTextSize = 200;
constexpr size_t kWordSoundSize = 300;
constexpr size_t kWordSoundNameSize = 30;

// Window states.
enum : uint32_t { kWindowNormal = 0, kWindowMinimised = 5, kWindowInTray = 10 };

// The block as raw bytes (for the settings file).
inline uint8_t* BlockBytes() { return reinterpret_cast<uint8_t*>(static_cast<SettingsBlock*>(&G)); }

#define JIX_AT(field, offset) static_assert(offsetof(SettingsBlock, field) == (offset), #field)
JIX_AT(rememberTimes, 0);
JIX_AT(onTopTimer, 4);
JIX_AT(trayIconMode, 8);
JIX_AT(hideButtons, 12);
JIX_AT(rememberPosition, 16);
JIX_AT(autoReset, 20);
JIX_AT(autoMinimise, 24);
JIX_AT(onTopAlarm, 28);
JIX_AT(mute, 32);
JIX_AT(showSeconds, 36);
JIX_AT(menuMode, 40);
JIX_AT(menuDayView, 44);
JIX_AT(menuOnTop, 48);
JIX_AT(menuTransparent, 52);
JIX_AT(menuMute, 56);
JIX_AT(menuHideButtons, 60);
JIX_AT(menuSeconds, 64);
JIX_AT(menuRandom, 68);
JIX_AT(menuSound, 72);
JIX_AT(menuText, 76);
JIX_AT(reserved80, 80);
JIX_AT(boxDays, 84);
JIX_AT(boxHours, 88);
JIX_AT(boxMinutes, 92);
JIX_AT(boxSeconds, 96);
JIX_AT(transparent, 100);
JIX_AT(transparencyAlpha, 104);
JIX_AT(repeatInterval, 108);
JIX_AT(randomSeed, 112);
JIX_AT(dayView, 116);
JIX_AT(randomBaseMinutes, 120);
JIX_AT(randomSpreadMinutes, 124);
JIX_AT(extraViews, 128);
JIX_AT(simpleModeLevel, 132);
JIX_AT(customColours, 136);
JIX_AT(windowPlacement, 200);
JIX_AT(quickSetEnabled, 244);
JIX_AT(quickSetAutoStart, 248);
JIX_AT(quickSetValue, 252);
JIX_AT(quickSetUnit, 300);
JIX_AT(chessLeftMinutes, 348);
JIX_AT(chessLeftSeconds, 352);
JIX_AT(chessRightMinutes, 356);
JIX_AT(chessRightSeconds, 360);
JIX_AT(chessHourglass, 364);
JIX_AT(chessDelayOn, 368);
JIX_AT(chessDelaySecs, 372);
JIX_AT(chessLeftName, 376);
JIX_AT(chessRightName, 392);
JIX_AT(chessAlarmKind, 408);
JIX_AT(chessAlarmFile, 412);
JIX_AT(chessAtStart, 1012);
JIX_AT(lessButtons, 1016);
JIX_AT(menuWindowSize, 1020);
JIX_AT(quickSetText, 1024);
JIX_AT(reverseReverse, 1504);
JIX_AT(startStopKey, 1508);
JIX_AT(mutExMode, 1512);
JIX_AT(seriesMode, 1516);
JIX_AT(textEncoding, 1520);
JIX_AT(notifyWhenHidden, 1521);
JIX_AT(showRingTime, 1522);
JIX_AT(reserved1523, 1523);
JIX_AT(views, 1528);
JIX_AT(hotKeys, 9640);
JIX_AT(reserved9650, 9650);
JIX_AT(alarmKindNow, 9660);
JIX_AT(sheetPages, 9664);
JIX_AT(chessDelayKind, 9808);
JIX_AT(chessStageMoves, 9812);
JIX_AT(chessStageMinutes, 9816);
JIX_AT(chessByoPeriods, 9820);
JIX_AT(chessByoSeconds, 9824);
JIX_AT(chessLowTimeBeep, 9828);
JIX_AT(reserved9832, 9832);
JIX_AT(reserved9856, 9856);
JIX_AT(sheetHeader, 9904);
JIX_AT(alarmFileNow, 9956);
JIX_AT(savedTimeUpText, 10556);
JIX_AT(loopMessage, 10856);
JIX_AT(displayRect, 10884);
JIX_AT(chessBandRect, 10900);
JIX_AT(windowClass, 10916);
JIX_AT(openFileName, 10964);
#undef JIX_AT

// Tied to the file as it has always been laid out: a file written before reads
// byte for byte the same.
constexpr size_t kSettingsTagSize = 8;
static_assert(kSettingsTagSize + offsetof(SettingsBlock, rememberTimes) == 8);
static_assert(kSettingsTagSize + offsetof(SettingsBlock, views) == 1536);
static_assert(kSettingsTagSize + offsetof(SettingsBlock, views) + 2 * sizeof(ViewRecord) +
                  offsetof(ViewRecord, timeUpText) ==
              6356);
static_assert(kSettingsTagSize + offsetof(SettingsBlock, openFileName) + 36 == 11008);

#define JIX_VIEW_AT(field, offset) static_assert(offsetof(ViewRecord, field) == (offset), #field)
JIX_VIEW_AT(presetMs, 0);
JIX_VIEW_AT(offsetMs, 4);
JIX_VIEW_AT(targetMs, 8);
JIX_VIEW_AT(startTick, 12);
JIX_VIEW_AT(runState, 16);
JIX_VIEW_AT(reserved20, 20);
JIX_VIEW_AT(warnBeeps, 24);
JIX_VIEW_AT(restartMode, 28);
JIX_VIEW_AT(repeatSound, 32);
JIX_VIEW_AT(alarmKind, 36);
JIX_VIEW_AT(flashDisplay, 40);
JIX_VIEW_AT(textMode, 44);
JIX_VIEW_AT(repeatMs, 48);
JIX_VIEW_AT(countDown, 52);
JIX_VIEW_AT(autoStart, 56);
JIX_VIEW_AT(textColour, 60);
JIX_VIEW_AT(backColour, 64);
JIX_VIEW_AT(fontSize, 68);
JIX_VIEW_AT(textSizeMode, 72);
JIX_VIEW_AT(blankScreen, 76);
JIX_VIEW_AT(timeTextWeight, 80);
JIX_VIEW_AT(chessIncrement, 84);
JIX_VIEW_AT(reserved88, 88);
JIX_VIEW_AT(reminderMinutes, 116);
JIX_VIEW_AT(reminderKind, 118);
JIX_VIEW_AT(reserved119, 119);
JIX_VIEW_AT(reserved120, 120);
JIX_VIEW_AT(alarmFile, 164);
JIX_VIEW_AT(timeUpText, 764);
JIX_VIEW_AT(fontFace, 1364);
JIX_VIEW_AT(timeText, 1964);
#undef JIX_VIEW_AT

// Resets the record to zero and every owner's runtime state to its value at
// program start (core/state_reset.h).
void ResetGlobalRecord();
