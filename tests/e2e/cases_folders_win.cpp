// The program's folder: a folder named in any script works as any other,
// and a folder the program may not write to never loses the settings.
#include <shlobj.h>

#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr size_t kFileSize = 11008;
constexpr int kPageText = IDC_ABOUT_TEXT;

// Cyrillic, Polish and CJK letters and a space: outside every single ANSI code page.
constexpr const char* kLettersFolder = "Таймер łódź 茶";

std::string SettingsFile(const std::string& folder) { return JoinPath(folder, "dJixSet.dat"); }

// A folder holding copies of the case folder's program and words file.
bool MakeProgramFolder(const std::string& from, const std::string& to) {
    CreateDirectoryA(to.c_str(), nullptr);
    if (!CopyFileA(JoinPath(from, "Jix.exe").c_str(), JoinPath(to, "Jix.exe").c_str(), FALSE)) return false;
    const std::string words = JoinPath(from, "dWords.txt");
    if (FileExists(words)) CopyFileA(words.c_str(), JoinPath(to, "dWords.txt").c_str(), FALSE);
    return true;
}

HWND WaitAboutSheet(DWORD pid, DWORD timeoutMs) {
    HWND sheet = nullptr;
    WaitUntil(
        [&] {
            for (HWND w : TopWindows(pid, "#32770"))
                if (WindowText(w) == "About Jix") sheet = w;
            return sheet != nullptr;
        },
        timeoutMs);
    return sheet;
}

// The first start: the first-run question, answered with a person's click on
// its second button ("No": Normal mode).
int FirstStart(Program& jix, const std::string& folder) {
    if (!jix.Start(folder)) return kFail;
    HWND prompt = jix.WaitPrompt(15000);
    if (!prompt) return Fail("no first-run question within 15 s of the first start in \"%s\"", folder.c_str());
    if (!RealClick(Control(prompt, 2))) return Fail("xdotool could not click the first-run question's second button");
    if (!jix.WaitMainWindow(10000)) return Fail("no main window after the first-run question");
    Sleep(400);
    return kPass;
}

// Presses About as a person does and reads the "Prog Dirs" page.
int AboutText(Program& jix, const std::string& folder, std::string* text) {
    // The small window has no room for About; a larger one shows it.
    if (!SetOuterSize(jix.main(), 480, 320)) return Skip("Wine did not size the window to 480x320");
    Sleep(300);
    if (!RealClick(Control(jix.main(), IDC_BUTTON_ABOUT))) return Fail("xdotool could not click About");
    HWND sheet = WaitAboutSheet(jix.Pid(), 10000);
    if (!sheet) {
        RECT client{};
        GetClientRect(jix.main(), &client);
        SaveImage(Capture(jix.main(), client), JoinPath(folder, "main.bmp"));
        return Fail("no \"About Jix\" window within 10 s of clicking About (visible %d; see main.bmp)",
                    ControlVisible(jix.main(), IDC_BUTTON_ABOUT) ? 1 : 0);
    }
    *text = ControlText(sheet, kPageText);
    if (!RealClick(Control(sheet, 1))) return Fail("xdotool could not click Close on the About sheet");
    if (!WaitUntil([&] { return !IsWindow(sheet) || !IsWindowVisible(sheet); }, 5000))
        return Fail("the About sheet stayed open after Close");
    return kPass;
}

// The user's settings file in the application-data folder of the prefix.
std::string UserSettingsFile() {
    char roaming[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, roaming))) return "";
    return std::string(roaming) + "\\Prallow\\Jix\\dJixSet.dat";
}

// Whether this process can make a new file in folder.
bool FolderTakesFiles(const std::string& folder) {
    const std::string probe = JoinPath(folder, "probe.tmp");
    HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

}  // namespace

int ReadOnlyFolder(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    const std::string home = JoinPath(folder, "Program Files");
    if (!MakeProgramFolder(folder, home)) return Fail("cannot copy the program into \"%s\"", home.c_str());
    const std::string moved = UserSettingsFile();
    if (moved.empty()) return Skip("Wine gives no application-data folder");
    DeleteFileA(moved.c_str());
    // Wine takes the write permission off the Unix folder for the attribute.
    SetFileAttributesA(home.c_str(), FILE_ATTRIBUTE_READONLY);
    struct Restore {
        std::string home, moved;
        ~Restore() {
            SetFileAttributesA(home.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(moved.c_str());
        }
    } restore{home, moved};
    if (FolderTakesFiles(home))
        return Skip(
            "the folder marked read-only still takes new files here (Wine runs as a user whom the Unix "
            "permissions do not stop, such as root)");

    {
        Program jix;
        if (!jix.Start(home)) return kFail;
        HWND notice = jix.WaitPrompt(15000);
        if (!notice) return Fail("no notice within 15 s of starting in a folder that takes no files");
        const std::string text = ControlText(notice, IDC_PROMPT_MESSAGE);
        const std::string user = moved.substr(0, moved.size() - std::string("dJixSet.dat").size());
        if (text.find(home) == std::string::npos || text.find(user) == std::string::npos)
            return Fail("the notice \"%s\" does not name both \"%s\" and \"%s\"", text.c_str(), home.c_str(),
                        user.c_str());
        if (!RealClick(Control(notice, 1))) return Fail("xdotool could not click OK on the notice");
        if (!WaitUntil([&] { return !IsWindow(notice) || !IsWindowVisible(notice); }, 5000))
            return Fail("the notice stayed open after OK");
        HWND question = jix.WaitPrompt(10000);
        if (!question) return Fail("no first-run question after the notice");
        if (!RealClick(Control(question, 2))) return Fail("xdotool could not click the first-run question");
        if (!jix.WaitMainWindow(10000)) return Fail("no main window after the first-run question");
        Sleep(400);
        if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    }
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(moved, &bytes) || bytes.size() != kFileSize)
        return Fail("no dJixSet.dat of %u bytes in \"%s\" (%u bytes)", static_cast<unsigned>(kFileSize), moved.c_str(),
                    static_cast<unsigned>(bytes.size()));
    if (FileExists(SettingsFile(home))) return Fail("a settings file appeared in the read-only folder");

    // The next start finds them there: neither the notice nor the question again.
    Program again;
    if (!again.Start(home)) return kFail;
    if (!again.WaitMainWindow(15000)) return Fail("no main window at the second start");
    Sleep(800);
    if (again.FindPrompt())
        return Fail("the second start asked again: \"%s\"",
                    ControlText(again.FindPrompt(), IDC_PROMPT_MESSAGE).c_str());
    if (!again.Close(10000)) return Fail("the second start did not end within 10 s of WM_CLOSE");
    return kPass;
}

int LettersFolder(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    if (GetACP() != CP_UTF8)
        return Skip("the driver's code page is %u, not UTF-8: Wine ignored its manifest", GetACP());
    const std::string home = JoinPath(folder, kLettersFolder);
    if (!MakeProgramFolder(folder, home)) return Fail("cannot copy the program into \"%s\"", home.c_str());

    {
        Program jix;
        if (int r = FirstStart(jix, home); r != kPass) return r;
        std::string about;
        if (int r = AboutText(jix, folder, &about); r != kPass) return r;
        const std::string dir = home + "\\";
        const std::string want = "Location of program:\r\n" + dir + "\r\n\r\nWhere program stores user data:\r\n" + dir;
        if (about.compare(0, want.size(), want) != 0)
            return Fail("\"Prog Dirs\" shows \"%s\", expected it to begin \"%s\"", about.c_str(), want.c_str());
        if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    }
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(SettingsFile(home), &bytes) || bytes.size() != kFileSize)
        return Fail("no dJixSet.dat of %u bytes in \"%s\" after the program closed (%u bytes)",
                    static_cast<unsigned>(kFileSize), home.c_str(), static_cast<unsigned>(bytes.size()));

    // Read back: the settings are found, so no first-run question.
    Program again;
    if (!again.Start(home)) return kFail;
    if (!again.WaitMainWindow(15000)) return Fail("no main window at the second start");
    Sleep(800);
    if (again.FindPrompt())
        return Fail("the second start asked the first-run question again: the settings were not read");
    if (!again.Close(10000)) return Fail("the second start did not end within 10 s of WM_CLOSE");
    return kPass;
}

}  // namespace e2e
