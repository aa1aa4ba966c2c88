// The end-to-end driver's toolkit: start the real program, find its windows,
// press its buttons and keys, read its texts, pixels and settings file.
// Every wait polls with a bound, so a hung or missing window fails the case
// instead of hanging the suite.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/global_record.h"

// A settings field's place in dJixSet.dat: the 8-byte tag, then the block.
#define JIX_FILE_OFFSET(field) (offsetof(SettingsBlock, field) + 8)

namespace e2e {

constexpr int kPass = 0;
constexpr int kFail = 1;
constexpr int kSkip = 77;

// Prints "FAIL <case>: <message>" and returns kFail, so a case can `return Fail(...)`.
int Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Prints "SKIP <case>: <reason>" and returns kSkip.
int Skip(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Progress lines, shown when the suite runs verbose (JIX_E2E_VERBOSE=1).
void Note(const char* format, ...) __attribute__((format(printf, 1, 2)));
void SetCaseName(const char* name);

// Polls pred every stepMs until it holds or timeoutMs has passed.
template <typename Pred>
bool WaitUntil(Pred pred, DWORD timeoutMs, DWORD stepMs = 50) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (pred()) return true;
        if (GetTickCount() - start >= timeoutMs) return pred();
        Sleep(stepMs);
    }
}

// One running copy of the program, started from a case folder. The
// destructor ends a copy that is still running, so no case leaves one behind.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // Starts folder\Jix.exe with the given argument text, working folder = folder.
    bool Start(const std::string& folder, const std::string& args = "");
    // Waits for the visible main window ("DazUrer"); answers nothing.
    HWND WaitMainWindow(DWORD timeoutMs);
    // Starts and, when the first-run question shows, answers it with the
    // second button (Normal mode); returns the main window or nullptr.
    HWND StartPastFirstRun(const std::string& folder, const std::string& args = "");
    // Waits for the program's own two-button prompt (caption JIX_VERSION_TEXT).
    HWND WaitPrompt(DWORD timeoutMs);
    HWND FindPrompt() const;
    HWND FindMain() const;
    bool Running() const;
    // Sends WM_CLOSE to the main window and waits for the process to end.
    bool Close(DWORD timeoutMs);
    // Ends the process by force (only the one this object started).
    void Kill();
    DWORD ExitCode() const;
    DWORD Pid() const { return info_.dwProcessId; }
    HWND main() const { return main_; }

private:
    PROCESS_INFORMATION info_{};
    HWND main_ = nullptr;
};

// The visible top-level windows of a process with the given class, in z-order.
std::vector<HWND> TopWindows(DWORD pid, const char* className);

// Texts of windows and controls (cross-process WM_GETTEXT, bounded).
std::string WindowText(HWND window);
std::string ControlText(HWND parent, int id);
std::string ClassName(HWND window);
HWND Control(HWND parent, int id);
bool ControlVisible(HWND parent, int id);
// The control's rectangle in the parent's client coordinates.
RECT ControlRect(HWND parent, int id);

// Input, as a user gives it.
bool Click(HWND parent, int id);       // BM_CLICK, waits for it to be handled
void ClickAsync(HWND parent, int id);  // BM_CLICK posted; for buttons that open a modal window
bool SetControlText(HWND parent, int id, const std::string& text);
void PressKey(HWND window, UINT virtualKey);  // posted WM_KEYDOWN + WM_KEYUP
void PostCommand(HWND window, WORD id);       // posted WM_COMMAND
void PostSysCommand(HWND window, WPARAM id);  // posted WM_SYSCOMMAND, as the system menu sends it
void ClickAt(HWND window, int x, int y);      // posted left button down and up at client x, y
// Moves the window, if need be, so that a width x height window at its top
// left corner lies inside the work area: a window manager keeps windows on
// the screen and would move one that grows past its edge.
bool MoveToFit(HWND window, int width, int height);
bool SetOuterSize(HWND window, int width, int height);  // first MoveToFit, then keeps the top left corner
SIZE ClientSize(HWND window);

// The four time boxes as the user reads them: "days hours minutes seconds".
std::string BoxesText(HWND main);

// Polls until the control's text equals want; returns the last text seen.
bool WaitControlText(HWND parent, int id, const std::string& want, DWORD timeoutMs, std::string* seen);
bool WaitWindowText(HWND window, const std::string& want, DWORD timeoutMs, std::string* seen);
// Whether every line of a prompt's message lies inside its box, above the
// buttons; a box that holds the text but hides lines passes a text read.
bool WholeMessageShows(HWND prompt, std::string* why);

// A snapshot of part of a window's client area, read from the screen.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row from the top
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Empty() const { return pixels.empty(); }
};
// Raises the window, lets it paint, and copies the client rectangle r.
Image Capture(HWND window, const RECT& r);
// A width x height image of what draw puts into a memory surface (32-bit,
// top-down); draw also gets the screen's surface to copy from.
Image DrawnImage(int width, int height, const std::function<void(HDC memory, HDC screen)>& draw);
// A time text drawn as the program draws a view: Arial of the given height in
// ink on black, centred in a w x h cell.
Image DrawnDigits(int w, int h, int height, const std::string& text, COLORREF ink = RGB(255, 255, 255));
// Captures until two captures 400 ms apart agree (bounded); returns the last.
Image StableCapture(HWND window, const RECT& r, DWORD timeoutMs);
// The time area: the client area below the 60-pixel button band.
RECT TimeArea(HWND window);
bool SameImage(const Image& a, const Image& b);
// Writes the image as a 32-bit BMP file, for looking at a failure afterwards.
bool SaveImage(const Image& image, const std::string& path);
// Pixels of a sub-rectangle exactly of colour rgb (0x00RRGGBB).
int CountColour(const Image& image, const RECT& r, uint32_t rgb);
// Distinct colours in a sub-rectangle, most frequent first, at most n.
std::string DescribeColours(const Image& image, const RECT& r, int n);

// Files of the case folder.
std::string JoinPath(const std::string& folder, const char* name);
bool ReadFileBytes(const std::string& path, std::vector<unsigned char>* bytes);
bool FileExists(const std::string& path);
uint32_t WordAt(const std::vector<unsigned char>& bytes, size_t offset);
bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes);
void SetWordAt(std::vector<unsigned char>* bytes, size_t offset, uint32_t value);

// A word of the settings file, by its offset in dJixSet.dat.
struct SettingsWord {
    size_t offset;
    uint32_t value;
};
// Runs the program once in folder (past the first-run question, Normal mode)
// so that it writes dJixSet.dat, then patches the given words into the file,
// for settings that a case cannot reach through the window. Fails the case
// with a message and returns false when that cannot be done.
bool PrepareSettings(const std::string& folder, const std::vector<SettingsWord>& words);

}  // namespace e2e

namespace e2e {

// What a single view showing text would look like in the time area r of
// window: the digits drawn as the program draws them (Arial, height from the
// area and the text's width in groups, white on black, centred), compared
// with the screen. fontSize is view 0's size factor (50, or 60 in Simple mode).
// Returns the number of pixels that differ (0: the view shows text).
int ViewDiffers(HWND window, const std::string& text, int fontSize, std::string* why);
// Waits until the single view shows text; on failure why says what was seen.
bool WaitViewShows(HWND window, const std::string& text, int fontSize, DWORD timeoutMs, std::string* why);

}  // namespace e2e
