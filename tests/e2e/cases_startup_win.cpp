// Start-up cases: the first-run question, the command line, and the settings
// that one run leaves for the next.
#include <windows.h>
#include <psapi.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr const char* kUnreadNotice = "Jix could not read its settings: changes made now will not be kept.";
constexpr const char* kSaveFailedStart = "Jix could not save its settings";
constexpr const char* kFirstRunText =
    "Thanks for trying Jix. Right Click on the main window to set advanced options or to see "
    "the help file. Do you want Jix to be in Simple mode?";

// Settings file offsets of the words these cases look at.
constexpr size_t kFileSize = 11008;
constexpr size_t kBoxDays = JIX_FILE_OFFSET(boxDays);
constexpr size_t kBoxHours = JIX_FILE_OFFSET(boxHours);
constexpr size_t kBoxMinutes = JIX_FILE_OFFSET(boxMinutes);
constexpr size_t kBoxSeconds = JIX_FILE_OFFSET(boxSeconds);
constexpr size_t kSimpleModeLevel = JIX_FILE_OFFSET(simpleModeLevel);
constexpr size_t kView0FontSize = JIX_FILE_OFFSET(views[0].fontSize);
constexpr size_t kOnTopTimer = JIX_FILE_OFFSET(onTopTimer);
constexpr size_t kTrayIconMode = JIX_FILE_OFFSET(trayIconMode);
constexpr size_t kView0CountDown = JIX_FILE_OFFSET(views[0].countDown);

std::string SettingsPath(const std::string& folder) { return JoinPath(folder, "dJixSet.dat"); }

// Reads the settings file and checks its size and tag; on failure says why.
bool ReadSettings(const std::string& folder, std::vector<unsigned char>* bytes, std::string* why) {
    if (!ReadFileBytes(SettingsPath(folder), bytes)) {
        *why = "no dJixSet.dat in the program folder after the program closed";
        return false;
    }
    if (bytes->size() != kFileSize) {
        *why = "dJixSet.dat is " + std::to_string(bytes->size()) + " bytes, expected 11008";
        return false;
    }
    if (std::memcmp(bytes->data(), "JIXY1540", 8) != 0) {
        *why = "dJixSet.dat does not begin with \"JIXY1540\" (begins with \"" +
               std::string(bytes->begin(), bytes->begin() + 8) + "\")";
        return false;
    }
    return true;
}

struct Boxes {
    const char* days;
    const char* hours;
    const char* minutes;
    const char* seconds;
};

// Compares the four time boxes with want; names the first that differs.
bool BoxesRead(HWND main, const Boxes& want, std::string* why) {
    const struct {
        int id;
        const char* name;
        const char* text;
    } boxes[] = {{IDC_BOX_DAYS, "days", want.days},
                 {IDC_BOX_HOURS, "hours", want.hours},
                 {IDC_BOX_MINUTES, "minutes", want.minutes},
                 {IDC_BOX_SECONDS, "seconds", want.seconds}};
    for (const auto& box : boxes) {
        if (!box.text) continue;
        std::string seen = ControlText(main, box.id);
        if (seen != box.text) {
            *why = std::string("the ") + box.name + " box reads \"" + seen + "\", expected \"" + box.text + "\"";
            return false;
        }
    }
    return true;
}

int FirstRun(const std::string& folder, int answer, uint32_t wantLevel, uint32_t wantFontSize) {
    if (FileExists(SettingsPath(folder))) return Fail("the case folder already holds dJixSet.dat");
    {
        Program jix;
        if (!jix.Start(folder)) return kFail;
        HWND prompt = jix.WaitPrompt(15000);
        if (!prompt) {
            return Fail(jix.Running() ? "no first-run question (window \"" JIX_VERSION_TEXT "\") within 15 s"
                                      : "the program ended without asking the first-run question");
        }
        if (jix.FindMain()) return Fail("the main window shows before the first-run question is answered");
        const struct {
            int id;
            const char* want;
        } texts[] = {{1601, kFirstRunText}, {1, "Yes, this would be easier"}, {2, "No, do not do this"}};
        for (const auto& t : texts) {
            std::string seen = ControlText(prompt, t.id);
            if (seen != t.want) {
                return Fail("first-run question control %d reads \"%s\", expected \"%s\"", t.id, seen.c_str(), t.want);
            }
        }
        if (!Click(prompt, answer)) return Fail("button %d of the first-run question did not respond", answer);
        HWND main = jix.WaitMainWindow(10000);
        if (!main) return Fail("no main window within 10 s of answering the first-run question");
        if (!WaitUntil([&] { return !jix.FindPrompt(); }, 3000)) {
            return Fail("the first-run question is still open after its button %d was pressed", answer);
        }
        std::string seen;
        if (WindowText(main) != "Jix")
            return Fail("main window title \"%s\", expected \"Jix\"", WindowText(main).c_str());
        if (!WaitControlText(main, IDC_BUTTON_START, "Start", 2000, &seen)) {
            return Fail("the Start button reads \"%s\", expected \"Start\"", seen.c_str());
        }
        if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    }
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadSettings(folder, &bytes, &why)) return Fail("%s", why.c_str());
    if (WordAt(bytes, kSimpleModeLevel) != wantLevel) {
        return Fail("after answering button %d the saved Simple-mode level is %u, expected %u", answer,
                    WordAt(bytes, kSimpleModeLevel), wantLevel);
    }
    if (WordAt(bytes, kView0FontSize) != wantFontSize) {
        return Fail("after answering button %d view 0's saved font size factor is %u, expected %u", answer,
                    WordAt(bytes, kView0FontSize), wantFontSize);
    }
    // With the file in place the question is not asked again.
    Program again;
    if (!again.Start(folder)) return kFail;
    HWND prompt = nullptr;
    HWND main = nullptr;
    WaitUntil(
        [&] {
            prompt = again.FindPrompt();
            main = again.FindMain();
            return prompt || main || !again.Running();
        },
        15000);
    if (prompt) return Fail("the first-run question shows again although dJixSet.dat exists");
    if (!main) return Fail("no main window on the second start within 15 s");
    Sleep(1000);
    if (again.FindPrompt()) return Fail("a prompt opened on the second start");
    if (!again.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

}  // namespace

// Yes: Simple mode (level 0) with its larger digits for view 0.
int FirstRunSimple(const std::string& folder) { return FirstRun(folder, 1, 0, 60); }
// No: Normal mode (level 6) with the plain defaults.
int FirstRunNormal(const std::string& folder) { return FirstRun(folder, 2, 6, 50); }

int CommandLineBoxes(const std::string& folder) {
    // Every row starts from the defaults (0 days, 0:05:00), so the loaded days
    // are 0 and an ignored switch leaves 5 minutes.
    const struct {
        const char* args;
        Boxes want;
        bool running;
        const char* view;  // what a stopped view shows
    } rows[] = {
        {"/m=5", {"0", "0", "5", "0"}, false, "05:00"},
        {"/s=45", {"0", "0", "0", "45"}, false, "45"},
        {"/h=2 /m=5 /s=7", {"0", "2", "5", "7"}, false, "2:05:07"},
        {"/S=30", {"0", "0", "5", "0"}, false, "05:00"},
        {"/m=90", {"0", "1", "30", "0"}, false, "1:30:00"},  // the reset carries the minutes
        {"/m=1 g", {"0", "0", "1", "0"}, true, nullptr},
        {"/s=30G", {"0", "0", "5", "0"}, true, nullptr},
    };
    for (const auto& row : rows) {
        DeleteFileA(SettingsPath(folder).c_str());
        Program jix;
        HWND main = jix.StartPastFirstRun(folder, row.args);
        if (!main) return Fail("with arguments \"%s\": the main window did not show", row.args);
        std::string why;
        if (!WaitUntil([&] { return BoxesRead(main, row.want, &why); }, 2000)) {
            return Fail("with arguments \"%s\": %s", row.args, why.c_str());
        }
        const char* wantButton = row.running ? "Stop" : "Start";
        std::string seen;
        // A start request is carried out by the ticking thread shortly after start-up;
        // give a wrong start the same time to show.
        Sleep(row.running ? 0 : 1500);
        if (!WaitControlText(main, IDC_BUTTON_START, wantButton, 3000, &seen)) {
            return Fail("with arguments \"%s\": the Start button reads \"%s\", expected \"%s\"", row.args, seen.c_str(),
                        wantButton);
        }
        if (!row.running) {
            Image a = Capture(main, TimeArea(main));
            Sleep(1200);
            Image b = Capture(main, TimeArea(main));
            if (!SameImage(a, b)) {
                std::string after;
                ViewDiffers(main, row.view, 50, &after);
                SaveImage(a, JoinPath(folder, "view-before.bmp"));
                SaveImage(b, JoinPath(folder, "view-after.bmp"));
                return Fail(
                    "with arguments \"%s\": the view changes without a start request (now: %s; button \"%s\"; "
                    "view-before.bmp and view-after.bmp in the case folder)",
                    row.args, after.empty() ? (std::string("it shows ") + row.view).c_str() : after.c_str(),
                    ControlText(main, IDC_BUTTON_START).c_str());
            }
            if (ViewDiffers(main, row.view, 50, &why) != 0) {
                return Fail("with arguments \"%s\" the view should show %s: %s", row.args, row.view, why.c_str());
            }
        }
        if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    }
    return kPass;
}

int SettingsKeptThroughALink(const std::string& folder) {
    // A package manager keeps the settings across its updates by an empty
    // dJixSet.dat in the program's folder, linked to its own copy. The empty
    // file is a first run, and what the session saves reaches both names.
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    const std::string path = JoinPath(folder, "dJixSet.dat"), kept = JoinPath(folder, "kept.dat");
    if (!WriteFileBytes(path, {})) return Fail("cannot write an empty %s", path.c_str());
    if (!CreateHardLinkA(kept.c_str(), path.c_str(), nullptr))
        return Skip("no hard links in this prefix's file system (error %lu)", GetLastError());
    {
        Program jix;
        if (!jix.Start(folder)) return kFail;
        HWND prompt = jix.WaitPrompt(15000);
        if (!prompt) return Fail("an empty dJixSet.dat did not ask the first-run question within 15 s");
        Click(prompt, 2);  // Normal mode
        HWND main = jix.WaitMainWindow(10000);
        if (!main) return Fail("no main window within 10 s of answering the first-run question");
        HWND box = Control(main, IDC_BOX_MINUTES);
        // As after any first run: the start-up finishes (command line, first
        // paint) and the click gives the box the keys before they are typed.
        Sleep(400);
        const auto boxFocused = [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            return GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info) && info.hwndFocus == box;
        };
        if (!RealClick(box) || !WaitUntil(boxFocused, 3000)) return Fail("a click on the minutes box gave it no focus");
        if (!RealKey("End shift+Home") || !RealType("7")) return Fail("could not type into the minutes box");
        if (!WaitUntil([&] { return WindowText(box) == "7"; }, 3000))
            return Fail("the minutes box shows \"%s\", not 7", WindowText(box).c_str());
        if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    }
    std::vector<unsigned char> mine, theirs;
    if (!ReadFileBytes(path, &mine) || !ReadFileBytes(kept, &theirs)) return Fail("cannot read the two names");
    if (mine.size() != 11008 || WordAt(mine, kBoxMinutes) != 7)
        return Fail("dJixSet.dat holds %u bytes, minutes %u; expected 11008 bytes, minutes 7",
                    static_cast<unsigned>(mine.size()), mine.size() == 11008 ? WordAt(mine, kBoxMinutes) : 0u);
    if (theirs != mine)
        return Fail("the linked copy lost the session's settings (%u bytes)", static_cast<unsigned>(theirs.size()));
    return kPass;
}

int SettingsRoundTrip(const std::string& folder) {
    // What is typed into the boxes is saved at exit (carried into range) and
    // shown again at the next start.
    const struct {
        Boxes typed;
        uint32_t hours, minutes, seconds;
        Boxes shown;
    } rows[] = {
        {{"0", "0", "7", "0"}, 0, 7, 0, {"0", "0", "7", "0"}},
        {{"0", "1", "2", "3"}, 1, 2, 3, {"0", "1", "2", "3"}},
        {{"0", "0", "0", "90"}, 0, 1, 30, {"0", "0", "1", "30"}},
    };
    for (const auto& row : rows) {
        {
            Program jix;
            HWND main = jix.StartPastFirstRun(folder);
            if (!main) return kFail;
            const struct {
                int id;
                const char* text;
            } typed[] = {{IDC_BOX_DAYS, row.typed.days},
                         {IDC_BOX_HOURS, row.typed.hours},
                         {IDC_BOX_MINUTES, row.typed.minutes},
                         {IDC_BOX_SECONDS, row.typed.seconds}};
            for (const auto& t : typed) {
                if (!SetControlText(main, t.id, t.text)) return Fail("cannot type into box %d", t.id);
            }
            if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
        }
        std::vector<unsigned char> bytes;
        std::string why;
        if (!ReadSettings(folder, &bytes, &why)) return Fail("%s", why.c_str());
        const uint32_t saved[] = {WordAt(bytes, kBoxDays), WordAt(bytes, kBoxHours), WordAt(bytes, kBoxMinutes),
                                  WordAt(bytes, kBoxSeconds)};
        if (saved[0] != 0 || saved[1] != row.hours || saved[2] != row.minutes || saved[3] != row.seconds) {
            return Fail("typed %s:%s:%s (h:m:s), the file holds %u days %u:%u:%u, expected 0 days %u:%u:%u",
                        row.typed.hours, row.typed.minutes, row.typed.seconds, saved[0], saved[1], saved[2], saved[3],
                        row.hours, row.minutes, row.seconds);
        }
        Program again;
        HWND main = nullptr;
        if (!again.Start(folder)) return kFail;
        HWND prompt = nullptr;
        WaitUntil(
            [&] {
                prompt = again.FindPrompt();
                main = again.FindMain();
                return prompt || main || !again.Running();
            },
            15000);
        if (prompt) return Fail("a prompt shows at start although dJixSet.dat exists");
        if (!main) return Fail("no main window on the next start within 15 s");
        if (!WaitUntil([&] { return BoxesRead(main, row.shown, &why); }, 2000)) {
            return Fail("after typing %s:%s:%s and restarting: %s", row.typed.hours, row.typed.minutes,
                        row.typed.seconds, why.c_str());
        }
        if (!again.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    }
    return kPass;
}

int PositionRemembered(const std::string& folder) {
    const RECT want{60, 80, 60 + 320, 80 + 210};
    {
        Program jix;
        HWND main = jix.StartPastFirstRun(folder);
        if (!main) return kFail;
        SetWindowPos(main, nullptr, want.left, want.top, want.right - want.left, want.bottom - want.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        RECT r{};
        if (!WaitUntil(
                [&] {
                    GetWindowRect(main, &r);
                    return EqualRect(&r, &want) != 0;
                },
                3000)) {
            return Skip("Wine did not move the window to (60,80) 320x210 (it is at %ld,%ld %ldx%ld)", r.left, r.top,
                        r.right - r.left, r.bottom - r.top);
        }
        if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    }
    Program again;
    HWND main = again.StartPastFirstRun(folder);
    if (!main) return kFail;
    RECT r{};
    if (!WaitUntil(
            [&] {
                GetWindowRect(main, &r);
                return EqualRect(&r, &want) != 0;
            },
            3000)) {
        return Fail("the window comes back at %ld,%ld %ldx%ld, expected where it was closed: 60,80 320x210", r.left,
                    r.top, r.right - r.left, r.bottom - r.top);
    }
    if (!again.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

namespace {

// The process's working set at its highest so far, in MB (0: not known).
// Found at run time: the driver links only the display libraries.
unsigned PeakMegabytes(DWORD pid) {
    using MemoryInfo = BOOL(WINAPI*)(HANDLE, PROCESS_MEMORY_COUNTERS*, DWORD);
    const auto info = reinterpret_cast<MemoryInfo>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "K32GetProcessMemoryInfo")));
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    const bool read = info && process && info(process, &counters, sizeof counters);
    if (process) CloseHandle(process);
    return read ? static_cast<unsigned>(counters.PeakWorkingSetSize >> 20) : 0;
}

enum class Damage { Placement, Transparency, FontSize };

}  // namespace

int DamagedWindowSettings(const std::string& folder) {
    // A settings file that would make the window unusable: a rectangle one
    // pixel high (a window of only a title bar), a font size of 0x7FFFFFFF in
    // "Use Font Size" (digits rasterised thousands of pixels high, hundreds of
    // megabytes), a transparency of 0 (an invisible window). Jix comes up as a
    // window a person can use: its Start button takes a real click.
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    constexpr size_t kPlacement = JIX_FILE_OFFSET(windowPlacement);
    constexpr size_t kLeft = kPlacement + offsetof(Placement32, left);
    constexpr unsigned kMostMegabytes = 200;
    const struct {
        Damage damage;
        const char* what;
        std::vector<SettingsWord> words;
    } rows[] = {
        {Damage::Placement,
         "a remembered rectangle 1 pixel high",
         {{JIX_FILE_OFFSET(rememberPosition), 1}, {kLeft, 60}, {kLeft + 4, 80}, {kLeft + 8, 180}, {kLeft + 12, 81}}},
        {Damage::FontSize,
         "fontSize 0x7FFFFFFF with Use Font Size",
         {{kView0FontSize, 0x7FFFFFFF}, {JIX_FILE_OFFSET(views[0].textSizeMode), 2}}},
        {Damage::Transparency,
         "transparent with an alpha of 0",
         {{JIX_FILE_OFFSET(transparent), 1}, {JIX_FILE_OFFSET(transparencyAlpha), 0}}},
    };
    for (const auto& row : rows) {
        DeleteFileA(SettingsPath(folder).c_str());
        if (!PrepareSettings(folder, row.words)) return kFail;
        Program jix;
        HWND main = jix.StartPastFirstRun(folder);
        if (!main) return kFail;
        RECT outer{};
        GetWindowRect(main, &outer);
        const SIZE client = ClientSize(main);
        const int frameWidth = (outer.right - outer.left) - client.cx,
                  frameHeight = (outer.bottom - outer.top) - client.cy;
        // The small window, 155 x 120 at 96 DPI, is the least the file may give.
        if (client.cx < 155 - frameWidth || client.cy < 120 - frameHeight) {
            return Fail("with %s the client area is %ldx%ld, less than the small window's %dx%d", row.what, client.cx,
                        client.cy, 155 - frameWidth, 120 - frameHeight);
        }
        if (row.damage == Damage::Transparency) {
            BYTE alpha = 0;
            DWORD flags = 0;
            if (!GetLayeredWindowAttributes(main, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA)) {
                return Skip("Wine reports no layered alpha for the window (flags %lu)", flags);
            }
            if (alpha < 5) return Fail("with %s the window's alpha is %u, expected at least 5", row.what, alpha);
        }
        if (row.damage == Damage::FontSize && !SetOuterSize(main, 700, 500)) {
            return Skip("Wine did not size the window to 700x500");
        }
        if (!RealClick(Control(main, IDC_BUTTON_START)))
            return Fail("with %s the click on Start could not be given", row.what);
        std::string seen;
        if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 3000, &seen)) {
            return Fail("with %s a click on Start leaves it reading \"%s\", expected \"Stop\"", row.what, seen.c_str());
        }
        if (row.damage == Damage::FontSize) {
            // The digits fit their cell: some of the time area is ink, most is not.
            const RECT area = TimeArea(main);
            const Image image = StableCapture(main, area, 3000);
            const RECT whole{0, 0, image.width, image.height};
            const int paper = CountColour(image, whole, 0x000000);
            if (image.Empty() || paper == image.width * image.height || paper < image.width * image.height / 2) {
                SaveImage(image, JoinPath(folder, "huge-font-size.bmp"));
                return Fail("with %s the time area is not digits on black (colours %s)", row.what,
                            DescribeColours(image, whole, 3).c_str());
            }
            const unsigned peak = PeakMegabytes(jix.Pid());
            if (peak == 0) return Skip("Wine does not report the program's working set");
            if (peak > kMostMegabytes) {
                return Fail("with %s the program's working set reached %u MB, expected at most %u", row.what, peak,
                            kMostMegabytes);
            }
            Note("%s: peak working set %u MB", row.what, peak);
        }
        if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    }
    return kPass;
}

namespace {

// A real click inside button, each time a few pixels from the last one: the
// prompts all open at the screen's centre, and xdotool's synchronous move
// waits for a motion that never comes when the pointer is already there.
bool RealClickButton(HWND button) {
    static int turn = 0;
    RECT r{};
    if (!GetClientRect(button, &r)) return false;
    const int offset = (++turn % 2 == 0) ? 6 : -6;
    return RealClickClient(button, (r.right - r.left) / 2 + offset, (r.bottom - r.top) / 2);
}

// The notice that dJixSet.dat could not be read: checked and answered with
// a real click on its one button. False (with the case's result in *result)
// when it did not show as it should.
bool AnswerUnreadNotice(Program& jix, const char* holder, int* result) {
    HWND prompt = jix.WaitPrompt(15000);
    if (!prompt) {
        *result = Fail("%s: no notice within 15 s that the settings could not be read", holder);
        return false;
    }
    const std::string text = ControlText(prompt, 1601);
    if (text != kUnreadNotice) {
        *result = Fail("%s: the prompt at start reads \"%s\", expected \"%s\"", holder, text.c_str(), kUnreadNotice);
        return false;
    }
    if (ControlText(prompt, 1) != "OK" || ControlVisible(prompt, 2)) {
        *result = Fail("%s: the notice's buttons are \"%s\" and %s, expected \"OK\" alone", holder,
                       ControlText(prompt, 1).c_str(), ControlVisible(prompt, 2) ? "a second one" : "none");
        return false;
    }
    std::string why;
    if (!RealInputAvailable(&why)) {
        *result = Skip("%s", why.c_str());
        return false;
    }
    if (!RealClickButton(Control(prompt, 1))) {
        *result = Fail("%s: the click on the notice's OK could not be given", holder);
        return false;
    }
    if (!WaitUntil([&] { return !jix.FindPrompt() && jix.FindMain(); }, 10000)) {
        *result = Fail("%s: 10 s after OK on the notice, %s", holder,
                       jix.FindPrompt() ? "the notice is still open" : "no main window shows");
        return false;
    }
    return true;
}

// The notice that a save failed, shown once as the program closes: answered
// with a real click on its one button.
bool AnswerSaveFailedNotice(Program& jix, const char* holder, int* result) {
    HWND prompt = jix.WaitPrompt(10000);
    if (!prompt) {
        *result = Fail("%s: the save at exit failed and no notice said so within 10 s", holder);
        return false;
    }
    const std::string text = ControlText(prompt, 1601);
    if (text.rfind(kSaveFailedStart, 0) != 0) {
        *result =
            Fail("%s: the prompt at exit reads \"%s\", expected the notice that the save failed", holder, text.c_str());
        return false;
    }
    std::string why;
    if (!RealInputAvailable(&why)) {
        *result = Skip("%s", why.c_str());
        return false;
    }
    if (!RealClickButton(Control(prompt, 1))) {
        *result = Fail("%s: the click on the notice's OK could not be given", holder);
        return false;
    }
    return true;
}

}  // namespace

int SettingsHeldOpen(const std::string& folder) {
    // Another program (a virus scanner, a backup or sync tool, an editor) has
    // dJixSet.dat open as Jix starts. Jix must not take that for a first run:
    // it reads the file when it can, and never writes its defaults over it
    // unseen. Held past its patience, the user is told; the first save reads
    // once more, and a file free by then stays as it is while the session has
    // changed nothing; after a change it is kept as dJixSet.bak and saved over.
    constexpr DWORD kKeep = 0xFFFFFFFF;
    enum Outcome { kReadAtStart, kNeverRead, kReadAtFirstSave, kNotReplaceable };
    const struct {
        DWORD share;
        DWORD releaseMs;  // kKeep: held until the program has ended
        const char* holder;
        Outcome outcome;
        bool reverse;  // the user turns view 0's direction with the V key during the run
    } rows[] = {
        {FILE_SHARE_READ, 1000, "a reader that lets other readers in, for a second", kReadAtStart, false},
        // Read, but a file open without delete sharing cannot be replaced: the
        // save at exit fails, and says so.
        {FILE_SHARE_READ, kKeep, "a reader that lets other readers in, for the whole run", kNotReplaceable, false},
        {0, 1000, "a reader that lets nobody in, for a second", kReadAtStart, false},
        {0, kKeep, "a reader that lets nobody in, for the whole run", kNeverRead, false},
        {0, 5000, "a reader that lets nobody in, for five seconds, and nothing changed", kReadAtFirstSave, false},
        {0, 5000, "a reader that lets nobody in, for five seconds, and V pressed", kReadAtFirstSave, true},
    };
    const std::string path = SettingsPath(folder);
    const std::string backup = JoinPath(folder, "dJixSet.bak");
    for (const auto& row : rows) {
        DeleteFileA(path.c_str());
        DeleteFileA(backup.c_str());
        if (!PrepareSettings(folder, {{kBoxMinutes, 7}, {kBoxSeconds, 30}, {kOnTopTimer, 1}})) return kFail;
        std::vector<unsigned char> before;
        if (!ReadFileBytes(path, &before)) return Fail("cannot read the prepared dJixSet.dat");
        HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, row.share, nullptr, OPEN_EXISTING, 0, nullptr);
        if (held == INVALID_HANDLE_VALUE) return Fail("cannot open dJixSet.dat to hold it (error %lu)", GetLastError());
        auto release = [&] {
            if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
            held = INVALID_HANDLE_VALUE;
        };
        Program jix;
        if (!jix.Start(folder)) {
            release();
            return kFail;
        }
        const DWORD started = GetTickCount();
        auto releaseWhenDue = [&] {
            if (row.releaseMs != kKeep && GetTickCount() - started >= row.releaseMs) release();
        };
        HWND main = nullptr;
        if (row.outcome == kNeverRead || row.outcome == kReadAtFirstSave) {
            int result = kFail;
            const bool answered = AnswerUnreadNotice(jix, row.holder, &result);
            if (!answered) {
                release();
                return result;
            }
            main = jix.FindMain();
        } else {
            HWND prompt = nullptr;
            WaitUntil(
                [&] {
                    releaseWhenDue();
                    main = jix.FindMain();
                    prompt = jix.FindPrompt();
                    return prompt || (main && held == INVALID_HANDLE_VALUE) || (main && row.releaseMs == kKeep) ||
                           !jix.Running();
                },
                15000);
            if (prompt) {
                release();
                return Fail("%s held dJixSet.dat at start: a prompt showed (\"%s\"), as if there were no settings",
                            row.holder, ControlText(prompt, 1601).c_str());
            }
            if (!main) {
                release();
                return Fail("%s held dJixSet.dat at start: no main window within 15 s", row.holder);
            }
            std::string why;
            if (!WaitUntil([&] { return BoxesRead(main, {"0", "0", "7", "30"}, &why); }, 2000)) {
                release();
                return Fail("%s held dJixSet.dat at start: the saved time is lost: %s", row.holder, why.c_str());
            }
            if ((GetWindowLongA(main, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0) {
                release();
                return Fail("%s held dJixSet.dat at start: the saved On Top is lost (the window is not top-most)",
                            row.holder);
            }
        }
        if (row.reverse) {
            SetForegroundWindow(main);
            if (!WaitUntil([&] { return GetForegroundWindow() == main; }, 5000)) {
                release();
                return Fail("%s: the main window did not come to the front for the key", row.holder);
            }
            // The X focus can follow Wine's foreground a moment late; a key lost
            // on the way is pressed again, a bounded number of times, until the
            // direction button shows the turn.
            const std::string direction = ControlText(main, IDC_BUTTON_DIRECTION);
            bool turned = false;
            for (int press = 0; press < 3 && !turned; ++press) {
                if (!RealKey("v")) {
                    release();
                    return Fail("%s: the V key could not be given", row.holder);
                }
                turned = WaitUntil([&] { return ControlText(main, IDC_BUTTON_DIRECTION) != direction; }, 3000);
            }
            if (!turned) {
                release();
                return Fail("%s: three presses of V left the direction button at \"%s\"", row.holder,
                            direction.c_str());
            }
        }
        if (row.outcome == kReadAtFirstSave) {
            WaitUntil(
                [&] {
                    releaseWhenDue();
                    return held == INVALID_HANDLE_VALUE;
                },
                row.releaseMs + 1000);
        }
        Sleep(1000);
        if (jix.FindPrompt()) {
            release();
            return Fail("%s held dJixSet.dat at start: a prompt opened after the main window (\"%s\")", row.holder,
                        ControlText(jix.FindPrompt(), 1601).c_str());
        }
        // Any other notice at exit would keep the program from ending.
        if (row.outcome == kNotReplaceable) {
            PostMessageA(main, WM_CLOSE, 0, 0);
            int result = kFail;
            if (!AnswerSaveFailedNotice(jix, row.holder, &result)) {
                release();
                return result;
            }
        }
        const bool closed = jix.Close(10000);
        release();
        if (!closed) return Fail("%s held dJixSet.dat: the program did not end within 10 s of WM_CLOSE", row.holder);
        std::vector<unsigned char> after;
        std::string why;
        if (!ReadSettings(folder, &after, &why))
            return Fail("%s held dJixSet.dat: after the run %s", row.holder, why.c_str());
        std::vector<unsigned char> kept;
        const bool hasBackup = ReadFileBytes(backup, &kept);
        switch (row.outcome) {
            case kNeverRead:
                if (after != before) {
                    return Fail(
                        "%s held dJixSet.dat for the whole run: the program, which could not read it, changed it at "
                        "exit",
                        row.holder);
                }
                break;
            case kReadAtFirstSave:
                if (!row.reverse) {
                    // The session ran on the defaults and changed nothing: the file is the user's.
                    if (after != before || hasBackup) {
                        return Fail("%s held dJixSet.dat until after start: a session that changed nothing %s",
                                    row.holder, after != before ? "replaced it at exit" : "made a dJixSet.bak");
                    }
                    break;
                }
                if (WordAt(after, kView0CountDown) == WordAt(before, kView0CountDown)) {
                    return Fail(
                        "%s held dJixSet.dat until after start: the direction turned by V is not in the file after the "
                        "run",
                        row.holder);
                }
                if (!hasBackup || kept != before) {
                    return Fail(
                        "%s held dJixSet.dat: the save at exit replaced it without keeping it as dJixSet.bak (%s)",
                        row.holder, hasBackup ? "dJixSet.bak differs from it" : "no dJixSet.bak");
                }
                if (after == before) {
                    return Fail(
                        "%s held dJixSet.dat until after start: the save at exit, when it was free, did not happen",
                        row.holder);
                }
                break;
            case kNotReplaceable:
                if (after != before)
                    return Fail("%s held dJixSet.dat: it changed, although it could not be replaced", row.holder);
                [[fallthrough]];
            case kReadAtStart:
                if (hasBackup)
                    return Fail("%s held dJixSet.dat: a dJixSet.bak was made although the file was read", row.holder);
                break;
        }
        if ((row.outcome != kReadAtFirstSave || !row.reverse) &&
            (WordAt(after, kBoxMinutes) != 7 || WordAt(after, kBoxSeconds) != 30 || WordAt(after, kOnTopTimer) != 1)) {
            return Fail(
                "%s held dJixSet.dat: after the run the file holds %u minutes %u seconds and On Top %u, expected 7, 30 "
                "and 1",
                row.holder, WordAt(after, kBoxMinutes), WordAt(after, kBoxSeconds), WordAt(after, kOnTopTimer));
        }
    }

    // A folder where the file should be cannot be read either: told the same
    // way, and left as it is.
    DeleteFileA(path.c_str());
    DeleteFileA(backup.c_str());
    const std::string inside = JoinPath(path, "inside.txt");
    if (!CreateDirectoryA(path.c_str(), nullptr) || !WriteFileBytes(inside, {'x'}))
        return Fail("cannot make a folder named dJixSet.dat (error %lu)", GetLastError());
    Program jix;
    if (!jix.Start(folder)) return kFail;
    int result = kFail;
    if (!AnswerUnreadNotice(jix, "a folder named dJixSet.dat", &result)) return result;
    if (!jix.Close(10000))
        return Fail("with a folder named dJixSet.dat the program did not end within 10 s of WM_CLOSE");
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || !FileExists(inside))
        return Fail("the folder named dJixSet.dat is not as it was after the run");
    return kPass;
}

namespace {

HWND FindOptionsSheet(const Program& jix) {
    for (HWND w : TopWindows(jix.Pid(), "#32770"))
        if (FindWindowExA(w, nullptr, "SysTabControl32", nullptr)) return w;
    return nullptr;
}

bool BringToFront(HWND window) {
    SetForegroundWindow(window);
    return WaitUntil([&] { return GetForegroundWindow() == window; }, 5000);
}

// The first copy busy with a modal dialog, or not answering at all: the
// second still ends within a bounded time, and what it brings forward is
// the dialog, the window the user can act on.
int SecondCopyMeetsABusyFirst(const std::string& folder, const std::string& other) {
    Program first;
    HWND main = first.StartPastFirstRun(folder);
    if (!main) return kFail;
    if (!BringToFront(main)) return Fail("the first copy's window did not come to the front for the key O");
    // The X focus can follow Wine's foreground a moment late; a key lost on
    // the way is pressed again, a bounded number of times.
    HWND sheet = nullptr;
    for (int press = 0; press < 3 && !sheet; ++press) {
        if (!RealKey("o")) return Fail("the key O could not be given");
        WaitUntil([&] { return (sheet = FindOptionsSheet(first)) != nullptr; }, 3000);
    }
    if (!sheet) return Fail("three presses of the key O opened no options sheet");
    // Another window in front, as when the user has gone on to other work.
    Program elsewhere;
    HWND otherMain = elsewhere.StartPastFirstRun(other);
    if (!otherMain) return kFail;
    if (!BringToFront(otherMain)) return Fail("the copy in the other folder did not come to the front");

    Program second;
    if (!second.Start(folder)) return kFail;
    if (!WaitUntil([&] { return !second.Running(); }, 10000))
        return Fail("with the first copy's options open, a second copy still runs 10 s after its start");
    if (!WaitUntil([&] { return GetForegroundWindow() == sheet; }, 10000)) {
        HWND front = GetForegroundWindow();
        return Fail("with the first copy's options open, the second start left %s in front",
                    front == main ? "the first copy's disabled main window" : "another window");
    }

    // Not answering at all: its window thread stopped.
    DWORD pid = 0;
    HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(main, &pid));
    if (!thread || SuspendThread(thread) == static_cast<DWORD>(-1)) {
        if (thread) CloseHandle(thread);
        return Skip("the first copy's window thread cannot be stopped here (error %lu)", GetLastError());
    }
    Program third;
    const bool started = third.Start(folder);
    const DWORD since = GetTickCount();
    const bool ended = started && WaitUntil([&] { return !third.Running(); }, 15000);
    ResumeThread(thread);
    CloseHandle(thread);
    if (!started) return kFail;
    if (!ended) return Fail("with the first copy hung, a second copy still runs 15 s after its start");
    Note("with the first copy hung, the second ended after %lu ms", GetTickCount() - since);
    first.Kill();
    elsewhere.Kill();
    return kPass;
}

}  // namespace

// A second Jix started on the same settings file brings the first forward
// and ends: two copies saving one file would each undo the other's changes.
// With the second-copy switch, or from another folder, it runs.
int SecondCopyBringsFirstForward(const std::string& folder) {
    const struct {
        uint32_t trayIconMode;
        const char* away;  // where minimising puts the first copy's window
        bool shortName;    // the second started by the folder's short 8.3 name: still the same file
    } rows[] = {{0, "minimised on the taskbar", false},
                {1, "hidden in the tray", false},
                {0, "minimised on the taskbar (the second started by the short name)", true}};
    for (const auto& row : rows) {
        std::string secondFolder = folder;
        if (row.shortName) {
            char shortPath[MAX_PATH] = {};
            const DWORD n = GetShortPathNameA(folder.c_str(), shortPath, sizeof shortPath);
            if (n == 0 || n >= sizeof shortPath || lstrcmpiA(shortPath, folder.c_str()) == 0) {
                Note("the folder has no short name of its own here: that row is not run");
                continue;
            }
            secondFolder = shortPath;
        }
        if (!PrepareSettings(folder, {{kTrayIconMode, row.trayIconMode}})) return kFail;
        Program first;
        HWND main = first.StartPastFirstRun(folder);
        if (!main) return kFail;
        const std::string boxes = BoxesText(main);
        PostSysCommand(main, SC_MINIMIZE);
        if (!WaitUntil([&] { return row.trayIconMode == 0 ? IsIconic(main) != 0 : !IsWindowVisible(main); }, 10000))
            return Skip("Wine did not put the minimised window where it belongs (%s)", row.away);

        // The second copy touches nothing of the first one's: not the settings,
        // not a temporary file that only a start of its own would clear away
        // (no process has an id that is not a multiple of four).
        std::vector<unsigned char> settingsBefore;
        if (!ReadFileBytes(SettingsPath(folder), &settingsBefore)) return Fail("cannot read dJixSet.dat");
        const std::string stray = JoinPath(folder, "dJixSet.3.tmp");
        if (!WriteFileBytes(stray, {'t'})) return Fail("cannot write %s", stray.c_str());
        Program second;
        if (!second.Start(secondFolder, "/m=42 g")) return kFail;
        if (!WaitUntil([&] { return !second.Running(); }, 10000)) {
            return Fail(
                "with the first copy %s, a second one on the same settings file still runs 10 s after its start%s",
                row.away, second.FindMain() ? ", with a main window of its own" : "");
        }
        if (second.ExitCode() != 0) return Fail("the second copy ended with exit code %lu", second.ExitCode());
        std::vector<unsigned char> settingsAfter;
        if (!ReadFileBytes(SettingsPath(folder), &settingsAfter) || settingsAfter != settingsBefore)
            return Fail("the second copy, which was to end at once, changed dJixSet.dat");
        if (!FileExists(stray)) return Fail("the second copy cleared away a temporary file in the first one's folder");
        // Wine's stand-in tray can keep a program waiting a few seconds as its icon goes.
        if (!WaitUntil([&] { return IsWindowVisible(main) && !IsIconic(main) && GetForegroundWindow() == main; },
                       10000)) {
            RECT r{};
            GetClientRect(main, &r);
            SaveImage(Capture(main, r), JoinPath(folder, "second_copy_first_window.bmp"));
            return Fail("the first copy was %s; after the second one ended its window is %s", row.away,
                        !IsWindowVisible(main) ? "still hidden"
                        : IsIconic(main)       ? "still minimised"
                                               : "back but not in front");
        }
        // The second copy's command line is not handed over: the first keeps its time.
        if (BoxesText(main) != boxes)
            return Fail("the first copy's boxes read \"%s\" after the second start, expected \"%s\"",
                        BoxesText(main).c_str(), boxes.c_str());
        if (!first.Close(10000)) return Fail("the first copy did not end within 10 s of WM_CLOSE");
    }

    Program first;
    if (!first.StartPastFirstRun(folder)) return kFail;
    Program beside;
    if (!beside.StartPastFirstRun(folder, "/new")) return kFail;
    Sleep(500);
    if (!first.Running() || !beside.Running()) return Fail("with /new the two copies do not both run");

    // Another folder is another settings file: a copy there runs as well.
    const std::string other = JoinPath(folder, "other");
    CreateDirectoryA(other.c_str(), nullptr);
    if (!CopyFileA(JoinPath(folder, "Jix.exe").c_str(), JoinPath(other, "Jix.exe").c_str(), FALSE))
        return Fail("cannot copy Jix.exe into a second folder (error %lu)", GetLastError());
    Program elsewhere;
    if (!elsewhere.StartPastFirstRun(other)) return kFail;

    // The two copies on one file close, and so save, at the same moment.
    PostMessageA(beside.FindMain(), WM_CLOSE, 0, 0);
    PostMessageA(first.FindMain(), WM_CLOSE, 0, 0);
    if (!elsewhere.Close(10000) || !beside.Close(10000) || !first.Close(10000))
        return Fail("a copy did not end within 10 s of WM_CLOSE");
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadSettings(folder, &bytes, &why)) return Fail("after two copies saved at once: %s", why.c_str());
    for (const std::string& where : {folder, other}) {
        if (FileExists(JoinPath(where, "dJixSet.tmp"))) return Fail("dJixSet.tmp is left in %s", where.c_str());
        WIN32_FIND_DATAA found{};
        HANDLE search = FindFirstFileA(JoinPath(where, "dJixSet.*.tmp").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            FindClose(search);
            return Fail("a temporary file %s is left in %s", found.cFileName, where.c_str());
        }
    }
    return SecondCopyMeetsABusyFirst(folder, other);
}

int SessionEndCancelled(const std::string& folder) {
    // The system asks every program whether the session may end, then tells
    // each whether it does: another program may refuse, and the sign-out is
    // cancelled. These messages come sent, as the driver sends them here.
    // Full screen, the placement saved is the window's own, never the monitor's.
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    if (!SetOuterSize(main, 480, 320)) return Skip("Wine did not size the window to 480x320");
    const std::string path = SettingsPath(folder);
    MONITORINFO monitorInfo{};
    monitorInfo.cbSize = sizeof monitorInfo;
    if (!GetMonitorInfoA(MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &monitorInfo))
        return Fail("no monitor found for the main window");
    const RECT monitor = monitorInfo.rcMonitor;
    auto isFullScreen = [&] {
        RECT r{};
        GetWindowRect(main, &r);
        return EqualRect(&r, &monitor) != FALSE;
    };
    const struct {
        const char* minutes;
        BOOL ending;
        bool fullScreen;
    } rows[] = {{"9", FALSE, false}, {"7", FALSE, true}, {"11", TRUE, true}};
    for (const auto& row : rows) {
        if (!SetControlText(main, IDC_BOX_MINUTES, row.minutes)) return Fail("cannot type into the minutes box");
        if (row.fullScreen != isFullScreen()) {
            PostCommand(main, 2007);  // Full Screen, on or off
            if (!WaitUntil([&] { return isFullScreen() == row.fullScreen; }, 3000))
                return Fail("Full Screen did not %s", row.fullScreen ? "cover the monitor" : "end");
        }
        const char* state = row.fullScreen ? " (full screen)" : "";
        DeleteFileA(path.c_str());  // what the file holds afterwards was written for this row
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutA(main, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer))
            return Fail("no answer to WM_QUERYENDSESSION within 5 s%s", state);
        if (answer != TRUE)
            return Fail("WM_QUERYENDSESSION answered %lu%s: the program refused the end of the session",
                        static_cast<unsigned long>(answer), state);
        std::vector<unsigned char> bytes;
        std::string why;
        auto checkFile = [&](const char* when) {
            if (!ReadSettings(folder, &bytes, &why)) return Fail("%s%s: %s", when, state, why.c_str());
            const uint32_t saved = WordAt(bytes, kBoxMinutes);
            if (std::to_string(saved) != row.minutes)
                return Fail("%s%s the file holds %u minutes, expected %s", when, state, saved, row.minutes);
            const size_t normal = JIX_FILE_OFFSET(windowPlacement) + 28;  // rcNormalPosition
            const LONG width = static_cast<LONG>(WordAt(bytes, normal + 8) - WordAt(bytes, normal));
            const LONG height = static_cast<LONG>(WordAt(bytes, normal + 12) - WordAt(bytes, normal + 4));
            if (width != 480 || height != 320)
                return Fail("%s%s the file holds a %ldx%ld window, not the window's own 480x320", when, state, width,
                            height);
            return kPass;
        };
        if (checkFile("after WM_QUERYENDSESSION (before WM_ENDSESSION)") != kPass) return kFail;
        SendMessageTimeoutA(main, WM_ENDSESSION, static_cast<WPARAM>(row.ending), 0, SMTO_ABORTIFHUNG, 5000, &answer);
        if (row.ending) {
            if (!WaitUntil([&] { return !jix.Running(); }, 10000))
                return Fail("the program did not end within 10 s of WM_ENDSESSION(TRUE)%s", state);
            if (checkFile("after the session ended") != kPass) return kFail;
        } else {
            // A cancelled sign-out leaves the program as it was.
            Sleep(1000);
            if (!jix.Running() || !IsWindow(main) || !IsWindowVisible(main))
                return Fail(
                    "the program %s after WM_QUERYENDSESSION and WM_ENDSESSION(FALSE)%s: a cancelled sign-out ended it",
                    jix.Running() ? "hid its window" : "ended", state);
            if (isFullScreen() != row.fullScreen)
                return Fail("a cancelled sign-out %s full screen", row.fullScreen ? "left" : "entered");
        }
    }
    return kPass;
}

}  // namespace e2e
