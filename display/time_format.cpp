#include "display/time_format.h"

#include <cstring>

#include "core/current_view.h"
#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/timer_engine.h"
#include "core/window_shown.h"
#include "display/title_and_tip.h"

namespace {

void AppendNumber(char* text, uint32_t value) {
    char digits[12];
    size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char ordered[12];
    for (size_t i = 0; i < n; ++i) ordered[i] = digits[n - 1 - i];
    ordered[n] = '\0';
    TextAppend(text, ordered, kTimeTextSize);
}

}  // namespace

uint32_t FormatTime(uint32_t ms, char* text) {
    // The longest text ("49:17:02:47", or "1193:02:47" without days) is far
    // below the 64 bytes of a view's timeText.
    char built[kTimeTextSize] = "";
    uint32_t weight = 0;
    uint32_t s = ms / 1000;

    const uint32_t dayView = Ld(G.dayView);
    if (dayView == 2 || (dayView == 1 && ms > 172800000u)) {
        const uint32_t d = s / 86400;
        if (d > 0) {
            if (d > 9) ++weight;
            AppendNumber(built, d);
            ++weight;
        }
        s -= 86400 * d;
    }

    const uint32_t h = s / 3600;
    if (h > 0 || weight > 0) {
        if (weight > 0) TextAppend(built, h < 10 ? ":0" : ":", kTimeTextSize);
        if (h > 9) ++weight;
        AppendNumber(built, h);
        ++weight;
    }
    s -= 3600 * h;

    const uint32_t m = s / 60;
    if (m > 0 || weight > 0) {
        if (weight > 0) TextAppend(built, ":", kTimeTextSize);
        // Also as the first group: five minutes read 05:00.
        if (m < 10) TextAppend(built, "0", kTimeTextSize);
        AppendNumber(built, m);
        ++weight;
    }
    s -= 60 * m;

    // Below one minute the seconds show even when seconds are switched off.
    if (Ld(G.showSeconds) == 1 || weight == 0) {
        if (weight > 0) TextAppend(built, s < 10 ? ":0" : ":", kTimeTextSize);
        AppendNumber(built, s);
        ++weight;
    }

    // The window thread paints this text while the ticking thread rewrites it,
    // so both sides go through the shared-text copies.
    char old[kTimeTextSize];
    LoadSharedText(old, text, kTimeTextSize);
    if (std::strcmp(old, built) != 0) {
        StoreSharedText(text, built, kTimeTextSize);
        St(Engine().redrawRequest, 1);
    }
    return weight;
}

void SetViewTime(uint32_t view, uint32_t ms) {
    if (view >= static_cast<uint32_t>(kViewCount)) return;
    ViewRecord& v = G.views[view];
    St(v.timeTextWeight, FormatTime(ms, v.timeText));
    uint32_t state = Ld(WindowShown().state);
    bool trayIconShown = state == kWindowInTray || Ld(G.trayIconMode) == 2;
    if ((state == kWindowMinimised || trayIconShown) && TitleView() == view) {
        char text[kTimeTextSize];
        LoadSharedText(text, v.timeText, kTimeTextSize);
        if (state == kWindowMinimised) ShowTitle(text);
        // The tip follows the count, not only when the pointer passes over the icon.
        if (trayIconShown) ShowTrayIcon(kTrayModify, text);
    }
}

uint32_t TitleView() {
    const uint32_t current = CurrentView();
    if (current < static_cast<uint32_t>(kViewCount) && IsRunning(Ld(G.views[current].runState))) return current;
    for (uint32_t v = 0; v <= LastShownView(); ++v)
        if (IsRunning(Ld(G.views[v].runState))) return v;
    return kNoView;
}
