#include "ui/context_menu.h"

#include "core/alarm_actions.h"
#include "core/chess.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/os_identify.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/timer_engine.h"
#include "core/window_shown.h"
#include "resources/resource.h"
#include "store/words_file.h"
#include "ui/controls.h"

namespace {

void Add(MenuList& m, MenuItemKind kind, uint32_t id, const char* text, bool checked, bool greyed = false) {
    if (m.count >= kMenuCapacity) return;
    m.items[m.count++] = MenuItem{kind, checked, id, text, greyed};
}

void Item(MenuList& m, uint32_t id, const char* text, bool checked = false) { Add(m, kMenuItem, id, text, checked); }
// A single view's Start/Stop, Reset or Reverse: greyed while a game is on.
void ViewItem(MenuList& m, uint32_t id, const char* text, bool chess) { Add(m, kMenuItem, id, text, false, chess); }
void Separator(MenuList& m) { Add(m, kMenuSeparator, 0, nullptr, false); }
void Begin(MenuList& m, const char* text) { Add(m, kMenuSubmenuBegin, 0, text, false); }
void End(MenuList& m) { Add(m, kMenuSubmenuEnd, 0, nullptr, false); }

bool On(const uint32_t& flag) { return Ld(flag) == 1; }

// Time added to the current view: greyed where it would do nothing, in a
// game and while the view's time is up.
// "Until..." stands above them: it sets the time rather than adding to it,
// and is greyed there too (its Reset would leave the alarm showing, and no
// count would start), and while Random times are on (the Reset would draw a
// random time in place of the boxes').
void AddTimeItems(MenuList& m, bool chess) {
    const bool greyed = chess || IsTimeUp(CurrentRunState());
    Add(m, kMenuItem, CMD_UNTIL, "Until...", false, greyed || On(Engine().randomTimes));
    Add(m, kMenuItem, CMD_ADD_MINUTE, "+1 min", false, greyed);
    Add(m, kMenuItem, CMD_ADD_FIVE_MINUTES, "+5 min", false, greyed);
}

void ModeSubmenu(MenuList& m) {
    Begin(m, "Mode");
    if (Ld(ChessGame().mode) == kChessOff) {
        static const char* const kViewNames[] = {"Single", "Double", "Triple", "Quad"};
        uint32_t extra = Ld(G.extraViews);
        for (uint32_t k = 0; k < 4; ++k) Item(m, CMD_VIEWS_SINGLE + k, kViewNames[k], extra == k);
        if (extra > 0) {
            Item(m, CMD_MUTEX, "MutEx", On(G.mutExMode));
            Item(m, CMD_SERIES, "Series", On(G.seriesMode));
        }
    }
    Item(m, CMD_CHESS, "Chess", Ld(ChessGame().mode) != kChessOff);
    End(m);
}

void DayViewSubmenu(MenuList& m) {
    static const char* const kDayNames[] = {"No Days", "If Big", "Always"};
    Begin(m, "Day View");
    for (uint32_t k = 0; k < 3; ++k) Item(m, CMD_DAYS_NONE + k, kDayNames[k], Ld(G.dayView) == k);
    End(m);
}

void ListSubmenu(MenuList& m, const char* title, uint32_t firstId, uint32_t lastId, const char* block, uint32_t count,
                 uint32_t entrySize) {
    Begin(m, title);
    for (uint32_t k = 0; k < count && firstId + k <= lastId; ++k) Item(m, firstId + k, block + k * entrySize);
    End(m);
}

// The buttons may be out of reach: hidden, in the tray, or several views.
bool NeedsControlBlock() {
    return Ld(WindowShown().state) == kWindowInTray || On(G.hideButtons) || Ld(G.extraViews) > 0 ||
           Ld(G.trayIconMode) == kTrayIconAlways;
}

}  // namespace

void BuildContextMenu(MenuList& m) {
    m.count = 0;
    bool normal = !IsSimpleMode(Ld(G.simpleModeLevel));
    bool chess = Ld(ChessGame().mode) != kChessOff;
    bool fullScreen = On(WindowShown().fullScreen);

    Item(m, CMD_HELP, "Help");
    Item(m, CMD_ABOUT, "About");
    if (On(G.menuOnTop) && !fullScreen) Item(m, CMD_ON_TOP, "On Top", On(G.onTopTimer));
    if (LayeredWindowsSupported() && On(G.menuTransparent)) Item(m, CMD_TRANSPARENT, "Transparent", On(G.transparent));
    if (normal && On(G.menuMute)) Item(m, CMD_MUTE, "Mute", On(G.mute));
    if (normal && On(G.menuHideButtons) && !chess) Item(m, CMD_HIDE_BUTTONS, "Hide Buttons", On(G.hideButtons));
    if (normal && On(G.menuSeconds)) Item(m, CMD_NO_SECONDS, "No Seconds", Ld(G.showSeconds) == 0);
    // A game's clocks ring at no time of day worth showing.
    if (normal && !chess) Item(m, CMD_SHOW_RING_TIME, "Show Ring Time", Ld(G.showRingTime) == 1);
    if (normal && On(G.menuRandom)) Item(m, CMD_RANDOM, "Random", On(Engine().randomTimes));
    if (normal && On(G.menuMode)) ModeSubmenu(m);
    if (normal && On(G.menuDayView)) DayViewSubmenu(m);
    if (Ld(Media().endPos) != 0) Item(m, CMD_TERMINATE_SOUND, "Terminate Sound");
    if (normal && Ld(MenuWords().soundCount) > 0 && On(G.menuSound) && MenuWords().sounds)
        ListSubmenu(m, "Sound", CMD_QUICK_SOUND_FIRST, CMD_QUICK_SOUND_LAST, MenuWords().sounds,
                    Ld(MenuWords().soundCount), kWordSoundSize);
    if (normal && Ld(MenuWords().textCount) > 0 && On(G.menuText) && MenuWords().texts)
        ListSubmenu(m, "Text", CMD_QUICK_TEXT_FIRST, CMD_QUICK_TEXT_LAST, MenuWords().texts, Ld(MenuWords().textCount),
                    kWordTextSize);
    if (normal && On(G.menuWindowSize)) {
        Begin(m, "Window Size");
        if (!fullScreen) {
            Item(m, CMD_SIZE_SMALL, "Small");
            Item(m, CMD_SIZE_MEDIUM, "Medium");
            Item(m, CMD_SIZE_LARGE, "Large");
        }
        Item(m, CMD_FULL_SCREEN, "Full Screen", fullScreen);
        End(m);
    }
    if (!chess) Item(m, CMD_OPTIONS, "Options");
    if (chess) Item(m, CMD_CHESS_PAUSE, "Pause", Ld(ChessGame().mode) == kChessPaused);

    if (NeedsControlBlock()) {
        Separator(m);
        if (Ld(G.extraViews) > 0 && !On(G.mutExMode) && !On(G.seriesMode)) {
            ViewItem(m, CMD_START_ALL, "Start All", chess);
            ViewItem(m, CMD_STOP_ALL, "Stop All", chess);
        }
        ViewItem(m, CMD_START_STOP, IsRunning(CurrentRunState()) ? "Stop" : "Start", chess);
        ViewItem(m, CMD_RESET, "Reset", chess);
        ViewItem(m, CMD_REVERSE, "Reverse", chess);
        AddTimeItems(m, chess);
        Separator(m);
        Item(m, CMD_EXIT, "Exit");
    } else {
        ViewItem(m, CMD_REVERSE, "Reverse", chess);
        AddTimeItems(m, chess);
    }
}

void ShowContextMenu(uint32_t packedPosition) {
    SelectViewAt(packedPosition);
    // A media alarm that has played to its end is closed; the entry still
    // shows this once, since the posted command has not run yet.
    uint32_t end = Ld(Media().endPos);
    Handle media = Ld(Media().window);
    if (end != 0 && media != 0 && PlatMediaPosition(media) == end) PlatPostCommand(CMD_TERMINATE_SOUND);
    static MenuList menu;  // window thread only; too large for the stack of a message handler
    BuildContextMenu(menu);
    PlatShowMenu(menu.items, menu.count);
}
