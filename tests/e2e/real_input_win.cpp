#include "tests/e2e/real_input_win.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/e2e/harness_win.h"

namespace e2e {
namespace {

bool RunXdotool(const std::string& args, DWORD timeoutMs = 10000) { return RunUnix("xdotool " + args, timeoutMs); }

}  // namespace

// Wine starts a Unix program without a process handle to wait on, so the
// shell that runs the command writes its exit code to a file named for this
// call; the driver waits for that file, with a bound.
bool RunUnix(const std::string& command, DWORD timeoutMs) {
    static unsigned calls = 0;
    char marker[96];
    std::snprintf(marker, sizeof marker, "/tmp/jix-unix-%lu-%u.rc", GetCurrentProcessId(), ++calls);
    std::string windowsMarker = std::string("Z:") + marker;
    for (char& c : windowsMarker) {
        if (c == '/') c = '\\';
    }
    DeleteFileA(windowsMarker.c_str());
    std::string line = "Z:\\bin\\sh -c \"" + command + " >/dev/null 2>&1; echo $? > " + marker + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        Note("%s could not be started (error %lu)", command.c_str(), GetLastError());
        return false;
    }
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
    std::string code;
    const bool done = WaitUntil(
        [&] {
            std::vector<unsigned char> bytes;
            if (!ReadFileBytes(windowsMarker, &bytes) || bytes.empty() || bytes.back() != '\n') return false;
            code.assign(bytes.begin(), bytes.end() - 1);
            return true;
        },
        timeoutMs, 20);
    DeleteFileA(windowsMarker.c_str());
    if (!done) {
        Note("%s: no answer in %lu ms", command.c_str(), timeoutMs);
        return false;
    }
    if (code != "0") {
        Note("%s: exit code %s", command.c_str(), code.c_str());
        return false;
    }
    return true;
}

bool RealInputAvailable(std::string* why) {
    if (GetFileAttributesA("Z:\\usr\\bin\\xdotool") == INVALID_FILE_ATTRIBUTES) {
        if (why) *why = "xdotool is not installed (scripts/deps.sh installs it)";
        return false;
    }
    if (!RunXdotool("getmouselocation")) {
        if (why) *why = "xdotool cannot reach the display";
        return false;
    }
    return true;
}

namespace {

bool ClickButtonAt(int x, int y, int button) {
    // A synced move waits for the pointer to leave where it was, for ever when
    // it is already at x, y (a second click at the same place): it sets off
    // from a pixel beside it.
    char args[128];
    std::snprintf(args, sizeof args, "mousemove %d %d mousemove --sync %d %d click %d", x + 1, y, x, y, button);
    return RunXdotool(args);
}

}  // namespace

bool RealClickAt(int x, int y) { return ClickButtonAt(x, y, 1); }

bool RealMoveTo(int x, int y) {
    char args[64];
    std::snprintf(args, sizeof args, "mousemove %d %d", x, y);
    return RunXdotool(args);
}

bool RealClick(HWND window) {
    RECT r{};
    if (!GetWindowRect(window, &r)) return false;
    return RealClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

bool RealClickClient(HWND window, int x, int y) {
    POINT p{x, y};
    if (!ClientToScreen(window, &p)) return false;
    return RealClickAt(p.x, p.y);
}

bool RealRightClickClient(HWND window, int x, int y) {
    POINT p{x, y};
    if (!ClientToScreen(window, &p)) return false;
    return ClickButtonAt(p.x, p.y, 3);
}

bool RealKey(const char* keysym) { return RunXdotool(std::string("key --clearmodifiers ") + keysym); }

bool RealType(const std::string& text) {
    // The text passes through the command line and a shell: plain text only.
    for (char c : text) {
        if (c == '"' || c == '\'' || c == '\\' || c == '$' || c == '`' || c < ' ') {
            Note("RealType: \"%s\" holds a character it cannot pass", text.c_str());
            return false;
        }
    }
    return RunXdotool("type --clearmodifiers --delay 20 '" + text + "'");
}

}  // namespace e2e
