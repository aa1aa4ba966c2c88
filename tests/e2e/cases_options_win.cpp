// The options sheet as a user meets it: opened by the key O, the button and
// the menu, its pages switched by their tabs, and what the Misc and Quick Set
// pages change found in the window, in the settings file and in the
// quick-set popup. Each case saves a picture of the pages it visits.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"

namespace e2e {
namespace {

// Offsets are bytes from the start of the settings file. PrepareSettings takes them to plant
// values before a start, ReadWord to check what the program saved.
constexpr size_t kTransparencyAlpha = JIX_FILE_OFFSET(transparencyAlpha);
constexpr size_t kOnTopTimer = JIX_FILE_OFFSET(onTopTimer);
constexpr size_t kSimpleModeLevel = JIX_FILE_OFFSET(simpleModeLevel);
constexpr size_t kSpread = JIX_FILE_OFFSET(randomSpreadMinutes);
constexpr size_t kBoxMinutes = JIX_FILE_OFFSET(boxMinutes);
// The offset of the views array plus the field's offset inside one record gives the preset of
// element 0. The value is in milliseconds, so 42 minutes is 42 * 60000 = 2520000.
constexpr size_t kView0Preset = JIX_FILE_OFFSET(views) + offsetof(ViewRecord, presetMs);
// An array's own offset is that of its element 0, which the Quick Set page shows as entry 1.
constexpr size_t kQuickSetValue0 = JIX_FILE_OFFSET(quickSetValue);
constexpr size_t kQuickSetUnit0 = JIX_FILE_OFFSET(quickSetUnit);

// These are zero-based tab positions as PSM_SETCURSEL takes them, and they also index kTabMarker
// and kTabName. A change in the order of the pages must be made in all three.
constexpr int kTimerTab = 0, kQuickSetTab = 1, kMiscTab = 2, kKeysTab = 3;
// A control that only the page has: how a page is told apart.
constexpr int kTabMarker[] = {0, IDC_QS_VALUE_FIRST, IDC_MISC_SIMPLE, IDC_KEYS_HELP};
// Used in the failure texts and in the picture names, so each must be fit for a file name.
const char* const kTabName[] = {"timer", "quick_set", "misc", "keys"};

const char* const kCloseFailed = "the program did not end within 10 s of WM_CLOSE";

// Searches direct children only and gives null for a dialog without tabs, which is what FindSheet
// and FindQuestion use to tell the two apart.
HWND TabControl(HWND sheet) { return FindWindowExA(sheet, nullptr, "SysTabControl32", nullptr); }

// The sheet and the prompt share the caption JIX_VERSION_TEXT: the sheet has tabs,
// the prompt its message box.
HWND FindSheet(const Program& jix) {
    // "#32770" is the system class of every standard dialog, so the class alone does not tell the
    // sheet from a prompt.
    for (HWND w : TopWindows(jix.Pid(), "#32770"))
        if (TabControl(w)) return w;
    return nullptr;
}

// Matches a prompt that has a message and a second button with id 2. It does not look at the text,
// so a caller that cares which question is open must compare the message itself.
HWND FindQuestion(const Program& jix) {
    for (HWND w : TopWindows(jix.Pid(), "#32770"))
        if (GetDlgItem(w, IDC_PROMPT_MESSAGE) && GetDlgItem(w, 2) && !TabControl(w)) return w;
    return nullptr;
}

// The lambda stores each search result in sheet, so the handle that ended the wait is the one
// returned. After a timeout it is still null.
HWND WaitSheet(const Program& jix, DWORD timeoutMs) {
    HWND sheet = nullptr;
    WaitUntil([&] { return (sheet = FindSheet(jix)) != nullptr; }, timeoutMs);
    return sheet;
}

// Works as WaitSheet does: null means that no question came in time.
HWND WaitQuestion(const Program& jix, DWORD timeoutMs) {
    HWND q = nullptr;
    WaitUntil([&] { return (q = FindQuestion(jix)) != nullptr; }, timeoutMs);
    return q;
}

// True as soon as no sheet is found, and so at once if none was ever open. Call it only after the
// sheet has been seen, or it proves nothing.
bool SheetGone(const Program& jix) {
    return WaitUntil([&] { return FindSheet(jix) == nullptr; }, 5000);
}

// The message carries no pointer, so it works across processes. If the sheet hangs or has no tab
// control, count stays 0 and the caller reports 0 tabs instead of blocking.
int TabCount(HWND sheet) {
    DWORD_PTR count = 0;
    SendMessageTimeoutA(TabControl(sheet), TCM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 2000, &count);
    return static_cast<int>(count);
}

// The visible page of the sheet that holds marker (any visible page for 0).
HWND VisiblePage(HWND sheet, int marker) {
    // Each page is a child dialog of the sheet, and a page once visited stays there hidden. That
    // is why all children are walked and hidden ones passed over.
    for (HWND child = FindWindowExA(sheet, nullptr, "#32770", nullptr); child;
         child = FindWindowExA(sheet, child, "#32770", nullptr)) {
        if (!IsWindowVisible(child)) continue;
        // The Timer page has no marker of its own, so for marker 0 it is known by lacking the
        // markers of the other three. A new page would need its marker added here, or it would
        // pass for the Timer page.
        if (marker == 0 ? !GetDlgItem(child, IDC_QS_VALUE_FIRST) && !GetDlgItem(child, IDC_MISC_SIMPLE) &&
                              !GetDlgItem(child, IDC_KEYS_HELP)
                        : GetDlgItem(child, marker) != nullptr)
            return child;
    }
    return nullptr;
}

// Chooses a tab as a click on it does: the page left stores, the new one fills.
HWND SelectTab(HWND sheet, int tab) {
    // The reply is not examined. Whether the switch worked is judged by the wanted page becoming
    // visible, so a page that refuses to be left ends in a null return after the 3 s wait.
    DWORD_PTR result = 0;
    SendMessageTimeoutA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(tab), 0, SMTO_ABORTIFHUNG, 5000, &result);
    HWND page = nullptr;
    WaitUntil([&] { return (page = VisiblePage(sheet, kTabMarker[tab])) != nullptr; }, 3000);
    return page;
}

void SavePicture(HWND sheet, const std::string& folder, int tab) {
    RECT r{};
    GetClientRect(sheet, &r);
    // Gives a page that has just been shown time to paint before it is captured.
    Sleep(200);
    // The name depends on the tab alone, for example page_misc.bmp, so a later picture of the same
    // tab in the same folder gets the same name.
    SaveImage(Capture(sheet, r), JoinPath(folder, (std::string("page_") + kTabName[tab] + ".bmp").c_str()));
}

// Fails without touching *value when the file cannot be read or is not exactly 11008 bytes long.
// The size test also turns away a file caught half written.
bool ReadWord(const std::string& folder, size_t offset, uint32_t* value) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(JoinPath(folder, "dJixSet.dat"), &bytes) || bytes.size() != 11008) return false;
    *value = WordAt(bytes, offset);
    return true;
}

// Waits until the settings file holds want at offset (the sheet saves as it closes).
bool WaitWord(const std::string& folder, size_t offset, uint32_t want, uint32_t* seen) {
    // seen keeps the last word read, for the failure text. If no read succeeds it still holds what
    // the caller put there, so start it with a value other than the wanted one.
    return WaitUntil([&] { return ReadWord(folder, offset, seen) && *seen == want; }, 5000, 100);
}

// Reads the style the window really has, not what the settings say it should have.
bool TopMost(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
bool Layered(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

// A timeout leaves state at 0, which equals BST_UNCHECKED, so a hung page reads as not checked.
// The indeterminate state counts as not checked too.
bool Checked(HWND page, int id) {
    DWORD_PTR state = 0;
    SendMessageTimeoutA(Control(page, id), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
    return state == BST_CHECKED;
}

// CB_SETCURSEL sends the page no CBN_SELCHANGE. The choice takes effect only if the page reads the
// combo box when it stores its values.
void SelectItem(HWND page, int id, int index) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(Control(page, id), CB_SETCURSEL, static_cast<WPARAM>(index), 0, SMTO_ABORTIFHUNG, 2000,
                        &result);
}

// Opens the sheet with the key O (answering no question) and shows the page of tab.
int OpenAt(const Program& jix, HWND main, int tab, HWND* sheet, HWND* page) {
    // Both handles are valid only when kPass is returned. In Simple mode the key brings a question
    // first, so this would time out there; SimpleModeAsksFirst presses O by itself.
    PressKey(main, 'O');
    if (!(*sheet = WaitSheet(jix, 5000))) return Fail("the key O opened no options sheet within 5 s");
    if (!(*page = SelectTab(*sheet, tab))) return Fail("the %s tab shows no page of its own", kTabName[tab]);
    return kPass;
}

// Under Wine a menu's items cannot be read from another process; the menu is
// walked with the keyboard from the bottom and the entry known by its effect.
int ChooseFromBottom(const Program& jix, HWND main, int steps) {
    // With no entry selected, the first Up lands on the last one, so steps counts from 1 at the
    // bottom: +5 min is 1, +1 min 2, Until... 3, Reverse 4 and Options 5.
    PressKey(main, 'M');
    std::vector<HWND> menus;
    if (!WaitUntil([&] { return !(menus = TopWindows(jix.Pid(), "#32768")).empty(); }, 3000))
        return Fail("the key M opened no menu within 3 s");
    // The menu window can exist a moment before it takes keys; without the pause the first Up
    // could be lost and the count would be off by one.
    Sleep(100);
    for (int i = 0; i < steps; ++i) PressKey(menus.front(), VK_UP);
    PressKey(menus.front(), VK_RETURN);
    // Enter on an ordinary entry closes the menu, while on a submenu it opens another one. The two
    // Escapes then close first the submenu and then the menu, so the program is not left in its
    // menu loop.
    if (!WaitUntil([&] { return TopWindows(jix.Pid(), "#32768").empty(); }, 3000)) {
        PressKey(menus.front(), VK_ESCAPE);
        PressKey(menus.front(), VK_ESCAPE);
        return Fail("the menu stays open after Enter on entry %d from the bottom (a submenu?)", steps);
    }
    return kPass;
}

}  // namespace

int OptionsSheetOpens(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    const struct {
        const char* how;
        int way;  // 0 key O, 1 the Options button, 2 the menu entry above "Reverse"
    } ways[] = {{"the key O", 0}, {"the Options button", 1}, {"the menu entry \"Options\"", 2}};
    // All three ways run in one program, so each round has to end with the sheet closed. Otherwise
    // the next round would find the old sheet and pass without opening one.
    for (const auto& w : ways) {
        if (w.way == 0) PressKey(main, 'O');
        if (w.way == 1) ClickAsync(main, IDC_BUTTON_OPTIONS);
        if (w.way == 2) {
            if (int r = ChooseFromBottom(jix, main, 5); r != kPass) return r;  // above Reverse, Until..., +1 and +5 min
        }
        HWND sheet = WaitSheet(jix, 5000);
        if (!sheet) return Fail("%s opened no options sheet within 5 s", w.how);
        if (WindowText(sheet) != JIX_VERSION_TEXT)
            return Fail("the sheet's caption is \"%s\"", WindowText(sheet).c_str());
        if (int n = TabCount(sheet); n != 4)
            return Fail("the sheet has %d tabs, expected Timer, Quick Set, Misc and Keys", n);
        // The pages are the same whichever way the sheet was opened, so they are walked and
        // pictured in the first round only.
        if (w.way == 0) {
            if (!VisiblePage(sheet, 0)) return Fail("the sheet does not open on the Timer page");
            // OK and Cancel only: no Apply button.
            HWND apply = GetDlgItem(sheet, 0x3021);
            // The button may exist as long as it is hidden.
            if (apply && IsWindowVisible(apply)) return Fail("the sheet shows an Apply button");
            for (int tab : {kTimerTab, kQuickSetTab, kMiscTab, kKeysTab}) {
                if (!SelectTab(sheet, tab)) return Fail("tab %d does not show the %s page", tab, kTabName[tab]);
                SavePicture(sheet, folder, tab);
            }
        }
        // While it is open a second O opens no second sheet.
        PressKey(main, 'O');
        // Nothing can be waited for when the right outcome is that nothing happens, so a fixed
        // pause gives a second sheet the time to appear.
        Sleep(500);
        int sheets = 0;
        for (HWND t : TopWindows(jix.Pid(), "#32770")) sheets += TabControl(t) ? 1 : 0;
        // Zero fails as well: the second O must not close the open sheet either.
        if (sheets != 1) return Fail("with the sheet open, O made %d sheets", sheets);
        ClickAsync(sheet, IDCANCEL);
        if (!SheetGone(jix)) return Fail("Cancel did not close the sheet opened by %s", w.how);
    }
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int MiscTransparencyOnTop(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    HWND sheet = nullptr, page = nullptr;
    if (int r = OpenAt(jix, main, kMiscTab, &sheet, &page); r != kPass) return r;
    // The pairs this case expects fit 2.6 alpha steps for each percent that is not transparent:
    // (100 - 75) * 2.6 = 65 here, and (100 - 50) * 2.6 = 130 in the file after OK.
    if (ControlText(page, IDC_MISC_TRANSPARENCY) != "75") {
        return Fail("the transparency box shows \"%s\" for alpha 65, expected 75",
                    ControlText(page, IDC_MISC_TRANSPARENCY).c_str());
    }
    SetControlText(page, IDC_MISC_TRANSPARENCY, "50");
    // Without this check a window that was top-most from the start would satisfy the later ones.
    if (TopMost(main)) return Fail("the window is top-most before \"On Top Timer\" was checked");
    Click(page, IDC_MISC_ON_TOP_TIMER);
    if (!Checked(page, IDC_MISC_ON_TOP_TIMER)) return Fail("a click did not check \"On Top Timer\"");
    SavePicture(sheet, folder, kMiscTab);
    // Time for a change made too early to show itself; the setting may reach the window only when
    // the page is left.
    Sleep(300);
    if (TopMost(main)) return Fail("the window became top-most on the click, before the page was left");
    if (!SelectTab(sheet, kTimerTab)) return Fail("the Timer tab shows no page");
    if (!WaitUntil([&] { return TopMost(main); }, 2000))
        return Fail("leaving the Misc page with \"On Top Timer\" checked did not make the window top-most");
    // The page shows the stored value when it comes back.
    page = SelectTab(sheet, kMiscTab);
    // SelectTab can return null, so page is tested before its text is read, here and again in the
    // failure text.
    if (!page || ControlText(page, IDC_MISC_TRANSPARENCY) != "50")
        return Fail("back on the Misc page the transparency box shows \"%s\", expected 50",
                    page ? ControlText(page, IDC_MISC_TRANSPARENCY).c_str() : "<no page>");
    ClickAsync(sheet, IDOK);
    if (!SheetGone(jix)) return Fail("OK did not close the sheet");
    uint32_t seen = 0;
    if (!WaitWord(folder, kTransparencyAlpha, 130, &seen))
        return Fail("after 50 %% and OK the file holds alpha %u, expected 130", seen);
    // Read once without waiting: the alpha found just before shows that the save has taken place,
    // and both words belong to the same save.
    if (!ReadWord(folder, kOnTopTimer, &seen) || seen != 1) return Fail("the file holds onTopTimer %u after OK", seen);
    if (!TopMost(main)) return Fail("the window is no longer top-most after OK");
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int MiscResetNoYes(const std::string& folder) {
    // Spread 9 and 42 minutes differ from the defaults 55 and 5, so kept values and reset ones
    // cannot be confused. The box and the view's preset are separate words and are set to the same
    // time.
    if (!PrepareSettings(folder, {{kSpread, 9}, {kBoxMinutes, 42}, {kView0Preset, 42 * 60000}})) return kFail;
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    if (ControlText(main, IDC_BOX_MINUTES) != "42") return Fail("the prepared 42 minutes are not in the box");
    std::string why;
    if (!WaitViewShows(main, "42:00", 50, 3000, &why))
        return Fail("the view does not show the prepared 42:00: %s", why.c_str());
    HWND sheet = nullptr, page = nullptr;
    if (int r = OpenAt(jix, main, kMiscTab, &sheet, &page); r != kPass) return r;
    // The values are the ids of the prompt's buttons, 2 for No and 1 for Yes. No must come first:
    // after Yes the prepared values are gone and No would have nothing left to preserve.
    for (int answer : {2, 1}) {
        ClickAsync(page, IDC_MISC_RESET);
        HWND q = WaitQuestion(jix, 5000);
        if (!q) return Fail("\"Reset\" asked no question within 5 s");
        if (ControlText(q, IDC_PROMPT_MESSAGE) != "Reset to default all settings?")
            return Fail("\"Reset\" asks \"%s\"", ControlText(q, IDC_PROMPT_MESSAGE).c_str());
        // The question must be modal to the sheet; otherwise the sheet could be closed or changed
        // beneath it.
        if (IsWindowEnabled(sheet)) return Fail("the sheet takes input while the Reset question is open");
        ClickAsync(q, answer);
        if (!WaitUntil([&] { return FindQuestion(jix) == nullptr; }, 3000)) return Fail("the question stays open");
        // The question may vanish before its answer has been acted on, so the controls are read a
        // little later.
        Sleep(300);
        // Spread is read from the open page and the minutes from the main window: Yes must renew
        // both at once, before OK is pressed.
        const std::string spread = ControlText(page, IDC_MISC_SPREAD), minutes = ControlText(main, IDC_BOX_MINUTES);
        if (answer == 2 && (spread != "9" || minutes != "42"))
            return Fail("\"No, do not do this\" changed the settings: Spread %s, minutes box %s", spread.c_str(),
                        minutes.c_str());
        if (answer == 1 && (spread != "55" || minutes != "5"))
            return Fail("\"Yes\" to Reset shows Spread %s and %s minutes, expected the defaults 55 and 5",
                        spread.c_str(), minutes.c_str());
    }
    // Checked after both answers, since OK below needs a sheet that takes input again.
    if (!IsWindowEnabled(sheet)) return Fail("the sheet stays disabled after the question");
    SavePicture(sheet, folder, kMiscTab);
    ClickAsync(sheet, IDOK);
    if (!SheetGone(jix)) return Fail("OK did not close the sheet");
    uint32_t seen = 0;
    if (!WaitWord(folder, kSpread, 55, &seen)) return Fail("after Reset and OK the file holds Spread %u, not 55", seen);
    // The view stands at the default time, and counts from it when started.
    if (!WaitViewShows(main, "05:00", 50, 3000, &why))
        return Fail("after Reset the view does not show 05:00: %s", why.c_str());
    // A view that shows 05:00 but holds no time would run out at once. After 1.5 s a sound one
    // still counts: no prompt is open and the button reads "Stop".
    Click(main, IDC_BUTTON_START);
    Sleep(1500);
    if (FindQuestion(jix)) return Fail("started after Reset, the view's time was up at once");
    if (ControlText(main, IDC_BUTTON_START) != "Stop") return Fail("started after Reset, the view does not run");
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int SimpleThenCancel(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    HWND sheet = nullptr, page = nullptr;
    if (int r = OpenAt(jix, main, kMiscTab, &sheet, &page); r != kPass) return r;
    ClickAsync(page, IDC_MISC_SIMPLE);
    HWND q = WaitQuestion(jix, 5000);
    if (!q) return Fail("\"Simple\" asked no question within 5 s");
    ClickAsync(q, 1);
    if (!WaitUntil([&] { return FindQuestion(jix) == nullptr; }, 3000)) return Fail("the question stays open");
    // sheet is used again below, so it must have outlived the answer.
    if (!FindSheet(jix)) return Fail("the sheet closed on the answer to \"Simple\"; it should stay open");
    SavePicture(sheet, folder, kMiscTab);
    ClickAsync(sheet, IDCANCEL);
    if (!SheetGone(jix)) return Fail("Cancel did not close the sheet");
    // Starts at 9 because 0 is the wanted value: if the file could never be read, the failure text
    // would otherwise report the very number it expected.
    uint32_t seen = 9;
    // Cancel does not take Simple mode back; the answer to the question has already settled it.
    if (!WaitWord(folder, kSimpleModeLevel, 0, &seen))
        return Fail("after Simple and Cancel the file holds simpleModeLevel %u, expected 0", seen);
    // Simple mode's menu ends: ..., On Top, Transparent, Options, Reverse,
    // Until..., +1 min, +5 min; in Normal mode the Window Size submenu would
    // stand sixth from the bottom.
    if (int r = ChooseFromBottom(jix, main, 6); r != kPass) return r;
    // Either effect is accepted, as both entries exist only as toggles near this place. Had the
    // Window Size submenu stood here, ChooseFromBottom would already have failed on the menu
    // staying open.
    if (!WaitUntil([&] { return Layered(main) || TopMost(main); }, 2000))
        return Fail("in Simple mode the sixth entry from the bottom is neither Transparent nor On Top");
    if (int r = ChooseFromBottom(jix, main, 6); r != kPass) return r;  // and back
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int SimpleModeAsksFirst(const std::string& folder) {
    // Level 0 is Simple mode; leaving it is expected to store 6.
    if (!PrepareSettings(folder, {{kSimpleModeLevel, 0}})) return kFail;
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    // No comes first because it must leave Simple mode on, so that the second O asks again. After
    // Yes there would be no question left to test.
    for (int answer : {2, 1}) {
        PressKey(main, 'O');
        HWND q = WaitQuestion(jix, 5000);
        if (!q) return Fail("in Simple mode O asked no question within 5 s");
        if (FindSheet(jix)) return Fail("the sheet opened before the question was answered");
        const std::string text = ControlText(q, IDC_PROMPT_MESSAGE);
        if (text != "This will cancel Simple mode and return Jix to Normal mode?")
            return Fail("in Simple mode O asks \"%s\"", text.c_str());
        if (ControlText(q, 2) != "No, do not do this")
            return Fail("the second button reads \"%s\"", ControlText(q, 2).c_str());
        ClickAsync(q, answer);
        if (answer == 2) {
            // A fixed pause, as the check is that neither a sheet nor another question appears.
            Sleep(1000);
            if (FindSheet(jix) || FindQuestion(jix)) return Fail("\"No, do not do this\" still opened a window");
        } else {
            HWND sheet = WaitSheet(jix, 5000);
            if (!sheet) return Fail("\"Yes, I can handle it\" opened no sheet");
            // The sheet is cancelled on purpose: the return to Normal mode must be saved even
            // though nothing in the sheet was accepted.
            ClickAsync(sheet, IDCANCEL);
            if (!SheetGone(jix)) return Fail("Cancel did not close the sheet");
        }
    }
    uint32_t seen = 0;
    if (!WaitWord(folder, kSimpleModeLevel, 6, &seen))
        return Fail("after leaving Simple mode the file holds simpleModeLevel %u, expected 6", seen);
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int QuickSetEntryUsed(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    HWND sheet = nullptr, page = nullptr;
    if (int r = OpenAt(jix, main, kQuickSetTab, &sheet, &page); r != kPass) return r;
    if (ControlText(page, IDC_QS_VALUE_FIRST) != "30")
        return Fail("entry 1 shows \"%s\", expected 30", ControlText(page, IDC_QS_VALUE_FIRST).c_str());
    // Unchecking "Enable Two Click QuickSet" greys "Auto Start after QuickSet" at once.
    for (bool enabled : {false, true}) {
        // The box starts checked, so the first click clears it and the second sets it again. The
        // loop value is the state expected after each click, and the page ends as it began.
        Click(page, IDC_QS_ENABLED);
        if (!WaitUntil([&] { return (IsWindowEnabled(Control(page, IDC_QS_AUTO_START)) != FALSE) == enabled; }, 2000))
            return Fail("\"Auto Start after QuickSet\" is %s with the quick set %s", enabled ? "greyed" : "usable",
                        enabled ? "enabled" : "disabled");
    }
    SetControlText(page, IDC_QS_VALUE_FIRST, "2");
    // Index 1 is minutes: with the value 2 the popup's button must read "2m" and the minutes box
    // must show 2.
    SelectItem(page, IDC_QS_UNIT_FIRST, 1);
    SetControlText(page, IDC_QS_TEXT_FIRST, "Tea is ready");
    SavePicture(sheet, folder, kQuickSetTab);
    ClickAsync(sheet, IDOK);
    if (!SheetGone(jix)) return Fail("OK did not close the sheet");
    uint32_t seen = 0;
    if (!WaitWord(folder, kQuickSetValue0, 2, &seen)) return Fail("the file holds entry 1 as %u, expected 2", seen);
    if (!ReadWord(folder, kQuickSetUnit0, &seen) || seen != 1)
        return Fail("the file holds entry 1's unit %u, expected 1", seen);

    // A left click on the stopped timer opens the popup.
    const RECT area = TimeArea(main);
    // The middle of the time area, with x in the low word and y in the high word, as mouse
    // messages carry it.
    const LPARAM at = MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    // Posted straight to the window, so the real pointer and the foreground window play no part.
    // The button flag is set on the press and cleared on the release.
    PostMessageA(main, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(main, WM_LBUTTONUP, 0, at);
    HWND popup = nullptr;
    WaitUntil(
        [&] {
            // The popup shares the dialog class with the sheet and the prompts, and is known by
            // control 1201, its first button.
            for (HWND w : TopWindows(jix.Pid(), "#32770"))
                if (GetDlgItem(w, 1201)) popup = w;
            return popup != nullptr;
        },
        5000);
    if (!popup) return Fail("a click on the stopped timer opened no quick-set popup");
    if (ControlText(popup, 1201) != "2m")
        return Fail("the popup's first button reads \"%s\", expected 2m", ControlText(popup, 1201).c_str());
    ClickAsync(popup, 1201);
    std::string seenText;
    // All four boxes are compared, so a time left over from before, say hours that were not
    // cleared, fails the case even when the minutes are right.
    const struct {
        int id;
        const char* want;
    } boxes[] = {{IDC_BOX_DAYS, "0"}, {IDC_BOX_HOURS, "0"}, {IDC_BOX_MINUTES, "2"}, {IDC_BOX_SECONDS, "0"}};
    for (const auto& b : boxes) {
        if (!WaitControlText(main, b.id, b.want, 3000, &seenText))
            return Fail("after choosing 2m the box %d holds \"%s\", expected %s", b.id, seenText.c_str(), b.want);
    }
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

}  // namespace e2e
