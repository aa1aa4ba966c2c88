#include "core/ring_time.h"

#include <cstdio>

#include "core/chess.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/run_state.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/time_text.h"
#include "core/timer_engine.h"
#include "core/view_time.h"
#include "resources/resource.h"  // JIX_VERSION_TEXT

namespace {

// An em dash in UTF-8: the tip goes to the shell as UTF-16 from UTF-8.
constexpr const char* kTipDash = " \xE2\x80\x94 ";
constexpr uint64_t kMsPerSecond = 1000;
constexpr const char* kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

bool RingsAhead(uint32_t view) {
    if (view >= static_cast<uint32_t>(kViewCount)) return false;
    const ViewRecord& v = G.views[view];
    return Ld(v.countDown) != 0 && IsRunning(Ld(v.runState)) && !ChessGameOn(Ld(ChessGame().mode));
}

void RingText(uint32_t msLeft, char* out, size_t cap) {
    if (cap == 0) return;
    out[0] = '\0';
    const uint64_t now = PlatUtcNowMs();
    // The time left comes from the tick count and now from the system clock,
    // read apart and never stepping together: their sum wavers by a few ms.
    // Taken to the nearest second, a count that ends on the minute (the usual
    // one) names that minute at every pass, never the one before by turns.
    const uint64_t ends = (now + msLeft + kMsPerSecond / 2) / kMsPerSecond * kMsPerSecond;
    LocalClock today{}, rings{};
    if (!PlatLocalClock(now, &today) || !PlatLocalClock(ends, &rings)) return;
    rings.text[sizeof rings.text - 1] = '\0';
    // A clock set back between the two reads still says today, never "-1 days".
    const uint32_t days = rings.day > today.day ? rings.day - today.day : 0;
    if (days == 0)
        std::snprintf(out, cap, "rings at %s", rings.text);
    else if (days == 1)
        std::snprintf(out, cap, "rings tomorrow at %s", rings.text);
    else if (days < 7)
        std::snprintf(out, cap, "rings %s at %s", kWeekdays[rings.weekday % 7], rings.text);
    else
        std::snprintf(out, cap, "rings in %u days at %s", static_cast<unsigned>(days), rings.text);
}

void ViewRingText(uint32_t view, char* out, size_t cap) {
    if (cap == 0) return;
    out[0] = '\0';
    if (RingsAhead(view)) RingText(ShownMs(view, PlatTickCount()), out, cap);
}

void CountTip(char* out, size_t cap) {
    if (cap == 0) return;
    const uint32_t view = TitleView();
    if (view >= static_cast<uint32_t>(kViewCount)) {
        TextCopy(out, JIX_VERSION_TEXT, cap);
        return;
    }
    char time[kTimeTextSize];
    LoadSharedText(time, G.views[view].timeText, sizeof time);
    TextCopy(out, time, cap);
    char ring[kRingTextSize];
    ViewRingText(view, ring, sizeof ring);
    if (ring[0] == '\0') return;
    TextAppend(out, kTipDash, cap);
    TextAppend(out, ring, cap);
}

void RingTip(char* out, size_t cap) {
    if (cap == 0) return;
    out[0] = '\0';
    if (RingsAhead(TitleView())) CountTip(out, cap);
}
