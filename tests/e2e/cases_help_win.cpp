// F1 always does something visible: the help page goes to the program tied
// to .htm files; where none opens it, to the default web browser as a file:
// URL; where neither can, a notice says where ReadMe.htm is. The program's
// folder has a space and letters outside every ANSI code page, so the path
// and the URL must come through whole.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"
#include "tests/e2e/shell_recorder_win.h"

namespace e2e {
namespace {

constexpr const char* kHelpFolder = "Hilfe für Jix 茶";

// The file: URL a browser is handed for path: slashes, and %XX for each byte
// outside the plain URL letters.
std::string FileUrlOf(const std::string& path) {
    std::string url = "file:///";
    for (unsigned char c : path) {
        if (c == '\\') {
            url += '/';
        } else if (isalnum(c) && c < 0x80) {
            url += static_cast<char>(c);
        } else if (c == '-' || c == '.' || c == '_' || c == '~' || c == ':') {
            url += static_cast<char>(c);
        } else {
            char escape[4];
            snprintf(escape, sizeof escape, "%%%02X", c);
            url += escape;
        }
    }
    return url;
}

// The program and a help page, as the release zip puts them side by side.
bool MakeHelpFolder(const std::string& from, const std::string& to) {
    CreateDirectoryA(to.c_str(), nullptr);
    const std::string html = "<html><body>Jix</body></html>";
    return CopyFileA(JoinPath(from, "Jix.exe").c_str(), JoinPath(to, "Jix.exe").c_str(), FALSE) &&
           WriteFileBytes(JoinPath(to, "ReadMe.htm"), std::vector<unsigned char>(html.begin(), html.end()));
}

// F1 pressed as a person does, with the main window in front.
int PressF1(HWND main) {
    SetForegroundWindow(main);
    if (!WaitUntil([&] { return GetForegroundWindow() == main; }, 3000))
        return Fail("the main window did not come to the front");
    Sleep(200);
    if (!RealKey("F1")) return Fail("xdotool could not press F1");
    return kPass;
}

enum class Outcome { kShell, kBrowser, kNotice };

// What a file type or link protocol is tied to for a row.
enum class Tie { kRecorder, kMissing, kFailing };

// A launcher that starts and ends at once with an error, as Wine's
// winebrowser does where the desktop has no browser.
constexpr const char* kFailingCommand = "C:\\windows\\system32\\cmd.exe /c exit 3 \"%1\"";

std::string CommandOf(Tie tie, const std::string& recorder) {
    switch (tie) {
        case Tie::kRecorder: return recorder;
        case Tie::kMissing: return kNoProgramCommand;
        case Tie::kFailing: return kFailingCommand;
    }
    return kNoProgramCommand;
}

struct Row {
    const char* name;
    Tie htm;   // what .htm files open with
    Tie http;  // what http links open with
    Outcome outcome;
};

int RunRow(const std::string& folder, const std::string& home, const Row& row) {
    const std::string record = JoinPath(folder, "opened.txt");
    DeleteFileA(record.c_str());
    const std::string recorder = RecorderCommand(record);
    ShellTie htm(".htm", CommandOf(row.htm, recorder));
    ShellTie http("http", CommandOf(row.http, recorder));
    if (!htm.ok() || !http.ok()) return Skip("Wine does not let the case tie .htm files and http links to programs");

    Program jix;
    HWND main = jix.StartPastFirstRun(home);
    if (!main) return Fail("%s: no main window in \"%s\"", row.name, home.c_str());
    if (int r = PressF1(main); r != kPass) return r;
    const std::string page = JoinPath(home, "ReadMe.htm");
    std::string opened;
    if (row.outcome == Outcome::kNotice) {
        HWND notice = jix.WaitPrompt(10000);
        if (!notice) {
            RECT client{};
            GetClientRect(main, &client);
            SaveImage(Capture(main, client), JoinPath(folder, "help_notice.bmp"));
            return Fail("%s: F1 showed no notice within 10 s (see help_notice.bmp)", row.name);
        }
        const std::string text = ControlText(notice, IDC_PROMPT_MESSAGE);
        if (text.find(page) == std::string::npos)
            return Fail("%s: the notice reads \"%s\", which does not name \"%s\"", row.name, text.c_str(),
                        page.c_str());
        if (!RealClick(Control(notice, 1))) return Fail("%s: xdotool could not click the notice's OK", row.name);
        if (!WaitUntil([&] { return !IsWindow(notice) || !IsWindowVisible(notice); }, 5000))
            return Fail("%s: the notice stayed open after OK", row.name);
        if (WaitRecorded(record, 300, &opened))
            return Fail("%s: the notice came, yet \"%s\" was opened", row.name, opened.c_str());
    } else {
        const std::string want = row.outcome == Outcome::kShell ? page : FileUrlOf(page);
        if (!WaitRecorded(record, 10000, &opened))
            return Fail("%s: F1 opened nothing within 10 s (expected \"%s\")", row.name, want.c_str());
        if (opened != want)
            return Fail("%s: F1 opened \"%s\", expected \"%s\"", row.name, opened.c_str(), want.c_str());
        if (jix.FindPrompt()) return Fail("%s: a notice came although the page was opened", row.name);
    }
    if (!jix.Close(10000)) return Fail("%s: the program did not end within 10 s of WM_CLOSE", row.name);
    return kPass;
}

}  // namespace

int HelpAlwaysOpens(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    if (GetACP() != CP_UTF8)
        return Skip("the driver's code page is %u, not UTF-8: Wine ignored its manifest", GetACP());
    const std::string home = JoinPath(folder, kHelpFolder);
    if (!MakeHelpFolder(folder, home)) return Fail("cannot put Jix.exe and ReadMe.htm into \"%s\"", home.c_str());
    const Row rows[] = {
        {"the program tied to .htm", Tie::kRecorder, Tie::kRecorder, Outcome::kShell},
        {"no .htm program: the browser", Tie::kMissing, Tie::kRecorder, Outcome::kBrowser},
        {"no .htm program, no browser: the notice", Tie::kMissing, Tie::kMissing, Outcome::kNotice},
        {"no .htm program, a browser failing at once: the notice", Tie::kMissing, Tie::kFailing, Outcome::kNotice},
    };
    for (const Row& row : rows) {
        if (int r = RunRow(folder, home, row); r != kPass) return r;
    }
    return kPass;
}

}  // namespace e2e
