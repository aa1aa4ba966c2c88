/*
 * Drives the miscellaneous options page through fake dialog controls. MiscPageFill copies settings
 * from the global record to the controls, and MiscPageStore copies them back and applies what the
 * window must follow at once, such as staying on top and the tray icon. MiscPageCommand handles
 * the buttons; Reset and Simple ask first, and a scripted prompt answer of 1 means yes and 2 no.
 * Store may run several times for one visit, so repeating it must not alter a setting the user
 * left alone.
 */
#include "core/current_view.h"
#include "core/timer_engine.h"
#include "core/window_shown.h"
#include "dialogs/misc_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/text_ops.h"
#include "dialogs/open_dialogs.h"
#include "resources/resource.h"
#include "store/data_folder.h"
#include "tests/fake/fake_dialog.h"
#include "tests/fake/fake_platform.h"

namespace {

constexpr Handle kPage = 0x3007;

fake::Control& Ctl(int id) { return fake::DialogControl(kPage, id); }

// Copies the stored block of the record, since the bytes themselves change under a test. Comparing
// two copies finds a change in any setting, even one that has no control on the page.
std::vector<uint8_t> Block() { return std::vector<uint8_t>(BlockBytes(), BlockBytes() + kBlockSize); }

class MiscPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalRecord();
        fake::Reset();
        LoadDefaults();
        // Comes after LoadDefaults because creation fills the controls from the record. The calls
        // it causes are then cleared, so a test sees only its own.
        MiscPageCreate(kPage);
        fake::ClearCalls();
    }
};

TEST_F(MiscPageTest, CreationSetsRangesListsAndTooltips) {
    EXPECT_EQ(Ctl(IDC_MISC_BASE_SPIN).spinHigh, 255);
    EXPECT_EQ(Ctl(IDC_MISC_SPREAD_SPIN).spinHigh, 255);
    EXPECT_EQ(Ctl(IDC_MISC_TRANSPARENCY_SPIN).spinLow, 0);
    EXPECT_EQ(Ctl(IDC_MISC_TRANSPARENCY_SPIN).spinHigh, 100);
    // The position in the list is the stored mode, so the order of these texts must not change: 0
    // is no icon, 1 if minimised, 2 always.
    EXPECT_EQ(Ctl(IDC_MISC_TRAY).items, (std::vector<std::string>{"No Icon", "If Minimised", "Always"}));
    EXPECT_EQ(Ctl(IDC_MISC_START_STOP_KEY).items, (std::vector<std::string>{"S", "S and Space"}));
    EXPECT_EQ(Ctl(IDC_MISC_ON_TOP_TIMER).tooltip, "Make the Jix countdown window the Top-Most window");
    EXPECT_EQ(Ctl(IDC_MISC_SIMPLE).tooltip, "Switch to Simple mode. This option hides most settings.");
    EXPECT_EQ(Ctl(IDC_MISC_TRANSPARENCY).text, "75");  // alpha 65
}

TEST_F(MiscPageTest, TransparencyPercentBecomesAlpha) {
    // The values fit (101 - p) * 255 / 100 rounded down, with p held to 1 to 99: 50 gives 51 *
    // 2.55 = 130.05, so 130. 100 and 250 count as 99 and give 5, so the window never vanishes
    // completely. An empty box or a letter counts as 0 and gives 255, fully opaque.
    const struct {
        const char* typed;
        uint32_t alpha;
    } cases[] = {{"0", 255}, {"1", 255}, {"50", 130}, {"99", 5}, {"100", 5}, {"250", 5}, {"", 255}, {"x", 255}};
    for (const auto& c : cases) {
        Ctl(IDC_MISC_TRANSPARENCY).text = c.typed;
        MiscPageStore(kPage);
        EXPECT_EQ(G.transparencyAlpha, c.alpha) << '"' << c.typed << '"';
    }
    G.transparencyAlpha = 130;
    MiscPageFill(kPage);
    EXPECT_EQ(Ctl(IDC_MISC_TRANSPARENCY).text, "50");
}

// The box shows a rounded percentage; an alpha that does not come back from
// its own percentage stays as stored when the user leaves the box alone, and
// an edit of the box still stores the percentage typed.
TEST_F(MiscPageTest, UntouchedPercentageKeepsTheStoredAlpha) {
    // The shown number fits 100 minus alpha * 100 / 255 rounded down: 64 gives 25.09, so 75. Typed
    // in, 75 would store 66, which is why an untouched box must not be converted back. In the 128
    // row the text typed equals the text shown, so it counts as untouched and 128 stays; as an
    // edit it would give 130.
    const struct {
        uint32_t alpha;
        const char* shown;
        const char* typed;  // the user's edit afterwards
        uint32_t edited;    // the alpha it stores
    } cases[] = {
        {65, "75", "74", 68},   {0, "100", "99", 5},    {6, "98", "97", 10},  {64, "75", "76", 63},
        {128, "50", "50", 128}, {200, "22", "21", 204}, {254, "1", "0", 255}, {1, "100", "", 255},
    };
    for (const auto& c : cases) {
        G.transparencyAlpha = c.alpha;
        MiscPageFill(kPage);
        EXPECT_EQ(Ctl(IDC_MISC_TRANSPARENCY).text, c.shown) << c.alpha;
        MiscPageStore(kPage);
        EXPECT_EQ(G.transparencyAlpha, c.alpha) << "opened and closed with alpha " << c.alpha;
        // Stored once more, as when the page is left and then OK pressed.
        MiscPageStore(kPage);
        // The second store must still recognise the box as untouched, so the first one may not
        // forget what was shown.
        EXPECT_EQ(G.transparencyAlpha, c.alpha) << "stored twice with alpha " << c.alpha;
        Ctl(IDC_MISC_TRANSPARENCY).text = c.typed;
        MiscPageStore(kPage);
        EXPECT_EQ(G.transparencyAlpha, c.edited) << c.alpha << " then \"" << c.typed << '"';
    }
}

// Each check box stores into its own field and no other.
TEST_F(MiscPageTest, EachCheckBoxStoresItsField) {
    // Pairs each control with its field through a pointer to member, so one loop covers them all;
    // a new check box on the page needs a row here.
    const struct {
        int id;
        uint32_t GlobalRecord::*field;
    } boxes[] = {
        {IDC_MISC_MENU_MODE, &GlobalRecord::menuMode},
        {IDC_MISC_MENU_DAY, &GlobalRecord::menuDayView},
        {IDC_MISC_MENU_ON_TOP, &GlobalRecord::menuOnTop},
        {IDC_MISC_MENU_TRANSPARENT, &GlobalRecord::menuTransparent},
        {IDC_MISC_MENU_HIDE_BUTTONS, &GlobalRecord::menuHideButtons},
        {IDC_MISC_MENU_SECONDS, &GlobalRecord::menuSeconds},
        {IDC_MISC_MENU_MUTE, &GlobalRecord::menuMute},
        {IDC_MISC_MENU_RANDOM, &GlobalRecord::menuRandom},
        {IDC_MISC_MENU_TEXT, &GlobalRecord::menuText},
        {IDC_MISC_MENU_SOUND, &GlobalRecord::menuSound},
        {IDC_MISC_MENU_SIZE, &GlobalRecord::menuWindowSize},
        {IDC_MISC_AUTO_MINIMISE, &GlobalRecord::autoMinimise},
        {IDC_MISC_REMEMBER_POSITION, &GlobalRecord::rememberPosition},
        {IDC_MISC_ON_TOP_ALARM, &GlobalRecord::onTopAlarm},
        {IDC_MISC_ON_TOP_TIMER, &GlobalRecord::onTopTimer},
        {IDC_MISC_AUTO_RESET, &GlobalRecord::autoReset},
        {IDC_MISC_REMEMBER_TIMES, &GlobalRecord::rememberTimes},
        {IDC_MISC_HIDE_BUTTONS, &GlobalRecord::hideButtons},
        {IDC_MISC_LESS_BUTTONS, &GlobalRecord::lessButtons},
        {IDC_MISC_REVERSE_REVERSE, &GlobalRecord::reverseReverse},
    };
    for (const auto& on : boxes) {
        // Exactly one box is ticked in each round. Two swapped fields would pass if all were
        // ticked together, but here the wrong field becomes 1.
        for (const auto& b : boxes) Ctl(b.id).checked = b.id == on.id;
        MiscPageStore(kPage);
        for (const auto& b : boxes) EXPECT_EQ(G.*b.field, b.id == on.id ? 1u : 0u) << on.id << " checked, " << b.id;
    }
}

// The notice's box is a byte of its own: shown, stored, and ticked again
// by Reset, which gives the settings of a new install.
TEST_F(MiscPageTest, NotifyBoxShowsAndStoresItsByteAndResetTicksIt) {
    EXPECT_EQ(Ctl(IDC_MISC_NOTIFY).tooltip,
              "Show a Windows notification when the time is up while Jix is minimised, in the tray or out of sight");
    // Both starting values are tried, and the user's click is played by setting the opposite of
    // what was stored.
    for (const uint8_t stored : {uint8_t{0}, uint8_t{1}}) {
        G.notifyWhenHidden = stored;
        MiscPageFill(kPage);
        EXPECT_EQ(Ctl(IDC_MISC_NOTIFY).checked, stored == 1);
        Ctl(IDC_MISC_NOTIFY).checked = stored == 0;
        MiscPageStore(kPage);
        EXPECT_EQ(G.notifyWhenHidden, stored == 0 ? 1 : 0);
    }
    // Starts from 0, the opposite of the default, so that the 1 after Reset can come only from the
    // defaults.
    G.notifyWhenHidden = 0;
    MiscPageFill(kPage);
    fake::ScriptPrompt(1);
    MiscPageCommand(kPage, IDC_MISC_RESET);
    EXPECT_EQ(G.notifyWhenHidden, 1);
    EXPECT_TRUE(Ctl(IDC_MISC_NOTIFY).checked);
}

TEST_F(MiscPageTest, FillThenStoreKeepsEverySetting) {
    // Values away from the defaults, so that a store which falls back to a default somewhere is
    // caught.
    G.menuSound = 0;
    G.autoReset = 1;
    G.lessButtons = 1;
    G.randomBaseMinutes = 7;
    G.randomSpreadMinutes = 200;
    G.transparencyAlpha = 130;
    G.trayIconMode = 1;
    G.startStopKey = 1;
    MiscPageFill(kPage);
    // Taken after the fill and before the store, so the comparison covers the way from the
    // controls back to the record.
    const std::vector<uint8_t> before = Block();
    MiscPageStore(kPage);
    EXPECT_EQ(Block(), before);
}

TEST_F(MiscPageTest, NumberBoxes) {
    // An empty or unreadable box counts as 0. The base may be 0, but the spread is raised to at
    // least 1, so "3" and "x" store 3 and 1.
    const struct {
        const char *base, *spread;
        uint32_t storedBase, storedSpread;
    } cases[] = {{"12", "30", 12, 30}, {"0", "0", 0, 1}, {"", "", 0, 1}, {"3", "x", 3, 1}};
    for (const auto& c : cases) {
        Ctl(IDC_MISC_BASE).text = c.base;
        Ctl(IDC_MISC_SPREAD).text = c.spread;
        MiscPageStore(kPage);
        EXPECT_EQ(G.randomBaseMinutes, c.storedBase) << c.base;
        EXPECT_EQ(G.randomSpreadMinutes, c.storedSpread) << c.spread;
    }
}

TEST_F(MiscPageTest, OnTopTimerAppliedWhenLeft) {
    Ctl(IDC_MISC_ON_TOP_TIMER).checked = true;
    EXPECT_FALSE(fake::Called("on top 1"));  // a click alone applies nothing
    // Storing is the moment the page is left or confirmed; it applies the new state in both
    // directions, as the second half shows.
    MiscPageStore(kPage);
    EXPECT_TRUE(fake::Called("on top 1"));
    fake::ClearCalls();
    Ctl(IDC_MISC_ON_TOP_TIMER).checked = false;
    MiscPageStore(kPage);
    EXPECT_TRUE(fake::Called("on top 0"));
}

TEST_F(MiscPageTest, TrayOptionWhenLeft) {
    // The first number is the tray operation of the Windows shell, 0 to add an icon and 2 to
    // delete it.
    const std::string add = "tray 0 " JIX_VERSION_TEXT, remove = "tray 2 " JIX_VERSION_TEXT;
    // An icon is added only when the mode becomes 2 from another one. It is removed when a mode of
    // 1 or 2 is lowered, unless the window is in the tray; the new mode is stored even then, and
    // only the removal is left out.
    const struct {
        uint32_t oldMode;
        int picked;
        uint32_t windowState;
        const char* call;  // nullptr: no tray call
        uint32_t stored;
    } cases[] = {
        {0, 2, kWindowNormal, "add", 2},
        {1, 2, kWindowInTray, "add", 2},
        {2, 2, kWindowNormal, nullptr, 2},
        {0, 1, kWindowNormal, nullptr, 1},
        {0, 0, kWindowNormal, nullptr, 0},
        {1, 0, kWindowNormal, "remove", 0},
        {2, 1, kWindowNormal, "remove", 1},
        {2, 0, kWindowMinimised, "remove", 0},
        // Hidden in the tray, the icon is the only way back to the window.
        {1, 0, kWindowInTray, nullptr, 0},
        {2, 1, kWindowInTray, nullptr, 1},
        // Nothing picked keeps the stored mode.
        {2, -1, kWindowNormal, nullptr, 2},
    };
    for (const auto& c : cases) {
        G.trayIconMode = c.oldMode;
        WindowShown().state = c.windowState;
        // Sets the list directly; -1 is what a list without a selection reports, and it must not
        // be stored as a mode.
        Ctl(IDC_MISC_TRAY).selection = c.picked;
        fake::ClearCalls();
        MiscPageStore(kPage);
        const std::string why = std::to_string(c.oldMode) + " -> " + std::to_string(c.picked);
        // Counts additions and removals alike, so a needless second call or one of the wrong kind
        // fails too.
        EXPECT_EQ(fake::CountCalls("tray"), c.call ? 1 : 0) << why;
        if (c.call) {
            EXPECT_TRUE(fake::Called(std::string(c.call) == "add" ? add : remove)) << why;
        }
        EXPECT_EQ(G.trayIconMode, c.stored) << why;
    }
}

TEST_F(MiscPageTest, ResetAnsweredNoChangesNothing) {
    // Two settings away from their defaults, one in a view and one in the record itself, so that a
    // reset in spite of "No" would show up in the bytes.
    G.views[1].presetMs = 60000;
    G.randomSpreadMinutes = 9;
    const std::vector<uint8_t> before = Block();
    fake::ScriptPrompt(2);
    MiscPageCommand(kPage, IDC_MISC_RESET);
    ASSERT_EQ(fake::Prompts().size(), 1u);
    EXPECT_EQ(fake::Prompts()[0].text, "Reset to default all settings?");
    EXPECT_EQ(fake::Prompts()[0].yes, "Yes, this is what I want");
    EXPECT_EQ(fake::Prompts()[0].no, "No, do not do this");
    EXPECT_EQ(fake::Prompts()[0].kind, PromptKind::kShortText);
    EXPECT_EQ(Block(), before);
    EXPECT_EQ(fake::Calls().size(), 1u);  // the prompt alone
}

TEST_F(MiscPageTest, ResetAnsweredYesBringsTheDefaults) {
    G.simpleModeLevel = 0;
    G.extraViews = 3;
    // Selects the last view, which the defaults no longer show, so the current view has to fall
    // back to 0.
    SelectView(3);
    G.randomSpreadMinutes = 9;
    G.boxMinutes = 42;
    G.trayIconMode = 2;
    G.transparent = 1;
    G.onTopTimer = 1;
    // One view is running and another repeats its alarm, so Reset must also stop the engine:
    // without that, a view would go on counting from an old start tick.
    G.views[2].runState = kRunning;
    G.views[2].startTick = 5;
    G.views[1].runState = 3;  // its alarm repeating
    Engine().repeatView = 1;
    // Puts the old values into the controls, so the checks on the page below prove that Reset
    // fills it again.
    MiscPageFill(kPage);
    fake::ScriptPrompt(1);
    MiscPageCommand(kPage, IDC_MISC_RESET);

    EXPECT_EQ(G.simpleModeLevel, 6u);
    EXPECT_EQ(G.randomSpreadMinutes, 55u);
    EXPECT_EQ(Ctl(IDC_MISC_SPREAD).text, "55");  // the page shows them at once
    EXPECT_EQ(Ctl(IDC_MISC_TRAY).selection, 0);
    EXPECT_EQ(fake::Box(IDC_BOX_MINUTES), 5u);  // and the time boxes
    EXPECT_EQ(fake::Box(IDC_BOX_HOURS), 0u);
    // Every view stands at its set time again, stopped, and the current one is shown.
    for (const ViewRecord& v : G.views) {
        EXPECT_EQ(v.runState, 0u);
        // 300000 ms are the 5 minutes that the time boxes show above.
        EXPECT_EQ(v.targetMs, 300000u);
    }
    EXPECT_EQ(Engine().anyViewActive, 0u);
    EXPECT_EQ(Engine().repeatView, kNoView);
    EXPECT_EQ(CurrentView(), 0u);
    // The window follows the defaults' states.
    EXPECT_TRUE(fake::Called("on top 0"));
    // Transparency was on before, so its window style has to be taken back, just as the tray icon
    // of mode 2 is removed below.
    EXPECT_TRUE(fake::Called("ex style 0"));
    EXPECT_TRUE(fake::Called("tray 2 " JIX_VERSION_TEXT));
    EXPECT_TRUE(fake::Called("invalidate window erase"));
}

TEST_F(MiscPageTest, SimpleButton) {
    // "No" comes first, and the level is set to 6 again each round, so a change made without
    // consent would be noticed before the "Yes".
    for (uint32_t answer : {2u, 1u}) {
        G.simpleModeLevel = 6;
        fake::ScriptPrompt(answer);
        MiscPageCommand(kPage, IDC_MISC_SIMPLE);
        EXPECT_EQ(G.simpleModeLevel, answer == 1 ? 0u : 6u);
        EXPECT_EQ(Opened().options, 0u);
    }
    ASSERT_EQ(fake::Prompts().size(), 2u);
    EXPECT_EQ(fake::Prompts()[0].kind, PromptKind::kLongText);
    EXPECT_EQ(fake::Prompts()[0].text,
              "In Simple mode most settings are disabled. (To turn off this mode simply open the options window.) "
              "Change to Simple Mode?");
    EXPECT_EQ(fake::Prompts()[0].yes, "Yes, this would be easier");
    // The settings themselves wait for the sheet to close.
    EXPECT_EQ(G.views[0].fontSize, 50u);
}

TEST_F(MiscPageTest, HelpAndWordsFileOpenInTheirFolders) {
    // Both folders end in a backslash and the file name is simply appended. They differ here, so a
    // file opened from the wrong one is caught.
    TextCopy(Folders().programFolder, "C:\\Prog\\");
    TextCopy(Folders().dataFolder, "C:\\Data\\");
    MiscPageCommand(kPage, IDC_MISC_HELP);
    MiscPageCommand(kPage, IDC_MISC_OPEN_WORDS);
    // An id that belongs to no button is ignored: it adds no call to the list below.
    MiscPageCommand(kPage, 4242);
    EXPECT_EQ(fake::Calls(), (std::vector<std::string>{"shell C:\\Prog\\ReadMe.htm", "shell C:\\Data\\dWords.txt"}));
}

}  // namespace
