#include "core/view_time.h"

#include <cstring>

#include "core/chess.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/timer_engine.h"
#include "core/title_and_tip.h"
#include "core/window_shown.h"

void SetViewTime(uint32_t view, uint32_t ms) {
    if (view >= static_cast<uint32_t>(kViewCount)) return;
    ViewRecord& v = G.views[view];
    const bool showSeconds = Ld(G.showSeconds) == 1;
    const bool countDown = Ld(v.countDown) != 0;
    // A count-down shows what is left rounded up, so it reads 0 only at its end.
    const uint32_t value = countDown ? CountDownShownMs(ms, showSeconds) : ms;
    const bool tenths = countDown && IsChessClock(view) && ShowsTenths(ms);
    const TimeText shown = tenths ? FormatTenths(ms) : FormatTime(value, Ld(G.dayView), showSeconds);
    // The window thread paints this text while the ticking thread rewrites it,
    // so both sides go through the shared-text copies.
    char old[kTimeTextSize];
    LoadSharedText(old, v.timeText, kTimeTextSize);
    if (std::strcmp(old, shown.text) != 0) {
        StoreSharedText(v.timeText, shown.text, kTimeTextSize);
        St(Engine().redrawRequest, 1);
    }
    St(v.timeTextWeight, shown.weight);
    if (TitleView() != view) return;
    if (Ld(WindowShown().state) == kWindowMinimised) {
        char text[kTimeTextSize];
        LoadSharedText(text, v.timeText, kTimeTextSize);
        ShowTitle(text);
    }
    // The tips follow the count, not only when the pointer passes over the icon.
    TipsFollowCount();
}

bool IsChessClock(uint32_t view) { return view < 2 && ChessGameOn(Ld(ChessGame().mode)); }

uint32_t TitleView() {
    const uint32_t current = CurrentView();
    if (current < static_cast<uint32_t>(kViewCount) && IsRunning(Ld(G.views[current].runState))) return current;
    for (uint32_t v = 0; v <= LastShownView(); ++v)
        if (IsRunning(Ld(G.views[v].runState))) return v;
    return kNoView;
}
