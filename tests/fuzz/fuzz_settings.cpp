// Any bytes as dJixSet.dat: loaded, checked, then started as the program
// starts and ticked a few passes with every shown view running.
#include <cstddef>
#include <cstdint>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/ticker.h"
#include "display/time_format.h"
#include "resources/resource.h"
#include "store/settings_file.h"
#include "tests/fake/fake_platform.h"
#include "tests/fuzz/require.h"
#include "ui/dispatcher.h"

namespace {

template <size_t N>
bool Ends(const char (&text)[N]) {
    return TextLength(text, N) < N;
}

bool IsFlag(uint32_t word) { return word <= 1; }

// What every reader of the record trusts once a file has been loaded.
void CheckLoaded() {
    REQUIRE(Ends(G.chessLeftName) && Ends(G.chessRightName) && Ends(G.chessAlarmFile));
    REQUIRE(Ends(G.alarmFileNow) && Ends(G.savedTimeUpText));
    for (const auto& text : G.quickSetText) REQUIRE(Ends(text));
    REQUIRE(G.extraViews <= 3 && G.dayView <= 2 && G.trayIconMode <= 2);
    REQUIRE(G.startStopKey <= 1 && G.chessAlarmKind <= 4);
    REQUIRE(G.simpleModeLevel == 0 || G.simpleModeLevel == 6);
    REQUIRE(G.transparencyAlpha <= 255 && G.randomSpreadMinutes >= 1);
    const uint32_t flags[] = {
        G.rememberTimes, G.onTopTimer, G.hideButtons, G.rememberPosition, G.autoReset, G.autoMinimise,
        G.onTopAlarm, G.mute, G.showSeconds, G.menuMode, G.menuDayView, G.menuOnTop, G.menuTransparent,
        G.menuMute, G.menuHideButtons, G.menuSeconds, G.menuRandom, G.menuSound, G.menuText, G.transparent,
        G.quickSetEnabled, G.quickSetAutoStart, G.chessHourglass, G.chessDelayOn, G.chessAtStart,
        G.lessButtons, G.menuWindowSize, G.reverseReverse, G.mutExMode, G.seriesMode,
    };
    for (uint32_t flag : flags) REQUIRE(IsFlag(flag));
    for (const ViewRecord& v : G.views) {
        REQUIRE(Ends(v.alarmFile) && Ends(v.timeUpText) && Ends(v.fontFace) && Ends(v.timeText));
        REQUIRE(v.fontFace[0] != '\0');
        REQUIRE(v.restartMode <= 3 && v.alarmKind <= 4 && v.textMode <= 2 && v.textSizeMode <= 2);
        REQUIRE(v.repeatMs >= 100);
        REQUIRE(IsFlag(v.warnBeeps) && IsFlag(v.repeatSound) && IsFlag(v.flashDisplay) && IsFlag(v.countDown) &&
                IsFlag(v.autoStart) && IsFlag(v.blankScreen));
        REQUIRE(v.runState == 0);  // no view runs right after loading
    }
    REQUIRE(G.settingsUnreadable == 0);  // the bytes were read
}

// The window thread's part: every posted or sent command is carried out at
// once. Alarm threads are kept, not run: their prompts and waits are not
// this target's concern.
void CarryOut(uint32_t id) { DispatchCommand(id); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResetGlobalRecord();
    fake::Reset();
    ResetTickerState();
    fake::SetNow(0x7FFFF000u);  // the passes cross the tick counter's sign bit

    ApplySettingsImage(data, static_cast<int64_t>(size));
    CheckLoaded();

    fake::SetPostHook(CarryOut);
    fake::SetSendHook(CarryOut);
    St(G.startupRequestReady, 1);
    TickerStartup();
    DispatchCommand(CMD_START_ALL);
    for (int pass = 0; pass < 6; ++pass) TickerPass();

    REQUIRE(Ld(G.currentView) <= 3);
    for (ViewRecord& v : G.views) {
        REQUIRE(Ends(v.timeText));
        FormatTime(v.presetMs, v.timeText);
        REQUIRE(Ends(v.timeText));
    }
    return 0;
}
