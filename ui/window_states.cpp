#include "ui/window_states.h"

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "display/time_format.h"
#include "resources/resource.h"

namespace {
constexpr int32_t kFrame = 7;
}

void ApplySizeType(uint32_t sizeType) {
    // Also takes away the running time that the minimised title showed.
    PlatSetWindowTitle("Jix");
    if (sizeType == kSizeMinimised) {
        if (G.trayIconMode != 0) {
            PlatShowWindow(kShowHide);
            if (G.trayIconMode == 1) PlatTrayIcon(kTrayAdd, JIX_VERSION_TEXT);
            St(G.windowState, kWindowInTray);
        } else {
            St(G.windowState, kWindowMinimised);
        }
    } else {
        St(G.windowState, kWindowNormal);
    }
}

void OnTrayNotify(uint32_t iconId, uint32_t mouseMessage) {
    if (iconId != 0) return;
    const uint32_t view = TitleView();
    if (view < kViewCount) {
        char tip[kTimeTextSize];
        LoadSharedText(tip, G.views[view].timeText, sizeof tip);
        PlatTrayIcon(kTrayModify, tip);
    } else {
        PlatTrayIcon(kTrayModify, JIX_VERSION_TEXT);
    }
    if (mouseMessage == kMouseLeftDown) {
        if (Ld(G.windowState) == kWindowInTray) {
            St(G.windowState, kWindowNormal);
            if (G.trayIconMode != 2) PlatTrayIcon(kTrayDelete, JIX_VERSION_TEXT);
            PlatShowWindow(kShowRestore);
            PlatForeground();
        } else {
            PlatShowWindow(kShowHide);
            St(G.windowState, kWindowInTray);
        }
    } else if (mouseMessage == kMouseRightDown) {
        PlatPostMouseUp(true);
    }
}

SizeLimits FullScreenLimits(int32_t screenWidth, int32_t screenHeight, int32_t captionHeight) {
    return SizeLimits{screenWidth + 2 * kFrame,
                      screenHeight + captionHeight + 2 * kFrame,
                      -kFrame,
                      -(captionHeight + kFrame),
                      0,
                      0,
                      5000,
                      5000};
}
