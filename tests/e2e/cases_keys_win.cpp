// The Keys page as a user meets it: hot keys typed into its fields with real
// key presses, then pressed while another window has the focus; Jix's own
// typed under the sheet; a combination another program holds; the box that
// starts Jix at sign-in, read back from the registry.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr int kKeysTab = 3;
constexpr int kStartStopRow = 0, kResetRow = 1, kShowHideRow = 2;
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

const char* const kCloseFailed = "the program did not end within 10 s of WM_CLOSE";

HWND TabControl(HWND sheet) { return FindWindowExA(sheet, nullptr, "SysTabControl32", nullptr); }

HWND FindSheet(const Program& jix) {
    for (HWND w : TopWindows(jix.Pid(), "#32770"))
        if (TabControl(w)) return w;
    return nullptr;
}

void SavePicture(HWND window, const std::string& folder, const char* name) {
    RECT r{};
    GetClientRect(window, &r);
    SaveImage(Capture(window, r), JoinPath(folder, name));
}

// Opens the sheet with the key O and shows the Keys page.
int OpenKeysPage(const Program& jix, HWND main, HWND* sheet, HWND* page) {
    PressKey(main, 'O');
    if (!WaitUntil([&] { return (*sheet = FindSheet(jix)) != nullptr; }, 5000))
        return Fail("the key O opened no options sheet within 5 s");
    DWORD_PTR result = 0;
    SendMessageTimeoutA(*sheet, PSM_SETCURSEL, kKeysTab, 0, SMTO_ABORTIFHUNG, 5000, &result);
    const bool shown = WaitUntil(
        [&] {
            *page = nullptr;
            for (HWND c = FindWindowExA(*sheet, nullptr, "#32770", nullptr); c;
                 c = FindWindowExA(*sheet, c, "#32770", nullptr))
                if (IsWindowVisible(c) && GetDlgItem(c, IDC_KEYS_HELP)) *page = c;
            return *page != nullptr;
        },
        3000);
    if (!shown) return Fail("the sheet's fourth tab shows no Keys page");
    Sleep(300);  // the page paints before it takes clicks under Wine
    return kPass;
}

bool CloseSheet(const Program& jix, HWND sheet, int button) {
    if (!RealClick(GetDlgItem(sheet, button))) return false;
    return WaitUntil([&] { return FindSheet(jix) == nullptr; }, 5000);
}

WORD FieldKey(HWND page, int row) {
    DWORD_PTR got = 0;
    SendMessageTimeoutA(GetDlgItem(page, IDC_KEYS_FIELD_FIRST + row), HKM_GETHOTKEY, 0, 0, SMTO_ABORTIFHUNG, 2000,
                        &got);
    return static_cast<WORD>(got);
}

// A real click into a row's field, then the combination on the real keyboard.
int TypeInto(HWND page, int row, const char* keys, WORD want, const std::string& folder) {
    if (!RealClick(GetDlgItem(page, IDC_KEYS_FIELD_FIRST + row))) return Fail("xdotool could not click the field");
    if (!RealKey(keys)) return Fail("xdotool could not press %s", keys);
    if (!WaitUntil([&] { return FieldKey(page, row) == want; }, 3000)) {
        SavePicture(page, folder, "keys_page.bmp");
        return Fail("after %s the field of row %d holds 0x%04x, expected 0x%04x", keys, row, FieldKey(page, row), want);
    }
    return kPass;
}

std::string KeyName(UINT key) {
    char name[64] = "";
    GetKeyNameTextA(static_cast<LONG>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC) << 16), name, sizeof name);
    return name;
}

bool Checked(HWND page, int id) {
    DWORD_PTR state = 0;
    SendMessageTimeoutA(GetDlgItem(page, id), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
    return state == BST_CHECKED;
}

// A plain window of the driver's own, a Wine window like Jix's: the server
// that holds the hot keys sees the keys that reach it.
class OtherWindow {
public:
    ~OtherWindow() {
        if (HWND w = window_.load()) PostMessageA(w, WM_CLOSE, 0, 0);
        if (thread_.joinable()) thread_.join();
    }
    HWND Open() {
        thread_ = std::thread([this] { Run(); });
        WaitUntil([&] { return window_.load() != nullptr; }, 5000);
        return window_.load();
    }

private:
    static LRESULT CALLBACK Proc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DESTROY) PostQuitMessage(0);
        return DefWindowProcA(w, message, wParam, lParam);
    }
    void Run() {
        WNDCLASSA cls{};
        cls.lpfnWndProc = Proc;
        cls.hInstance = GetModuleHandleA(nullptr);
        cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        cls.lpszClassName = "JixE2eOtherWindow";
        RegisterClassA(&cls);
        HWND w = CreateWindowExA(0, cls.lpszClassName, "Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 520, 80,
                                 300, 200, nullptr, nullptr, cls.hInstance, nullptr);
        window_ = w;
        MSG msg;
        while (w && GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        window_ = nullptr;
    }
    std::thread thread_;
    std::atomic<HWND> window_{nullptr};
};

// The Run value "Jix" as the registry holds it; false when there is none.
bool ReadRunValue(std::wstring* value) {
    wchar_t text[2048];
    DWORD bytes = sizeof text - sizeof(wchar_t), type = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"Jix", RRF_RT_REG_SZ, &type, text, &bytes) != ERROR_SUCCESS)
        return false;
    *value = text;
    return true;
}

void SetRunValue(const std::wstring& value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Jix", REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void RemoveRunValue() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Jix"); }

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

}  // namespace

int HotKeysFromAnotherWindow(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    HWND sheet = nullptr, page = nullptr;
    if (int r = OpenKeysPage(jix, main, &sheet, &page); r != kPass) return r;
    const WORD ctrlAlt = HOTKEYF_CONTROL | HOTKEYF_ALT;
    // A plain letter would take the key from every program: refused with a word.
    if (int r = TypeInto(page, kStartStopRow, "s", 0, folder); r != kPass) return r;
    std::string said;
    if (!WaitControlText(page, IDC_KEYS_MESSAGE_FIRST + kStartStopRow, "Needs Ctrl, Alt or Win", 3000, &said))
        return Fail("beside a plain S the page says \"%s\"", said.c_str());
    if (int r = TypeInto(page, kStartStopRow, "ctrl+alt+s", MAKEWORD('S', ctrlAlt), folder); r != kPass) return r;
    if (!WaitControlText(page, IDC_KEYS_MESSAGE_FIRST + kStartStopRow, "", 3000, &said))
        return Fail("beside Ctrl+Alt+S the page still says \"%s\"", said.c_str());
    if (int r = TypeInto(page, kShowHideRow, "ctrl+alt+j", MAKEWORD('J', ctrlAlt), folder); r != kPass) return r;
    if (!CloseSheet(jix, sheet, IDOK)) return Fail("a click on OK did not close the sheet");

    // The focus goes to another program's window, by a click on it.
    OtherWindow other;
    HWND elsewhere = other.Open();
    if (!elsewhere) return Fail("the driver could not make a window of its own");
    if (!RealClick(elsewhere) || !WaitUntil([&] { return GetForegroundWindow() == elsewhere; }, 3000))
        return Fail("a click on another window did not give it the focus");

    std::string seen;
    if (!RealKey("ctrl+alt+s") || !WaitControlText(main, IDC_BUTTON_START, "Stop", 3000, &seen)) {
        SavePicture(main, folder, "main.bmp");
        return Fail("Ctrl+Alt+S pressed in another window did not start the count (the button says \"%s\")",
                    seen.c_str());
    }
    if (GetForegroundWindow() != elsewhere) return Fail("Start / Stop took the focus from the other window");
    if (!RealKey("ctrl+alt+s") || !WaitControlText(main, IDC_BUTTON_START, "Start", 3000, &seen))
        return Fail("Ctrl+Alt+S pressed again did not stop the count (the button says \"%s\")", seen.c_str());

    if (!RealKey("ctrl+alt+j") || !WaitUntil([&] { return GetForegroundWindow() == main; }, 3000))
        return Fail("Ctrl+Alt+J (Show / Hide) did not bring Jix to the front");
    // In front, the same keys send it away (to the taskbar: no tray icon by default).
    if (!RealKey("ctrl+alt+j") || !WaitUntil([&] { return IsIconic(main) || !IsWindowVisible(main); }, 3000))
        return Fail("Ctrl+Alt+J with Jix in front did not minimise it");
    if (!RealKey("ctrl+alt+j") || !WaitUntil([&] { return !IsIconic(main) && GetForegroundWindow() == main; }, 3000))
        return Fail("Ctrl+Alt+J did not bring the minimised Jix back to the front");
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

// A held combination cannot be typed (the system hands it to its holder), so
// the conflict comes as it does at sign-in: the key was chosen while free, and
// another program took it before Jix started again.
int HotKeyHeldElsewhere(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    {
        Program jix;
        HWND main = jix.StartPastFirstRun(folder);
        if (!main) return kFail;
        HWND sheet = nullptr, page = nullptr;
        if (int r = OpenKeysPage(jix, main, &sheet, &page); r != kPass) return r;
        if (int r = TypeInto(page, kResetRow, "ctrl+alt+k", MAKEWORD('K', HOTKEYF_CONTROL | HOTKEYF_ALT), folder);
            r != kPass)
            return r;
        if (!CloseSheet(jix, sheet, IDOK)) return Fail("a click on OK did not close the sheet");
        if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    }
    // The driver stands for the other program.
    constexpr int kHeldId = 0x4A49;
    if (!RegisterHotKey(nullptr, kHeldId, MOD_CONTROL | MOD_ALT, 'K'))
        return Fail("the driver could not register Ctrl+Alt+K (error %lu): Jix kept it after it ended?",
                    GetLastError());
    struct Release {
        ~Release() { UnregisterHotKey(nullptr, kHeldId); }
    } release;
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    HWND sheet = nullptr, page = nullptr;
    if (int r = OpenKeysPage(jix, main, &sheet, &page); r != kPass) return r;
    // In the system's names for the keys ("Ctrl" on Windows, "Control" under Wine).
    const std::string want = KeyName(VK_CONTROL) + "+" + KeyName(VK_MENU) + "+K is used by another program";
    std::string seen;
    if (!WaitControlText(page, IDC_KEYS_MESSAGE_FIRST + kResetRow, want, 3000, &seen)) {
        SavePicture(page, folder, "keys_page.bmp");
        return Fail("beside the held combination the page says \"%s\", expected \"%s\"", seen.c_str(), want.c_str());
    }
    if (FieldKey(page, kResetRow) != MAKEWORD('K', HOTKEYF_CONTROL | HOTKEYF_ALT))
        return Fail("the held combination is no longer the setting (the field holds 0x%04x)",
                    FieldKey(page, kResetRow));
    for (int row : {kStartStopRow, kShowHideRow})
        if (!ControlText(page, IDC_KEYS_MESSAGE_FIRST + row).empty())
            return Fail("row %d, with no key, says \"%s\"", row,
                        ControlText(page, IDC_KEYS_MESSAGE_FIRST + row).c_str());
    if (!CloseSheet(jix, sheet, IDCANCEL)) return Fail("a click on Cancel did not close the sheet");
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

// Jix's own combination typed into another field: the system hands it to
// the main window as the hot key, not to the field. Under the sheet it must
// not start the count, as the Start button under it would not.
int HotKeyTypedUnderTheSheet(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    HWND sheet = nullptr, page = nullptr;
    if (int r = OpenKeysPage(jix, main, &sheet, &page); r != kPass) return r;
    const WORD ctrlAlt = HOTKEYF_CONTROL | HOTKEYF_ALT;
    if (int r = TypeInto(page, kStartStopRow, "ctrl+alt+s", MAKEWORD('S', ctrlAlt), folder); r != kPass) return r;
    if (!CloseSheet(jix, sheet, IDOK)) return Fail("a click on OK did not close the sheet");

    if (int r = OpenKeysPage(jix, main, &sheet, &page); r != kPass) return r;
    if (!RealClick(GetDlgItem(page, IDC_KEYS_FIELD_FIRST + kResetRow)) || !RealKey("ctrl+alt+s"))
        return Fail("xdotool could not type into the Reset field");
    std::string seen;
    // Given the time a hot key takes to arrive (well under a second above).
    if (WaitControlText(main, IDC_BUTTON_START, "Stop", 1500, &seen))
        return Fail("Ctrl+Alt+S typed into the sheet started the count under it");
    if (!CloseSheet(jix, sheet, IDCANCEL)) return Fail("a click on Cancel did not close the sheet");
    // Without the sheet the same keys act: the hot key was there all along.
    if (!RealKey("ctrl+alt+s") || !WaitControlText(main, IDC_BUTTON_START, "Stop", 3000, &seen))
        return Fail("Ctrl+Alt+S after the sheet closed did not start the count (the button says \"%s\")", seen.c_str());
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

int SignInRunValue(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    struct Clean {
        ~Clean() { RemoveRunValue(); }
    } clean;
    // Another copy's value first: unticked, with the words, and replaced when ticked.
    SetRunValue(L"\"C:\\Elsewhere\\Jix.exe\"");
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    HWND sheet = nullptr, page = nullptr;
    if (int r = OpenKeysPage(jix, main, &sheet, &page); r != kPass) return r;
    if (Checked(page, IDC_KEYS_SIGN_IN)) return Fail("another copy's Run value shows the box ticked");
    if (ControlText(page, IDC_KEYS_SIGN_IN_NOTE) != "set for another copy of Jix")
        return Fail("beside the box: \"%s\"", ControlText(page, IDC_KEYS_SIGN_IN_NOTE).c_str());
    if (!RealClick(GetDlgItem(page, IDC_KEYS_SIGN_IN)) ||
        !WaitUntil([&] { return Checked(page, IDC_KEYS_SIGN_IN); }, 3000))
        return Fail("a click on the box did not tick it");
    std::wstring value;
    if (ReadRunValue(&value) && value != L"\"C:\\Elsewhere\\Jix.exe\"")
        return Fail("the Run value changed before OK: %s", Narrow(value).c_str());
    if (!CloseSheet(jix, sheet, IDOK)) return Fail("a click on OK did not close the sheet");
    const std::string want = "\"" + folder + (folder.back() == '\\' ? "" : "\\") + "Jix.exe\"";
    if (!WaitUntil([&] { return ReadRunValue(&value) && lstrcmpiA(Narrow(value).c_str(), want.c_str()) == 0; }, 3000))
        return Fail("after OK the Run value is \"%s\", expected %s", Narrow(value).c_str(), want.c_str());

    if (int r = OpenKeysPage(jix, main, &sheet, &page); r != kPass) return r;
    if (!Checked(page, IDC_KEYS_SIGN_IN)) return Fail("with this copy's Run value the box shows unticked");
    if (!RealClick(GetDlgItem(page, IDC_KEYS_SIGN_IN)) ||
        !WaitUntil([&] { return !Checked(page, IDC_KEYS_SIGN_IN); }, 3000))
        return Fail("a click on the ticked box did not untick it");
    if (!CloseSheet(jix, sheet, IDOK)) return Fail("a click on OK did not close the sheet");
    if (!WaitUntil([&] { return !ReadRunValue(&value); }, 3000))
        return Fail("after unticking and OK the Run value is still \"%s\"", Narrow(value).c_str());
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

}  // namespace e2e
