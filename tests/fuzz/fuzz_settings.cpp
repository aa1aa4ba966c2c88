// Any bytes as dJixSet.dat: loaded, checked, then started as the program
// starts and ticked a few passes with every shown view running, and its
// window laid out at the size the file gives it.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/current_view.h"
#include "core/dpi_scale.h"
#include "core/font_size.h"
#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/ticker.h"
#include "core/view_time.h"
#include "display/paint_bitmaps.h"
#include "display/view_geometry.h"
#include "resources/resource.h"
#include "store/settings_file.h"
#include "tests/fake/fake_platform.h"
#include "tests/fuzz/require.h"
#include "ui/controls.h"
#include "ui/dispatcher.h"
#include "ui/install_calls.h"
#include "ui/window_states.h"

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
    REQUIRE(G.transparencyAlpha >= 5 && G.transparencyAlpha <= 255 && G.randomSpreadMinutes >= 1);
    const uint32_t flags[] = {
        G.rememberTimes,   G.onTopTimer,  G.hideButtons,     G.rememberPosition,  G.autoReset,      G.autoMinimise,
        G.onTopAlarm,      G.mute,        G.showSeconds,     G.menuMode,          G.menuDayView,    G.menuOnTop,
        G.menuTransparent, G.menuMute,    G.menuHideButtons, G.menuSeconds,       G.menuRandom,     G.menuSound,
        G.menuText,        G.transparent, G.quickSetEnabled, G.quickSetAutoStart, G.chessHourglass, G.chessDelayOn,
        G.chessAtStart,    G.lessButtons, G.menuWindowSize,  G.reverseReverse,    G.mutExMode,      G.seriesMode,
    };
    for (uint32_t flag : flags) REQUIRE(IsFlag(flag));
    for (const ViewRecord& v : G.views) {
        REQUIRE(Ends(v.alarmFile) && Ends(v.timeUpText) && Ends(v.fontFace) && Ends(v.timeText));
        REQUIRE(v.fontFace[0] != '\0');
        REQUIRE(v.restartMode <= 3 && v.alarmKind <= 4 && v.textMode <= 2 && v.textSizeMode <= 2);
        REQUIRE(v.repeatMs >= 100 && v.fontSize <= kFontSizeMost);
        REQUIRE(IsFlag(v.warnBeeps) && IsFlag(v.repeatSound) && IsFlag(v.flashDisplay) && IsFlag(v.countDown) &&
                IsFlag(v.autoStart) && IsFlag(v.blankScreen));
        REQUIRE(v.runState == 0);  // no view runs right after loading
    }
    REQUIRE(!SettingsFileUnread());  // the bytes were read
}

// The client area the window comes up with from this file: the remembered
// rectangle when the start applies it (brought onto a 1920 x 1080 screen),
// else the small window, less a frame and caption of today's size.
void TakeWindowFromFile(uint32_t dpi) {
    const Placement32& p = G.windowPlacement;
    const Rect32 work{0, 0, 1920, 1040};
    Rect32 outer{0, 0, Scale(kSmallWindow.width, dpi), Scale(kSmallWindow.height, dpi)};
    if (G.rememberPosition == 1 && PlacementUsable(p, dpi))
        outer = FitInWorkArea(Rect32{p.left, p.top, p.right, p.bottom}, work);
    fake::SetClientSize(outer.right - outer.left - Scale(16, dpi), outer.bottom - outer.top - Scale(39, dpi));
    SetWindowDpi(dpi);
    LayoutControls();
}

// What the painter makes and draws at that size: no bitmap larger than the
// client area, no digit taller than its cell can show.
void CheckPaintSizes() {
    int clientWidth = 0, clientHeight = 0;
    PlatClientSize(&clientWidth, &clientHeight);
    const uint32_t width = clientWidth > 0 ? static_cast<uint32_t>(clientWidth) : 0;
    const uint32_t height = clientHeight > 0 ? static_cast<uint32_t>(clientHeight) : 0;
    const PaintSize views = TakeViewsBitmapSize();
    const PaintSize chess = TakeChessBitmapSize();
    REQUIRE(views.width <= width && views.height <= height);
    REQUIRE(chess.width <= width && chess.height <= height);
    const uint32_t extra = Ld(G.extraViews);
    uint32_t cell = views.height;
    for (uint32_t v = 0; v <= LastShownView(extra); ++v) {
        const Rect32 r = ViewCellRect(v, extra, views.width, views.height);
        cell = std::min(cell, static_cast<uint32_t>(r.bottom - r.top));
    }
    for (const ViewRecord& v : G.views) {
        const uint32_t digits = DigitHeight(views.width, views.height, v.fontSize, v.textSizeMode, Ld(v.timeTextWeight),
                                            extra, WindowDpi());
        REQUIRE(digits <= cell + cell / 2);
    }
}

// The window thread's part: every posted or sent command is carried out at
// once. Alarm threads are kept, not run: their prompts and waits are not
// this target's concern.
void CarryOut(uint32_t id) { DispatchCommand(id); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InstallWindowCalls();  // the program's own, as at start-up
    ResetGlobalRecord();
    fake::Reset();
    ResetTickerState();
    fake::SetNow(0x7FFFF000u);  // the passes cross the tick counter's sign bit
    // Half the files under the manifest's UTF-8 page: their texts are converted on load.
    if (size % 2 == 1) fake::SetCodePages(1251, 65001);

    ApplySettingsImage(data, static_cast<int64_t>(size));
    CheckLoaded();

    fake::SetPostHook(CarryOut);
    fake::SetSendHook(CarryOut);
    St(StartupRequestState(), 1);
    TickerStartup();
    DispatchCommand(CMD_START_ALL);
    for (int pass = 0; pass < 6; ++pass) TickerPass();

    for (uint32_t dpi : {96u, 144u}) {
        TakeWindowFromFile(dpi);
        CheckPaintSizes();
    }

    REQUIRE(CurrentView() <= 3);
    for (uint32_t view = 0; view < static_cast<uint32_t>(kViewCount); ++view) {
        ViewRecord& v = G.views[view];
        REQUIRE(Ends(v.timeText));
        SetViewTime(view, v.presetMs);
        REQUIRE(Ends(v.timeText));
    }
    return 0;
}
