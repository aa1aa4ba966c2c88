// The Timer page of the options sheet as a user meets it: the interval is
// raised to its least value when the page is left and saved when the sheet
// closes, the alarm kind greys or frees the file box at once, Test turns into
// Stop and back, the two colour swatches, framed beside their labels, show
// the view's colours and take a chosen one at once, and the tips wrap and
// show over a combo box's typing field.
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/reserved_bytes.h"
#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/dialog_input_win.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr size_t kView0RepeatMs = JIX_FILE_OFFSET(views[0].repeatMs);
constexpr DWORD kOpenMs = 5000;

struct Sheet {
    HWND window = nullptr;  // the property sheet, a top-level dialog
    HWND page = nullptr;    // its Timer page, a child dialog
};

BOOL CALLBACK FindTimerPage(HWND child, LPARAM found) {
    // The Timer page is the child dialog that holds both the view selector and the interval.
    if (GetDlgItem(child, IDC_TIMER_VIEW) && GetDlgItem(child, IDC_TIMER_INTERVAL)) {
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
    }
    return TRUE;
}

Sheet FindSheet(const Program& jix) {
    for (HWND window : TopWindows(jix.Pid(), "#32770")) {
        HWND page = nullptr;
        EnumChildWindows(window, FindTimerPage, reinterpret_cast<LPARAM>(&page));
        if (page) return Sheet{window, page};
    }
    return Sheet{};
}

// Presses O on the main window and waits for the sheet with its Timer page.
bool OpenSheet(const Program& jix, HWND main, Sheet* sheet) {
    PressKey(main, 'O');
    return WaitUntil([&] { return (*sheet = FindSheet(jix)).page != nullptr; }, kOpenMs);
}

// Starts the program past the first run and opens the sheet: kPass, or the
// case's failure.
int StartWithSheet(Program& jix, const std::string& folder, Sheet* sheet) {
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    if (!OpenSheet(jix, main, sheet)) return Fail("the key O showed no sheet with the Timer page within 5 s");
    return kPass;
}

bool SheetGone(const Program& jix) {
    return WaitUntil([&] { return FindSheet(jix).window == nullptr; }, kOpenMs);
}

// Whether the drop-down list of combo box id is open; false also when it does not answer.
bool ListDropped(HWND page, int id) {
    DWORD_PTR dropped = 0;
    return SendMessageTimeoutA(Control(page, id), CB_GETDROPPEDSTATE, 0, 0, SMTO_ABORTIFHUNG, 2000, &dropped) &&
           dropped != 0;
}

// Wave output devices Wine offers (waveOutGetNumDevs).
UINT WaveDevices() {
    HMODULE winmm = LoadLibraryA("winmm.dll");
    using CountFn = UINT(WINAPI*)();
    auto count = winmm ? reinterpret_cast<CountFn>(reinterpret_cast<void*>(GetProcAddress(winmm, "waveOutGetNumDevs")))
                       : nullptr;
    return count ? count() : 0;
}

// A wave file of seconds of a quiet 8 kHz, 8-bit, one-channel square tone.
bool WriteWave(const std::string& path, int seconds) {
    constexpr uint32_t kRate = 8000;
    const uint32_t samples = kRate * static_cast<uint32_t>(seconds);
    std::vector<unsigned char> bytes(44 + samples);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&bytes[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&bytes[at], &v, 2); };
    std::memcpy(&bytes[0], "RIFF", 4);
    put32(4, 36 + samples);
    std::memcpy(&bytes[8], "WAVEfmt ", 8);
    put32(16, 16);     // the format chunk's size
    put16(20, 1);      // PCM
    put16(22, 1);      // one channel
    put32(24, kRate);  // samples a second
    put32(28, kRate);  // bytes a second
    put16(32, 1);      // bytes a sample
    put16(34, 8);      // bits a sample
    std::memcpy(&bytes[36], "data", 4);
    put32(40, samples);
    for (uint32_t i = 0; i < samples; ++i) bytes[44 + i] = (i / 20) % 2 ? 136 : 120;
    return WriteFileBytes(path, bytes);
}

bool Enabled(HWND page, int id) {
    HWND control = Control(page, id);
    return control && IsWindowEnabled(control);
}

// Shows page index of the sheet, as a click on its tab does (the page left
// is told first and stores its controls).
bool ShowPage(HWND sheet, int index) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(sheet, PSM_SETCURSEL, index, 0, SMTO_ABORTIFHUNG, 3000, &result) != 0;
}

bool ReadRepeatMs(const std::string& folder, uint32_t* value) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(JoinPath(folder, "dJixSet.dat"), &bytes) || bytes.size() != 11008) return false;
    *value = WordAt(bytes, kView0RepeatMs);
    return true;
}

// The page's rectangle inside the sheet's client area.
RECT PageInSheet(const Sheet& sheet) {
    RECT r{};
    GetWindowRect(sheet.page, &r);
    MapWindowPoints(HWND_DESKTOP, sheet.window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The swatch's frame and fill as the screen shows them: every pixel of the
// one-pixel ring in frame, every pixel inside in fill; counts the others.
void CountSwatch(const Image& image, const RECT& r, uint32_t frame, uint32_t fill, int* badRing, int* badFill) {
    *badRing = 0;
    *badFill = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const bool ring = x == r.left || y == r.top || x == r.right - 1 || y == r.bottom - 1;
            if (image.At(x, y) != (ring ? frame : fill)) ++*(ring ? badRing : badFill);
        }
    }
}

uint32_t SystemPixel(int index) {
    const COLORREF c = GetSysColor(index);
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// Closes the sheet with Cancel and the program, whatever a case left open.
void CloseAll(Program& jix, const Sheet& sheet) {
    if (sheet.window && IsWindow(sheet.window)) ClickAsync(sheet.window, IDCANCEL);
    SheetGone(jix);
    jix.Close(10000);
}

// The program's tooltip control, shown or not.
HWND TooltipWindow(DWORD pid) {
    struct Find {
        DWORD pid;
        HWND found;
    } find{pid, nullptr};
    EnumWindows(
        [](HWND w, LPARAM data) -> BOOL {
            auto* f = reinterpret_cast<Find*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner != f->pid || lstrcmpiA(ClassName(w).c_str(), TOOLTIPS_CLASSA) != 0) return TRUE;
            f->found = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
}

bool TipShown(HWND tip) { return IsWindowVisible(tip) != 0; }

// Rests the pointer at the centre of window and waits for the tip to show.
bool HoverShowsTip(HWND window, HWND tip) {
    RECT r{};
    GetWindowRect(window, &r);
    if (!RealMoveTo((r.left + r.right) / 2, (r.top + r.bottom) / 2)) return false;
    return WaitUntil([&] { return TipShown(tip); }, 4000);
}

// Moves the pointer off the sheet and waits for the tip to go.
bool TipGone(const Sheet& sheet, HWND tip) {
    RECT r{};
    GetWindowRect(sheet.window, &r);
    RealMoveTo(r.right + 40, r.top + 10);
    return WaitUntil([&] { return !TipShown(tip); }, 4000);
}

}  // namespace

int TimerPageIntervalClamped(const std::string& folder) {
    Program jix;
    Sheet sheet;
    if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
    if (!SetControlText(sheet.page, IDC_TIMER_INTERVAL, "50")) return Fail("could not type into the interval box");
    if (!ShowPage(sheet.window, 1) || !ShowPage(sheet.window, 0)) return Fail("the sheet did not change pages");
    std::string seen = ControlText(sheet.page, IDC_TIMER_INTERVAL);
    if (seen != "100") {
        CloseAll(jix, sheet);
        return Fail("interval 50, page left and shown again: the box reads \"%s\", expected \"100\"", seen.c_str());
    }
    ClickAsync(sheet.window, IDOK);
    if (!SheetGone(jix)) return Fail("the sheet stayed open after OK");
    // Saved when the sheet closes, not only when the program ends.
    uint32_t repeatMs = 0;
    if (!WaitUntil([&] { return ReadRepeatMs(folder, &repeatMs) && repeatMs == 100; }, 3000)) {
        jix.Close(10000);
        return Fail("after OK dJixSet.dat holds repeatMs %u for view 0, expected 100", repeatMs);
    }
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

// The sheet shows on its Timer page the view the commands act on, not the
// first one: Quad makes the last view current.
int TimerPageOpensOnCurrentView(const std::string& folder) {
    constexpr uint32_t kViewFour = 4400;
    if (!PrepareSettings(folder, {{kView0RepeatMs, 1200}, {JIX_FILE_OFFSET(views[3].repeatMs), kViewFour}}))
        return kFail;
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    PostCommand(main, CMD_VIEWS_QUAD);
    Sheet sheet;
    if (!OpenSheet(jix, main, &sheet)) {
        jix.Close(10000);
        return Fail("the key O showed no sheet with the Timer page within 5 s");
    }
    std::string seen;
    const bool intervalShown = WaitControlText(sheet.page, IDC_TIMER_INTERVAL, std::to_string(kViewFour), 2000, &seen);
    const int selected = ListSelection(sheet.page, IDC_TIMER_VIEW);
    if (selected != 3 || !intervalShown) {
        CloseAll(jix, sheet);
        return Fail("view 4 current: the Timer page shows view %d with interval \"%s\", expected view 4 with %u",
                    selected + 1, seen.c_str(), kViewFour);
    }
    ClickAsync(sheet.window, IDCANCEL);
    if (!SheetGone(jix)) return Fail("the sheet stayed open after Cancel");
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

// The centre of item of combo box id's open list on the screen; the list
// opens right under the box, inside a one-pixel frame.
bool ListItemCentre(HWND page, int id, int item, POINT* at) {
    RECT box{};
    const LRESULT height = SendMessageA(Control(page, id), CB_GETITEMHEIGHT, 0, 0);
    if (!GetWindowRect(Control(page, id), &box) || height <= 0) return false;
    const LONG h = static_cast<LONG>(height);
    *at = POINT{(box.left + box.right) / 2, box.bottom + 1 + h * item + h / 2};
    return true;
}

// Opening and closing the view selector's list chooses nothing, also when
// the pointer rested on another view before Escape, so Cancel afterwards
// keeps nothing typed on the page; arrow keys on the closed selector choose
// at once, and what was typed goes with the view it was typed for. Clicks
// and keys as a person's.
int TimerPageSelectorThenCancel(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    constexpr uint32_t kBefore = 2500;
    constexpr uint32_t kViewTwo = 3300;
    const struct {
        const char* what;
        bool pointAtThree;  // the pointer rests on view Three in the open list, and Escape closes it
        bool arrows;        // Escape closes the list, then Down and Up choose Two and One again
    } rows[] = {
        {"the list opened and closed by a second click", false, false},
        {"the pointer on Three in the open list, then Escape", true, false},
        {"Down, then Up, on the closed selector", false, true},
    };
    for (const auto& row : rows) {
        // Repeat is stored as it is ticked: each row starts with it off.
        if (!PrepareSettings(folder, {{kView0RepeatMs, kBefore},
                                      {JIX_FILE_OFFSET(views[0].repeatSound), 0},
                                      {JIX_FILE_OFFSET(views[1].repeatMs), kViewTwo}}))
            return kFail;
        Program jix;
        Sheet sheet;
        if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
        auto fail = [&](const std::string& message) {
            CloseAll(jix, sheet);
            return Fail("%s: %s", row.what, message.c_str());
        };
        if (!RealClick(Control(sheet.page, IDC_TIMER_REPEAT)) ||
            !WaitUntil([&] { return Enabled(sheet.page, IDC_TIMER_INTERVAL); }, 2000))
            return fail("a click on Repeat did not free the interval box");
        // All the box's text selected, so the typing replaces it.
        if (!RealClick(Control(sheet.page, IDC_TIMER_INTERVAL)) || !RealKey("End") || !RealKey("shift+Home") ||
            !RealType("4444"))
            return fail("could not type into the interval box");
        std::string seen;
        if (!WaitControlText(sheet.page, IDC_TIMER_INTERVAL, "4444", 2000, &seen))
            return fail("after typing 4444 the interval box reads \"" + seen + "\"");
        HWND selector = Control(sheet.page, IDC_TIMER_VIEW);
        if (!RealClick(selector) || !WaitUntil([&] { return ListDropped(sheet.page, IDC_TIMER_VIEW); }, 2000))
            return fail("a click on the view selector did not open its list");
        if (row.pointAtThree) {
            POINT three{};
            if (!ListItemCentre(sheet.page, IDC_TIMER_VIEW, 2, &three) || !RealMoveTo(three.x, three.y))
                return fail("could not move the pointer onto Three in the open list");
            Sleep(300);
        }
        const bool closed = row.arrows || row.pointAtThree ? RealKey("Escape") : RealClick(selector);
        if (!closed || !WaitUntil([&] { return !ListDropped(sheet.page, IDC_TIMER_VIEW); }, 2000))
            return fail("the list did not close");
        if (ListSelection(sheet.page, IDC_TIMER_VIEW) != 0) return fail("the selector left view One");
        if ((seen = ControlText(sheet.page, IDC_TIMER_INTERVAL)) != "4444")
            return fail("the interval box reads \"" + seen + "\", not the 4444 typed");
        if (row.arrows) {
            const struct {
                const char* key;
                int view;
                std::string interval;
            } steps[] = {{"Down", 1, std::to_string(kViewTwo)}, {"Up", 0, "4444"}};
            for (const auto& step : steps) {
                const bool chosen =
                    RealKey(step.key) &&
                    WaitUntil([&] { return ListSelection(sheet.page, IDC_TIMER_VIEW) == step.view; }, 2000);
                if (!chosen)
                    return fail(std::string(step.key) + " did not choose view " + std::to_string(step.view + 1));
                if (!WaitControlText(sheet.page, IDC_TIMER_INTERVAL, step.interval, 2000, &seen))
                    return fail(std::string("after ") + step.key + " the interval box reads \"" + seen +
                                "\", expected " + step.interval);
            }
            CloseAll(jix, sheet);
            continue;
        }
        if (!RealClick(Control(sheet.window, IDCANCEL))) return fail("could not click Cancel");
        if (!SheetGone(jix)) return fail("the sheet stayed open after a click on Cancel");
        // The program saves what it holds when it ends, so the file tells.
        if (!jix.Close(10000)) return Fail("%s: the program did not end within 10 s of WM_CLOSE", row.what);
        uint32_t after = 0;
        if (!ReadRepeatMs(folder, &after)) return Fail("dJixSet.dat could not be read after the program ended");
        if (after != kBefore)
            return Fail("%s, then Cancel: view 0's interval is %u in dJixSet.dat, expected %u", row.what, after,
                        kBefore);
    }
    return kPass;
}

int TimerPageFileBoxFollowsKind(const std::string& folder) {
    Program jix;
    Sheet sheet;
    if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
    const struct {
        int item;
        const char* name;
        bool enabled;
    } steps[] = {{1, "Audio File", true}, {0, "System Sound", false}, {4, "Random File From Folder", true}};
    for (const auto& step : steps) {
        if (!ChooseListItem(sheet.page, IDC_TIMER_ALARM_KIND, step.item)) {
            CloseAll(jix, sheet);
            return Fail("could not choose \"%s\" in the alarm kind list", step.name);
        }
        for (int id : {IDC_TIMER_ALARM_FILE, IDC_TIMER_ALARM_CHANGE}) {
            if (Enabled(sheet.page, id) != step.enabled) {
                CloseAll(jix, sheet);
                return Fail("with \"%s\" control %d is %s, expected %s", step.name, id,
                            step.enabled ? "grey" : "enabled", step.enabled ? "enabled" : "grey");
            }
        }
    }
    CloseAll(jix, sheet);
    return kPass;
}

int TimerPageTestButton(const std::string& folder) {
    Program jix;
    Sheet sheet;
    if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
    // The default alarm is the system sound: no media window keeps it playing.
    std::string before = ControlText(sheet.page, IDC_TIMER_TEST);
    if (before != "Test") {
        CloseAll(jix, sheet);
        return Fail("the test button reads \"%s\" before the test, expected \"Test\"", before.c_str());
    }
    if (!Click(sheet.page, IDC_TIMER_TEST)) {
        CloseAll(jix, sheet);
        return Fail("the test button could not be clicked");
    }
    std::string seen;
    if (!WaitControlText(sheet.page, IDC_TIMER_TEST, "Stop", 500, &seen)) {
        CloseAll(jix, sheet);
        return Fail("after the click the test button reads \"%s\", expected \"Stop\"", seen.c_str());
    }
    if (!WaitControlText(sheet.page, IDC_TIMER_TEST, "Test", 1500, &seen)) {
        CloseAll(jix, sheet);
        return Fail("1.5 s after the test the button still reads \"%s\", expected \"Test\"", seen.c_str());
    }
    CloseAll(jix, sheet);
    return kPass;
}

namespace {

// The font chooser the page's Font button opens: a top-level dialog of the
// program holding the chooser's size box (cmb3 of its template).
constexpr int kChooserSizeBox = 0x472;

HWND FindFontChooser(const Program& jix) {
    for (HWND window : TopWindows(jix.Pid(), "#32770"))
        if (GetDlgItem(window, kChooserSizeBox)) return window;
    return nullptr;
}

// A top-level dialog of the program that is neither the sheet nor the chooser.
HWND FindMessage(const Program& jix, HWND sheet, HWND chooser) {
    for (HWND window : TopWindows(jix.Pid(), "#32770"))
        if (window != sheet && window != chooser) return window;
    return nullptr;
}

// Types size into the chooser's size box as a person does, and presses
// Enter once the box reads it (else *seen holds what it reads). The keys
// go to the chooser only when it is active with the box's edit focused: a
// chooser just shown may not be yet, and Enter alone would take its default.
bool TypeSize(HWND chooser, const std::string& size, std::string* seen) {
    HWND box = Control(chooser, kChooserSizeBox);
    // A combo box of the simple kind: the edit on top, the list below it.
    HWND edit = box ? FindWindowExA(box, nullptr, "Edit", nullptr) : nullptr;
    if (!edit) return false;
    const DWORD thread = GetWindowThreadProcessId(chooser, nullptr);
    auto editFocused = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) && info.hwndActive == chooser && info.hwndFocus == edit;
    };
    RECT r{};
    GetClientRect(edit, &r);
    if (!WaitUntil([&] { return IsWindowVisible(chooser) && IsWindowEnabled(chooser); }, 3000)) return false;
    if (!RealClickClient(edit, 4, r.bottom / 2) || !WaitUntil(editFocused, 3000)) return false;
    // The whole size selected as keys do it: the edit takes no Ctrl+A.
    if (!RealKey("End shift+Home") || !RealType(size)) return false;
    if (!WaitUntil([&] { return (*seen = WindowText(edit)) == size; }, 3000)) return false;
    return RealKey("Return");
}

}  // namespace

int TimerPageFontSizeLimited(const std::string& folder) {
    // A font size typed into the chooser past what it offers (6720 points took
    // hundreds of megabytes) is refused there; its largest, 1638 points, is kept.
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    Sheet sheet;
    if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
    auto fail = [&](const std::string& message) {
        if (HWND chooser = FindFontChooser(jix)) PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
        CloseAll(jix, sheet);
        return Fail("%s", message.c_str());
    };
    if (!RealClick(Control(sheet.page, IDC_TIMER_FONT))) return fail("the click on Font could not be given");
    HWND chooser = nullptr;
    if (!WaitUntil([&] { return (chooser = FindFontChooser(jix)) != nullptr; }, kOpenMs))
        return fail("a click on Font showed no font chooser within 5 s");

    std::string typed;
    if (!TypeSize(chooser, "6720", &typed))
        return fail("6720 could not be typed into the chooser's size box (it reads \"" + typed + "\")");
    HWND message = nullptr;
    WaitUntil([&] { return (message = FindMessage(jix, sheet.window, chooser)) != nullptr || !IsWindow(chooser); },
              3000);
    if (!IsWindow(chooser)) return fail("the chooser took a size of 6720 points and closed");
    if (!message) return fail("the chooser neither refused 6720 points nor closed within 3 s");
    bool namesLimit = false;
    for (HWND text = FindWindowExA(message, nullptr, "Static", nullptr); text;
         text = FindWindowExA(message, text, "Static", nullptr))
        namesLimit = namesLimit || WindowText(text).find("1638") != std::string::npos;
    if (!namesLimit) return fail("the chooser's message on 6720 points does not name the largest size, 1638");
    if (!RealKey("Return") || !WaitUntil([&] { return !IsWindow(message); }, 3000))
        return fail("the chooser's message did not close on Enter");

    if (!TypeSize(chooser, "1638", &typed))
        return fail("1638 could not be typed into the chooser's size box (it reads \"" + typed + "\")");
    if (!WaitUntil([&] { return !IsWindow(chooser); }, 3000))
        return fail("the chooser did not close on 1638 points and Enter");
    if (!RealClick(Control(sheet.window, IDOK)) || !SheetGone(jix)) return fail("OK did not close the sheet");
    // 1638 points at 96 DPI: a character height of 2184 pixels, kept inverted.
    uint32_t fontSize = 0;
    const bool saved = WaitUntil(
        [&] {
            std::vector<unsigned char> bytes;
            if (!ReadFileBytes(JoinPath(folder, "dJixSet.dat"), &bytes) || bytes.size() != 11008) return false;
            fontSize = WordAt(bytes, JIX_FILE_OFFSET(views[0].fontSize));
            return fontSize == 2183;
        },
        3000);
    jix.Close(10000);
    if (!saved) return Fail("after 1638 points and OK the file holds fontSize %u, expected 2183", fontSize);
    return kPass;
}

// Opens the Timer page and names wave as the current view's audio file;
// Test plays it (the button says Stop well past the test timer's first
// look, the wave playing on for seconds) and a click on Stop ends it. On a
// failure the page's picture is kept and everything is closed.
int TestThenStopWave(Program& jix, Sheet& sheet, const std::string& folder, const std::string& wave) {
    if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
    auto fail = [&](const std::string& message) {
        SaveImage(StableCapture(sheet.window, PageInSheet(sheet), 2000), JoinPath(folder, "timer-page.bmp"));
        CloseAll(jix, sheet);
        return Fail("%s (timer-page.bmp in the case folder)", message.c_str());
    };
    if (!ChooseListItem(sheet.page, IDC_TIMER_ALARM_KIND, 1) || !SetControlText(sheet.page, IDC_TIMER_ALARM_FILE, wave))
        return fail("could not choose \"Audio File\" and name the wave file");
    if (ControlText(sheet.page, IDC_TIMER_ALARM_FILE) != wave)
        return fail("the file box reads \"" + ControlText(sheet.page, IDC_TIMER_ALARM_FILE) + "\", expected \"" + wave +
                    "\"");
    HWND test = Control(sheet.page, IDC_TIMER_TEST);
    std::string seen;
    if (!RealClick(test) || !WaitControlText(sheet.page, IDC_TIMER_TEST, "Stop", 1000, &seen))
        return fail("after a click on Test the button reads \"" + seen + "\", expected \"Stop\"");
    Sleep(1500);
    if ((seen = ControlText(sheet.page, IDC_TIMER_TEST)) != "Stop")
        return fail("1.5 s into a 30 s wave \"" + wave + "\" the test button reads \"" + seen +
                    "\": the wave did not play on");
    if (!RealClick(test) || !WaitControlText(sheet.page, IDC_TIMER_TEST, "Test", 2000, &seen))
        return fail("2 s after a click on Stop the button still reads \"" + seen + "\", expected \"Test\"");
    return kPass;
}

// Test with a wave file plays it until Stop, and Stop starts nothing new.
int TimerPageWaveTestStop(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    if (WaveDevices() == 0)
        return Skip("Wine has no wave output device here (tests/e2e/run.sh gives it ALSA's null one)");
    // Long enough that it cannot end by itself while the case looks.
    const std::string wave = JoinPath(folder, "tone.wav");
    if (!WriteWave(wave, 30)) return Fail("could not write %s", wave.c_str());
    Program jix;
    Sheet sheet;
    if (int r = TestThenStopWave(jix, sheet, folder, wave); r != kPass) return r;
    Sleep(800);
    if (const std::string seen = ControlText(sheet.page, IDC_TIMER_TEST); seen != "Test") {
        CloseAll(jix, sheet);
        return Fail("after Stop the test button turned to \"%s\" again", seen.c_str());
    }
    CloseAll(jix, sheet);
    return kPass;
}

// Whether another process holds path open so that it may not be written.
bool WaveHeld(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

// An alarm file in a folder named in Cyrillic, Polish and CJK letters plays
// from the Timer page, as for any other folder, is stored whole, and plays
// at time-up.
int WaveInLettersFolder(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    if (WaveDevices() == 0)
        return Skip("Wine has no wave output device here (tests/e2e/run.sh gives it ALSA's null one)");
    if (GetACP() != CP_UTF8)
        return Skip("the driver's code page is %u, not UTF-8: Wine ignored its manifest", GetACP());
    const std::string sounds = JoinPath(folder, "Звуки łódź 茶");
    CreateDirectoryA(sounds.c_str(), nullptr);
    const std::string wave = JoinPath(sounds, "чай.wav");
    if (!WriteWave(wave, 30)) return Fail("could not write %s", wave.c_str());
    Program jix;
    Sheet sheet;
    if (int r = TestThenStopWave(jix, sheet, folder, wave); r != kPass) return r;
    // OK keeps the path as chosen: the file holds it whole, in UTF-8, marked.
    if (!RealClick(Control(sheet.window, IDOK)) || !SheetGone(jix)) {
        CloseAll(jix, sheet);
        return Fail("OK did not close the sheet");
    }
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(JoinPath(folder, "dJixSet.dat"), &bytes) || bytes.size() != 11008)
        return Fail("no dJixSet.dat of 11008 bytes after the program closed");
    const std::string stored(reinterpret_cast<const char*>(&bytes[JIX_FILE_OFFSET(views[0].alarmFile)]));
    if (stored != wave)
        return Fail("the settings file holds the alarm file \"%s\", expected \"%s\"", stored.c_str(), wave.c_str());
    if (bytes[JIX_FILE_OFFSET(textEncoding)] != kTextsUtf8)
        return Fail("the settings file's texts are not marked UTF-8 (byte %u)", bytes[JIX_FILE_OFFSET(textEncoding)]);

    // At time-up the stored path plays: the sound system holds the file open
    // against writers while it plays, and not before.
    if (WaveHeld(wave)) return Fail("\"%s\" is held open before any program plays it", wave.c_str());
    Program again;
    if (!again.StartPastFirstRun(folder, "/s=2 g")) return kFail;
    if (!again.WaitPrompt(10000)) return Fail("no time-up prompt within 10 s of a 2-second count-down");
    if (!WaitUntil([&] { return WaveHeld(wave); }, 3000))
        return Fail("at time-up the alarm file \"%s\" did not play (the sound system never opened it)", wave.c_str());
    if (!again.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE with the wave playing");
    return kPass;
}

// The threads of process pid, or -1 when they cannot be listed.
int ThreadCount(DWORD pid) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == pid) ++count;
    CloseHandle(snapshot);
    return count;
}

// Every wave plays on a thread of its own until it ends or the next sound
// cuts it: many waves in a row, by Test and Stop pressed again and again or
// by an alarm that repeats every 100 ms, never pile up threads, and once the
// sound is stopped its threads are gone.
int WaveThreadsEnd(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    if (WaveDevices() == 0)
        return Skip("Wine has no wave output device here (tests/e2e/run.sh gives it ALSA's null one)");
    const std::string wave = JoinPath(folder, "tone.wav");
    if (!WriteWave(wave, 30)) return Fail("could not write %s", wave.c_str());
    // The sound system keeps a thread or two of its own once a sound has
    // played; a leak of one thread a wave is ten or more.
    constexpr int kSlack = 3;
    {
        Program jix;
        Sheet sheet;
        if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
        auto fail = [&](const std::string& message) {
            CloseAll(jix, sheet);
            return Fail("%s", message.c_str());
        };
        if (!ChooseListItem(sheet.page, IDC_TIMER_ALARM_KIND, 1) ||
            !SetControlText(sheet.page, IDC_TIMER_ALARM_FILE, wave))
            return fail("could not choose \"Audio File\" and name the wave file");
        const int before = ThreadCount(jix.Pid());
        if (before < 0) return fail("the program's threads could not be listed");
        HWND test = Control(sheet.page, IDC_TIMER_TEST);
        std::string seen;
        for (int round = 0; round < 10; ++round) {
            if (!RealClick(test) || !WaitControlText(sheet.page, IDC_TIMER_TEST, "Stop", 2000, &seen))
                return fail("test " + std::to_string(round + 1) + ": the button reads \"" + seen +
                            "\", expected \"Stop\"");
            if (!RealClick(test) || !WaitControlText(sheet.page, IDC_TIMER_TEST, "Test", 2000, &seen))
                return fail("Stop " + std::to_string(round + 1) + ": the button reads \"" + seen +
                            "\", expected \"Test\"");
        }
        int after = 0;
        if (!WaitUntil([&] { return (after = ThreadCount(jix.Pid())) <= before + kSlack; }, 3000))
            return fail("after ten tests of a wave, each stopped, the program has " + std::to_string(after) +
                        " threads, " + std::to_string(before) + " before them");
        CloseAll(jix, sheet);
    }
    // View 0 plays the wave at its time-up and again every 100 ms.
    std::vector<SettingsWord> words = {
        {JIX_FILE_OFFSET(views[0].alarmKind), 1}, {JIX_FILE_OFFSET(views[0].repeatSound), 1}, {kView0RepeatMs, 100}};
    if (!PrepareSettings(folder, words)) return kFail;
    const std::string settings = JoinPath(folder, "dJixSet.dat");
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(settings, &bytes) || bytes.size() <= JIX_FILE_OFFSET(views[0].alarmFile) + wave.size())
        return Fail("dJixSet.dat could not be read");
    std::memcpy(&bytes[JIX_FILE_OFFSET(views[0].alarmFile)], wave.c_str(), wave.size() + 1);
    if (!WriteFileBytes(settings, bytes)) return Fail("dJixSet.dat could not be written");
    Program jix;
    // A count-down of 3 s, started at once.
    if (!jix.StartPastFirstRun(folder, "/s=3 g")) return kFail;
    HWND prompt = jix.WaitPrompt(10000);
    if (!prompt) return Fail("no time-up prompt within 10 s of the start");
    // The alarm thread, the prompt's and the sound system's are there by now.
    Sleep(500);
    const int settled = ThreadCount(jix.Pid());
    if (settled < 0) return Fail("the program's threads could not be listed");
    // Thirty repetitions or so while the prompt shows.
    int most = settled;
    const DWORD until = GetTickCount() + 3000;
    while (static_cast<LONG>(until - GetTickCount()) > 0) {
        most = std::max(most, ThreadCount(jix.Pid()));
        Sleep(100);
    }
    Click(prompt, 1);
    if (most > settled + kSlack)
        return Fail("while a wave alarm repeats every 100 ms the program's threads grow from %d to %d", settled, most);
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE with a wave playing");
    return kPass;
}

int TimerPageSwatches(const std::string& folder) {
    Program jix;
    Sheet sheet;
    if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
    const RECT page = PageInSheet(sheet);
    // The defaults: view "One" white digits on black, view "Two" cyan on black.
    // White may be the page's own colour: the frame still shows the swatch.
    const struct {
        int view;
        uint32_t text, back;
        const char* picture;
    } views[] = {{0, 0xFFFFFF, 0x000000, "timer-page.bmp"}, {1, 0x00FFFF, 0x000000, "timer-page-two.bmp"}};
    for (const auto& v : views) {
        if (!ChooseListItem(sheet.page, IDC_TIMER_VIEW, v.view)) {
            CloseAll(jix, sheet);
            return Fail("could not choose view %d in the selector", v.view + 1);
        }
        Image image = StableCapture(sheet.window, page, 3000);
        SaveImage(image, JoinPath(folder, v.picture));
        if (image.Empty()) {
            CloseAll(jix, sheet);
            return Fail("could not capture the Timer page");
        }
        const struct {
            int id;  // its label comes just before it in the page's z-order
            uint32_t rgb;
            const char* name;
        } swatches[] = {{IDC_TIMER_TEXT_SWATCH, v.text, "text colour"}, {IDC_TIMER_BACK_SWATCH, v.back, "back colour"}};
        for (const auto& s : swatches) {
            HWND swatch = Control(sheet.page, s.id);
            HWND label = swatch ? GetWindow(swatch, GW_HWNDPREV) : nullptr;
            const RECT r = ControlRect(sheet.page, s.id);
            if (!swatch || !IsWindowVisible(swatch) || r.right > image.width || r.bottom > image.height || r.left < 2) {
                CloseAll(jix, sheet);
                return Fail("view %d: no shown %s swatch inside the page (%ld,%ld)-(%ld,%ld)", v.view + 1, s.name,
                            r.left, r.top, r.right, r.bottom);
            }
            // Level with its label: the label's middle row crosses the swatch.
            RECT l{};
            GetWindowRect(label, &l);
            MapWindowPoints(HWND_DESKTOP, sheet.page, reinterpret_cast<POINT*>(&l), 2);
            const long middle = (l.top + l.bottom) / 2;
            if (middle < r.top || middle >= r.bottom || l.right > r.left) {
                CloseAll(jix, sheet);
                return Fail(
                    "view %d: the %s swatch (%ld,%ld)-(%ld,%ld) is not beside its label \"%s\" (%ld,%ld)-(%ld,%ld)",
                    v.view + 1, s.name, r.left, r.top, r.right, r.bottom, WindowText(label).c_str(), l.left, l.top,
                    l.right, l.bottom);
            }
            int badRing = 0;
            int badFill = 0;
            const uint32_t frame = SystemPixel(COLOR_BTNTEXT);
            CountSwatch(image, r, frame, s.rgb, &badRing, &badFill);
            // The frame shows the swatch's place whatever its colour: it differs from the page beside it.
            const uint32_t beside = image.At(r.left - 2, (r.top + r.bottom) / 2);
            if (badRing || badFill || beside == frame) {
                std::string colours = DescribeColours(image, r, 4);
                CloseAll(jix, sheet);
                return Fail(
                    "view %d: the %s swatch (%ld,%ld)-(%ld,%ld) has %d pixels of its frame not 0x%06X and %d inside "
                    "not 0x%06X, the page beside it 0x%06X; it shows %s (see %s)",
                    v.view + 1, s.name, r.left, r.top, r.right, r.bottom, badRing, frame, badFill, s.rgb, beside,
                    colours.c_str(), v.picture);
            }
        }
    }
    CloseAll(jix, sheet);
    return kPass;
}

// Tips as the pointer finds them: a long one wraps instead of running as one
// line to the screen's edge, and the time-up text box shows its tip over its
// typing field, not only over its arrow.
int TimerPageTooltips(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    Sheet sheet;
    if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
    HWND tip = TooltipWindow(jix.Pid());
    if (!tip) {
        CloseAll(jix, sheet);
        return Fail("the program has no tooltip control");
    }
    // The driver quiets tips for its pictures; here they are wanted.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(tip, TTM_ACTIVATE, TRUE, 0, SMTO_ABORTIFHUNG, 3000, &ignored);
    TipGone(sheet, tip);

    HWND font = Control(sheet.page, IDC_TIMER_FONT);
    if (!HoverShowsTip(font, tip)) {
        CloseAll(jix, sheet);
        return Fail("resting on the font's Change button showed no tip within 4 s");
    }
    RECT shown{};
    GetWindowRect(tip, &shown);
    RECT page{};
    GetWindowRect(sheet.page, &page);
    // The font's tip is over 100 characters: wrapped, it is narrower than the page.
    const long width = shown.right - shown.left, pageWidth = page.right - page.left;
    // Both scale with the screen, so a wrapping width that did not (one line
    // of tip per 320 pixels at 150 % too) shows as a tip too narrow for the page.
    if (width >= pageWidth || width * 3 < pageWidth * 2) {
        CloseAll(jix, sheet);
        return Fail(
            "the font button's tip is %ld pixels wide and %ld tall, the page %ld: expected it wrapped between "
            "two thirds of the page's width and the whole",
            width, shown.bottom - shown.top, pageWidth);
    }
    if (!TipGone(sheet, tip)) {
        CloseAll(jix, sheet);
        return Fail("the tip stayed up with the pointer off the sheet");
    }

    HWND combo = Control(sheet.page, IDC_TIMER_TIME_UP_TEXT);
    HWND field = combo ? FindWindowExA(combo, nullptr, "Edit", nullptr) : nullptr;
    if (!field) {
        CloseAll(jix, sheet);
        return Fail("the time-up text box has no typing field");
    }
    if (!HoverShowsTip(field, tip)) {
        CloseAll(jix, sheet);
        return Fail("resting on the time-up text box's typing field showed no tip within 4 s");
    }
    CloseAll(jix, sheet);
    return kPass;
}

// A colour chosen in the chooser shows in its swatch at once, while the
// sheet is still open: the page repaints the swatch when the chooser closes.
int TimerPageSwatchFollowsChooser(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    Sheet sheet;
    if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
    // The chooser's red, green and blue boxes, as the system's colour dialog numbers them.
    const struct {
        int id;
        const char* value;
    } boxes[] = {{706, "51"}, {707, "204"}, {708, "102"}};
    constexpr uint32_t kChosen = 0x33CC66;
    if (!RealClick(Control(sheet.page, IDC_TIMER_BACK_COLOUR))) {
        CloseAll(jix, sheet);
        return Fail("xdotool could not click the back colour's Change");
    }
    HWND chooser = nullptr;
    WaitUntil(
        [&] {
            for (HWND w : TopWindows(jix.Pid(), "#32770")) {
                if (w != sheet.window && GetDlgItem(w, boxes[0].id)) return (chooser = w) != nullptr;
            }
            return false;
        },
        5000);
    if (!chooser) {
        CloseAll(jix, sheet);
        return Fail("Change showed no colour chooser within 5 s");
    }
    for (const auto& b : boxes) {
        HWND box = GetDlgItem(chooser, b.id);
        bool typed = box && RealClick(box) && RealKey("End");
        for (int i = 0; typed && i < 3; ++i) typed = RealKey("BackSpace");
        if (!typed || !RealType(b.value)) {
            CloseAll(jix, sheet);
            return Fail("could not type %s into the chooser's box %d", b.value, b.id);
        }
    }
    if (!RealClick(GetDlgItem(chooser, IDOK)) || !WaitUntil([&] { return !IsWindow(chooser); }, 5000)) {
        CloseAll(jix, sheet);
        return Fail("the chooser's OK did not close it within 5 s");
    }
    const RECT page = PageInSheet(sheet);
    const RECT r = ControlRect(sheet.page, IDC_TIMER_BACK_SWATCH);
    const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    uint32_t seen = 0;
    const bool shown = WaitUntil(
        [&] {
            const Image image = Capture(sheet.window, page);
            seen = image.Empty() ? 0 : image.At(middle.x, middle.y);
            return seen == kChosen;
        },
        3000);
    if (!shown) {
        SaveImage(Capture(sheet.window, page), JoinPath(folder, "timer-page.bmp"));
        CloseAll(jix, sheet);
        return Fail("after choosing 0x%06X the back colour swatch shows 0x%06X at its middle (see timer-page.bmp)",
                    kChosen, seen);
    }
    CloseAll(jix, sheet);
    return kPass;
}

}  // namespace e2e
