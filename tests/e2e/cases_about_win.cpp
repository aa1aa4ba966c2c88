// The About sheet: the About button opens it, its two pages show the folders
// and the system's name, and only "Close" closes it, one sheet at a time.
#include <cctype>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/layout_check_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr int kAboutButton = IDC_BUTTON_ABOUT;
constexpr int kPageList = IDC_ABOUT_PAGE_LIST;
constexpr int kPageText = IDC_ABOUT_TEXT;
constexpr int kOpenDirs = 3;
constexpr int kClose = 1;
constexpr DWORD kSendTimeoutMs = 3000;

std::vector<HWND> AboutSheets(DWORD pid) {
    std::vector<HWND> sheets;
    for (HWND w : TopWindows(pid, "#32770")) {
        if (WindowText(w) == "About Jix") sheets.push_back(w);
    }
    return sheets;
}

HWND WaitAbout(DWORD pid, DWORD timeoutMs) {
    HWND sheet = nullptr;
    WaitUntil(
        [&] {
            std::vector<HWND> sheets = AboutSheets(pid);
            sheet = sheets.empty() ? nullptr : sheets.front();
            return sheet != nullptr;
        },
        timeoutMs);
    return sheet;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result);
    return static_cast<LRESULT>(result);
}

// Picks a page in the list as the user does: the selection, then its notification.
void PickPage(HWND sheet, int page) {
    HWND list = Control(sheet, kPageList);
    Send(list, CB_SETCURSEL, static_cast<WPARAM>(page), 0);
    Send(sheet, WM_COMMAND, MAKEWPARAM(kPageList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// What the identification names for the version Wine reports, read from
// the kernel's own record (the program's manifest lets it see the same).
// Empty when Wine reports a version this case does not name.
std::string ExpectedSystemName() {
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOEXW*);
    auto getVersion = reinterpret_cast<RtlGetVersionFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlGetVersion")));
    OSVERSIONINFOEXW v{};
    v.dwOSVersionInfoSize = sizeof v;
    if (!getVersion || getVersion(&v) != 0 || v.dwPlatformId != VER_PLATFORM_WIN32_NT) return "";
    std::string name;
    const bool server = v.wProductType == VER_NT_SERVER || v.wProductType == VER_NT_DOMAIN_CONTROLLER;
    const DWORD build = v.dwBuildNumber;
    if (v.dwMajorVersion == 10 && v.dwMinorVersion == 0 && server) {
        name = build >= 26100   ? "Windows Server 2025"
               : build >= 20348 ? "Windows Server 2022"
               : build >= 17763 ? "Windows Server 2019"
                                : "Windows Server 2016";
    } else if (v.dwMajorVersion == 10 && v.dwMinorVersion == 0) {
        name = build >= 22000 ? "Windows 11" : "Windows 10";
    } else if (v.dwMajorVersion == 6 && v.dwMinorVersion <= 3) {
        static const char* const kWorkstations[] = {"Windows Vista", "Windows 7", "Windows 8", "Windows 8.1"};
        static const char* const kServers[] = {"Windows Server 2008", "Windows Server 2008 R2", "Windows Server 2012",
                                               "Windows Server 2012 R2"};
        name = (server ? kServers : kWorkstations)[v.dwMinorVersion];
    } else if (v.dwMajorVersion == 5 && v.dwMinorVersion == 1 && !GetSystemMetrics(86) && !GetSystemMetrics(87)) {
        name = "Windows XP";
    } else if (v.dwMajorVersion == 5 && v.dwMinorVersion == 0) {
        name = "Windows 2000";
    } else {
        return "";
    }
    if (v.wProductType == VER_NT_WORKSTATION) {
        name += (v.wSuiteMask & VER_SUITE_PERSONAL) ? " Home Edition" : " Professional";
    } else if (v.wProductType == VER_NT_SERVER && v.dwMajorVersion < 6) {  // later names say "Server"
        name += " Server";
    }
    if (v.szCSDVersion[0]) {
        char csd[256] = {};
        WideCharToMultiByte(CP_ACP, 0, v.szCSDVersion, -1, csd, sizeof csd - 1, nullptr, nullptr);
        name += std::string(", ") + csd;
    }
    return name;
}

}  // namespace

int AboutSheet(const std::string& folder) {
    const std::string systemName = ExpectedSystemName();
    if (systemName.empty()) return Skip("Wine reports a system version this case does not name");
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());

    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    // Medium size: the About button lies beyond the edge of the small window.
    if (!SetOuterSize(main, 480, 320)) return Fail("the window did not take the medium size");
    if (!ControlVisible(main, kAboutButton)) return Fail("the About button is not shown");

    ClickAsync(main, kAboutButton);
    HWND sheet = WaitAbout(jix.Pid(), 10000);
    if (!sheet) return Fail("no \"About Jix\" window within 10 s of pressing About");

    // "Prog Dirs" first: both folders, here the case folder, with a trailing backslash.
    const std::string dir = folder + "\\";
    const std::string progDirs = "Location of program:\r\n" + dir + "\r\n\r\nWhere program stores user data:\r\n" +
                                 dir + "\r\n\r\nThe program's own folder.";
    std::string seen = ControlText(sheet, kPageText);
    if (Lower(seen) != Lower(progDirs)) {
        return Fail("\"Prog Dirs\" shows \"%s\", expected \"%s\"", seen.c_str(), progDirs.c_str());
    }
    if (Send(Control(sheet, kPageList), CB_GETCURSEL, 0, 0) != 0) return Fail("the list does not show its first page");
    if (!ControlVisible(sheet, kOpenDirs) || ControlText(sheet, kOpenDirs) != "Open Dirs") {
        return Fail("button 3 reads \"%s\" on \"Prog Dirs\", expected a shown \"Open Dirs\"",
                    ControlText(sheet, kOpenDirs).c_str());
    }
    // The text box fits between the rows around it, whatever the font made of them.
    const std::string faults = LayoutFaults(sheet, "About");
    if (!faults.empty()) {
        RECT client{};
        GetClientRect(sheet, &client);
        SaveImage(Capture(sheet, client), JoinPath(folder, "about.bmp"));
        return Fail("the sheet's layout (see about.bmp):\n%s", faults.c_str());
    }

    // Esc does not close it, and a second About while it is open is dropped.
    PressKey(Control(sheet, kClose), VK_ESCAPE);
    Sleep(700);
    if (!IsWindow(sheet) || !IsWindowVisible(sheet)) return Fail("Esc closed the About sheet");
    PostCommand(main, kAboutButton);
    Sleep(700);
    const std::vector<HWND> open = AboutSheets(jix.Pid());
    if (open.size() != 1 || open.front() != sheet) {
        return Fail("a second About while the sheet is open left %u sheets, expected the first alone",
                    static_cast<unsigned>(open.size()));
    }

    PickPage(sheet, 1);
    if (!WaitControlText(sheet, kPageText, systemName, 5000, &seen)) {
        return Fail("\"Diagnostics\" shows \"%s\", expected \"%s\"", seen.c_str(), systemName.c_str());
    }
    if (ControlVisible(sheet, kOpenDirs)) return Fail("button 3 is shown on \"Diagnostics\"");

    // A person's click at the middle of Close, hit-tested by the window system.
    if (!RealClick(Control(sheet, kClose))) return Fail("xdotool could not click \"Close\"");
    if (!WaitUntil([&] { return AboutSheets(jix.Pid()).empty(); }, 5000)) {
        return Fail("a click at the centre of \"Close\" %s left the sheet open",
                    DescribeControl(sheet, Control(sheet, kClose)).c_str());
    }

    // Closed, it opens again, on its first page: nothing is remembered.
    ClickAsync(main, kAboutButton);
    sheet = WaitAbout(jix.Pid(), 10000);
    if (!sheet) return Fail("About did not open a second time after Close");
    seen = ControlText(sheet, kPageText);
    if (Lower(seen) != Lower(progDirs)) return Fail("reopened, the sheet shows \"%s\"", seen.c_str());
    Click(sheet, kClose);
    if (!WaitUntil([&] { return AboutSheets(jix.Pid()).empty(); }, 5000)) return Fail("the second sheet stayed open");

    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of closing");
    return kPass;
}

}  // namespace e2e
