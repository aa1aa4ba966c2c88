// The end-to-end driver's toolkit (see harness_win.h).
#include "tests/e2e/harness_win.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <commctrl.h>

#include "resources/resource.h"

namespace e2e {
namespace {

// Only the pointer is kept, so the name given to SetCaseName must outlive the later prints.
const char* gCase = "?";
constexpr DWORD kSendTimeoutMs = 5000;

void Print(const char* tag, const char* format, va_list args) {
    std::printf("%s %s: ", tag, gCase);
    std::vprintf(format, args);
    std::printf("\n");
    // Flushed at once, so that a line already printed is not lost if the driver is ended early.
    std::fflush(stdout);
}

// The search terms and the result of one FindProc enumeration; found stays null when nothing
// matches.
struct FindData {
    DWORD pid;
    const char* className;  // nullptr: any
    const char* caption;    // nullptr: any
    HWND found;
};

// Stops at the first visible window that fits. The process is compared before the caption because
// WindowText sends a message, which should go to the program's own windows and not to strangers.
BOOL CALLBACK FindProc(HWND window, LPARAM param) {
    auto* data = reinterpret_cast<FindData*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != data->pid || !IsWindowVisible(window)) return TRUE;
    if (data->className && ClassName(window) != data->className) return TRUE;
    if (data->caption && WindowText(window) != data->caption) return TRUE;
    data->found = window;
    return FALSE;
}

// Visibility is not asked for, so tooltips that have yet to appear are reached too. TTM_ACTIVATE
// with FALSE keeps later tips from showing, and TTM_POP removes one already up. It returns TRUE
// throughout because a process can own several tooltip windows.
BOOL CALLBACK QuietTooltipProc(HWND window, LPARAM param) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == static_cast<DWORD>(param) && lstrcmpiA(ClassName(window).c_str(), TOOLTIPS_CLASSA) == 0) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(window, TTM_ACTIVATE, FALSE, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &ignored);
        SendMessageTimeoutA(window, TTM_POP, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &ignored);
    }
    return TRUE;
}

// The pointer rests where Xvfb put it, the middle of the screen, which is
// where the window opens, and the driver cannot move it; a tooltip popping up
// over the time area would change what the screen shows. So tooltips are
// switched off, as if the user had moved the mouse away.
void QuietTooltips(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    EnumWindows(QuietTooltipProc, static_cast<LPARAM>(pid));
}

HWND FindTopWindow(DWORD pid, const char* className, const char* caption) {
    FindData data{pid, className, caption, nullptr};
    EnumWindows(FindProc, reinterpret_cast<LPARAM>(&data));
    return data.found;
}

// The list form of FindData: found points to the caller's vector, which must live until
// EnumWindows returns.
struct ListData {
    DWORD pid;
    const char* className;
    std::vector<HWND>* found;
};

BOOL CALLBACK ListProc(HWND window, LPARAM param) {
    auto* data = reinterpret_cast<ListData*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == data->pid && IsWindowVisible(window) && ClassName(window) == data->className) {
        data->found->push_back(window);
    }
    return TRUE;
}

}  // namespace

void SetCaseName(const char* name) { gCase = name; }

// Returns kFail so that a case can end with "return Fail(...)"; the call itself stops nothing, and
// a case may report and go on.
int Fail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Print("FAIL", format, args);
    va_end(args);
    return kFail;
}

int Skip(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Print("SKIP", format, args);
    va_end(args);
    return kSkip;
}

void Note(const char* format, ...) {
    // Read once, at the first call, so a later change of the variable has no effect. Unset, empty,
    // or a value beginning with 0 means quiet.
    static const bool verbose = [] {
        const char* v = std::getenv("JIX_E2E_VERBOSE");
        return v && *v && *v != '0';
    }();
    if (!verbose) return;
    va_list args;
    va_start(args, format);
    Print("note", format, args);
    va_end(args);
}

// ---- Program ---------------------------------------------------------------

Program::~Program() {
    // Kill needs the process handle, so it comes before the handles are closed. A case that
    // returns early thus leaves no program running behind it.
    if (Running()) Kill();
    if (info_.hProcess) CloseHandle(info_.hProcess);
    if (info_.hThread) CloseHandle(info_.hThread);
}

bool Program::Start(const std::string& folder, const std::string& args) {
    std::string exe = JoinPath(folder, "Jix.exe");
    // Quoted because the folder may contain spaces, which would otherwise split the path into
    // several arguments.
    std::string commandLine = "\"" + exe + "\"";
    if (!args.empty()) commandLine += " " + args;
    // CreateProcessA takes the command line as a writable buffer, hence the copy with its own
    // terminator.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(exe.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &info_)) {
        Fail("cannot start %s (error %lu)", exe.c_str(), GetLastError());
        return false;
    }
    Note("started: %s", commandLine.c_str());
    return true;
}

// A wait of zero milliseconds is a poll: the process handle is signalled once the program has
// ended. Before a successful Start there is no handle, and the answer is false.
bool Program::Running() const { return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

HWND Program::FindMain() const { return FindTopWindow(info_.dwProcessId, "DazUrer", nullptr); }

HWND Program::FindPrompt() const { return FindTopWindow(info_.dwProcessId, nullptr, JIX_VERSION_TEXT); }

HWND Program::WaitMainWindow(DWORD timeoutMs) {
    // Also ends when the program does, so a crash at start-up is noticed without sitting out the
    // timeout. main_ is assigned at every poll and is null if the window never showed.
    WaitUntil([&] { return (main_ = FindMain()) != nullptr || !Running(); }, timeoutMs);
    return main_;
}

HWND Program::WaitPrompt(DWORD timeoutMs) {
    HWND prompt = nullptr;
    WaitUntil([&] { return (prompt = FindPrompt()) != nullptr || !Running(); }, timeoutMs);
    return prompt;
}

// Waits for whichever comes first: the main window, the first-run prompt, or the end of the
// program. Only the prompt needs an answer, after which the main window is waited for anew. On
// failure the reason has already been printed, so callers just return.
HWND Program::StartPastFirstRun(const std::string& folder, const std::string& args) {
    if (!Start(folder, args)) return nullptr;
    HWND prompt = nullptr;
    WaitUntil(
        [&] {
            main_ = FindMain();
            // The main window takes precedence; the prompt is looked for only while there is none.
            prompt = main_ ? nullptr : FindPrompt();
            return main_ || prompt || !Running();
        },
        15000);
    if (prompt) {
        Note("first-run question shown; answering the second button");
        Click(prompt, 2);
        WaitMainWindow(10000);
    }
    if (!main_) {
        Fail(Running() ? "no visible main window of class \"DazUrer\" within 15 s"
                       : "the program ended before its main window showed (exit code %lu)",
             ExitCode());
        return nullptr;
    }
    // Let start-up finish (command line, first paint) before the case acts.
    Sleep(400);
    return main_;
}

// WM_CLOSE is posted, not sent, so the driver is not held up by whatever the program does on
// closing. True means the process has ended, not merely that its window is gone; with no window to
// post to, the wait alone decides.
bool Program::Close(DWORD timeoutMs) {
    HWND window = main_ ? main_ : FindMain();
    if (window) PostMessageA(window, WM_CLOSE, 0, 0);
    return WaitForSingleObject(info_.hProcess, timeoutMs) == WAIT_OBJECT_0;
}

void Program::Kill() {
    if (!info_.hProcess) return;
    TerminateProcess(info_.hProcess, 9);
    // TerminateProcess only starts the ending; the wait lets the process go away and release its
    // files before the caller continues.
    WaitForSingleObject(info_.hProcess, 5000);
}

// Zero without a process, and STILL_ACTIVE (259) while it runs, so the value is an exit code only
// once Running() is false.
DWORD Program::ExitCode() const {
    DWORD code = 0;
    if (info_.hProcess) GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

std::vector<HWND> TopWindows(DWORD pid, const char* className) {
    std::vector<HWND> found;
    ListData data{pid, className, &found};
    EnumWindows(ListProc, reinterpret_cast<LPARAM>(&data));
    return found;
}

// ---- Texts -----------------------------------------------------------------

std::string WindowText(HWND window) {
    // WM_GETTEXT is sent because GetWindowTextA does not fetch the text of a control in another
    // process. The buffer holds 1023 characters and the terminator; longer text is cut. A window
    // that does not answer gives a marker text, which a failure message can tell from an empty
    // one.
    char buffer[1024] = {};
    DWORD_PTR copied = 0;
    if (!window || !SendMessageTimeoutA(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer),
                                        SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied)) {
        return "<no answer>";
    }
    return std::string(buffer);
}

std::string ControlText(HWND parent, int id) {
    HWND control = Control(parent, id);
    return control ? WindowText(control) : "<no control " + std::to_string(id) + ">";
}

std::string ClassName(HWND window) {
    char buffer[256] = {};
    // On failure the zeroed buffer yields an empty string, which matches no class name.
    GetClassNameA(window, buffer, sizeof buffer);
    return buffer;
}

// A null parent gives null, so lookups can be chained without a check between them. GetDlgItem
// searches direct children only: a control on a property page needs the page as parent, not the
// sheet.
HWND Control(HWND parent, int id) { return parent ? GetDlgItem(parent, id) : nullptr; }

bool ControlVisible(HWND parent, int id) {
    HWND control = Control(parent, id);
    // IsWindowVisible takes the parents into account, so a control on a hidden page counts as not
    // visible.
    return control && IsWindowVisible(control);
}

RECT ControlRect(HWND parent, int id) {
    RECT r{};
    HWND control = Control(parent, id);
    if (!control) return r;
    GetWindowRect(control, &r);
    // The two corners are mapped as two points. With the parent's client origin at (100,200), a
    // control at (110,220)-(150,240) on the screen becomes (10,20)-(50,40).
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Joins the four boxes with single spaces, from days to seconds: texts 0, 1, 30 and 0 give "0 1 30
// 0". A missing box contributes its "<no control ...>" text, so a comparison fails visibly.
std::string BoxesText(HWND main) {
    std::string text;
    for (int id : {IDC_BOX_DAYS, IDC_BOX_HOURS, IDC_BOX_MINUTES, IDC_BOX_SECONDS}) {
        if (!text.empty()) text += ' ';
        text += ControlText(main, id);
    }
    return text;
}

bool WaitControlText(HWND parent, int id, const std::string& want, DWORD timeoutMs, std::string* seen) {
    std::string text;
    bool ok = WaitUntil([&] { return (text = ControlText(parent, id)) == want; }, timeoutMs);
    // Holds the last text polled, on success as on failure, so the caller can report what stood
    // there instead of want.
    if (seen) *seen = text;
    return ok;
}

bool WaitWindowText(HWND window, const std::string& want, DWORD timeoutMs, std::string* seen) {
    std::string text;
    bool ok = WaitUntil([&] { return (text = WindowText(window)) == want; }, timeoutMs);
    if (seen) *seen = text;
    return ok;
}

// ---- Input -----------------------------------------------------------------

bool Click(HWND parent, int id) {
    HWND control = Control(parent, id);
    DWORD_PTR result = 0;
    // Sent, so the button's handler has run by the time this returns true. A handler that opens a
    // modal dialog does not return until that dialog closes, and the call would time out; use
    // ClickAsync for such a button.
    return control && SendMessageTimeoutA(control, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result);
}

void ClickAsync(HWND parent, int id) {
    HWND control = Control(parent, id);
    if (control) PostMessageA(control, BM_CLICK, 0, 0);
}

bool SetControlText(HWND parent, int id, const std::string& text) {
    HWND control = Control(parent, id);
    DWORD_PTR result = 0;
    return control && SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                                          SMTO_ABORTIFHUNG, kSendTimeoutMs, &result);
}

void PressKey(HWND window, UINT virtualKey) {
    // Bits 16 to 23 carry the scan code and the low word the repeat count, 1. Key-up also sets
    // bits 30 and 31, for "was down" and "being released". Enter, scan code 0x1C, gives 0x001C0001
    // down and 0xC01C0001 up.
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    PostMessageA(window, WM_KEYDOWN, virtualKey, scan | 1);
    PostMessageA(window, WM_KEYUP, virtualKey, scan | 1 | (LPARAM{3} << 30));
}

// A zero high word and a zero lParam make it look like a menu choice, not a control's
// notification.
void PostCommand(HWND window, WORD id) { PostMessageA(window, WM_COMMAND, id, 0); }

void PostSysCommand(HWND window, WPARAM id) { PostMessageA(window, WM_SYSCOMMAND, id, 0); }

// x and y are client coordinates. The real pointer stays where it is, so code that asks for the
// cursor position does not see this click's place.
void ClickAt(HWND window, int x, int y) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(window, WM_LBUTTONUP, 0, at);
}

// Makes room for a window of width by height, which may be larger than the present one; it moves
// the window but does not resize it. False means it did not arrive at the target within three
// seconds.
bool MoveToFit(HWND window, int width, int height) {
    RECT work{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
        work = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    // A margin, for a manager's frame that is a little larger than Wine's own.
    constexpr LONG kMargin = 16;
    RECT r{};
    GetWindowRect(window, &r);
    // The right limit is applied first, then the left one, so the left wins when the size does not
    // fit. In a work area 0 to 1024 with width 400, a window at 700 goes to 1024 - 16 - 400 = 608;
    // with width 1020 the limit is -12 and x becomes 16.
    const LONG x = (std::max)(work.left + kMargin, (std::min)(r.left, work.right - kMargin - width));
    const LONG y = (std::max)(work.top + kMargin, (std::min)(r.top, work.bottom - kMargin - height));
    if (r.left + width <= work.right - kMargin && r.top + height <= work.bottom - kMargin &&
        r.left >= work.left + kMargin && r.top >= work.top + kMargin) {
        return true;
    }
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A window manager may carry out the move later or alter it, so the position is read back
    // until it matches.
    return WaitUntil(
        [&] {
            GetWindowRect(window, &r);
            return r.left == x && r.top == y;
        },
        3000);
}

bool SetOuterSize(HWND window, int width, int height) {
    // Moved before it grows, so that the enlarged window does not reach over the edge of the work
    // area. The size is the outer one, frame included.
    if (!MoveToFit(window, width, height)) return false;
    if (!SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE)) {
        return false;
    }
    return WaitUntil(
        [&] {
            RECT r{};
            GetWindowRect(window, &r);
            return r.right - r.left == width && r.bottom - r.top == height;
        },
        3000);
}

SIZE ClientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// ---- Pixels ----------------------------------------------------------------

RECT TimeArea(HWND window) {
    SIZE client = ClientSize(window);
    // Everything below the top 60 client pixels. In a client area less than 60 high the bottom
    // lies above the top, and Capture then returns an empty image.
    return RECT{0, 60, client.cx, client.cy};
}

// Copies from the screen, not from the window, so it gets what a user would see, including
// anything lying over the window. r is in client coordinates; an empty or inverted one gives an
// empty image.
Image Capture(HWND window, const RECT& r) {
    Image image;
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return image;
    // Bring the window above everything so the screen shows its own pixels.
    QuietTooltips(window);
    SetForegroundWindow(window);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    DWORD_PTR ignored = 0;
    // A round trip through the window's thread: earlier paints are done by then.
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &ignored);
    // The answer to WM_NULL says the messages are handled, not that the pixels have reached the
    // screen; this leaves time for that.
    Sleep(150);
    POINT origin{r.left, r.top};
    ClientToScreen(window, &origin);
    return DrawnImage(width, height, [&](HDC memory, HDC screen) {
        BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    });
}

// Lets draw paint into a 32-bit bitmap in memory and returns a copy of its pixels, top row first.
// If the bitmap cannot be created, draw is not called and the image is empty.
Image DrawnImage(int width, int height, const std::function<void(HDC memory, HDC screen)>& draw) {
    Image image;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        draw(memory, screen);
        // GDI may batch its calls; without the flush the bits could be read before the drawing is
        // in them.
        GdiFlush();
        image.width = width;
        image.height = height;
        const auto* source = static_cast<const uint32_t*>(bits);
        image.pixels.assign(source, source + static_cast<size_t>(width) * height);
        // The fourth byte of a 32-bit BI_RGB pixel has no defined meaning. Cleared, it cannot make
        // two equal pictures differ, and colours compare as plain 0xRRGGBB.
        for (auto& p : image.pixels) p &= 0x00FFFFFFu;
        SelectObject(memory, old);
        // The pixel memory belongs to the bitmap and goes with it, so the copy above has to come
        // first.
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

// Captures until two pictures in a row, at least 400 ms apart, are equal, which leaves out a
// window still being painted. On timeout the latest picture is returned all the same, with no sign
// that it was still changing.
Image StableCapture(HWND window, const RECT& r, DWORD timeoutMs) {
    Image last = Capture(window, r);
    Image now;
    WaitUntil(
        [&] {
            Sleep(400);
            now = Capture(window, r);
            const bool same = SameImage(last, now);
            last = now;
            return same;
        },
        timeoutMs, 0);
    return last;
}

bool SaveImage(const Image& image, const std::string& path) {
    if (image.Empty()) return false;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = image.width;
    // Negative height means top-down rows, the order in which DrawnImage delivers them. At four
    // bytes a pixel the rows need no padding, so the pixels can be written in one piece.
    header.biHeight = -image.height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    const DWORD dataSize = static_cast<DWORD>(image.pixels.size() * 4);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    // The file header's 14 bytes and the info header's 40 put the pixels at offset 54; a 2x2 image
    // has 16 bytes of them, 70 in total.
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + dataSize;
    HANDLE out = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(out, &file, sizeof file, &written, nullptr) &&
              WriteFile(out, &header, sizeof header, &written, nullptr) &&
              WriteFile(out, image.pixels.data(), dataSize, &written, nullptr);
    CloseHandle(out);
    return ok;
}

bool SameImage(const Image& a, const Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// The right and bottom edges are exclusive and are cut to the image, so r may reach past it there;
// left and top must not be negative. rgb has to match exactly, with a zero top byte.
int CountColour(const Image& image, const RECT& r, uint32_t rgb) {
    int n = 0;
    for (int y = r.top; y < r.bottom && y < image.height; ++y) {
        for (int x = r.left; x < r.right && x < image.width; ++x) {
            if (image.At(x, y) == rgb) ++n;
        }
    }
    return n;
}

std::string DescribeColours(const Image& image, const RECT& r, int n) {
    std::map<uint32_t, int> counts;
    for (int y = r.top; y < r.bottom && y < image.height; ++y) {
        for (int x = r.left; x < r.right && x < image.width; ++x) ++counts[image.At(x, y)];
    }
    std::vector<std::pair<int, uint32_t>> sorted;
    // The count goes first in the pair, so sorting in reverse puts the commonest colour at the
    // front; equal counts go by the higher colour value. The text reads like "FFFFFF x120, 000000
    // x8".
    for (auto& [colour, count] : counts) sorted.push_back({count, colour});
    std::sort(sorted.rbegin(), sorted.rend());
    std::string text;
    char item[40];
    for (int i = 0; i < n && i < static_cast<int>(sorted.size()); ++i) {
        std::snprintf(item, sizeof item, "%s%06X x%d", i ? ", " : "", sorted[i].second, sorted[i].first);
        text += item;
    }
    return text.empty() ? "nothing" : text;
}

// ---- Files -----------------------------------------------------------------

std::string JoinPath(const std::string& folder, const char* name) {
    std::string path = folder;
    // An empty folder adds no backslash, which would turn a relative name into one at the drive's
    // root.
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path + name;
}

// True for a folder as well, since it too has attributes.
bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool ReadFileBytes(const std::string& path, std::vector<unsigned char>* bytes) {
    bytes->clear();
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    unsigned char chunk[4096];
    DWORD got = 0;
    // A successful read of zero bytes marks the end of the file. An empty file therefore gives
    // true with no bytes.
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) {
        bytes->insert(bytes->end(), chunk, chunk + got);
    }
    CloseHandle(file);
    return true;
}

uint32_t WordAt(const std::vector<unsigned char>& bytes, size_t offset) {
    // A word that would reach past the end reads as 0xFFFFFFFF. The bytes are little-endian: 10 27
    // 00 00 gives 0x2710, or 10000.
    if (offset + 4 > bytes.size()) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(bytes[offset]) | static_cast<uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<uint32_t>(bytes[offset + 2]) << 16 | static_cast<uint32_t>(bytes[offset + 3]) << 24;
}

bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    // CREATE_ALWAYS replaces the old contents, so a shorter file leaves no remains of a longer
    // one.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return ok;
}

void SetWordAt(std::vector<unsigned char>* bytes, size_t offset, uint32_t value) {
    // Past the end nothing is written and the vector does not grow, so the file keeps its size.
    if (offset + 4 > bytes->size()) return;
    for (int i = 0; i < 4; ++i) (*bytes)[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Lets the program write its own settings file in a first run, then overwrites single words in it,
// so the values not named in words stay as the program left them. The folder must already hold
// Jix.exe. Failures are printed here or in StartPastFirstRun; the caller just returns.
bool PrepareSettings(const std::string& folder, const std::vector<SettingsWord>& words) {
    const std::string path = JoinPath(folder, "dJixSet.dat");
    {
        Program jix;
        if (!jix.StartPastFirstRun(folder)) return false;
        // The process must have ended before the file is touched: a program still closing could
        // write its settings over the patched ones.
        if (!jix.Close(10000)) {
            Fail("preparing the settings: the program did not end within 10 s of WM_CLOSE");
            return false;
        }
    }
    std::vector<unsigned char> bytes;
    // The offsets in words hold for this size of record, so a file of another length is refused
    // instead of patched in the wrong places.
    if (!ReadFileBytes(path, &bytes) || bytes.size() != 11008) {
        Fail("preparing the settings: no dJixSet.dat of 11008 bytes after the first run (%u bytes)",
             static_cast<unsigned>(bytes.size()));
        return false;
    }
    for (const auto& w : words) SetWordAt(&bytes, w.offset, w.value);
    if (!WriteFileBytes(path, bytes)) {
        Fail("preparing the settings: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

namespace {

// The top of the character at index in an edit box, in its client area.
int CharacterTop(HWND box, LRESULT index) {
    // The position comes back as two signed 16-bit halves. The cast keeps the sign, so a character
    // scrolled off the top has a negative value: 0xFFF0 is -16, not 65520.
    return static_cast<short>(HIWORD(SendMessageA(box, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0)));
}

}  // namespace

// Works out where the last line ends from character positions, since an edit box does not report
// its text height. The box must also end above the OK button, which could otherwise cover text
// that fits the box.
bool WholeMessageShows(HWND prompt, std::string* why) {
    HWND box = Control(prompt, IDC_PROMPT_MESSAGE);
    const LRESULT lines = SendMessageA(box, EM_GETLINECOUNT, 0, 0);
    if (SendMessageA(box, EM_GETFIRSTVISIBLELINE, 0, 0) != 0) {
        *why = "it is scrolled past its first line";
        return false;
    }
    // The line height is taken from the distance between the first two lines, so a single line
    // cannot be measured and passes.
    if (lines < 2) return true;
    const int lineHeight = CharacterTop(box, SendMessageA(box, EM_LINEINDEX, 1, 0)) - CharacterTop(box, 0);
    // With three lines whose tops are at 1, 14 and 27, the height is 13 and the last line ends at
    // 40; a client area 39 high would fail.
    const int lastBottom = CharacterTop(box, SendMessageA(box, EM_LINEINDEX, lines - 1, 0)) + lineHeight;
    RECT client{}, boxAt{}, ok{};
    GetClientRect(box, &client);
    GetWindowRect(box, &boxAt);
    GetWindowRect(Control(prompt, IDOK), &ok);
    // The first comparison is in the box's client coordinates, the second in screen coordinates;
    // each pair must stay in its own system. Touching edges are accepted.
    if (lastBottom > client.bottom || boxAt.bottom > ok.top) {
        *why = "its " + std::to_string(lines) + " lines end at " + std::to_string(lastBottom) + " px in a box of " +
               std::to_string(client.bottom) + " px (box bottom " + std::to_string(boxAt.bottom) + ", OK top " +
               std::to_string(ok.top) + "): the last lines are hidden";
        return false;
    }
    return true;
}

}  // namespace e2e
