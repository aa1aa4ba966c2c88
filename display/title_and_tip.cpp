#include "display/title_and_tip.h"

#include <cstring>

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_ops.h"

namespace {

constexpr size_t kNoteSize = 64;

// The main window's title and the tray icon's tip as last set ("": not
// known), so that each is set again only when its text changes.
char titleShown[kNoteSize];
char trayTipShown[kNoteSize];

[[maybe_unused]] const bool registered = RegisterStateReset([] {
    StoreSharedText(titleShown, "", kNoteSize);
    StoreSharedText(trayTipShown, "", kNoteSize);
});

// The ticking thread sets both while the window thread sets them at a size
// change or a mouse message over the icon. What is shown is noted after the
// call: if two calls cross, the note may name the text that lost, which costs
// one call too many at the next change, never a text left standing.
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
    if (!Differs(titleShown, text, sizeof titleShown)) return;
    PlatSetWindowTitle(text);
    Note(titleShown, text, sizeof titleShown);
}

void ShowTrayIcon(int action, const char* tip) {
    if (action == kTrayModify && !Differs(trayTipShown, tip, sizeof trayTipShown)) return;
    PlatTrayIcon(action, tip);
    Note(trayTipShown, action == kTrayDelete ? "" : tip, sizeof trayTipShown);
}
