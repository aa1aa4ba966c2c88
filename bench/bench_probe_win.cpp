// The benchmark's hands inside Wine: prepares a program folder's settings and
// times a start-up to the first visible window.
//   jix_bench_probe settings <folder> <extraViews> <autoStartViews>
//   jix_bench_probe start <folder> <exe> <class>   prints milliseconds
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/global_record.h"
#include "tests/e2e/harness_win.h"

namespace {

// With boxMinutes set to 30 below, each view's presetMs of 1,800,000 ms matches the time in the
// boxes.
constexpr uint32_t kLongMs = 30 * 60 * 1000;  // outlasts any measurement
constexpr DWORD kStartBoundMs = 20000;

// Wine maps the Unix root to drive Z:.
std::string WindowsPath(std::string path) {
    // Only a path with a leading slash gets the drive: "/tmp/jix" becomes "Z:\tmp\jix". A relative
    // path or one with a drive letter only has its slashes turned, and an empty path stays empty.
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// Byte offset within the settings file of one field in one view's record. For view 2 that is the
// start of the views, plus two whole records, plus the field's place in its record.
size_t ViewWord(int view, size_t fieldOffset) {
    return JIX_FILE_OFFSET(views) + static_cast<size_t>(view) * sizeof(ViewRecord) + fieldOffset;
}

int PrepareFolder(const std::string& folder, uint32_t extraViews, int autoStartViews) {
    std::vector<e2e::SettingsWord> words{{JIX_FILE_OFFSET(extraViews), extraViews}, {JIX_FILE_OFFSET(boxMinutes), 30}};
    for (int v = 0; v < kViewCount; ++v) {
        words.push_back({ViewWord(v, offsetof(ViewRecord, presetMs)), kLongMs});
        words.push_back({ViewWord(v, offsetof(ViewRecord, countDown)), 1});
        // Written for every view, so those past the count get an explicit 0: with autoStartViews
        // 2, views 0 and 1 hold 1 and the rest 0.
        words.push_back({ViewWord(v, offsetof(ViewRecord, autoStart)), v < autoStartViews ? 1u : 0u});
    }
    return e2e::PrepareSettings(folder, words) ? 0 : 1;
}

struct Found {
    DWORD pid;
    const char* className;
    HWND window;
};

// Returning FALSE ends the enumeration at the first match. The process id must match too, so a
// window of the same class in another process is passed over.
BOOL CALLBACK FindVisible(HWND window, LPARAM param) {
    auto* found = reinterpret_cast<Found*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    char name[64] = "";
    if (pid == found->pid && IsWindowVisible(window) && GetClassNameA(window, name, sizeof name) &&
        std::strcmp(name, found->className) == 0) {
        found->window = window;
        return FALSE;
    }
    return TRUE;
}

int TimeStart(const std::string& folder, const char* exe, const char* className) {
    std::string path = folder + "\\" + exe;
    std::string commandLine = "\"" + path + "\"";
    // CreateProcessA takes the command line as a non-const pointer, hence a terminated copy of its
    // own. The quotes keep a folder with spaces in one argument.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    LARGE_INTEGER frequency, begin, now;
    QueryPerformanceFrequency(&frequency);
    // Read before CreateProcessA, so the cost of creating the process is part of the result.
    QueryPerformanceCounter(&begin);
    if (!CreateProcessA(path.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &info)) {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", path.c_str(), GetLastError());
        return 1;
    }
    Found found{info.dwProcessId, className, nullptr};
    double ms = 0;
    for (;;) {
        EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&found));
        QueryPerformanceCounter(&now);
        ms = 1000.0 * static_cast<double>(now.QuadPart - begin.QuadPart) / static_cast<double>(frequency.QuadPart);
        // A window found in this pass wins even if the process has just ended or the bound has
        // passed. The wait of 0 ms only polls, so a program that exits early ends the loop at
        // once.
        if (found.window || ms > kStartBoundMs || WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0) break;
        Sleep(1);
    }
    int rc = 0;
    if (found.window) {
        std::printf("%.1f\n", ms);
        // Let start-up finish before asking it to end, as a user would.
        Sleep(500);
        PostMessageA(found.window, WM_CLOSE, 0, 0);
    } else {
        std::fprintf(stderr, "no visible window of class %s within %lu ms\n", className, kStartBoundMs);
        rc = 1;
    }
    // Reached on failure too, where no WM_CLOSE was posted: a process still running then gets the
    // same ten seconds before it is ended, so none is left to disturb a later measurement.
    if (WaitForSingleObject(info.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(info.hProcess, 1);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    e2e::SetCaseName("bench");
    if (argc == 5 && std::strcmp(argv[1], "settings") == 0)
        return PrepareFolder(WindowsPath(argv[2]), static_cast<uint32_t>(std::atoi(argv[3])), std::atoi(argv[4]));
    if (argc == 5 && std::strcmp(argv[1], "start") == 0) return TimeStart(WindowsPath(argv[2]), argv[3], argv[4]);
    std::fprintf(stderr,
                 "usage: jix_bench_probe settings <folder> <extraViews> <autoStartViews>\n"
                 "       jix_bench_probe start <folder> <exe> <class>\n");
    return 2;
}
