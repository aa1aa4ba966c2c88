#include "ui/window_states.h"

#include <algorithm>

#include "core/chess.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/move_inside.h"
#include "core/platform.h"
#include "core/ring_time.h"
#include "core/shared_word.h"
#include "core/ticker.h"
#include "core/time_up_notice.h"
#include "core/title_and_tip.h"
#include "core/view_time.h"
#include "core/window_shown.h"
#include "resources/resource.h"
#include "store/settings_file.h"
#include "ui/controls.h"

namespace {

constexpr int32_t kMaxTrack = 5000;  // full screen's tracking limit, both ways

char tipText[kCountTipSize];  // window thread only

// Where full screen goes back to; window thread only.
struct FullScreenReturn {
    Placement32 placement;
    uint32_t droppedStyles;  // the caption and frame bits the window had
};
FullScreenReturn fullScreenReturn{};

// Out of the tray as a click on the icon takes it: the icon goes unless it
// is always shown.
void LeaveTray() {
    St(WindowShown().state, kWindowNormal);
    if (Ld(G.trayIconMode) != kTrayIconAlways) PlatTrayIcon(kTrayDelete, JIX_VERSION_TEXT);
}

// The window's own placement, as the system gave it: any size the user
// dragged the window to goes back as it was.
bool PlacementKnown(const Placement32& p) {
    return p.length == sizeof(Placement32) && p.right > p.left && p.bottom > p.top;
}

void EnterFullScreen() {
    // Back from the taskbar or the tray first: the placement kept must be a
    // shown one, or leaving would minimise the window again.
    const uint32_t state = Ld(WindowShown().state);
    if (state == kWindowInTray) LeaveTray();
    if (state != kWindowNormal) PlatShowWindow(kShowRestore);
    Placement32 placement{};
    placement.length = sizeof placement;
    PlatGetPlacement(&placement);
    fullScreenReturn.placement = placement;
    // What a save made while full screen (the options sheet closing) keeps.
    if (PlacementKnown(placement)) G.windowPlacement = placement;
    // A maximised window is sized by the system (and by a window manager):
    // it must be a plain one to take the monitor's rectangle.
    if (placement.showCmd == kShowCmdMaximised) PlatShowWindow(kShowRestore);
    const uint32_t style = PlatGetWindowStyle();
    fullScreenReturn.droppedStyles = style & kFullScreenDropped;
    St(WindowShown().fullScreen, 1);
    PlatSetWindowStyle(style & ~kFullScreenDropped);
    PlatSetWindowRect(PlatMonitorRect());
    SetOnTop(1);
}

void LeaveFullScreen() {
    St(WindowShown().fullScreen, 0);
    if (Ld(WindowShown().state) == kWindowInTray) LeaveTray();  // the placement given back shows the window
    PlatSetWindowStyle(PlatGetWindowStyle() | fullScreenReturn.droppedStyles);
    if (PlacementKnown(fullScreenReturn.placement))
        PlatSetPlacement(fullScreenReturn.placement);
    else
        PlatShowWindow(kShowRestore);
    SetOnTop(Ld(G.onTopTimer));
}

// A length of pixels at one DPI at another, rounded as Scale rounds.
int32_t Rescaled(int32_t length, uint32_t from, uint32_t to) {
    if (from == 0 || to == 0) return length;
    const int64_t product = static_cast<int64_t>(length) * to;
    return static_cast<int32_t>(product >= 0 ? (product + from / 2) / from : (product - from / 2) / from);
}

}  // namespace

bool KeepFullScreenAtDpi(uint32_t oldDpi, uint32_t newDpi) {
    if (Ld(WindowShown().fullScreen) != 1) return false;
    Placement32& back = fullScreenReturn.placement;
    if (PlacementKnown(back)) {
        back.right = back.left + Rescaled(back.right - back.left, oldDpi, newDpi);
        back.bottom = back.top + Rescaled(back.bottom - back.top, oldDpi, newDpi);
        G.windowPlacement = back;  // what a save while full screen keeps
    }
    PlatSetWindowRect(PlatMonitorRect());
    return true;
}

WindowSize ScaledWindowSize(WindowSize size, uint32_t dpi) {
    return WindowSize{Scale(size.width, dpi), Scale(size.height, dpi)};
}

Rect32 FitInWorkArea(const Rect32& rect, const Rect32& work) {
    // One axis at a time: the size first cut to the room there is, then the
    // start moved as a dialog's is, so that both ends lie inside.
    auto fit = [](int32_t start, int32_t end, int32_t roomStart, int32_t roomEnd, int32_t* outStart, int32_t* outEnd) {
        const int64_t room = std::max<int64_t>(0, static_cast<int64_t>(roomEnd) - roomStart);
        const int64_t size = std::min<int64_t>(std::max<int64_t>(0, static_cast<int64_t>(end) - start), room);
        *outStart = MovedStart(start, size, roomStart, roomEnd);
        *outEnd = static_cast<int32_t>(*outStart + size);
    };
    Rect32 out{};
    fit(rect.left, rect.right, work.left, work.right, &out.left, &out.right);
    fit(rect.top, rect.bottom, work.top, work.bottom, &out.top, &out.bottom);
    return out;
}

bool PlacementUsable(const Placement32& p, uint32_t dpi) {
    const WindowSize least = ScaledWindowSize(kSmallWindow, dpi);
    // 64 bits: the edges of a damaged file may be any words.
    const int64_t width = static_cast<int64_t>(p.right) - p.left, height = static_cast<int64_t>(p.bottom) - p.top;
    return PlacementKnown(p) && width >= least.width && height >= least.height;
}

uint32_t SystemMenuCommand(uint64_t wParam) {
    // The whole parameter is compared: the system's own entries carry other bits.
    static constexpr struct {
        uint64_t entry;
        uint32_t command;
    } kEntries[] = {{SYS_START_STOP, CMD_START_STOP}, {SYS_RESET, CMD_RESET}, {SYS_SMALL, CMD_SMALL_RESTORE}};
    for (const auto& e : kEntries)
        if (e.entry == wParam) {
            // A game's clocks are not started, stopped or reset one by one.
            if (e.command != CMD_SMALL_RESTORE && ChessGameOn(Ld(ChessGame().mode))) return 0;
            return e.command;
        }
    return 0;
}

MinMaxLimits FullScreenLimits(int32_t screenWidth, int32_t screenHeight, int32_t captionHeight, int32_t frame) {
    MinMaxLimits m{};
    m.maxWidth = screenWidth + 2 * frame;
    m.maxHeight = screenHeight + captionHeight + 2 * frame;
    m.maxX = -frame;
    m.maxY = -(captionHeight + frame);
    m.minTrackWidth = 0;
    m.minTrackHeight = 0;
    // Never below the maximised size: a monitor can be wider than 5000 pixels.
    m.maxTrackWidth = std::max(kMaxTrack, m.maxWidth);
    m.maxTrackHeight = std::max(kMaxTrack, m.maxHeight);
    return m;
}

void ToggleFullScreen() {
    if (Ld(WindowShown().fullScreen) == 0)
        EnterFullScreen();
    else
        LeaveFullScreen();
}

void CloseMainWindow(SaveNotice notice) {
    if (Ld(WindowShown().fullScreen) == 1) LeaveFullScreen();
    SaveSettings(notice);
    EndTimeUpNotice();
    PlatTrayIcon(kTrayDelete, JIX_VERSION_TEXT);
}

void OnTaskbarCreated() {
    // The new taskbar has none of the old icons. Ours goes back where it was
    // shown: a window hidden in the tray has no other way back.
    if (Ld(WindowShown().state) == kWindowInTray || Ld(G.trayIconMode) == kTrayIconAlways)
        ShowTrayIcon(kTrayAdd, TrayTip());
    NoticeAfterShellRestart();
}

void OnSize(uint32_t sizeType) {
    ShowTitle("Jix");
    if (sizeType == kSizeMinimised) {
        uint32_t mode = Ld(G.trayIconMode);
        if (mode != kTrayIconNone) {
            PlatShowWindow(kShowHide);
            if (mode == kTrayIconIfMinimised) ShowTrayIcon(kTrayAdd, JIX_VERSION_TEXT);
            St(WindowShown().state, kWindowInTray);
        } else {
            St(WindowShown().state, kWindowMinimised);
        }
        // The next pass shows the count in the title and the tip: the ticking
        // thread may be waiting up to a minute for its next turn.
        WakeTicker();
    } else {
        St(WindowShown().state, kWindowNormal);
    }
    LayoutControls();
}

const char* TrayTip() {
    CountTip(tipText, sizeof tipText);
    return tipText;
}

namespace {

// Out of the tray or off the taskbar, to the front. A prompt is owned by the
// main window: it shows again with it.
void BringForward() {
    const uint32_t state = Ld(WindowShown().state);
    if (state == kWindowInTray) LeaveTray();
    if (state != kWindowNormal) PlatShowWindow(kShowRestore);
    PlatForeground();
}

}  // namespace

void ShowOrHideWindow() {
    if (Ld(WindowShown().state) == kWindowNormal && PlatIsForeground()) {
        // The size message that follows hides it to the tray where the mode says so.
        PlatMinimiseWindow();
        return;
    }
    BringForward();
}

void OnTrayNotify(uint32_t iconId, uint32_t mouseMessage) {
    const bool noticeIcon = iconId == static_cast<uint32_t>(kNoticeOwnIcon);
    if (mouseMessage == kBalloonClicked && (iconId == 0 || noticeIcon)) {
        BringForward();
        return;
    }
    if (noticeIcon && mouseMessage == kMouseLeftDown) {
        BringForward();
        return;
    }
    if (iconId != 0) return;
    ShowTrayIcon(kTrayModify, TrayTip());
    if (mouseMessage == kMouseLeftDown) {
        if (Ld(WindowShown().state) == kWindowInTray) {
            LeaveTray();
            PlatShowWindow(kShowRestore);
            PlatForeground();
        } else {
            PlatShowWindow(kShowHide);
            St(WindowShown().state, kWindowInTray);
        }
    } else if (mouseMessage == kMouseRightDown) {
        PlatPostMouseUp(true);
    }
}
