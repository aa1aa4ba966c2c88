// The program's folder: a folder named in any script works as any other,
// and a folder the program may not write to never loses the settings.
#include <shlobj.h>

#include <string>
#include <vector>

#include "core/reserved_bytes.h"
#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"
#include "tests/e2e/shell_recorder_win.h"

namespace e2e {
namespace {

constexpr size_t kFileSize = 11008;
constexpr int kPageText = IDC_ABOUT_TEXT;

// Cyrillic, Polish and CJK letters and a space: outside every single ANSI code page.
constexpr const char* kLettersFolder = "Таймер łódź 茶";

std::string SettingsFile(const std::string& folder) { return JoinPath(folder, "dJixSet.dat"); }

// The first text of the letters folder's words file, saved as an editor of
// today saves it: UTF-8 without a byte-order mark.
constexpr const char* kWordsText = "Чай готов ☕";

bool WriteLettersWords(const std::string& home) {
    const std::string words =
        "*Texts\r\n" + std::string(kWordsText) + "\r\nłódź\r\n*Sounds\r\n茶\r\n" + home + "\\ring.wav\r\n";
    return WriteFileBytes(JoinPath(home, "dWords.txt"), std::vector<unsigned char>(words.begin(), words.end()));
}

// Chooses the first entry of the menu's Text list as a person does: a right
// click on the time opens the menu, and with one view and the buttons shown
// its last entries are Text, Window Size, Options, Reverse, Until..., +1 min
// and +5 min.
int ChooseFirstText(Program& jix) {
    const RECT time = TimeArea(jix.main());
    if (!RealRightClickClient(jix.main(), (time.left + time.right) / 2, (time.top + time.bottom) / 2))
        return Fail("xdotool could not right-click the time");
    if (!WaitUntil([&] { return !TopWindows(jix.Pid(), "#32768").empty(); }, 3000))
        return Fail("a right click on the time opened no menu within 3 s");
    for (const char* key : {"Up", "Up", "Up", "Up", "Up", "Up", "Up", "Right", "Return"}) {
        Sleep(150);
        if (!RealKey(key)) return Fail("xdotool could not press %s in the menu", key);
    }
    if (!WaitUntil([&] { return TopWindows(jix.Pid(), "#32768").empty(); }, 3000)) {
        RealKey("Escape");
        RealKey("Escape");
        return Fail("the menu stayed open after Return on the Text list's first entry");
    }
    return kPass;
}

// The words file's text and the UTF-8 mark, as the settings file holds them.
int CheckSavedText(const std::string& home, const char* when) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(SettingsFile(home), &bytes) || bytes.size() != kFileSize)
        return Fail("%s: no dJixSet.dat of %u bytes in \"%s\" (%u bytes)", when, static_cast<unsigned>(kFileSize),
                    home.c_str(), static_cast<unsigned>(bytes.size()));
    const size_t at = JIX_FILE_OFFSET(views[0].timeUpText);
    const std::string text(reinterpret_cast<const char*>(&bytes[at]));
    if (text != kWordsText)
        return Fail("%s: view 1's time-up text is \"%s\", expected the words file's first text \"%s\"", when,
                    text.c_str(), kWordsText);
    if (bytes[JIX_FILE_OFFSET(textEncoding)] != kTextsUtf8)
        return Fail("%s: the file's texts are not marked UTF-8 (byte %u)", when, bytes[JIX_FILE_OFFSET(textEncoding)]);
    return kPass;
}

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

// The Unix path of a path on drive Z:, or "" for any other.
std::string UnixPath(const std::string& path) {
    if (path.size() < 3 || (path[0] != 'Z' && path[0] != 'z') || path[1] != ':') return "";
    std::string unix = path.substr(2);
    for (char& c : unix) {
        if (c == '\\') c = '/';
    }
    return unix;
}

RECT ClientRectOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return r;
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
    // Wine takes the write permission off the Unix folder for the attribute;
    // that does not stop root, whom only the immutable flag stops.
    SetFileAttributesA(home.c_str(), FILE_ATTRIBUTE_READONLY);
    const std::string unixHome = UnixPath(home);
    bool immutable = false;
    struct Restore {
        std::string home, moved, unixHome;
        bool* immutable;
        ~Restore() {
            if (*immutable) RunUnix("chattr -i '" + unixHome + "'");
            SetFileAttributesA(home.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(moved.c_str());
        }
    } restore{home, moved, unixHome, &immutable};
    if (FolderTakesFiles(home) && !unixHome.empty()) immutable = RunUnix("chattr +i '" + unixHome + "'");
    if (FolderTakesFiles(home))
        return Skip(
            "the folder marked read-only still takes new files here (Wine runs as a user whom the Unix "
            "permissions do not stop, such as root, and chattr +i is not allowed)");

    {
        Program jix;
        if (!jix.Start(home)) return kFail;
        HWND notice = jix.WaitPrompt(15000);
        if (!notice) return Fail("no notice within 15 s of starting in a folder that takes no files");
        const std::string text = ControlText(notice, IDC_PROMPT_MESSAGE);
        if (std::string hidden; !WholeMessageShows(notice, &hidden)) {
            SaveImage(StableCapture(notice, ClientRectOf(notice), 2000), JoinPath(folder, "notice.bmp"));
            return Fail("the notice's message: %s (notice.bmp in the case folder)", hidden.c_str());
        }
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
    if (!WriteLettersWords(home)) return Fail("cannot write the words file in \"%s\"", home.c_str());
    const std::string page = JoinPath(home, "ReadMe.htm");
    const std::string html = "<html><body>Jix</body></html>";
    if (!WriteFileBytes(page, std::vector<unsigned char>(html.begin(), html.end())))
        return Fail("cannot write the help page in \"%s\"", home.c_str());
    // The help page opens with the program .htm files are tied to: for the
    // case, the driver, which writes down the path the shell handed it.
    const std::string record = JoinPath(folder, "opened.txt");
    DeleteFileA(record.c_str());
    ShellTie recorder(".htm", RecorderCommand(record));
    if (!recorder.ok()) return Skip("Wine does not let the case tie .htm files to a program of its own");

    {
        Program jix;
        if (int r = FirstStart(jix, home); r != kPass) return r;
        std::string about;
        if (int r = AboutText(jix, folder, &about); r != kPass) return r;
        const std::string dir = home + "\\";
        const std::string want = "Location of program:\r\n" + dir + "\r\n\r\nWhere program stores user data:\r\n" + dir;
        if (about.compare(0, want.size(), want) != 0)
            return Fail("\"Prog Dirs\" shows \"%s\", expected it to begin \"%s\"", about.c_str(), want.c_str());

        if (int r = ChooseFirstText(jix); r != kPass) return r;
        Sleep(300);
        if (!RealKey("F1")) return Fail("xdotool could not press F1");
        std::string opened;
        if (!WaitRecorded(record, 10000, &opened))
            return Fail("F1 opened nothing within 10 s (expected \"%s\")", page.c_str());
        if (opened != page) return Fail("F1 opened \"%s\", expected \"%s\"", opened.c_str(), page.c_str());
        if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    }
    if (int r = CheckSavedText(home, "after the first start"); r != kPass) return r;

    // Read back: the settings are found, so no first-run question, and the
    // text comes back as it was (written again at exit from what was read).
    Program again;
    if (!again.Start(home)) return kFail;
    if (!again.WaitMainWindow(15000)) return Fail("no main window at the second start");
    Sleep(800);
    if (again.FindPrompt())
        return Fail("the second start asked the first-run question again: the settings were not read");
    if (!again.Close(10000)) return Fail("the second start did not end within 10 s of WM_CLOSE");
    return CheckSavedText(home, "after the second start");
}

}  // namespace e2e
