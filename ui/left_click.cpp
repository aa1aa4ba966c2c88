// A left click on the main window: view selection, then the acknowledgement
// of an alarm, a chess move or the quick-set popup.
#include "core/chess.h"
#include "core/current_view.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/time_added.h"
#include "core/timer_engine.h"
#include "dialogs/quick_set_popup.h"
#include "display/view_geometry.h"
#include "resources/resource.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/left_click.h"

namespace {

// As words: the popup answers with one.
constexpr uint32_t kFirstEntryButton = kQuickSetFirstButton;
constexpr uint32_t kEntryCount = kQuickSetEntries;

// Window thread only: set by a double click's second press, taken by its release.
uint32_t secondPress = 0;

[[maybe_unused]] const bool registered = RegisterStateReset([] { secondPress = 0; });

uint32_t EntryAmount(uint32_t entry) {
    const uint32_t amount = Ld(G.quickSetValue[entry]);
    return amount < 1 || amount > 999 ? 5 : amount;
}

int64_t EntryMs(uint32_t entry) {
    static constexpr int64_t kUnitMs[] = {1000, 60000, 3600000};
    const uint32_t unit = Ld(G.quickSetUnit[entry]);
    return EntryAmount(entry) * (unit < 3 ? kUnitMs[unit] : 86400000);  // any other unit is days
}

void PutQuickSetEntry(uint32_t entry) {
    const uint32_t amount = EntryAmount(entry);
    St(G.boxDays, 0);
    St(G.boxHours, 0);
    St(G.boxMinutes, 0);
    St(G.boxSeconds, 0);
    switch (Ld(G.quickSetUnit[entry])) {
        case 0: St(G.boxSeconds, amount); break;
        case 1: St(G.boxMinutes, amount); break;
        case 2: St(G.boxHours, amount); break;
        default: St(G.boxDays, amount); break;
    }
}

}  // namespace

uint32_t ViewAt(int x, int y) {
    const uint32_t w = Ld(Display().width), h = Ld(Display().height);
    const int64_t px = x, py = y;
    switch (Ld(G.extraViews)) {
        case 1: return px < w / 2 ? 0 : 1;
        case 2: {
            const int64_t t = w / 3;
            return px < t ? 0 : px < 2 * t ? 1 : 2;
        }
        case 3: {
            const uint32_t column = px < w / 2 ? 0 : 1;
            return column + (py > static_cast<int64_t>(h / 2) + Ld(G.displayRect.top) ? 2 : 0);
        }
        default: return CurrentView();  // one view: a click selects nothing
    }
}

void SelectViewAt(uint32_t packedPosition) {
    // A click that a key produced (M, Q) keeps the current view.
    const bool fromKey = TakeKeyboardClick();
    if (Ld(ChessGame().mode) != kChessOff || fromKey) return;
    const int x = static_cast<int>(packedPosition & 0xFFFF);
    const int y = static_cast<int>(packedPosition >> 16);
    const uint32_t view = ViewAt(x, y);
    if (view == CurrentView()) return;
    SelectView(view);
    St(Engine().redrawRequest, 1);
    PlatInvalidateDisplay();
    UpdateButtonTexts();
}

void OnDoubleClick() { secondPress = 1; }

void OnLeftClick(uint32_t packedPosition) {
    const bool second = secondPress == 1;
    secondPress = 0;
    SelectViewAt(packedPosition);
    // In a game the click is only ever a move: acknowledging a fallen flag
    // here would load the normal time boxes into that player's clock. A
    // double click is one move, as a player means it.
    if (Ld(ChessGame().mode) != kChessOff) {
        if (!second) ChessMove();
        return;
    }
    if (IsTimeUp(CurrentRunState())) {
        PlatPostCommand(CMD_START_STOP);
        return;
    }
    QuickSetAtPointer();
}

bool QuickSetOffered() { return Ld(G.quickSetEnabled) == 1 && Ld(Engine().randomTimes) == 0; }

void QuickSetAtPointer() {
    if (!QuickSetOffered()) return;
    const uint32_t shown = PlatQuickSetPopup();
    const uint32_t answer = shown & ~kQuickSetAdding;
    if (answer == CMD_UNTIL) {
        PlatPostCommand(CMD_UNTIL);
        return;
    }
    // Only the twelve entry buttons carry a time; Cancel (2), Esc and any
    // other answer leave everything as it was.
    if (answer < kFirstEntryButton || answer >= kFirstEntryButton + kEntryCount) return;
    // With Ctrl the time goes on top of the count as it stands: no reset, no start.
    if ((shown & kQuickSetAdding) != 0) {
        AddTimeToView(CurrentView(), EntryMs(answer - kFirstEntryButton));
        return;
    }
    PutQuickSetEntry(answer - kFirstEntryButton);
    PutTimeInBoxes();
    PlatPostCommand(CMD_RESET);
    if (Ld(G.quickSetAutoStart) == 1 && CurrentRunState() == 0) PlatPostCommand(CMD_START_STOP);
}
