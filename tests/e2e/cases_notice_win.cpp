// The Windows notification at time-up: a count started by a click on Start with
// Auto Minimise on runs out while the window is minimised, and Jix asks the
// shell for the balloon; a click on it brings the window back with the
// prompt, and answering the prompt takes the notice back. Wine's stand-in
// tray shows no balloon a test can find, so the case reads Jix's record of
// what it asked the shell (JIX_NOTICE_RECORD, see core/notice_win.cpp).

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr size_t kAutoMinimise = JIX_FILE_OFFSET(autoMinimise);

std::string RecordText(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, &bytes)) return "";
    return std::string(bytes.begin(), bytes.end());
}

int CountOf(const std::string& text, const std::string& line) {
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

// The record file is named in the environment the driver hands Jix; it goes
// again at the end of the case, so no other case's Jix writes one.
struct RecordNamed {
    explicit RecordNamed(const std::string& path) { SetEnvironmentVariableA("JIX_NOTICE_RECORD", path.c_str()); }
    ~RecordNamed() { SetEnvironmentVariableA("JIX_NOTICE_RECORD", nullptr); }
};

}  // namespace

int NoticeWhenMinimised(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    // A new install's settings (the notice on), with Auto Minimise ticked.
    if (!PrepareSettings(folder, {{kAutoMinimise, 1}})) return kFail;
    const std::string record = JoinPath(folder, "notice.txt");
    RecordNamed named(record);
    Program jix;
    HWND main = jix.StartPastFirstRun(folder, "/s=4");
    if (!main) return kFail;
    SetForegroundWindow(main);
    if (!WaitUntil([&] { return GetForegroundWindow() == main; }, 2000))
        return Fail("the main window did not come to the front");
    HWND start = Control(main, IDC_BUTTON_START);
    if (!start || !RealClick(start)) return Fail("could not click Start");
    if (!WaitUntil([&] { return IsIconic(main) != 0; }, 3000)) {
        std::string seen = ControlText(main, IDC_BUTTON_START);
        return seen == "Stop" ? Skip("Wine did not minimise the window")
                              : Fail("a click on Start did not start the count: it reads \"%s\"", seen.c_str());
    }
    const std::string shown = "shown own icon: Jix: The Jix is Done";
    if (!WaitUntil([&] { return RecordText(record).find(shown) != std::string::npos; }, 10000)) {
        return Fail("10 s after a 4-second count started minimised, Jix asked no notice (its record reads \"%s\")",
                    RecordText(record).c_str());
    }
    HWND prompt = jix.WaitPrompt(5000);
    if (!prompt) return Fail("the notice came but no time-up prompt");
    if (CountOf(RecordText(record), "shown ") != 1)
        return Fail("one time-up asked more than one notice: \"%s\"", RecordText(record).c_str());

    // The balloon's click, as the shell reports it: the window comes back.
    PostMessageA(main, TRAY_CALLBACK_MESSAGE, 1, NIN_BALLOONUSERCLICK);
    if (!WaitUntil([&] { return IsIconic(main) == 0 && IsWindowVisible(main); }, 3000))
        return Fail("a click on the notice left the window minimised");
    if (!jix.FindPrompt()) return Fail("after the click on the notice the time-up prompt is gone");

    HWND ok = GetDlgItem(prompt, IDOK);
    if (!ok || !RealClick(ok)) return Fail("could not click the prompt's OK");
    if (!WaitUntil([&] { return !jix.FindPrompt(); }, 3000)) return Fail("the time-up prompt stays open after OK");
    if (!WaitUntil([&] { return RecordText(record).find("removed own icon") != std::string::npos; }, 3000))
        return Fail("answering the prompt did not take the notice back: \"%s\"", RecordText(record).c_str());
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

}  // namespace e2e
