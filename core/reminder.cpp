/*
 * Gives a sound, a notice or both when a view's countdown falls to its set minutes. ReminderPass
 * hands the shown time to ReminderCrossed and acts only when that reports a crossing. What the
 * last pass saw stays in watches, one per view, so a crossing takes two passes of the same run
 * with the same minutes.
 */
#include "core/reminder.h"

#include "core/global_record.h"
#include "core/platform.h"
#include "core/reserved_bytes.h"
#include "core/run_state.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_ops.h"
#include "core/time_text.h"
#include "core/time_up_notice.h"

namespace {

constexpr uint32_t kMinuteMs = 60000;

// The ticking thread's own; nothing else reads them.
ReminderWatch watches[kViewCount];

[[maybe_unused]] const bool registered = RegisterStateReset([] {
    for (ReminderWatch& w : watches) w = ReminderWatch{};
});

bool Blank(const char* text) {
    for (const char* p = text; *p; ++p)
        if (*p != ' ' && *p != '\t') return false;
    return true;
}

}  // namespace

bool ReminderCrossed(ReminderWatch& watch, uint32_t runStart, uint32_t shownMs, uint32_t minutes) {
    if (minutes == 0) {
        // Zero minutes means off; forgetting the watch makes a later switch-on start unseen.
        watch = ReminderWatch{};
        return false;
    }
    // Another run, or other minutes: what was seen before says nothing of this one.
    if (watch.side == kReminderUnseen || watch.runStart != runStart || watch.minutes != minutes) {
        watch.side = kReminderUnseen;
        watch.runStart = runStart;
        watch.minutes = minutes;
    }
    // Equality counts as reached: for 5 minutes, 300001 ms is above and 300000 is not.
    const uint8_t side = shownMs > minutes * kMinuteMs ? kReminderAbove : kReminderReached;
    // A run first seen at or below the mark goes from unseen to reached, so it gives no reminder.
    const bool crossed = watch.side == kReminderAbove && side == kReminderReached;
    watch.side = side;
    return crossed;
}

void ReminderText(uint32_t minutes, const char* timeUpText, uint32_t view, char* out, size_t cap) {
    if (cap == 0) return;
    char number[12];
    NumberToText(static_cast<int32_t>(minutes), number, sizeof number);
    TextCopy(out, number, cap);
    TextAppend(out, minutes == 1 ? " minute left" : " minutes left", cap);
    const char* text = timeUpText ? timeUpText : "";
    if (!Blank(text)) {
        TextAppend(out, ": ", cap);
        TextAppend(out, text, cap);
        return;
    }
    // Views count from 0 here but from 1 in the text: view 0 gives "5 minutes left (view 1)".
    NumberToText(static_cast<int32_t>(view + 1), number, sizeof number);
    TextAppend(out, " (view ", cap);
    TextAppend(out, number, cap);
    TextAppend(out, ")", cap);
}

void ReminderPass(uint32_t view, uint32_t remainingMs) {
    if (!IsView(view)) return;
    const ViewRecord& v = G.views[view];
    // A settings file may hold more than the page allows.
    uint32_t minutes = Ld(v.reminderMinutes);
    if (minutes > kReminderMostMinutes) minutes = kReminderMostMinutes;
    const uint32_t shown = CountDownShownMs(remainingMs, true);
    const uint32_t runStart = Ld(v.startTick);
    if (!ReminderCrossed(watches[view], runStart, shown, minutes)) return;
    const uint8_t kind = Ld(v.reminderKind);
    // As the warning beeps, the reminder is not the alarm: Mute leaves it.
    if (kind != kReminderNotice) PlatReminderSound();
    if (kind == kReminderNotice || kind == kReminderBoth) {
        char timeUpText[sizeof v.timeUpText];
        LoadSharedText(timeUpText, v.timeUpText, sizeof timeUpText);
        // Number, words and colon take at most 11 + 13 + 2 = 26 characters, so a full time-up text
        // still fits.
        char text[sizeof v.timeUpText + 40];
        ReminderText(minutes, timeUpText, view, text, sizeof text);
        AskReminderNotice(view, runStart, text);
    }
}
