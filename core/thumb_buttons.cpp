#include "core/thumb_buttons.h"

#include <atomic>

#include "core/chess.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/ticker.h"
#include "core/window_requests.h"
#include "resources/resource.h"

namespace {

// The ticking thread's own word: what it last asked the toolbar to show.
constexpr uint32_t kNothingAsked = 0xFFFFFFFF;
uint32_t shown = kNothingAsked;
// Raised by the window thread when the toolbar must be shown again whatever
// the last pass asked (a new button, new pictures).
std::atomic<uint32_t> resend{0};
// What the ticking thread asked, for the window thread's drain.
uint32_t asked = 0;
// The window thread's own word: the buttons are on the current taskbar
// button. The shell takes ThumbBarAddButtons once a button, so every later
// showing is an update, and a button made anew needs its own add.
bool added = false;

[[maybe_unused]] const bool registered = RegisterStateReset([] {
    shown = kNothingAsked;
    resend.store(0);
    St(asked, 0);
    added = false;
});

}  // namespace

uint32_t ThumbButtonsWanted() {
    const uint32_t view = CurrentView();
    // In a game the clocks' own keys move and pause; Start/Stop and Reset of
    // a single clock are ignored there, as the keys and the menu ignore them.
    if (!IsView(view) || ChessGameOn(Ld(ChessGame().mode))) return kThumbDisabled;
    return Ld(G.views[view].runState) != kStopped ? kThumbStop : 0;
}

ThumbButton ThumbButtonAt(uint32_t index, uint32_t shownBits) {
    const bool enabled = (shownBits & kThumbDisabled) == 0;
    if (index == 0) {
        if (shownBits & kThumbStop) return ThumbButton{THUMB_START_STOP, kThumbIconStop, "Stop", enabled};
        return ThumbButton{THUMB_START_STOP, kThumbIconStart, "Start", enabled};
    }
    return ThumbButton{THUMB_RESET, kThumbIconReset, "Reset", enabled};
}

uint32_t ThumbClickCommand(uint32_t wParam, bool windowEnabled) {
    if ((wParam >> 16) != kThumbClicked) return 0;
    // A click the shell sent before it greyed the button is still ignored.
    if (!windowEnabled || (ThumbButtonsWanted() & kThumbDisabled)) return 0;
    switch (wParam & 0xFFFF) {
        case THUMB_START_STOP: return CMD_START_STOP;
        case THUMB_RESET: return CMD_RESET;
        default: return 0;
    }
}

void UpdateThumbButtons() {
    // Without the button's interface there is nothing to show on; its
    // making asks for the toolbar again.
    if (!PlatTaskbarReady()) return;
    const bool fresh = resend.exchange(0) != 0;
    // Nothing until the shell has made the button (ThumbButtonsMadeAnew).
    if (shown == kNothingAsked && !fresh) return;
    const uint32_t want = ThumbButtonsWanted();
    if (want == shown && !fresh) return;
    St(asked, want);
    shown = want;
    AskWindow(kRequestThumbButtons);
}

bool ThumbButtonsSettled() {
    if (!PlatTaskbarReady()) return true;
    return resend.load() == 0 && (shown == kNothingAsked || ThumbButtonsWanted() == shown);
}

void ShowAskedThumbButtons() {
    const uint32_t bits = Ld(asked);
    if (added) {
        PlatThumbBarUpdate(bits);
        return;
    }
    added = PlatThumbBarAdd(bits);  // a refused add is tried again at the next showing
    // The shell refuses a second add on a button that has the toolbar (its
    // word that it made the button came twice): the toolbar there still
    // takes updates, and on a button without one an update does nothing.
    if (!added) PlatThumbBarUpdate(bits);
}

void ThumbButtonsMadeAnew() {
    added = false;
    ThumbButtonsLookChanged();
}

void ThumbButtonsLookChanged() {
    resend.store(1);
    WakeTicker();
}
