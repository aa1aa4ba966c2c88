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
#include "tests/e2e/notice_record_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr size_t kAutoMinimise = JIX_FILE_OFFSET(autoMinimise);
constexpr size_t kTrayIconMode = JIX_FILE_OFFSET(trayIconMode);

}  // namespace

int NoticeWhenMinimised(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    // Without a tray icon the notice comes with an icon of its own; with the
    // user's icon (the window goes to the tray as it is minimised) on that one.
    const struct {
        const char* name;
        uint32_t trayIconMode;
        WPARAM iconId;
        const char* shown;
        const char* removed;
    } rows[] = {
        {"no tray icon", 0, 1, "shown own icon: Jix: The Jix is Done", "removed own icon"},
        {"tray icon always", 2, 0, "shown tray icon: Jix: The Jix is Done", "removed from tray icon"},
    };
    for (const auto& row : rows) {
        // A new install's settings (the notice on), with Auto Minimise ticked.
        if (!PrepareSettings(folder, {{kAutoMinimise, 1}, {kTrayIconMode, row.trayIconMode}})) return kFail;
        const std::string record = JoinPath(folder, "notice.txt");
        DeleteFileA(record.c_str());
        RecordNamed named(record);
        Program jix;
        HWND main = jix.StartPastFirstRun(folder, "/s=4");
        if (!main) return kFail;
        SetForegroundWindow(main);
        if (!WaitUntil([&] { return GetForegroundWindow() == main; }, 2000))
            return Fail("%s: the main window did not come to the front", row.name);
        HWND start = Control(main, IDC_BUTTON_START);
        if (!start || !RealClick(start)) return Fail("%s: could not click Start", row.name);
        if (!WaitUntil([&] { return IsIconic(main) != 0 || !IsWindowVisible(main); }, 3000)) {
            std::string seen = ControlText(main, IDC_BUTTON_START);
            // Wine minimises a window as Windows does: a count that runs in
            // sight means Auto Minimise failed, which the case must not hide.
            if (seen == "Stop") return Fail("%s: the count started but Auto Minimise left the window shown", row.name);
            return Fail("%s: a click on Start did not start the count: it reads \"%s\"", row.name, seen.c_str());
        }
        if (!WaitUntil([&] { return RecordText(record).find(row.shown) != std::string::npos; }, 10000)) {
            return Fail("%s: 10 s after a 4-second count started minimised, Jix asked no notice (its record: \"%s\")",
                        row.name, RecordText(record).c_str());
        }
        HWND prompt = jix.WaitPrompt(5000);
        if (!prompt) return Fail("%s: the notice came but no time-up prompt", row.name);
        if (CountOf(RecordText(record), "shown ") != 1)
            return Fail("%s: one time-up asked more than one notice: \"%s\"", row.name, RecordText(record).c_str());

        // The balloon's click, as the shell reports it: the window comes back.
        PostMessageA(main, TRAY_CALLBACK_MESSAGE, row.iconId, NIN_BALLOONUSERCLICK);
        if (!WaitUntil([&] { return IsIconic(main) == 0 && IsWindowVisible(main); }, 3000))
            return Fail("%s: a click on the notice left the window out of sight", row.name);
        if (!jix.FindPrompt()) return Fail("%s: after the click on the notice the time-up prompt is gone", row.name);

        HWND ok = GetDlgItem(prompt, IDOK);
        if (!ok || !RealClick(ok)) return Fail("%s: could not click the prompt's OK", row.name);
        if (!WaitUntil([&] { return !jix.FindPrompt(); }, 3000))
            return Fail("%s: the time-up prompt stays open after OK", row.name);
        if (!WaitUntil([&] { return RecordText(record).find(row.removed) != std::string::npos; }, 3000))
            return Fail("%s: answering the prompt did not take the notice back: \"%s\"", row.name,
                        RecordText(record).c_str());
        if (!jix.Close(10000)) return Fail("%s: the program did not end within 10 s of WM_CLOSE", row.name);
    }
    return kPass;
}

}  // namespace e2e
