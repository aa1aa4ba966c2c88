/*
 * Checks which entries the context menu offers in each state of the program, and in what order.
 * Each test sets globals such as G, ChessGame() or WindowShown(), lets BuildContextMenu fill a
 * list, and compares the result. Most go through Render, which flattens the list to one line of
 * text; the tests about greyed entries and command ids walk the items themselves, because Render
 * shows neither. The last test calls ShowContextMenu instead and looks at what the fake platform
 * recorded. State is shared and global, so the fixture's SetUp has to run before each case.
 */
#include "core/alarm_actions.h"
#include "core/chess.h"
#include "core/os_identify.h"
#include "core/window_shown.h"
#include "store/words_file.h"
#include "ui/context_menu.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/modes.h"
#include "tests/unit/engine_fixture.h"

namespace {

// The menu as one line: items by text, "*" after a checked one, "[Name ... ]"
// for a submenu, "-" for a separator.
std::string Render() {
    // One list serves all calls, so the tests that render twice also rely on BuildContextMenu
    // starting afresh rather than appending to what the last call left.
    static MenuList menu;
    BuildContextMenu(menu);
    std::string out;
    for (int i = 0; i < menu.count; ++i) {
        const MenuItem& it = menu.items[i];
        // The space goes before every piece but the first, closing brackets included, which is why
        // the expected texts read "Chess ]" and not "Chess]".
        if (!out.empty()) out += ' ';
        switch (it.kind) {
            case kMenuItem:
                out += it.text;
                if (it.checked) out += '*';
                break;
            case kMenuSeparator: out += "-"; break;
            case kMenuSubmenuBegin:
                out += '[';
                out += it.text;
                break;
            case kMenuSubmenuEnd: out += "]"; break;
        }
    }
    return out;
}

// Adds layered window support to the engine fixture, so that "Transparent" is present unless a
// test takes it away. Tests with a table of cases call SetUp again themselves to start each case
// from the same state.
class ContextMenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetLayeredWindowsSupported(true);
    }
};

TEST_F(ContextMenuTest, NormalModeOneViewEndsWithReverseAndTheAddedTime) {
    EXPECT_EQ(Render(),
              "Help About On Top Transparent Mute Hide Buttons No Seconds Show Ring Time Random "
              "[Mode Single* Double Triple Quad Chess ] [Day View No Days If Big Always* ] "
              "[Window Size Small Medium Large Full Screen ] Options Reverse Until... +1 min +5 min");
}

// Level 0 drops the submenus, Mute and Hide Buttons, yet brings the control block with Exit
// although the window is neither in the tray nor without its buttons. The whole line is compared,
// so an extra entry fails too.
TEST_F(ContextMenuTest, SimpleModeKeepsOnlyThePlainEntries) {
    G.simpleModeLevel = 0;
    Media().endPos = 10;
    G.extraViews = 1;
    EXPECT_EQ(Render(),
              "Help About On Top Transparent Terminate Sound Options - Start All Stop All Start Reset Reverse Until... "
              "+1 min "
              "+5 min - "
              "Exit");
}

TEST_F(ContextMenuTest, ControlBlockAppearsWhenTheButtonsMayBeOutOfReach) {
    const std::string block = "Options - Start Reset Reverse Until... +1 min +5 min - Exit";
    struct Case {
        uint32_t* field;
        uint32_t value;
    } cases[] = {{&WindowShown().state, kWindowInTray}, {&G.hideButtons, 1}, {&G.trayIconMode, 2}};
    // The pointers in the table are taken before SetUp runs again, so this works because SetUp
    // resets the records in place. Without that reset, the field set by the case before could
    // bring up the block by itself.
    for (const Case& c : cases) {
        SetUp();
        *c.field = c.value;
        std::string menu = Render();
        // Only the tail is compared: the block has to close the menu, whatever stands before it.
        EXPECT_EQ(menu.substr(menu.size() - block.size()), block) << menu;
    }
}

TEST_F(ContextMenuTest, StartAllOnlyWithSeveralViewsAndNoMode) {
    // extraViews counts the views beyond the first, so 2 checks Triple, as 0 checks Single in the
    // default menu.
    G.extraViews = 2;
    EXPECT_NE(Render().find("[Mode Single Double Triple* Quad MutEx Series Chess ]"), std::string::npos);
    EXPECT_NE(Render().find("- Start All Stop All Start"), std::string::npos);
    G.mutExMode = 1;
    EXPECT_NE(Render().find("MutEx* Series"), std::string::npos);
    EXPECT_EQ(Render().find("Start All"), std::string::npos);
}

TEST_F(ContextMenuTest, ChessLeavesOnlyChessInTheModeMenuAndNoOptions) {
    ChessGame().mode = kChessOn;
    // With a second view and no game, the menu would offer the view counts as well; the game has
    // to remove them.
    G.extraViews = 1;
    std::string menu = Render();
    EXPECT_NE(menu.find("[Mode Chess* ]"), std::string::npos) << menu;
    EXPECT_EQ(menu.find("Options"), std::string::npos);
    EXPECT_EQ(menu.find("Hide Buttons"), std::string::npos);
}

TEST_F(ContextMenuTest, FullScreenOffersNeitherOnTopNorTheSizes) {
    WindowShown().fullScreen = 1;
    std::string menu = Render();
    EXPECT_EQ(menu.find("On Top"), std::string::npos);
    EXPECT_NE(menu.find("[Window Size Full Screen* ]"), std::string::npos) << menu;
}

TEST_F(ContextMenuTest, ExpiredViewReadsStartInTheMenu) {
    // The second view brings "Stop All" into the menu, and the searches below use it as an anchor:
    // a bare "Start" would also match "Start All".
    G.extraViews = 1;
    G.views[0].runState = 3;
    EXPECT_NE(Render().find("Stop All Start Reset"), std::string::npos);
    G.views[0].runState = 17;
    EXPECT_NE(Render().find("Stop All Stop Reset"), std::string::npos);
}

// The added-time entries carry their commands, and are greyed where the
// command would do nothing: in a game, and on a view whose time is up.
TEST_F(ContextMenuTest, AddedTimeEntriesAndWhenTheyAreGreyed) {
    struct Case {
        const char* name;
        uint32_t chessMode, runState, hideButtons;
        bool greyed;
    } cases[] = {
        {"stopped", kChessOff, 0, 0, false},        {"running", kChessOff, 10, 0, false},
        {"warning beeps", kChessOff, 19, 1, false}, {"restarted while its alarm repeats", kChessOff, 12, 0, false},
        {"time up", kChessOff, 1, 0, true},         {"time up, control block", kChessOff, 4, 1, true},
        {"chess game", kChessOn, 10, 0, true},      {"chess game paused", kChessPaused, 0, 0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        ChessGame().mode = c.chessMode;
        G.views[0].runState = c.runState;
        // Hidden buttons add the control block, and the count below shows that each added-time
        // entry still appears once, not a second time inside the block.
        G.hideButtons = c.hideButtons;
        static MenuList menu;
        BuildContextMenu(menu);
        int found = 0;
        for (int i = 0; i < menu.count; ++i) {
            const MenuItem& it = menu.items[i];
            // Entries are picked by command id, so that their text can be checked separately.
            if (it.kind != kMenuItem || (it.id != CMD_ADD_MINUTE && it.id != CMD_ADD_FIVE_MINUTES)) continue;
            ++found;
            EXPECT_STREQ(it.text, it.id == CMD_ADD_MINUTE ? "+1 min" : "+5 min") << c.name;
            EXPECT_EQ(it.greyed, c.greyed) << c.name;
        }
        // Without this count, a menu lacking the entries would pass, as the checks inside the loop
        // would never run.
        EXPECT_EQ(found, 2) << c.name;
    }
}

// "Until..." is greyed where its Reset would not give a count of the boxes'
// time: in a game, on a view whose time is up (it would stay up), and while
// Random times draw the time a Reset gives.
TEST_F(ContextMenuTest, UntilIsGreyedInAGameOnTimeUpAndWithRandomTimes) {
    struct Case {
        const char* name;
        uint32_t chessMode, randomTimes, runState;
        bool greyed;
    } cases[] = {
        {"stopped", kChessOff, 0, 0, false},     {"running", kChessOff, 0, 10, false},
        {"time up", kChessOff, 0, 1, true},      {"chess game", kChessOn, 0, 10, true},
        {"random times", kChessOff, 1, 0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        ChessGame().mode = c.chessMode;
        // The random times case uses a stopped view outside a game, where the entry is otherwise
        // enabled, so the greying can come only from this setting.
        Engine().randomTimes = c.randomTimes;
        G.views[0].runState = c.runState;
        static MenuList menu;
        BuildContextMenu(menu);
        int found = 0;
        for (int i = 0; i < menu.count; ++i) {
            if (menu.items[i].kind != kMenuItem || menu.items[i].id != CMD_UNTIL) continue;
            ++found;
            EXPECT_EQ(menu.items[i].greyed, c.greyed) << c.name;
        }
        EXPECT_EQ(found, 1) << c.name;
    }
}

TEST_F(ContextMenuTest, TransparentNeedsLayeredWindows) {
    SetLayeredWindowsSupported(false);
    EXPECT_EQ(Render().find("Transparent"), std::string::npos);
}

TEST_F(ContextMenuTest, WordListsBecomeSubmenusCappedAtTheirIdRange) {
    MenuWords().soundCount = 120;
    // The words lie in one flat table of fixed-size slots, so word k starts at k * kWordSoundSize.
    MenuWords().sounds = static_cast<char*>(std::calloc(120, kWordSoundSize));
    for (int k = 0; k < 120; ++k) std::strcpy(MenuWords().sounds + k * kWordSoundSize, "Bell");
    MenuWords().textCount = 1;
    MenuWords().texts = static_cast<char*>(std::calloc(1, kWordTextSize));
    std::strcpy(MenuWords().texts, "Tea is ready");
    static MenuList menu;
    BuildContextMenu(menu);
    int sounds = 0;
    uint32_t lastId = 0;
    for (int i = 0; i < menu.count; ++i)
        if (menu.items[i].kind == kMenuItem && menu.items[i].id >= CMD_QUICK_SOUND_FIRST &&
            menu.items[i].id <= CMD_QUICK_SOUND_LAST) {
            ++sounds;
            lastId = menu.items[i].id;
        }
    // Of the 120 words, 99 get an entry and 21 are left out. The last id used is 2399, the end of
    // the range.
    EXPECT_EQ(sounds, 99);
    EXPECT_EQ(lastId, 2399u);
    EXPECT_NE(Render().find("[Text Tea is ready ]"), std::string::npos);
    // The words are still loaded here, so it is the switch alone that removes the submenu.
    G.menuSound = 0;
    EXPECT_EQ(Render().find("[Sound"), std::string::npos);
    std::free(MenuWords().sounds);
    std::free(MenuWords().texts);
    // The test owns both tables; clearing the pointers keeps later code from reading freed memory
    // through them.
    MenuWords().sounds = MenuWords().texts = nullptr;
}

TEST_F(ContextMenuTest, MenuSwitchesHideTheirEntries) {
    for (uint32_t* f : {&G.menuMode, &G.menuDayView, &G.menuOnTop, &G.menuTransparent, &G.menuMute, &G.menuHideButtons,
                        &G.menuSeconds, &G.menuRandom, &G.menuWindowSize})
        *f = 0;
    EXPECT_EQ(Render(), "Help About Show Ring Time Options Reverse Until... +1 min +5 min");  // it has no switch of its own
}

TEST_F(ContextMenuTest, OpeningClosesAMediaAlarmThatHasEnded) {
    Media().window = 5;
    Media().endPos = 3000;
    // The position equals endPos, 3000 of 3000, which already counts as ended.
    fake::SetMediaPosition(3000);
    ShowContextMenu(0);
    // The command is posted, and is the only one; the menu still opens, once.
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_TERMINATE_SOUND});
    EXPECT_EQ(fake::CountCalls("menu "), 1);
}

}  // namespace
