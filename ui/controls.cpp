#include "ui/controls.h"

#include "core/chess.h"
#include "core/current_view.h"
#include "core/dpi_scale.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/ticker.h"
#include "core/timer_engine.h"
#include "core/window_requests.h"
#include "display/paint_bitmaps.h"
#include "display/view_geometry.h"
#include "resources/resource.h"
#include "ui/band_layout.h"

namespace {

constexpr int kNarrowWidth = 210;  // at most this wide there is no room for the days box
// Each box with its up-down takes one cell of the band's width, within these bounds.
constexpr int kCellMin = 40;
constexpr int kCellMax = 95;
constexpr int kFirstBoxX = 4;
constexpr int kSpinOverlap = 2;  // an up-down sits over its box's right edge
constexpr int kSpinGap = 1;      // between an up-down and the next box

// What the system menu's own entry reads (0: not built yet).
constexpr uint32_t kSystemMenuStart = 1;
constexpr uint32_t kSystemMenuStop = 2;
uint32_t systemMenuEntry = 0;

// What the Start/Stop and direction buttons show, as bits (0: not set yet);
// written by the window thread only, read by the others to tell whether to ask.
uint32_t buttonTextsShown = 0;
constexpr uint32_t kButtonsUntouched = 0;  // chess mode or no current view: the texts are left as they are
constexpr uint32_t kButtonsKnown = 4;
constexpr uint32_t kButtonStop = 1;  // else "Start"
constexpr uint32_t kButtonUp = 2;    // else "Down"

[[maybe_unused]] const bool registered = RegisterStateReset([] {
    St(systemMenuEntry, 0);
    St(buttonTextsShown, 0);
});

uint32_t ButtonTextsWanted() {
    if (Ld(ChessGame().mode) != kChessOff) return kButtonsUntouched;
    const uint32_t current = CurrentView();
    if (current >= static_cast<uint32_t>(kViewCount)) return kButtonsUntouched;
    const ViewRecord& v = G.views[current];
    // By default the direction button names the direction a press switches
    // to; with Reverse Reverse it names the current one.
    const uint32_t countDown = Ld(v.countDown), reverseReverse = Ld(G.reverseReverse);
    const bool down = (countDown == 0 && reverseReverse == 0) || (countDown == 1 && reverseReverse == 1);
    return kButtonsKnown | (Ld(v.runState) != 0 ? kButtonStop : 0) | (down ? 0 : kButtonUp);
}

bool ButtonsHiddenWhileRunning(uint32_t hideButtons, uint32_t anyViewActive) {
    return hideButtons == 1 && anyViewActive == 1;
}

void StoreRect(Rect32& to, const Rect32& from) {
    // Only the window thread lays out, but the ticking thread reads these
    // words (the chess band, the cells it repaints).
    St(to.left, from.left);
    St(to.top, from.top);
    St(to.right, from.right);
    St(to.bottom, from.bottom);
}

}  // namespace

LayoutPlan PlanLayout(int clientWidth, int clientHeight, uint32_t hideButtons, uint32_t anyViewActive,
                      uint32_t chessMode, uint32_t dpi) {
    LayoutPlan plan{};
    // A minimised window reports a 0 x 0 client area: the time area is then
    // empty, never a wrapped-round height of four thousand million pixels.
    const int width = clientWidth > 0 ? clientWidth : 0;
    const int height = clientHeight > 0 ? clientHeight : 0;
    const int top =
        (ButtonsHiddenWhileRunning(hideButtons, anyViewActive) && chessMode == kChessOff) ? 0 : Scale(kBandHeight, dpi);
    plan.displayRect = Rect32{0, top, width, height};
    plan.displayWidth = static_cast<uint32_t>(width);
    plan.displayHeight = static_cast<uint32_t>(height > top ? height - top : 0);
    plan.daysVisibility = -1;
    plan.placeBoxes = chessMode == kChessOff;
    if (!plan.placeBoxes) return plan;

    // The boxes are planned in 96-DPI units and only their edges scaled: a
    // sum of parts each rounded at 150 % would drift a pixel a box.
    const uint32_t w = static_cast<uint32_t>(Unscale(width, dpi));
    int c = static_cast<int>(w <= kNarrowWidth ? w / 3 : w / 4);
    if (c > kCellMax) c = kCellMax;
    if (c < kCellMin) c = kCellMin;
    const int b = c - kSpinWidth;
    int x = kFirstBoxX;
    auto put = [&](int id, int width96) {
        const Edges e = ScaleEdges(x, kBoxTop, width96, kBoxHeight, dpi);
        plan.places[plan.placeCount++] = ControlPlace{id, e.left, e.top, e.right - e.left, e.bottom - e.top};
    };
    auto place = [&](int box, int spin) {
        put(box, b);
        x += b - kSpinOverlap;
        put(spin, kSpinWidth);
        x += kSpinWidth + kSpinGap;
    };
    if (w > kNarrowWidth) {
        // While running with hidden buttons the days box stays hidden.
        if (!ButtonsHiddenWhileRunning(hideButtons, anyViewActive)) plan.daysVisibility = 1;
        place(IDC_BOX_DAYS, IDC_SPIN_DAYS);
    } else {
        plan.daysVisibility = 0;
    }
    place(IDC_BOX_HOURS, IDC_SPIN_HOURS);
    place(IDC_BOX_MINUTES, IDC_SPIN_MINUTES);
    place(IDC_BOX_SECONDS, IDC_SPIN_SECONDS);
    return plan;
}

ControlPlace ButtonPlaceAt(int index, uint32_t dpi) {
    const ButtonPlace& b = kButtons[index];
    const Edges e = ScaleEdges(b.x, b.y, b.width, b.height, dpi);
    return ControlPlace{b.id, e.left, e.top, e.right - e.left, e.bottom - e.top};
}

void LayoutControls() {
    int width = 0, height = 0;
    PlatClientSize(&width, &height);
    const uint32_t chessMode = Ld(ChessGame().mode);
    const uint32_t dpi = WindowDpi();
    const LayoutPlan plan = PlanLayout(width, height, Ld(G.hideButtons), Ld(Engine().anyViewActive), chessMode, dpi);

    StoreRect(G.displayRect, plan.displayRect);
    St(Display().width, plan.displayWidth);
    St(Display().height, plan.displayHeight);
    if (plan.daysVisibility >= 0) {
        PlatShowControl(IDC_BOX_DAYS, plan.daysVisibility == 1);
        PlatShowControl(IDC_SPIN_DAYS, plan.daysVisibility == 1);
    }
    for (int i = 0; i < plan.placeCount; ++i) {
        const ControlPlace& p = plan.places[i];
        PlatMoveControl(p.id, p.x, p.y, p.width, p.height);
    }
    const int32_t w = static_cast<int32_t>(plan.displayWidth);
    if (chessMode != kChessOff) {
        StoreRect(G.chessBandRect, Rect32{0, 0, w, Scale(kBandHeight, dpi)});
        St(Bitmaps().chessStale, 1);
    }
    // The display makes new bitmaps of the new size at its next paint.
    St(Bitmaps().viewsStale, 1);
    StoreRect(Display().cell, Rect32{0, 0, w, static_cast<int32_t>(plan.displayHeight)});
    PlatInvalidateWindow(false);
}

void ApplyWindowDpi(uint32_t dpi) {
    SetWindowDpi(dpi);
    const int buttons = static_cast<int>(sizeof kButtons / sizeof kButtons[0]);
    for (int i = 0; i < buttons; ++i) {
        const ControlPlace p = ButtonPlaceAt(i, WindowDpi());
        PlatMoveControl(p.id, p.x, p.y, p.width, p.height);
    }
    // The chess band changes height with the DPI, also outside chess mode.
    St(Bitmaps().chessStale, 1);
    LayoutControls();
}

void UiShowHideControls() {
    // Moving and showing controls is the window thread's: another thread's
    // call (an alarm answered, the start-up) waits for the drain.
    if (!PlatOnWindowThread()) {
        AskWindow(kRequestShowHideControls);
        return;
    }
    TakeWindowRequest(kRequestShowHideControls);
    const uint32_t chessMode = Ld(ChessGame().mode);
    bool show = !(ButtonsHiddenWhileRunning(Ld(G.hideButtons), Ld(Engine().anyViewActive)) || chessMode != kChessOff);
    static constexpr int kTimeControls[] = {IDC_SPIN_HOURS,   IDC_SPIN_MINUTES, IDC_SPIN_SECONDS, IDC_SPIN_DAYS,
                                            IDC_BUTTON_START, IDC_BOX_HOURS,    IDC_BOX_MINUTES,  IDC_BOX_SECONDS,
                                            IDC_BUTTON_RESET, IDC_BOX_DAYS};
    for (int id : kTimeControls) PlatShowControl(id, show);
    if (Ld(G.lessButtons) == 1) show = false;
    static constexpr int kExtraButtons[] = {IDC_BUTTON_OPTIONS, IDC_BUTTON_ABOUT, IDC_BUTTON_DIRECTION};
    for (int id : kExtraButtons) PlatShowControl(id, show);
    LayoutControls();  // hides the days box again in a narrow window
    if (chessMode == kChessOff) PlatInvalidateWindow(true);
}

void UiUpdateButtonTexts() {
    // Only the window thread sets the texts, from the state it reads then.
    // Text set by another thread from a state read earlier could land after
    // the window thread's own, and a stopped view would keep "Stop". Another
    // thread asks only when the buttons show something else; while its
    // request waits, asking again adds nothing.
    //
    // Both sides pass through a read-modify-write of the request word before
    // they read the state: of two that overlap, the second sees what the
    // first stored before it (a changed state, or the texts just shown), so
    // a change made while the window thread sets the texts is seen by one.
    if (!PlatOnWindowThread()) {
        TouchWindowRequests();
        const uint32_t want = ButtonTextsWanted();
        if (want == kButtonsUntouched || want == Ld(buttonTextsShown)) return;
        AskWindow(kRequestButtonTexts);
        return;
    }
    // The taskbar follows the view the buttons act on, also while nothing runs.
    WakeTicker();
    // After setting the texts it looks once more: the state may have changed meanwhile.
    for (;;) {
        TakeWindowRequest(kRequestButtonTexts);  // before reading: a change after this asks again
        const uint32_t want = ButtonTextsWanted();
        if (want == kButtonsUntouched) return;
        const uint32_t shown = Ld(buttonTextsShown);
        if (want == shown) return;
        const bool known = (shown & kButtonsKnown) != 0;
        // "Stop" also while the alarm shows: a press acknowledges it.
        if (!known || ((shown ^ want) & kButtonStop))
            PlatSetControlText(IDC_BUTTON_START, (want & kButtonStop) ? "Stop" : "Start");
        if (!known || ((shown ^ want) & kButtonUp))
            PlatSetControlText(IDC_BUTTON_DIRECTION, (want & kButtonUp) ? "Up" : "Down");
        St(buttonTextsShown, want);
    }
}

void UiPutTimeInBoxes() {
    // A view read its time on the ticking or alarm thread: the boxes take the
    // box words as the window thread finds them at its drain.
    if (!PlatOnWindowThread()) {
        AskWindow(kRequestTimeInBoxes);
        return;
    }
    TakeWindowRequest(kRequestTimeInBoxes);
    PlatSetControlUint(IDC_BOX_DAYS, Ld(G.boxDays));
    PlatSetControlUint(IDC_BOX_HOURS, Ld(G.boxHours));
    PlatSetControlUint(IDC_BOX_MINUTES, Ld(G.boxMinutes));
    PlatSetControlUint(IDC_BOX_SECONDS, Ld(G.boxSeconds));
}

void UiReadBoxes() {
    St(G.boxSeconds, PlatGetControlUint(IDC_BOX_SECONDS));
    St(G.boxMinutes, PlatGetControlUint(IDC_BOX_MINUTES));
    St(G.boxHours, PlatGetControlUint(IDC_BOX_HOURS));
    St(G.boxDays, PlatGetControlUint(IDC_BOX_DAYS));
}

void UiBuildSystemMenu() {
    // The ticking thread asks twice a second for every running view. Only the
    // window thread compares the cached entry and rebuilds the menu, so the
    // two are one step and the entry cannot stick at the wrong label; another
    // thread asks only when it sees the entry out of date, and its request
    // waits once however often it asks. The menu is rebuilt only when its
    // entry changes, so an open system menu stays put. Both sides pass
    // through the request word before reading, as for the button texts.
    if (!PlatOnWindowThread()) {
        TouchWindowRequests();
        const uint32_t want = IsRunning(CurrentRunState()) ? kSystemMenuStop : kSystemMenuStart;
        if (Ld(systemMenuEntry) != want) AskWindow(kRequestSystemMenu);
        return;
    }
    TakeWindowRequest(kRequestSystemMenu);
    const uint32_t want = IsRunning(CurrentRunState()) ? kSystemMenuStop : kSystemMenuStart;
    if (Ld(systemMenuEntry) == want) return;
    PlatSetSystemMenu(want == kSystemMenuStop ? "Stop" : "Start");
    St(systemMenuEntry, want);
}
