/*
 * Runs the timer page of the settings sheet against fake controls, with no real window. A test
 * opens the page on a view, changes controls as a user would, and passes the notification to
 * TimerPageCommand, whose result tells the sheet what to do next. Alarm kind, repeat, text size
 * and the font and colour choices reach the view's record at once; the remaining controls wait for
 * TimerPageStore or for the selector to move to another view. The Test button also depends on
 * TimerPageTestTick, which the sheet's timer calls until it returns true, and on TimerPageClosing
 * to end a sound still under way.
 */
#include "core/alarm_actions.h"
#include "core/current_view.h"
#include "core/ticker.h"
#include "dialogs/timer_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/font_size.h"
#include "core/global_record.h"
#include "core/reserved_bytes.h"
#include "core/text_ops.h"
#include "resources/resource.h"
#include "store/settings_file.h"
#include "store/words_file.h"
#include "tests/fake/fake_choosers.h"
#include "tests/fake/fake_dialog.h"
#include "tests/fake/fake_platform.h"
#include "tests/unit/dialog_fixture.h"

namespace {

// Stands for the page's window. The fake dialog finds its controls by this value, so creation,
// commands and C() must use the same one.
constexpr Handle kPage = 0x7100;

// Returns the control itself, so a test can write to it. Writing sends no notification: a test
// that wants the page to react calls TimerPageCommand afterwards.
fake::Control& C(int id) { return fake::DialogControl(kPage, id); }

class TimerPage : public DialogFixture {
protected:
    // The page as the sheet makes it, handed view `view` to show first; the
    // current view stays the first, so a page that read it would show that.
    void Open(uint32_t view = 0) {
        TimerPageCreate(kPage, view);
        // Forgets the calls made while the page was built, so that fake::Called answers for the
        // test's own steps.
        fake::ClearCalls();
    }
};

// ---- creation ----

TEST_F(TimerPage, ListsHoldTheirItemsAtTheStoredIndexes) {
    // The record stores a list's index, not its text, so the order here is part of the settings
    // format. Run File is at index 3, the value of kAlarmRun; moving an item would change the
    // meaning of settings already saved.
    const struct {
        int id;
        std::vector<std::string> items;
    } lists[] = {
        {IDC_TIMER_VIEW, {"One", "Two", "Three", "Four"}},
        {IDC_TIMER_TEXT_SIZE, {"Auto Scale", "No Big Seconds", "Use Font Size"}},
        {IDC_TIMER_ALARM_KIND,
         {"System Sound", "Audio File", "Random Audio File From Folder", "Run File", "Random File From Folder"}},
        {IDC_TIMER_TEXT_MODE, {"None", "Window", "Screen"}},
        {IDC_TIMER_RESTART, {"Off", "At time end", "When button pressed", "Off (Presentation)"}},
    };
    Open();
    for (const auto& list : lists) EXPECT_EQ(C(list.id).items, list.items) << list.id;
    EXPECT_EQ(C(IDC_TIMER_INTERVAL_SPIN).spinLow, 0);
    // This limits the arrows only. A larger number may still be typed, and 60000 is stored as it
    // is.
    EXPECT_EQ(C(IDC_TIMER_INTERVAL_SPIN).spinHigh, 32767);
    // Typing stops where the record's fields end.
    EXPECT_EQ(C(IDC_TIMER_ALARM_FILE).limit, 599u);
    EXPECT_EQ(C(IDC_TIMER_TIME_UP_TEXT).limit, 599u);
}

TEST_F(TimerPage, TimeUpTextListHoldsTheWordsFileTexts) {
    // Entries of 200 bytes; the last one fills its entry with no terminator.
    std::vector<char> texts(3 * kWordTextSize, '\0');
    std::strcpy(texts.data(), "Tea is ready");
    std::strcpy(texts.data() + kWordTextSize, "Stand up");
    // With 200 bytes and no terminator, a plain string read would run past the entry. The page
    // shows 199 characters and gives up the last one for the terminator.
    std::memset(texts.data() + 2 * kWordTextSize, 'z', kWordTextSize);
    MenuWords().texts = texts.data();
    MenuWords().textCount = 3;
    Open();
    const auto& items = C(IDC_TIMER_TIME_UP_TEXT).items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], "Tea is ready");
    EXPECT_EQ(items[1], "Stand up");
    EXPECT_EQ(items[2], std::string(kWordTextSize - 1, 'z'));
    // The vector goes when the test ends, so the shared record must not keep a pointer into it.
    MenuWords().texts = nullptr;
    MenuWords().textCount = 0;
}

TEST_F(TimerPage, OpensOnTheViewItIsHanded) {
    // A view number outside the four, here 7, falls back to the first view instead of indexing
    // past the records.
    const struct { uint32_t handed, shown; } cases[] = {{0, 0}, {2, 2}, {3, 3}, {7, 0}};
    for (const auto& c : cases) {
        SetUp();
        std::strcpy(G.views[c.shown].alarmFile, "C:\\mine.wav");
        Open(c.handed);
        EXPECT_EQ(TimerPageView(), c.shown) << c.handed;
        EXPECT_EQ(C(IDC_TIMER_VIEW).selection, static_cast<int>(c.shown)) << c.handed;
        EXPECT_EQ(C(IDC_TIMER_ALARM_FILE).text, "C:\\mine.wav") << c.handed;
    }
}

// ---- fill and store ----

TEST_F(TimerPage, FillShowsTheView) {
    ViewRecord& v = G.views[1];
    // The values go into the record before the page opens, because creation is what fills the
    // controls. View 1 is used so that a fill from the first view would show.
    v.repeatMs = 2500;
    std::strcpy(v.timeUpText, "Pasta!");
    std::strcpy(v.fontFace, "Courier New");
    std::strcpy(v.alarmFile, "C:\\bell.mp3");
    v.textSizeMode = 2;
    v.restartMode = 3;
    v.alarmKind = kAlarmRun;
    v.textMode = kTextScreen;
    v.flashDisplay = 0;
    v.repeatSound = 1;
    v.autoStart = 1;
    v.blankScreen = 1;
    v.warnBeeps = 1;
    Open(1);
    EXPECT_EQ(C(IDC_TIMER_INTERVAL).text, "2500");
    EXPECT_EQ(C(IDC_TIMER_TIME_UP_TEXT).text, "Pasta!");
    EXPECT_EQ(C(IDC_TIMER_FONT_FACE).text, "Courier New");
    EXPECT_EQ(C(IDC_TIMER_ALARM_FILE).text, "C:\\bell.mp3");
    const struct {
        int id, selection;
    } lists[] = {{IDC_TIMER_TEXT_SIZE, 2}, {IDC_TIMER_RESTART, 3}, {IDC_TIMER_ALARM_KIND, 3}, {IDC_TIMER_TEXT_MODE, 2}};
    for (const auto& l : lists) EXPECT_EQ(C(l.id).selection, l.selection) << l.id;
    const struct {
        int id;
        bool checked;
    } checks[] = {{IDC_TIMER_FLASH, false},
                  {IDC_TIMER_REPEAT, true},
                  {IDC_TIMER_AUTO_START, true},
                  {IDC_TIMER_BLANK_SCREEN, true},
                  {IDC_TIMER_WARNING, true}};
    for (const auto& k : checks) EXPECT_EQ(C(k.id).checked, k.checked) << k.id;
}

TEST_F(TimerPage, FontFaceShowsTheCharactersInUse) {
    // The field takes 40 characters, but a Windows font face holds 31 and a terminator. The box
    // shows the part that is really used to make the font.
    std::string face(40, 'F');
    TextCopy(G.views[0].fontFace, face.c_str());
    Open();
    EXPECT_EQ(C(IDC_TIMER_FONT_FACE).text, std::string(31, 'F'));
}

TEST_F(TimerPage, StoreWritesEveryControlIntoTheShownView) {
    Open(2);
    C(IDC_TIMER_TEXT_SIZE).selection = 0;
    C(IDC_TIMER_TIME_UP_TEXT).text = "Go home";
    C(IDC_TIMER_FLASH).checked = false;
    C(IDC_TIMER_RESTART).selection = 2;
    C(IDC_TIMER_ALARM_KIND).selection = 4;
    C(IDC_TIMER_TEXT_MODE).selection = 0;
    C(IDC_TIMER_ALARM_FILE).text = "D:\\Tunes";
    C(IDC_TIMER_INTERVAL).text = "700";
    C(IDC_TIMER_WARNING).checked = true;
    C(IDC_TIMER_REPEAT).checked = true;
    C(IDC_TIMER_AUTO_START).checked = true;
    C(IDC_TIMER_BLANK_SCREEN).checked = true;
    // Copies the whole first view, which is the current one, so that a store that went to the
    // current view instead of the shown one is caught whichever field it touched.
    const ViewRecord before0 = G.views[0];
    TimerPageStore(kPage);

    const ViewRecord& v = G.views[2];
    EXPECT_EQ(v.textSizeMode, 0u);
    EXPECT_STREQ(v.timeUpText, "Go home");
    EXPECT_EQ(v.flashDisplay, 0u);
    EXPECT_EQ(v.restartMode, 2u);
    EXPECT_EQ(v.alarmKind, 4u);
    EXPECT_EQ(v.textMode, 0u);
    EXPECT_STREQ(v.alarmFile, "D:\\Tunes");
    EXPECT_EQ(v.repeatMs, 700u);
    EXPECT_EQ(v.warnBeeps, 1u);
    EXPECT_EQ(v.repeatSound, 1u);
    EXPECT_EQ(v.autoStart, 1u);
    EXPECT_EQ(v.blankScreen, 1u);
    EXPECT_EQ(std::memcmp(&G.views[0], &before0, sizeof before0), 0) << "another view changed";
}

TEST_F(TimerPage, IntervalIsReadAsANumberOfAtLeast100) {
    // Anything below 100, or not a number, becomes 100. For 12x it makes no difference whether the
    // 12 is read or the text refused, as both end at the floor; 101 shows that larger values pass
    // unchanged.
    const struct {
        const char* typed;
        uint32_t stored;
    } cases[] = {
        {"50", 100},  {"", 100},    {"0", 100},   {"99", 100},      {"abc", 100},
        {"12x", 100}, {"100", 100}, {"101", 101}, {"32767", 32767}, {"60000", 60000},
    };
    Open();
    for (const auto& c : cases) {
        C(IDC_TIMER_INTERVAL).text = c.typed;
        TimerPageStore(kPage);
        EXPECT_EQ(G.views[0].repeatMs, c.stored) << '"' << c.typed << '"';
    }
}

TEST_F(TimerPage, LongTextsAreCutToTheirFields) {
    Open();
    // Writing to the fake control goes round the box's typing limit of 599, so the store has to
    // cut the text itself. A field keeps 599 characters and its terminator.
    C(IDC_TIMER_ALARM_FILE).text = std::string(700, 'a');
    C(IDC_TIMER_TIME_UP_TEXT).text = std::string(600, 't');
    TimerPageStore(kPage);
    EXPECT_EQ(std::string(G.views[0].alarmFile), std::string(599, 'a'));
    EXPECT_EQ(std::string(G.views[0].timeUpText), std::string(599, 't'));
    // The fields end where they should: the next field is untouched.
    EXPECT_STREQ(G.views[0].fontFace, "Arial");
}

TEST_F(TimerPage, ListWithNothingSelectedLeavesItsSetting) {
    G.views[0].restartMode = kRestartAtEnd;
    G.views[0].alarmKind = kAlarmAudio;
    Open();
    // A list with no selection reports -1. Stored as it comes, that would be 4294967295 in an
    // unsigned setting, so the page has to keep the old value.
    C(IDC_TIMER_RESTART).selection = -1;
    C(IDC_TIMER_ALARM_KIND).selection = -1;
    TimerPageStore(kPage);
    EXPECT_EQ(G.views[0].restartMode, kRestartAtEnd);
    EXPECT_EQ(G.views[0].alarmKind, kAlarmAudio);
}

// ---- the view selector ----

TEST_F(TimerPage, SelectorStoresIntoTheViewShownBefore) {
    std::strcpy(G.views[1].timeUpText, "second view");
    G.views[1].repeatMs = 4000;
    G.views[1].repeatSound = 1;
    Open(0);
    C(IDC_TIMER_INTERVAL).text = "50";
    C(IDC_TIMER_TIME_UP_TEXT).text = "typed for one";
    C(IDC_TIMER_VIEW).selection = 1;
    // The selector already says Two when this arrives, while the page still remembers view 0. The
    // controls must be stored into view 0 before the page moves on and fills itself from view 1;
    // the other way round, the text typed for One would land in Two.
    EXPECT_EQ(TimerPageCommand(kPage, IDC_TIMER_VIEW, 1 /* CBN_SELCHANGE */), kPageRepaint);

    EXPECT_EQ(TimerPageView(), 1u);
    // The 50 typed was raised on its way into the record, which shows that the selector stores by
    // the same rules as TimerPageStore.
    EXPECT_EQ(G.views[0].repeatMs, 100u);
    EXPECT_STREQ(G.views[0].timeUpText, "typed for one");
    EXPECT_STREQ(G.views[1].timeUpText, "second view") << "view 1 got view 0's values";
    EXPECT_EQ(C(IDC_TIMER_TIME_UP_TEXT).text, "second view");
    EXPECT_EQ(C(IDC_TIMER_INTERVAL).text, "4000");
    EXPECT_TRUE(C(IDC_TIMER_INTERVAL).enabled) << "enable rules of the new view";

    // Back to One: the clamp shows.
    C(IDC_TIMER_VIEW).selection = 0;
    TimerPageCommand(kPage, IDC_TIMER_VIEW, 1);
    EXPECT_EQ(C(IDC_TIMER_INTERVAL).text, "100");
    EXPECT_EQ(G.views[1].repeatMs, 4000u);
}

// Opening and closing the list, or passing the focus, chooses nothing: the
// page stores nothing, so a Cancel afterwards keeps nothing typed.
TEST_F(TimerPage, SelectorStoresOnlyOnAnotherView) {
    // What counts is whether the selected item differs from the view shown, not the notification
    // alone: the same close-up code stores with Three selected and does nothing with One selected.
    const struct {
        const char* what;
        int code;
        int selection;
        bool stores;
    } cases[] = {
        {"list opened", 7 /* CBN_DROPDOWN */, 0, false},
        {"list closed", 8 /* CBN_CLOSEUP */, 0, false},
        {"closed by Escape", 10 /* CBN_SELENDCANCEL */, 0, false},
        {"the same view picked", 9 /* CBN_SELENDOK */, 0, false},
        {"the same view again", 1 /* CBN_SELCHANGE */, 0, false},
        {"focus in", 3 /* CBN_SETFOCUS */, 0, false},
        {"focus out", 4 /* CBN_KILLFOCUS */, 0, false},
        {"view Three chosen", 1 /* CBN_SELCHANGE */, 2, true},
        {"view Three, list closed on it", 8 /* CBN_CLOSEUP */, 2, true},
    };
    for (const auto& c : cases) {
        SetUp();
        G.views[0].repeatMs = 1200;
        Open(0);
        C(IDC_TIMER_REPEAT).checked = true;
        // Ticks Repeat through its command, as a user must before the interval box can be typed
        // in. This stores repeatSound only, so repeatMs stays 1200 until the page stores.
        TimerPageCommand(kPage, IDC_TIMER_REPEAT, 0);
        C(IDC_TIMER_INTERVAL).text = "4444";
        C(IDC_TIMER_VIEW).selection = c.selection;
        const TimerPageFollowUp followUp = TimerPageCommand(kPage, IDC_TIMER_VIEW, c.code);
        EXPECT_EQ(G.views[0].repeatMs, c.stores ? 4444u : 1200u) << c.what;
        EXPECT_EQ(TimerPageView(), c.stores ? 2u : 0u) << c.what;
        EXPECT_EQ(followUp, c.stores ? kPageRepaint : kPageDone) << c.what;
        // After a move the box shows the interval of view Three, which is still 1500. Without one,
        // the 4444 typed must stay in the box.
        EXPECT_EQ(C(IDC_TIMER_INTERVAL).text, c.stores ? "1500" : "4444") << c.what;
    }
}

// The list's notifications as they come when it closes: a close without a
// choice (Escape, a click away) leaves the view shown, whatever item the
// list last highlighted; a click on an item chooses it.
TEST_F(TimerPage, SelectorClosedWithoutAChoiceKeepsItsView) {
    const struct {
        const char* what;
        std::vector<int> codes;
        uint32_t shown;  // the view the page and the selector show afterwards
    } cases[] = {
        {"Escape with Three highlighted", {10 /* CBN_SELENDCANCEL */, 8 /* CBN_CLOSEUP */}, 0},
        {"a click on Three", {1 /* CBN_SELCHANGE */, 9 /* CBN_SELENDOK */, 8}, 2},
        {"a click on Three, close-up first", {8, 1, 9}, 2},
    };
    for (const auto& c : cases) {
        SetUp();
        G.views[0].repeatMs = 1200;
        Open(0);
        C(IDC_TIMER_INTERVAL).text = "4444";
        C(IDC_TIMER_VIEW).selection = 2;
        // With Escape the selector still points at Three when the cancel code comes. It has to go
        // back to the view shown, or the close-up that follows would be taken for a choice, as it
        // is when it comes alone. In the other two rows the first code makes the move, and the
        // later ones find the view already shown.
        for (int code : c.codes) TimerPageCommand(kPage, IDC_TIMER_VIEW, code);
        EXPECT_EQ(TimerPageView(), c.shown) << c.what;
        EXPECT_EQ(C(IDC_TIMER_VIEW).selection, static_cast<int>(c.shown)) << c.what;
        EXPECT_EQ(G.views[0].repeatMs, c.shown == 0 ? 1200u : 4444u) << c.what;
    }
}

TEST_F(TimerPage, SelectorWithNothingSelectedStaysOnItsView) {
    Open(2);
    C(IDC_TIMER_VIEW).selection = -1;
    // With no item selected there is no view to move to. Taking -1 as an index would reach outside
    // the records.
    TimerPageCommand(kPage, IDC_TIMER_VIEW, 1);
    EXPECT_EQ(TimerPageView(), 2u);
}

// ---- enable rules and the controls stored at once ----

TEST_F(TimerPage, EnableRulesFollowAlarmKindAndRepeat) {
    // Runs through the alarm kinds with repeat off and on, since the two rules are independent:
    // the path controls follow the kind alone, and the interval with its arrows follows repeat
    // alone.
    for (uint32_t kind = kAlarmSystem; kind <= kAlarmRandomRun; ++kind) {
        for (uint32_t repeat : {0u, 1u}) {
            SetUp();
            G.views[0].alarmKind = kind;
            G.views[0].repeatSound = repeat;
            Open();
            // The system sound is the one kind that needs no file or folder.
            const bool path = kind != kAlarmSystem;
            EXPECT_EQ(C(IDC_TIMER_ALARM_FILE).enabled, path) << kind;
            EXPECT_EQ(C(IDC_TIMER_ALARM_CHANGE).enabled, path) << kind;
            EXPECT_EQ(C(IDC_TIMER_INTERVAL).enabled, repeat == 1) << kind << " " << repeat;
            EXPECT_EQ(C(IDC_TIMER_INTERVAL_SPIN).enabled, repeat == 1) << kind << " " << repeat;
            EXPECT_TRUE(C(IDC_TIMER_TIME_UP_TEXT).enabled);
        }
    }
}

TEST_F(TimerPage, CommandLineTextLocksTheTextBoxForEveryView) {
    TimeUpOverride().fromCommandLine = 1;
    Open(0);
    // Moving to another view refreshes the enabled states, which must not unlock the box. For view
    // 0 nothing moves, so that pass checks the state left by creation.
    for (int view = 0; view < kViewCount; ++view) {
        C(IDC_TIMER_VIEW).selection = view;
        TimerPageCommand(kPage, IDC_TIMER_VIEW, 1);
        EXPECT_FALSE(C(IDC_TIMER_TIME_UP_TEXT).enabled) << view;
    }
}

TEST_F(TimerPage, AlarmKindIsStoredAtOnce) {
    Open();
    // The page opens on System Sound, so the enabled box seen later must come from the command.
    ASSERT_FALSE(C(IDC_TIMER_ALARM_FILE).enabled);
    C(IDC_TIMER_ALARM_KIND).selection = kAlarmAudio;
    TimerPageCommand(kPage, IDC_TIMER_ALARM_KIND, 1);
    EXPECT_EQ(G.views[0].alarmKind, kAlarmAudio);
    EXPECT_TRUE(C(IDC_TIMER_ALARM_FILE).enabled);
    EXPECT_TRUE(C(IDC_TIMER_ALARM_CHANGE).enabled);
    C(IDC_TIMER_ALARM_KIND).selection = kAlarmSystem;
    TimerPageCommand(kPage, IDC_TIMER_ALARM_KIND, 1);
    EXPECT_FALSE(C(IDC_TIMER_ALARM_FILE).enabled);
    EXPECT_FALSE(C(IDC_TIMER_ALARM_CHANGE).enabled);
}

TEST_F(TimerPage, RepeatIsStoredAtOnceOnAClick) {
    G.views[0].repeatSound = 1;
    Open();
    // Clears the tick without a click. The record has to stay at 1 until a command with code 0
    // comes; other codes, such as a change of focus, store nothing.
    C(IDC_TIMER_REPEAT).checked = false;
    TimerPageCommand(kPage, 1012, 6 /* BN_SETFOCUS, no click */);
    EXPECT_EQ(G.views[0].repeatSound, 1u);
    TimerPageCommand(kPage, IDC_TIMER_REPEAT, 0 /* BN_CLICKED */);
    EXPECT_EQ(G.views[0].repeatSound, 0u);
    EXPECT_FALSE(C(IDC_TIMER_INTERVAL).enabled);
}

TEST_F(TimerPage, TextSizeIsStoredAtOnceAndRepaintsTheWindow) {
    Open();
    C(IDC_TIMER_TEXT_SIZE).selection = 2;
    TimerPageCommand(kPage, IDC_TIMER_TEXT_SIZE, 1);
    EXPECT_EQ(G.views[0].textSizeMode, 2u);
    EXPECT_TRUE(fake::Called("invalidate window"));
}

TEST_F(TimerPage, OtherControlsWaitForTheStore) {
    Open();
    // These two have no effect on other controls, so their commands leave the record alone and a
    // Cancel can still drop the change. The record keeps its default text mode and flash.
    C(IDC_TIMER_TEXT_MODE).selection = kTextScreen;
    C(IDC_TIMER_FLASH).checked = false;
    TimerPageCommand(kPage, IDC_TIMER_TEXT_MODE, 1);
    TimerPageCommand(kPage, IDC_TIMER_FLASH, 0);
    EXPECT_EQ(G.views[0].textMode, kTextWindow);
    EXPECT_EQ(G.views[0].flashDisplay, 1u);
}

// ---- the Test button ----

TEST_F(TimerPage, TestPlaysWhatTheControlsShow) {
    const struct {
        uint32_t kind;
        const char* box;
        const char* call;     // "" when it posts CMD_PLAY_MEDIA
        const char* fileNow;  // alarmFileNow afterwards
    } cases[] = {
        {kAlarmSystem, "", "beep", ""},
        {kAlarmAudio, "C:\\ding.wav", "wave C:\\ding.wav", "C:\\ding.wav"},
        {kAlarmAudio, "C:\\song.mp3", "", "C:\\song.mp3"},
        {kAlarmRun, "C:\\notes.txt", "shell C:\\notes.txt", "C:\\notes.txt"},
        {kAlarmRandomRun, "C:\\Pics", "shell C:\\Pics\\cat.jpg", "C:\\Pics\\cat.jpg"},
    };
    for (const auto& c : cases) {
        SetUp();
        // The folder holds a single file, so the random pick can only be cat.jpg and the expected
        // call is known.
        fake::SetFolder("C:\\Pics/*.*", {"cat.jpg"});
        fake::SetOpenable("C:\\Pics\\cat.jpg", true);
        Open();
        // Unsaved: the stored view still says System Sound with no file.
        C(IDC_TIMER_ALARM_KIND).selection = static_cast<int>(c.kind);
        C(IDC_TIMER_ALARM_FILE).text = c.box;
        EXPECT_EQ(TimerPageCommand(kPage, IDC_TIMER_TEST, 0), kPageStartTestTimer) << c.box;
        EXPECT_EQ(C(IDC_TIMER_TEST).text, "Stop");
        // The test hands the kind and file to the sound code through the alarmKindNow and
        // alarmFileNow fields. For a random kind the second holds the file picked, not the folder
        // in the box.
        EXPECT_EQ(G.alarmKindNow, c.kind);
        EXPECT_STREQ(G.alarmFileNow, c.fileNow);
        if (*c.call) {
            EXPECT_TRUE(fake::Called(c.call)) << c.call;
        } else {
            // An mp3 is not played by the page. It asks the window thread to do it, so at this
            // point the posted command is all there is to see.
            EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_PLAY_MEDIA}) << c.box;
        }
        EXPECT_STREQ(G.views[0].alarmFile, "") << "the test stored the box";
    }
}

TEST_F(TimerPage, TestTurnsBackWhenNoMediaPlays) {
    Open();
    ASSERT_EQ(TimerPageCommand(kPage, IDC_TIMER_TEST, 0), kPageStartTestTimer);
    Media().endPos = 0;
    // True means the test is over: the button is back to Test and the timer needs to run no
    // longer. The system sound loads no media, so the first tick already ends it.
    EXPECT_TRUE(TimerPageTestTick(kPage));
    EXPECT_EQ(C(IDC_TIMER_TEST).text, "Test");
}

TEST_F(TimerPage, TestWhileMediaPlaysStopsIt) {
    Open();
    C(IDC_TIMER_ALARM_KIND).selection = kAlarmAudio;
    C(IDC_TIMER_ALARM_FILE).text = "C:\\song.mp3";
    ASSERT_EQ(TimerPageCommand(kPage, IDC_TIMER_TEST, 0), kPageStartTestTimer);
    // The posted command is not carried out here, so the test sets the loaded state itself. A
    // non-zero endPos is what keeps the button on Stop.
    Media().endPos = 90000;  // the window thread loaded it
    EXPECT_FALSE(TimerPageTestTick(kPage));
    EXPECT_EQ(C(IDC_TIMER_TEST).text, "Stop");

    fake::ClearPosted();
    fake::ClearCalls();
    // The second press only asks for the end and starts no new timer. The one already running goes
    // on ticking, and its next tick after endPos falls to 0 changes the button back.
    EXPECT_EQ(TimerPageCommand(kPage, IDC_TIMER_TEST, 0), kPageDone);
    EXPECT_EQ(fake::Posted(), std::vector<uint32_t>{CMD_TERMINATE_SOUND});
    EXPECT_EQ(C(IDC_TIMER_TEST).text, "Stop") << "stays until the media is gone";
    Media().endPos = 0;  // CloseMedia ran
    EXPECT_TRUE(TimerPageTestTick(kPage));
    EXPECT_EQ(C(IDC_TIMER_TEST).text, "Test");
}

// A wave file plays without a media window: the button says Stop for as
// long as the wave plays, and Stop (or closing the sheet) ends it.
TEST_F(TimerPage, WaveTestSaysStopUntilItsSoundEnds) {
    enum End { kByItself, kStopPressed, kSheetClosed };
    const struct {
        const char* what;
        End end;
    } cases[] = {
        {"the wave ends by itself", kByItself}, {"Stop pressed", kStopPressed}, {"the sheet closed", kSheetClosed}};
    for (const auto& c : cases) {
        SetUp();
        Open();
        C(IDC_TIMER_ALARM_KIND).selection = kAlarmAudio;
        C(IDC_TIMER_ALARM_FILE).text = "C:\\ding.wav";
        ASSERT_EQ(TimerPageCommand(kPage, IDC_TIMER_TEST, 0), kPageStartTestTimer) << c.what;
        ASSERT_TRUE(fake::Called("wave C:\\ding.wav")) << c.what;
        // No media is loaded for a wave, so endPos cannot say that it plays. Several ticks check
        // that the page asks about the wave too and does not give up after the first look.
        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_FALSE(TimerPageTestTick(kPage)) << c.what << ": tick " << tick << " while the wave plays";
            EXPECT_EQ(C(IDC_TIMER_TEST).text, "Stop") << c.what << ", tick " << tick;
        }
        fake::ClearCalls();
        fake::ClearPosted();
        switch (c.end) {
            case kByItself: fake::EndWave(); break;
            case kStopPressed:
                EXPECT_EQ(TimerPageCommand(kPage, IDC_TIMER_TEST, 0), kPageDone) << c.what;
                // The calls were cleared just before, so a count of 0 proves that the press was
                // taken as Stop and not as a new test.
                EXPECT_EQ(fake::CountCalls("wave C:"), 0) << c.what << ": Stop played the wave again";
                break;
            case kSheetClosed: TimerPageClosing(kPage); break;
        }
        EXPECT_EQ(fake::Called("wave stop"), c.end != kByItself) << c.what;
        // The page is closed by now, so there is no button left to turn back.
        if (c.end == kSheetClosed) continue;
        EXPECT_TRUE(TimerPageTestTick(kPage)) << c.what;
        EXPECT_EQ(C(IDC_TIMER_TEST).text, "Test") << c.what;
    }
}

// Closing the sheet ends a test's media, also one still on its way to the
// window thread; with no test under way it leaves any alarm sound alone.
TEST_F(TimerPage, ClosingEndsATestStillPlaying) {
    // A test counts as under way from the press until a tick finds nothing playing. The queued row
    // has had no tick, so it must still be ended although no media is loaded; the system sound row
    // has had one and needs nothing.
    const struct {
        const char* what;
        bool tested;  // Test was pressed on what the controls show
        uint32_t kind;
        bool mediaLoaded;  // mediaEndPos: the window thread loaded media (a test's or an alarm's)
        bool ticked;       // the test timer looked once since
        bool ends;
    } cases[] = {
        {"test media playing", true, kAlarmAudio, true, true, true},
        {"test media still queued", true, kAlarmAudio, false, false, true},
        {"test of the system sound over", true, kAlarmSystem, false, true, false},
        {"an alarm's media, no test", false, kAlarmAudio, true, false, false},
    };
    for (const auto& c : cases) {
        SetUp();
        Open();
        C(IDC_TIMER_ALARM_KIND).selection = static_cast<int>(c.kind);
        C(IDC_TIMER_ALARM_FILE).text = c.kind == kAlarmAudio ? "C:\\song.mp3" : "";
        if (c.tested) TimerPageCommand(kPage, IDC_TIMER_TEST, 0);
        // Loaded media looks the same whether a test or an alarm started it. In the last row the
        // page may go only by the fact that Test was never pressed.
        Media().endPos = c.mediaLoaded ? 90000 : 0;
        if (c.ticked) TimerPageTestTick(kPage);
        fake::ClearPosted();
        TimerPageClosing(kPage);
        const std::vector<uint32_t> want =
            c.ends ? std::vector<uint32_t>{CMD_TERMINATE_SOUND} : std::vector<uint32_t>{};
        EXPECT_EQ(fake::Posted(), want) << c.what;
    }
}

TEST_F(TimerPage, MutedTestIsSilent) {
    G.mute = 1;
    Open();
    TimerPageCommand(kPage, IDC_TIMER_TEST, 0);
    EXPECT_FALSE(fake::Called("beep"));
}

// ---- the alarm file's "Change" ----

TEST_F(TimerPage, ChangeOpensTheChooserTheKindNeeds) {
    const struct {
        uint32_t kind;
        bool folder;
    } cases[] = {
        {kAlarmAudio, false},
        {kAlarmRun, false},
        {kAlarmRandomAudio, true},
        {kAlarmRandomRun, true},
    };
    for (const auto& c : cases) {
        SetUp();
        Open();
        C(IDC_TIMER_ALARM_KIND).selection = static_cast<int>(c.kind);
        // Scripts the answer in advance; the fake chooser returns it at once and records how it
        // was opened.
        fake::ScriptChooser(true, "E:\\chosen");
        TimerPageCommand(kPage, IDC_TIMER_ALARM_CHANGE, 0);
        const auto shown = fake::ChoosersShown();
        ASSERT_EQ(shown.size(), 1u) << c.kind;
        EXPECT_EQ(shown[0].folder, c.folder) << c.kind;
        EXPECT_EQ(shown[0].owner, kPage);
        // The flag is recorded while the chooser is up and must be clear again after it returns.
        // One left set would tell the rest of the program that a chooser is still open.
        EXPECT_EQ(shown[0].chooserOpen, 1u) << "repetitions go on under the chooser";
        EXPECT_FALSE(FileChooserOpen());
        EXPECT_EQ(C(IDC_TIMER_ALARM_FILE).text, "E:\\chosen");
        EXPECT_STREQ(G.views[0].alarmFile, "") << "stored only when the page stores";
    }
}

TEST_F(TimerPage, CancelledOrFailedChooserChangesNothing) {
    Open();
    C(IDC_TIMER_ALARM_KIND).selection = kAlarmAudio;
    C(IDC_TIMER_ALARM_FILE).text = "C:\\old.wav";
    // The chooser gives no path. The page must keep the old text, clear the open flag all the
    // same, and not show a second chooser.
    fake::ScriptChooser(false);
    TimerPageCommand(kPage, IDC_TIMER_ALARM_CHANGE, 0);
    EXPECT_EQ(fake::ChoosersShown().size(), 1u);
    EXPECT_EQ(C(IDC_TIMER_ALARM_FILE).text, "C:\\old.wav");
    EXPECT_FALSE(FileChooserOpen());
}

TEST_F(TimerPage, FileChooserStartsAtAReadableFileOrInDocuments) {
    const struct {
        const char* box;
        bool readable;
        bool fromDocuments;
    } cases[] = {{"C:\\bell.wav", true, false}, {"C:\\gone.wav", false, true}, {"", false, true}};
    for (const auto& c : cases) {
        SetUp();
        // Whether the file can be opened decides the starting place. An empty or unreadable path
        // would give the chooser nothing to start from, so the documents folder is used.
        fake::SetOpenable(c.box, c.readable);
        Open();
        C(IDC_TIMER_ALARM_KIND).selection = kAlarmAudio;
        C(IDC_TIMER_ALARM_FILE).text = c.box;
        TimerPageCommand(kPage, IDC_TIMER_ALARM_CHANGE, 0);
        const auto shown = fake::ChoosersShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].fromDocuments, c.fromDocuments) << c.box;
        if (!c.fromDocuments) {
            EXPECT_EQ(shown[0].start, c.box);
        }
    }
}

// ---- font and colours ----

TEST_F(TimerPage, FontChooserStartsFromTheViewAndStoresTheInvertedHeight) {
    std::strcpy(G.views[0].fontFace, "Times New Roman");
    G.views[0].fontSize = 50;
    Open();
    char face[32];
    int32_t height = 0;
    TimerPageFontStart(face, sizeof face, &height);
    EXPECT_STREQ(face, "Times New Roman");
    EXPECT_EQ(height, 50);

    // The stored size is the chosen height with its bits inverted, which is one less than its
    // magnitude: -13 becomes 12 and -1 becomes 0. Code that reads fontSize has to allow for that
    // difference of one.
    const struct {
        int32_t chosenHeight;
        uint32_t fontSize;
    } cases[] = {{-13, 12}, {-50, 49}, {-1, 0}};
    for (const auto& c : cases) {
        fake::ClearCalls();
        TimerPageFontChosen(kPage, "Courier New", c.chosenHeight);
        EXPECT_EQ(G.views[0].fontSize, c.fontSize) << c.chosenHeight;
        EXPECT_STREQ(G.views[0].fontFace, "Courier New");
        EXPECT_EQ(C(IDC_TIMER_FONT_FACE).text, "Courier New");
        EXPECT_TRUE(fake::Called("invalidate window"));
    }
}

// Whatever height the chooser's answer holds (a size typed past its limit,
// a cell height, the most negative word), what is kept is a size the chooser
// offers, at most 1638 points at the highest scale.
TEST_F(TimerPage, ChosenFontSizeStaysInTheChoosersRange) {
    const struct {
        int32_t chosenHeight;
        uint32_t fontSize;
    } cases[] = {
        {-2184, 2183},            // 1638 points at 96 DPI
        {-10920, kFontSizeMost},  // 1638 points at 480 DPI
        {-10921, kFontSizeMost},
        {-8960, 8959},  // 6720 points at 96 DPI: within what 480 DPI gives
        {-1000000, kFontSizeMost},
        {INT32_MIN, kFontSizeMost},
        {20, 20},  // a cell height, as it is
        {0, 0},
        {INT32_MAX, kFontSizeMost},
    };
    Open();
    for (const auto& c : cases) {
        TimerPageFontChosen(kPage, "Arial", c.chosenHeight);
        EXPECT_EQ(G.views[0].fontSize, c.fontSize) << c.chosenHeight;
    }
}

TEST_F(TimerPage, FontFaceIsCutTo31Characters) {
    std::string longFace(45, 'L');
    TextCopy(G.views[0].fontFace, longFace.c_str());
    Open();
    // The buffer has room for all 45 characters, so the cut to 31 has to come from the page. The
    // null height shows that a caller may ask for the face alone.
    char face[64];
    TimerPageFontStart(face, sizeof face, nullptr);
    EXPECT_EQ(std::string(face), std::string(31, 'L'));
    TimerPageFontChosen(kPage, longFace.c_str(), -20);
    EXPECT_EQ(std::string(G.views[0].fontFace), std::string(31, 'L'));
}

// A chooser's answer is stored at once; what the user typed or ticked on the
// page and has not stored yet stays in the controls.
TEST_F(TimerPage, ChoosersKeepTheUnstoredEdits) {
    const std::function<void()> choices[] = {
        [] { TimerPageFontChosen(kPage, "Courier New", -20); },
        [] { TimerPageColourChosen(IDC_TIMER_TEXT_COLOUR, 0x00FF00); },
        [] { TimerPageColourChosen(IDC_TIMER_BACK_COLOUR, 0x0000FF); },
    };
    for (size_t i = 0; i < std::size(choices); ++i) {
        SetUp();
        Open();
        C(IDC_TIMER_INTERVAL).text = "2500";
        C(IDC_TIMER_WARNING).checked = true;
        C(IDC_TIMER_TIME_UP_TEXT).text = "Tea";
        C(IDC_TIMER_RESTART).selection = kRestartAtEnd;
        // Only the chosen font or colour may change. Filling the whole page again from the record
        // here would wipe out the four edits made above, none of which is stored yet.
        choices[i]();
        EXPECT_EQ(C(IDC_TIMER_INTERVAL).text, "2500") << i;
        EXPECT_TRUE(C(IDC_TIMER_WARNING).checked) << i;
        EXPECT_EQ(C(IDC_TIMER_TIME_UP_TEXT).text, "Tea") << i;
        EXPECT_EQ(C(IDC_TIMER_RESTART).selection, static_cast<int>(kRestartAtEnd)) << i;
        // A later store must still find the edits in the controls and write them.
        TimerPageStore(kPage);
        EXPECT_EQ(G.views[0].repeatMs, 2500u) << i;
        EXPECT_EQ(G.views[0].warnBeeps, 1u) << i;
    }
}

TEST_F(TimerPage, ColourChoosersWorkOnTheirOwnField) {
    Open(1);
    // The default text colours carry a marker in the top byte; the chooser sees plain RGB.
    EXPECT_EQ(TimerPageColour(IDC_TIMER_TEXT_COLOUR), 0xFFFF00u);
    EXPECT_EQ(TimerPageColour(IDC_TIMER_BACK_COLOUR), 0u);

    TimerPageColourChosen(IDC_TIMER_BACK_COLOUR, 0x123456);
    EXPECT_EQ(G.views[1].backColour, 0x123456u);
    // Choosing a background must leave the text colour whole, top byte included. Once a text
    // colour is chosen, the plain value replaces it and that byte is 0.
    EXPECT_EQ(G.views[1].textColour, 0x04FFFF00u);
    EXPECT_EQ(TimerPageBackColour(), 0x123456u);
    TimerPageColourChosen(IDC_TIMER_TEXT_COLOUR, 0xABCDEF);
    EXPECT_EQ(G.views[1].textColour, 0xABCDEFu);
    EXPECT_EQ(TimerPageTextColour(), 0xABCDEFu);
    EXPECT_TRUE(fake::Called("invalidate window"));
    EXPECT_EQ(G.views[0].textColour, 0x04FFFFFFu) << "another view changed";
}

}  // namespace

namespace {

TEST_F(TimerPage, ReminderMinutesAreReadUpToTheirMostAndItsKindByItsList) {
    // Unlike the interval, an empty or unreadable box gives 0 and there is no lower limit above
    // it. Large numbers stop at 999, including 70000, which the 16-bit field could not hold.
    const struct {
        const char* typed;
        uint16_t stored;
    } cases[] = {{"", 0}, {"abc", 0}, {"0", 0}, {"5", 5}, {"999", 999}, {"1000", 999}, {"70000", 999}};
    Open();
    EXPECT_EQ(C(IDC_TIMER_REMINDER_KIND).items, (std::vector<std::string>{"Sound", "Notification", "Both"}));
    EXPECT_EQ(C(IDC_TIMER_REMINDER_SPIN).spinHigh, 999);
    for (const auto& c : cases) {
        C(IDC_TIMER_REMINDER).text = c.typed;
        TimerPageStore(kPage);
        EXPECT_EQ(G.views[0].reminderMinutes, c.stored) << '"' << c.typed << '"';
    }
    C(IDC_TIMER_REMINDER_KIND).selection = 2;
    TimerPageStore(kPage);
    EXPECT_EQ(G.views[0].reminderKind, 2);

    // A file's values beyond the page's: shown as the ticking thread takes them.
    G.views[1].reminderMinutes = 5000;
    // The list has three items, so 9 selects none of them; the page falls back to the first one,
    // Sound, and shows the 5000 minutes as 999.
    G.views[1].reminderKind = 9;
    Open(1);
    EXPECT_EQ(C(IDC_TIMER_REMINDER).text, "999");
    EXPECT_EQ(C(IDC_TIMER_REMINDER_KIND).selection, 0);
}

}  // namespace

namespace {

// Each view keeps its own reminder as the selector goes from one to another.
TEST_F(TimerPage, ReminderIsKeptPerViewAcrossTheSelector) {
    G.views[1].reminderMinutes = 10;
    G.views[1].reminderKind = kReminderNotice;
    Open(0);
    C(IDC_TIMER_REMINDER).text = "5";
    C(IDC_TIMER_REMINDER_KIND).selection = kReminderBoth;
    C(IDC_TIMER_VIEW).selection = 1;
    // No explicit store is made: moving the selector has to write 5 and Both into the first view
    // and then show what the second one holds.
    TimerPageCommand(kPage, IDC_TIMER_VIEW, 1 /* CBN_SELCHANGE */);
    EXPECT_EQ(G.views[0].reminderMinutes, 5);
    EXPECT_EQ(G.views[0].reminderKind, kReminderBoth);
    EXPECT_EQ(C(IDC_TIMER_REMINDER).text, "10");
    EXPECT_EQ(C(IDC_TIMER_REMINDER_KIND).selection, kReminderNotice);

    C(IDC_TIMER_VIEW).selection = 0;
    // Going back stores the second view's untouched controls into its own record, so its 10 and
    // its kind must come through the round trip unchanged.
    TimerPageCommand(kPage, IDC_TIMER_VIEW, 1);
    EXPECT_EQ(C(IDC_TIMER_REMINDER).text, "5");
    EXPECT_EQ(C(IDC_TIMER_REMINDER_KIND).selection, kReminderBoth);
    EXPECT_EQ(G.views[1].reminderMinutes, 10);
    EXPECT_EQ(G.views[1].reminderKind, kReminderNotice);
}

}  // namespace
