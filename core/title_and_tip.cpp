#include "core/title_and_tip.h"

#include <cstring>

#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/ring_time.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_ops.h"
#include "core/view_time.h"  // TitleView, kTimeTextSize
#include "core/window_requests.h"
#include "core/window_shown.h"

namespace {

constexpr size_t kNoteSize = kCountTipSize;

// The main window's title and the tray icon's tip as last set ("": not
// known), so that each is set again only when its text changes.
char titleShown[kNoteSize];
char trayTipShown[kNoteSize];
// The taskbar button's tooltip as last asked by any thread, and as the window
// thread last gave it ("": the default; kNotGiven: to be given again).
char ringTipAsked[kNoteSize];
char ringTipGiven[kNoteSize];  // window thread only
constexpr const char* kNotGiven = "\x01";

[[maybe_unused]] const bool registered = RegisterStateReset([] {
    StoreSharedText(titleShown, "", kNoteSize);
    StoreSharedText(trayTipShown, "", kNoteSize);
    StoreSharedText(ringTipAsked, "", kNoteSize);
    TextCopy(ringTipGiven, "", kNoteSize);
});

bool TrayIconShown() { return Ld(WindowShown().state) == kWindowInTray || Ld(G.trayIconMode) == kTrayIconAlways; }

// The tip is set by the ticking thread and by the window thread at a size
// change or a mouse message over the icon. What is shown is noted after the
// call: if two calls cross, the note may name the text that lost, which costs
// one call too many at the next change, never a text left standing. The
// title is set by the window thread alone.
bool Differs(const char* shown, const char* text, size_t cap) {
    char seen[kNoteSize];
    LoadSharedText(seen, shown, cap);
    return std::strcmp(seen, text) != 0;
}

void Note(char* shown, const char* text, size_t cap) {
    // A text too long for the note is never taken as shown.
    StoreSharedText(shown, TextLength(text, cap) + 1 < cap ? text : "", cap);
}

}  // namespace

void ShowTitle(const char* text) {
    // The ticking thread's count only asks: the window thread sets the title
    // from the count it finds then, so a count read before a restore never
    // lands on the restored window's own title.
    if (!PlatOnWindowThread()) {
        if (Differs(titleShown, text, sizeof titleShown)) AskWindow(kRequestTitle);
        return;
    }
    if (!Differs(titleShown, text, sizeof titleShown)) return;
    PlatSetWindowTitle(text);
    Note(titleShown, text, sizeof titleShown);
}

void TitleFollowsCount() {
    if (Ld(WindowShown().state) != kWindowMinimised) return;
    const uint32_t view = TitleView();
    if (view >= static_cast<uint32_t>(kViewCount)) return;
    char text[kTimeTextSize];
    LoadSharedText(text, G.views[view].timeText, kTimeTextSize);
    ShowTitle(text);
}

void ShowTrayIcon(int action, const char* tip) {
    if (action == kTrayModify && !Differs(trayTipShown, tip, sizeof trayTipShown)) return;
    PlatTrayIcon(action, tip);
    Note(trayTipShown, action == kTrayDelete ? "" : tip, sizeof trayTipShown);
}

void TipsFollowCount() {
    if (TrayIconShown()) {
        char tip[kCountTipSize];
        CountTip(tip, sizeof tip);
        ShowTrayIcon(kTrayModify, tip);
    }
    // Without the button's interface (Wine, or before the shell made the
    // button) an ask would only wake the window thread for nothing; the
    // button's making gives the tooltip again.
    if (!PlatTaskbarReady()) return;
    char tip[kCountTipSize];
    RingTip(tip, sizeof tip);
    // Two threads that cross here ask twice, or leave the text of the one
    // that lost until the next change: never the button without an answer.
    if (!Differs(ringTipAsked, tip, sizeof ringTipAsked)) return;
    StoreSharedText(ringTipAsked, tip, kNoteSize);
    AskWindow(kRequestRingTip);
}

void ShowAskedRingTip() {
    char tip[kNoteSize];
    LoadSharedText(tip, ringTipAsked, sizeof tip);
    if (std::strcmp(tip, ringTipGiven) == 0) return;
    PlatThumbnailTooltip(tip[0] != '\0' ? tip : nullptr);
    TextCopy(ringTipGiven, tip, kNoteSize);
}

void RingTipMadeAnew() {
    TextCopy(ringTipGiven, kNotGiven, kNoteSize);
    ShowAskedRingTip();
}
