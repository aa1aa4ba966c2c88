#include "dialogs/timer_page.h"

#include <cstring>

#include "core/alarm_actions.h"
#include "core/font_size.h"
#include "core/platform.h"
#include "core/reminder.h"
#include "core/reserved_bytes.h"
#include "core/shared_word.h"
#include "core/state_reset.h"
#include "core/text_ops.h"
#include "dialogs/alarm_controls.h"
#include "dialogs/dialog_controls.h"
#include "resources/resource.h"
#include "store/settings_file.h"
#include "store/words_file.h"

namespace {

// The view the page shows, chosen in its view list.
uint32_t timerPageView = 0;

[[maybe_unused]] const bool registered = RegisterStateReset([] { timerPageView = 0; });

constexpr size_t kTextField = sizeof(ViewRecord{}.alarmFile);  // alarm file and time-up text alike
static_assert(sizeof(ViewRecord{}.timeUpText) == kTextField);
constexpr uint32_t kMinRepeatMs = 100;
constexpr int kIntervalHigh = 32767;
// The Test button's caption says whether a test is under way.
constexpr char kTestCaption[] = "Test";
constexpr char kStopCaption[] = "Stop";

const char* const kViewItems[] = {"One", "Two", "Three", "Four"};
const char* const kTextSizeItems[] = {"Auto Scale", "No Big Seconds", "Use Font Size"};
const char* const kAlarmKindItems[] = {"System Sound", "Audio File", "Random Audio File From Folder", "Run File",
                                       "Random File From Folder"};
const char* const kTextModeItems[] = {"None", "Window", "Screen"};
const char* const kRestartItems[] = {"Off", "At time end", "When button pressed", "Off (Presentation)"};
// At reminderKind's values (core/reserved_bytes.h).
const char* const kReminderKindItems[] = {"Sound", "Notification", "Both"};
constexpr size_t kReminderDigits = 3;  // kReminderMostMinutes

struct List {
    int id;
    const char* const* items;
    int count;
};
template <int N>
constexpr List ListOf(int id, const char* const (&items)[N]) {
    return List{id, items, N};
}
// Filled in this order, each item at its index.
const List kLists[] = {
    ListOf(IDC_TIMER_RESTART, kRestartItems),      ListOf(IDC_TIMER_TEXT_SIZE, kTextSizeItems),
    ListOf(IDC_TIMER_ALARM_KIND, kAlarmKindItems), ListOf(IDC_TIMER_VIEW, kViewItems),
    ListOf(IDC_TIMER_TEXT_MODE, kTextModeItems),   ListOf(IDC_TIMER_REMINDER_KIND, kReminderKindItems),
};

const struct {
    int id;
    const char* text;
} kTooltips[] = {
    {IDC_TIMER_VIEW, "Select what View you want to change"},
    {IDC_TIMER_FONT,
     "Select font for countdown display (The size is used as a ratio setter unless the 'Text Size' mode is set to "
     "'Use Font Size')"},
    {IDC_TIMER_TEXT_COLOUR, "Select colour for the text in the countdown display"},
    {IDC_TIMER_BACK_COLOUR, "Select colour for the background in the countdown display"},
    {IDC_TIMER_TEXT_SIZE, "Text Size scaling method"},
    {IDC_TIMER_ALARM_KIND, "Select what Jix will do to notify you of the count down completing"},
    {IDC_TIMER_ALARM_CHANGE, "Change alarm file"},
    {IDC_TIMER_ALARM_FILE, "File that will be played/executed as the alarm"},
    {IDC_TIMER_REPEAT, "Repeat Alarm Sound five times"},
    {IDC_TIMER_INTERVAL, "How long in milliseconds between repetitions of the sound (This is also the flash interval)"},
    {IDC_TIMER_TEST, "Test alarm action"},
    {IDC_TIMER_WARNING, "Make three warning beeps before the time is up"},
    {IDC_TIMER_BLANK_SCREEN, "Prevent viewing and access to desktop when the timer is finished"},
    {IDC_TIMER_TIME_UP_TEXT, "Text to show when the time is up"},
    {IDC_TIMER_RESTART, "Options For Automatic Alarm Repetition"},
    {IDC_TIMER_FLASH, "Flash countdown screen when the time is up"},
    {IDC_TIMER_AUTO_START, "Start this timer automatically when Jix starts"},
    {IDC_TIMER_REMINDER, "Minutes before the end of a count-down at which Jix reminds you once (0: no reminder)"},
    {IDC_TIMER_REMINDER_KIND, "How the reminder comes: the system sound, a Windows notification, or both"},
};

// The drop-down lists and check boxes that mirror one word of the view.
const struct {
    int id;
    uint32_t ViewRecord::*field;
} kListFields[] = {
    {IDC_TIMER_TEXT_SIZE, &ViewRecord::textSizeMode},
    {IDC_TIMER_RESTART, &ViewRecord::restartMode},
    {IDC_TIMER_ALARM_KIND, &ViewRecord::alarmKind},
    {IDC_TIMER_TEXT_MODE, &ViewRecord::textMode},
};
const struct {
    int id;
    uint32_t ViewRecord::*field;
} kCheckFields[] = {
    {IDC_TIMER_FLASH, &ViewRecord::flashDisplay},   {IDC_TIMER_REPEAT, &ViewRecord::repeatSound},
    {IDC_TIMER_AUTO_START, &ViewRecord::autoStart}, {IDC_TIMER_BLANK_SCREEN, &ViewRecord::blankScreen},
    {IDC_TIMER_WARNING, &ViewRecord::warnBeeps},
};

uint32_t ShownView() {
    uint32_t view = timerPageView;
    return view < static_cast<uint32_t>(kViewCount) ? view : 0;
}

ViewRecord& Shown() { return G.views[ShownView()]; }

// A list with nothing selected leaves the word as it was: -1 is no setting.
void StoreListAt(Handle page, int id, uint32_t& word) {
    int item = DlgListSelection(page, id);
    if (item >= 0) St(word, item);
}

void StoreCheck(Handle page, int id, uint32_t& word) { St(word, DlgGetCheck(page, id) ? 1 : 0); }

void StoreText(Handle page, int id, char* field) {
    char text[kTextField];
    DlgGetText(page, id, text, sizeof text);
    // The alarm and repetition threads read these texts while the page writes.
    StoreSharedText(field, text, kTextField);
}

void FillWords(Handle page) {
    const char* texts = MenuWords().texts;
    if (!texts) return;
    const uint32_t count = MenuWords().textCount;
    for (uint32_t i = 0; i < count; ++i) {
        char item[kWordTextSize];
        TextCopy(item, texts + static_cast<size_t>(i) * kWordTextSize, sizeof item);
        DlgListAdd(page, IDC_TIMER_TIME_UP_TEXT, item);
    }
}

void RepaintMainWindow() { PlatInvalidateWindow(false); }

// Not a number reads as 0, off; more than the box takes, its most.
uint32_t ReminderMinutesShown(uint32_t minutes) {
    return minutes > kReminderMostMinutes ? kReminderMostMinutes : minutes;
}

// The Test button says "Stop" from the test until its sound is seen gone.
bool TestUnderWay(Handle page) {
    char caption[8];
    DlgGetText(page, IDC_TIMER_TEST, caption, sizeof caption);
    return std::strcmp(caption, kStopCaption) == 0;
}

// Whatever the test played: a wave ends at once; media may even be queued
// still, so its end is posted after it, whatever plays now.
void EndTestSound() {
    PlatStopWave();
    PlatPostCommand(CMD_TERMINATE_SOUND);
}

}  // namespace

uint32_t& TimerPageView() { return timerPageView; }

void TimerPageCreate(Handle page, uint32_t firstView) {
    for (const List& list : kLists) {
        DlgListClear(page, list.id);
        for (int i = 0; i < list.count; ++i) DlgListAdd(page, list.id, list.items[i]);
    }
    DlgListClear(page, IDC_TIMER_TIME_UP_TEXT);
    FillWords(page);
    DlgSpinRange(page, IDC_TIMER_INTERVAL_SPIN, 0, kIntervalHigh);
    DlgSpinRange(page, IDC_TIMER_REMINDER_SPIN, 0, static_cast<int>(kReminderMostMinutes));
    DlgLimitText(page, IDC_TIMER_REMINDER, kReminderDigits);
    // Typing stops where the fields end, so nothing typed is lost on storing.
    DlgLimitText(page, IDC_TIMER_ALARM_FILE, kTextField - 1);
    DlgLimitText(page, IDC_TIMER_TIME_UP_TEXT, kTextField - 1);
    for (const auto& tip : kTooltips) DlgAddTooltip(page, tip.id, tip.text);

    const uint32_t view = firstView < static_cast<uint32_t>(kViewCount) ? firstView : 0;
    DlgListSelect(page, IDC_TIMER_VIEW, static_cast<int>(view));
    timerPageView = view;
    TimerPageFill(page);
}

void TimerPageFill(Handle page) {
    const ViewRecord& v = Shown();
    DlgSetUint(page, IDC_TIMER_INTERVAL, Ld(v.repeatMs));
    DlgSetText(page, IDC_TIMER_TIME_UP_TEXT, v.timeUpText);
    char face[kFaceUsed + 1];
    TextCopy(face, v.fontFace);
    DlgSetText(page, IDC_TIMER_FONT_FACE, face);
    DlgSetText(page, IDC_TIMER_ALARM_FILE, v.alarmFile);
    for (const auto& f : kListFields) DlgListSelect(page, f.id, static_cast<int>(Ld(v.*f.field)));
    for (const auto& f : kCheckFields) DlgSetCheck(page, f.id, Ld(v.*f.field) == 1);
    DlgSetUint(page, IDC_TIMER_REMINDER, ReminderMinutesShown(Ld(v.reminderMinutes)));
    const uint8_t kind = Ld(v.reminderKind);
    DlgListSelect(page, IDC_TIMER_REMINDER_KIND, kind <= kReminderBoth ? int{kind} : int{kReminderSound});
    TimerPageEnableRules(page);
}

void TimerPageStore(Handle page) {
    ViewRecord& v = Shown();
    StoreListAt(page, IDC_TIMER_TEXT_SIZE, v.textSizeMode);
    StoreText(page, IDC_TIMER_TIME_UP_TEXT, v.timeUpText);
    StoreCheck(page, IDC_TIMER_FLASH, v.flashDisplay);
    StoreListAt(page, IDC_TIMER_RESTART, v.restartMode);
    StoreListAt(page, IDC_TIMER_ALARM_KIND, v.alarmKind);
    StoreListAt(page, IDC_TIMER_TEXT_MODE, v.textMode);
    StoreText(page, IDC_TIMER_ALARM_FILE, v.alarmFile);
    // Not a number reads as 0; the repetition and flashing need a real period.
    uint32_t repeatMs = DlgGetUint(page, IDC_TIMER_INTERVAL, nullptr);
    St(v.repeatMs, repeatMs < kMinRepeatMs ? kMinRepeatMs : repeatMs);
    StoreCheck(page, IDC_TIMER_WARNING, v.warnBeeps);
    StoreCheck(page, IDC_TIMER_REPEAT, v.repeatSound);
    StoreCheck(page, IDC_TIMER_AUTO_START, v.autoStart);
    StoreCheck(page, IDC_TIMER_BLANK_SCREEN, v.blankScreen);
    St(v.reminderMinutes, ReminderMinutesShown(DlgGetUint(page, IDC_TIMER_REMINDER, nullptr)));
    const int kind = DlgListSelection(page, IDC_TIMER_REMINDER_KIND);
    if (kind >= 0) St(v.reminderKind, kind);
}

void TimerPageEnableRules(Handle page) {
    const ViewRecord& v = Shown();
    DlgEnable(page, IDC_TIMER_TIME_UP_TEXT, Ld(TimeUpOverride().fromCommandLine) != 1);
    EnableAlarmPath(page, Ld(v.alarmKind), IDC_TIMER_ALARM_FILE, IDC_TIMER_ALARM_CHANGE);
    EnableNumberBox(page, Ld(v.repeatSound) == 1, IDC_TIMER_INTERVAL, IDC_TIMER_INTERVAL_SPIN);
}

TimerPageFollowUp TimerPageCommand(Handle page, int id, int code) {
    constexpr int kClicked = 0;
    constexpr int kSelectionChanged = 1;  // CBN_SELCHANGE
    constexpr int kListClosed = 8;        // CBN_CLOSEUP
    constexpr int kListCancelled = 10;    // CBN_SELENDCANCEL
    switch (id) {
        case IDC_TIMER_VIEW: {
            // Escape or a click away closed the list without a choice, but
            // Wine's list keeps the item the pointer last rested on: the
            // selector goes back to the view shown, before the close-up.
            if (code == kListCancelled) {
                DlgListSelect(page, IDC_TIMER_VIEW, static_cast<int>(ShownView()));
                return kPageDone;
            }
            // The list also tells of its focus and of opening and closing:
            // none of that is a choice, and storing then would keep what was
            // typed even if the sheet is cancelled. Only another view stores.
            if (code != kSelectionChanged && code != kListClosed) return kPageDone;
            const int item = DlgListSelection(page, IDC_TIMER_VIEW);
            if (item < 0 || item >= kViewCount || static_cast<uint32_t>(item) == ShownView()) return kPageDone;
            // The page's values belong to the view it showed until now.
            TimerPageStore(page);
            timerPageView = static_cast<uint32_t>(item);
            TimerPageFill(page);
            return kPageRepaint;
        }
        case IDC_TIMER_TEXT_SIZE:
            StoreListAt(page, IDC_TIMER_TEXT_SIZE, Shown().textSizeMode);
            RepaintMainWindow();
            return kPageDone;
        case IDC_TIMER_ALARM_KIND:
            StoreListAt(page, IDC_TIMER_ALARM_KIND, Shown().alarmKind);
            TimerPageEnableRules(page);
            return kPageDone;
        case IDC_TIMER_REPEAT:
            if (code != kClicked) return kPageDone;
            StoreCheck(page, IDC_TIMER_REPEAT, Shown().repeatSound);
            TimerPageEnableRules(page);
            return kPageDone;
        case IDC_TIMER_ALARM_CHANGE:
            if (code == kClicked) ChangeAlarmPath(page, IDC_TIMER_ALARM_KIND, IDC_TIMER_ALARM_FILE);
            return kPageDone;
        case IDC_TIMER_TEST:
            if (code != kClicked) return kPageDone;
            if (TestUnderWay(page)) {
                // The button says Stop: this press ends the test's sound;
                // the test timer sees it go and turns the button back.
                EndTestSound();
                return kPageDone;
            }
            TryAlarm(page, IDC_TIMER_ALARM_KIND, IDC_TIMER_ALARM_FILE);
            DlgSetText(page, IDC_TIMER_TEST, kStopCaption);
            return kPageStartTestTimer;
        default: return kPageDone;
    }
}

bool TimerPageTestTick(Handle page) {
    // A media file plays in the media window, a wave file without one.
    if (Ld(Media().endPos) != 0 || PlatWavePlaying()) return false;
    DlgSetText(page, IDC_TIMER_TEST, kTestCaption);
    return true;
}

void TimerPageClosing(Handle page) {
    if (TestUnderWay(page)) EndTestSound();
}

void TimerPageFontStart(char* face, size_t cap, int32_t* height) {
    const ViewRecord& v = Shown();
    if (cap > 0) TextCopy(face, v.fontFace, cap < kFaceUsed + 1 ? cap : kFaceUsed + 1);
    if (height) *height = static_cast<int32_t>(Ld(v.fontSize));
}

void TimerPageFontChosen(Handle page, const char* face, int32_t height) {
    ViewRecord& v = Shown();
    char used[kFaceUsed + 1];
    TextCopy(used, face ? face : "");
    TextCopy(v.fontFace, used);
    St(v.fontSize, FontSizeOfChosenHeight(height));
    // Only the face is shown anew: a refill from the view would throw away
    // what the user has typed or ticked on the page and not yet stored.
    DlgSetText(page, IDC_TIMER_FONT_FACE, used);
    RepaintMainWindow();
}

uint32_t TimerPageColour(int buttonId) {
    const ViewRecord& v = Shown();
    return (buttonId == IDC_TIMER_BACK_COLOUR ? Ld(v.backColour) : Ld(v.textColour)) & 0xFFFFFFu;
}

void TimerPageColourChosen(int buttonId, uint32_t rgb) {
    ViewRecord& v = Shown();
    if (buttonId == IDC_TIMER_BACK_COLOUR)
        St(v.backColour, rgb);
    else if (buttonId == IDC_TIMER_TEXT_COLOUR)
        St(v.textColour, rgb);
    else
        return;
    // Only the swatches show it (the page procedure repaints them): the
    // controls keep what the user has typed or ticked and not yet stored.
    RepaintMainWindow();
}

uint32_t TimerPageTextColour() { return Ld(Shown().textColour) & 0xFFFFFFu; }
uint32_t TimerPageBackColour() { return Ld(Shown().backColour) & 0xFFFFFFu; }
