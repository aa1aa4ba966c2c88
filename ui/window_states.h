// Window states: on top, transparency, full screen, minimising to the
// taskbar or the tray, and the tray icon's clicks.
#pragma once

#include <cstdint>

#include "core/dpi_scale.h"
#include "core/global_record.h"
#include "core/window_look.h"  // SetOnTop, SetTransparency: callers of the window states use them too
#include "store/settings_file.h"

struct MinMaxLimits {
    int32_t maxWidth, maxHeight;  // maximised size
    int32_t maxX, maxY;           // maximised position
    int32_t minTrackWidth, minTrackHeight;
    int32_t maxTrackWidth, maxTrackHeight;
};

// The three fixed outer sizes at 96 DPI; the small one is also the size at
// creation, the smallest the program gives its window.
struct WindowSize {
    int width, height;
};
constexpr WindowSize kSmallWindow{155, 120};
constexpr WindowSize kMediumWindow{480, 320};
constexpr WindowSize kLargeWindow{800, 600};
WindowSize ScaledWindowSize(WindowSize size, uint32_t dpi);

// A remembered window rectangle (screen pixels) made fully visible in the
// work area of the monitor nearest to it: moved in when it lies partly or
// wholly outside (a monitor unplugged since), cut to the work area's size
// when it is larger. A rectangle already inside comes back as it is.
Rect32 FitInWorkArea(const Rect32& rect, const Rect32& workArea);

// The window styles full screen takes away and gives back: the caption (with
// its border) and the sizing frame.
constexpr uint32_t kStyleCaption = 0x00C00000;      // WS_CAPTION
constexpr uint32_t kStyleSizingFrame = 0x00040000;  // WS_THICKFRAME
constexpr uint32_t kFullScreenDropped = kStyleCaption | kStyleSizingFrame;
constexpr uint32_t kShowCmdMaximised = 3;  // SW_SHOWMAXIMIZED in a placement

constexpr uint32_t kSizeMinimised = 1;       // SIZE_MINIMIZED
constexpr uint32_t kMouseLeftDown = 0x201;   // WM_LBUTTONDOWN
constexpr uint32_t kMouseRightDown = 0x204;  // WM_RBUTTONDOWN
constexpr uint32_t kBalloonClicked = 0x405;  // NIN_BALLOONUSERCLICK: the time-up notice was clicked

// A placement that was never saved (first run, or a file of defaults) is all
// zero; applying it would shrink the window to nothing. One smaller than the
// small size at dpi (a damaged file: a window of only a title bar) is not
// used either: the window then keeps the size it is made at. A window the
// user dragged smaller than that cannot be told from a damaged one, and
// comes back at the small size, centred. dpi: that of the monitor it comes
// back on.
bool PlacementUsable(const Placement32& placement, uint32_t dpi = WindowDpi());
// The command for one of our own system-menu entries (1, 3, 2017), else 0;
// 0 too for Start/Stop and Reset while a chess game is on.
uint32_t SystemMenuCommand(uint64_t wParam);

// The maximised size with the frame and caption outside the screen, so that
// the client area covers it. frame is the sizing frame's width: 7 pixels
// classically, more on newer systems. The full-screen window has neither, so
// the window procedure passes 0 for both.
MinMaxLimits FullScreenLimits(int32_t screenWidth, int32_t screenHeight, int32_t captionHeight, int32_t frame = 7);
// Full screen covers the monitor the window is on, exactly: no caption, no
// frame, top-most. Leaving gives back the styles, the placement and On Top.
void ToggleFullScreen();
// The window's DPI went from oldDpi to newDpi. Full screen keeps covering its
// monitor (the system's suggested rectangle, scaled, would reach past its
// edges), and the rectangle it goes back to takes the new scale. False when
// not full screen: the window takes the suggested rectangle then.
bool KeepFullScreenAtDpi(uint32_t oldDpi, uint32_t newDpi);
// Close, destroy, end of session: the settings are saved with the window's
// own placement (never the full-screen rectangle) and the tray icon goes.
void CloseMainWindow(SaveNotice notice = SaveNotice::kTell);
// The taskbar was made anew (the shell restarted) without our icon.
void OnTaskbarCreated();
void OnSize(uint32_t sizeType);
// Show / Hide Jix: a window out of sight (in the tray, on the taskbar, behind
// another) comes to the front; one in front goes to the tray when the tray
// mode gives a hidden window an icon, else to the taskbar.
void ShowOrHideWindow();
// The tray icon's messages (id 0), and the time-up notice's: a click on its
// balloon or on its own icon (kNoticeOwnIcon) brings the window forward, out
// of the tray or the taskbar, with the alarm's prompt.
void OnTrayNotify(uint32_t iconId, uint32_t mouseMessage);
const char* TrayTip();  // the running view's time, or the program's name and version
