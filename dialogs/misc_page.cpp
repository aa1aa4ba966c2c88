/*
 * Moves settings between the global record G and the controls of an options page. Tables tie a
 * check box to its record field and tooltip, so filling, storing and adding tooltips all walk the
 * same rows. MiscPageCreate prepares ranges, lists and tooltips and then calls MiscPageFill, which
 * is used again after a reset. MiscPageStore writes the controls back, and hands the on-top and
 * tray settings to functions that act on them at once. The reset and Simple mode buttons change
 * the record as soon as their question is answered, without waiting for the page to be stored.
 */
#include "dialogs/misc_page.h"

#include "core/current_view.h"
#include "core/defaults.h"
#include "core/help_page.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "core/title_and_tip.h"
#include "core/window_calls.h"
#include "core/window_look.h"
#include "core/window_shown.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/prompt.h"
#include "resources/resource.h"
#include "store/data_folder.h"

namespace {

// The field is a pointer to a member of GlobalRecord, so one row serves both reading and writing
// through G.*field. A new on/off option needs only a row in the right table.
struct CheckField {
    int id;
    uint32_t GlobalRecord::*field;
    const char* tooltip;
};

// The eleven menu options, in the order they are stored.
constexpr CheckField kMenuChecks[] = {
    {IDC_MISC_MENU_MODE, &GlobalRecord::menuMode, "Enable menu option to change the mode and number of views"},
    {IDC_MISC_MENU_DAY, &GlobalRecord::menuDayView, "Enable menu option to change the way days are displayed"},
    {IDC_MISC_MENU_ON_TOP, &GlobalRecord::menuOnTop, "Enable menu option to change Jixs on-top status"},
    {IDC_MISC_MENU_TRANSPARENT, &GlobalRecord::menuTransparent, "Enable menu option to change the transparency state"},
    {IDC_MISC_MENU_HIDE_BUTTONS, &GlobalRecord::menuHideButtons,
     "Enable menu option to hide the buttons when the counter is active"},
    {IDC_MISC_MENU_SECONDS, &GlobalRecord::menuSeconds, "Enable menu option to change the way seconds are displayed"},
    {IDC_MISC_MENU_MUTE, &GlobalRecord::menuMute, "Enable menu option to mute the sound"},
    {IDC_MISC_MENU_RANDOM, &GlobalRecord::menuRandom, "Enable menu option to allow the change to random times"},
    {IDC_MISC_MENU_TEXT, &GlobalRecord::menuText, "Enable menu option that allows quick alert text changes"},
    {IDC_MISC_MENU_SOUND, &GlobalRecord::menuSound, "Enable menu option that allows quick alert sound changes"},
    {IDC_MISC_MENU_SIZE, &GlobalRecord::menuWindowSize, "Enable menu option that allows quick window size changes"},
};

// The window and behaviour switches, in the order they are stored.
constexpr CheckField kWindowChecks[] = {
    {IDC_MISC_AUTO_MINIMISE, &GlobalRecord::autoMinimise, "Minimises the window when the count is started"},
    {IDC_MISC_HIDE_BUTTONS, &GlobalRecord::hideButtons, "Hide the control buttons in the main window"},
    {IDC_MISC_REMEMBER_POSITION, &GlobalRecord::rememberPosition, "Save the window position"},
    {IDC_MISC_ON_TOP_TIMER, &GlobalRecord::onTopTimer, "Make the Jix countdown window the Top-Most window"},
};
// These tables stay separate because MiscPageStore acts between them: SetOnTop runs before this
// group is stored, and ApplyTrayOption runs before the alarm group.
constexpr CheckField kBehaviourChecks[] = {
    {IDC_MISC_REMEMBER_TIMES, &GlobalRecord::rememberTimes, "Saves Countdown Time"},
    {IDC_MISC_AUTO_RESET, &GlobalRecord::autoReset,
     "Resets the time to what is in the time windows whenever an alarm is started"},
    {IDC_MISC_LESS_BUTTONS, &GlobalRecord::lessButtons, "Hide all buttons except for Start and Reset at all times"},
};
constexpr CheckField kAlarmChecks[] = {
    {IDC_MISC_ON_TOP_ALARM, &GlobalRecord::onTopAlarm, "Make the Jix Alarm window the Top-Most window"},
    {IDC_MISC_REVERSE_REVERSE, &GlobalRecord::reverseReverse, "Show Up when counting up, Down when counting down"},
};

// Tooltips of the controls that have no CheckField row: number boxes, lists and buttons. The
// notification box is here too, as MiscPageFill and MiscPageStore handle it by hand.
constexpr struct {
    int id;
    const char* text;
} kOtherTooltips[] = {
    {IDC_MISC_BASE, "Minimum random time in minutes"},
    {IDC_MISC_SPREAD, "Maximum random time variance in minutes"},
    {IDC_MISC_TRANSPARENCY, "Jix Transparency percentage. Will not change until 'Transparent' is toggled."},
    {IDC_MISC_TRAY, "System Tray display options"},
    {IDC_MISC_START_STOP_KEY, "Selects what key will start and stop the timer"},
    {IDC_MISC_HELP, "Shows help file"},
    {IDC_MISC_RESET, "Resets Jix settings to the just-installed defaults"},
    {IDC_MISC_OPEN_WORDS, "Open 'dWords.txt' quick set file. Jix must be restarted for the changes to take effect."},
    {IDC_MISC_SIMPLE, "Switch to Simple mode. This option hides most settings."},
    {IDC_MISC_NOTIFY,
     "Show a Windows notification when the time is up while Jix is minimised, in the tray or "
     "out of sight"},
};

// The position in the list is the value kept in trayIconMode, so reordering the items would change
// the meaning of stored settings. A new item also needs the count 3 in MiscPageStore raised.
constexpr const char* kTrayItems[] = {"No Icon", "If Minimised", "Always"};
// The position is again the stored value, here of startStopKey, with the count 2 in MiscPageStore.
constexpr const char* kStartStopKeys[] = {"S", "S and Space"};

template <size_t N>
void FillChecks(Handle page, const CheckField (&checks)[N]) {
    // Only a stored 1 shows as ticked. Any other value, such as 2, shows as clear, and StoreChecks
    // then turns it into 0.
    for (const CheckField& c : checks) DlgSetCheck(page, c.id, Ld(G.*c.field) == 1);
}

template <size_t N>
void StoreChecks(Handle page, const CheckField (&checks)[N]) {
    for (const CheckField& c : checks) St(G.*c.field, DlgGetCheck(page, c.id) ? 1 : 0);
}

template <size_t N>
void AddTooltips(Handle page, const CheckField (&checks)[N]) {
    // The tooltip keeps the pointer rather than a copy, which works because the table's texts are
    // literals that last as long as the program.
    for (const CheckField& c : checks) DlgAddTooltip(page, c.id, c.tooltip);
}

// A list with nothing selected keeps the stored choice.
uint32_t Selection(Handle page, int id, uint32_t count, uint32_t stored) {
    // With a count of 3, the selections 0 to 2 are taken as they are, while -1 or 3 gives back the
    // stored value.
    int sel = DlgListSelection(page, id);
    return sel >= 0 && static_cast<uint32_t>(sel) < count ? static_cast<uint32_t>(sel) : stored;
}

void OpenInFolder(const char* folder, const char* name) {
    // The 16 extra bytes are for the name; "dWords.txt" needs 10. The sizeof does not call
    // Folders().
    char path[sizeof Folders().dataFolder + 16];
    TextCopy(path, folder, sizeof path);
    // No separator is put between the two parts, so the folder must already end with one.
    TextAppend(path, name, sizeof path);
    PlatShellOpen(path);
}

void ResetAllSettings(Handle page) {
    // Only the answer 1 goes on; with any other, the record and the page stay as they are.
    if (AskPrompt(PromptKind::kShortText, "Reset to default all settings?", "Yes, this is what I want",
                  "No, do not do this", true) != 1)
        return;
    // Both values are read before LoadDefaults overwrites them, because WindowFollowsSettings is
    // given the earlier states to work from.
    const uint32_t oldTray = Ld(G.trayIconMode);
    const uint32_t wasTransparent = Ld(G.transparent);
    LoadDefaults();
    // One view is shown now; the buttons must not act on a hidden one.
    SelectView(0);
    // The defaults stop every view and clear its timing words: each view is
    // put back to its set time, as at start, or a start would end at once.
    ReadTime(kAllViews);
    RefreshActiveFlag();
    // No stopped view's alarm repeats on, nor holds back the next alarm.
    MarkRepeatView(kNoView);
    BuildSystemMenu();
    PutTimeInBoxes();
    // The window follows the defaults' states at once, also if the sheet is cancelled.
    WindowFollowsSettings(wasTransparent, oldTray);
    // Without this refill the controls would still show the old settings, and a later OK would
    // store them over the defaults.
    MiscPageFill(page);
    PlatInvalidateWindow(true);
}

void ChooseSimpleMode() {
    // The answer 1 only stores the level here; the page and its other controls are left alone.
    if (AskPrompt(PromptKind::kLongText,
                  "In Simple mode most settings are disabled. (To turn off this mode simply open the options "
                  "window.) Change to Simple Mode?",
                  "Yes, this would be easier", "No, do not do this", true) == 1)
        St(G.simpleModeLevel, kSimpleModeLevel);
}

}  // namespace

void MiscPageCreate(Handle page) {
    DlgSpinRange(page, IDC_MISC_BASE_SPIN, 0, 255);
    DlgSpinRange(page, IDC_MISC_SPREAD_SPIN, 0, 255);
    DlgSpinRange(page, IDC_MISC_TRANSPARENCY_SPIN, 0, 100);
    // The lists are emptied first, so that no item appears twice, and must be filled before
    // MiscPageFill, which selects an item by its index.
    DlgListClear(page, IDC_MISC_TRAY);
    for (const char* item : kTrayItems) DlgListAdd(page, IDC_MISC_TRAY, item);
    DlgListClear(page, IDC_MISC_START_STOP_KEY);
    for (const char* item : kStartStopKeys) DlgListAdd(page, IDC_MISC_START_STOP_KEY, item);
    AddTooltips(page, kMenuChecks);
    AddTooltips(page, kWindowChecks);
    AddTooltips(page, kBehaviourChecks);
    AddTooltips(page, kAlarmChecks);
    for (const auto& t : kOtherTooltips) DlgAddTooltip(page, t.id, t.text);
    MiscPageFill(page);
}

// Reads the record and changes only the controls, so edits on the page that were not yet stored
// are lost when it runs again.
void MiscPageFill(Handle page) {
    FillChecks(page, kMenuChecks);
    FillChecks(page, kWindowChecks);
    FillChecks(page, kBehaviourChecks);
    FillChecks(page, kAlarmChecks);
    DlgSetCheck(page, IDC_MISC_NOTIFY, Ld(G.notifyWhenHidden) == 1);
    DlgSetUint(page, IDC_MISC_BASE, Ld(G.randomBaseMinutes));
    DlgSetUint(page, IDC_MISC_SPREAD, Ld(G.randomSpreadMinutes));
    DlgSetUint(page, IDC_MISC_TRANSPARENCY, AlphaToPercent(Ld(G.transparencyAlpha)));
    DlgListSelect(page, IDC_MISC_TRAY, static_cast<int>(Ld(G.trayIconMode)));
    DlgListSelect(page, IDC_MISC_START_STOP_KEY, static_cast<int>(Ld(G.startStopKey)));
}

void MiscPageStore(Handle page) {
    // An empty or non-numeric box reads as 0: 0 % is opaque. The box shows
    // the alpha rounded to a percentage, and most alphas do not come back
    // from theirs (65 shows as 75 %, 75 % reads as 66): a percentage left as
    // shown keeps the stored alpha.
    const uint32_t percent = DlgGetUint(page, IDC_MISC_TRANSPARENCY, nullptr);
    // If the box still shows the percentage made from the stored alpha, nothing is written. With
    // 75 shown, typing 80 stores PercentToAlpha(80).
    if (percent != AlphaToPercent(Ld(G.transparencyAlpha))) St(G.transparencyAlpha, PercentToAlpha(percent));
    StoreChecks(page, kWindowChecks);
    // Must follow the storing of kWindowChecks, which has just put the new onTopTimer into the
    // record.
    SetOnTop(Ld(G.onTopTimer));
    StoreChecks(page, kBehaviourChecks);
    // The new choice is passed on rather than stored first: ApplyTrayOption compares it with the
    // old value still in the record. Stored beforehand, a change to "Always" would look like no
    // change and add no icon.
    ApplyTrayOption(Selection(page, IDC_MISC_TRAY, 3, Ld(G.trayIconMode)));
    StoreChecks(page, kAlarmChecks);
    St(G.notifyWhenHidden, DlgGetCheck(page, IDC_MISC_NOTIFY) ? 1 : 0);
    StoreChecks(page, kMenuChecks);
    St(G.randomBaseMinutes, DlgGetUint(page, IDC_MISC_BASE, nullptr));
    uint32_t spread = DlgGetUint(page, IDC_MISC_SPREAD, nullptr);
    // An empty box or a 0 is stored as 1, so the spread is at least 1 after OK. The base above may
    // stay 0.
    St(G.randomSpreadMinutes, spread == 0 ? 1 : spread);
    St(G.startStopKey, Selection(page, IDC_MISC_START_STOP_KEY, 2, Ld(G.startStopKey)));
}

// Adds or removes the icon for the change of mode, then records the mode. Going from "No Icon" to
// "If Minimised" touches no icon and only stores the value. Going from "Always" to "If Minimised"
// removes the icon, unless the window is in the tray at that moment. "Always" chosen again meets
// neither condition, so the icon is not added twice.
void ApplyTrayOption(uint32_t newMode) {
    const uint32_t oldMode = Ld(G.trayIconMode);
    if (newMode == kTrayIconAlways && oldMode != kTrayIconAlways) {
        ShowTrayIcon(kTrayAdd, JIX_VERSION_TEXT);
    } else if (oldMode != kTrayIconNone && newMode != kTrayIconAlways && Ld(WindowShown().state) != kWindowInTray) {
        // A window hidden in the tray keeps its icon: it is the only way back.
        PlatTrayIcon(kTrayDelete, JIX_VERSION_TEXT);
    }
    St(G.trayIconMode, newMode);
}

// The page stays open after each of these buttons, and ids without a case do nothing.
void MiscPageCommand(Handle page, int id) {
    switch (id) {
        case IDC_MISC_HELP: OpenHelpPage(Folders().programFolder); break;
        case IDC_MISC_RESET: ResetAllSettings(page); break;
        case IDC_MISC_OPEN_WORDS: OpenInFolder(Folders().dataFolder, "dWords.txt"); break;
        case IDC_MISC_SIMPLE: ChooseSimpleMode(); break;
        default: break;
    }
}
