// The chess clock as a user meets it: the colour lists always differ, Start
// begins a game with the player who has White, Space and a click on the time
// display hand the move over, hourglass timing keeps the sum of both clocks, a
// flag fall names that player, and after the answer the options are back for
// the next game; "Revert to normal mode" leaves chess alone. With "Start Jix
// in Chess Clock mode" the options greet the user at start.
#include <windows.h>

#include <shobjidl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/dialog_input_win.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr const char* kCaption = "Chess Clock Options";

HWND FindChessDialog(const Program& jix) {
    for (HWND window : TopWindows(jix.Pid(), "#32770")) {
        if (WindowText(window) == kCaption) return window;
    }
    return nullptr;
}

HWND WaitChessDialog(const Program& jix, DWORD timeoutMs) {
    HWND dialog = nullptr;
    WaitUntil([&] { return (dialog = FindChessDialog(jix)) != nullptr; }, timeoutMs);
    return dialog;
}

// The flag-fall prompt takes clicks a second after it opens.
bool WaitPromptButtons(HWND prompt, DWORD timeoutMs) {
    return WaitUntil([&] { return IsWindowEnabled(Control(prompt, IDOK)) != FALSE; }, timeoutMs);
}

// Leaves whatever a failed case left open, then the program.
void CloseAll(Program& jix) {
    if (HWND prompt = jix.FindPrompt()) {
        WaitPromptButtons(prompt, 3000);
        ClickAsync(prompt, IDOK);
    }
    if (HWND dialog = WaitChessDialog(jix, 3000)) ClickAsync(dialog, IDCANCEL);
    jix.Close(10000);
}

// ---- reading the two clocks ----

// The time area's size while the clocks are read: big enough for clear digits.
constexpr int kWindowWidth = 520, kWindowHeight = 330;
// The fresh settings' digit colours of the two clocks, on black.
constexpr COLORREF kClockInk[2] = {RGB(255, 255, 255), RGB(0, 255, 255)};
// A clock below 10 s in a game, either player's.
constexpr COLORREF kLowTimeInk = RGB(0xE0, 0x1C, 0x1C);

// What one clock's cell shows when it holds text: the digits drawn as the
// program draws them with two views (Arial; the height from the whole time
// area, halved for one group, a quarter again for several views), centred.
Image CellPicture(int areaW, int areaH, int cellW, COLORREF ink, const std::string& text) {
    int f = areaH < 100 ? areaH + areaH / 2 : (areaW > areaH ? areaW : areaH) * 50 / 64;
    f = f / 2 / 4;  // texts below a minute are one group; tenths ("19.9") two, drawn as large
    return DrawnDigits(cellW, areaH, f, text, ink);
}

bool CellMatches(const Image& area, int left, const Image& want) {
    for (int y = 0; y < want.height; ++y) {
        for (int x = 0; x < want.width; ++x) {
            if (area.At(left + x, y) != want.At(x, y)) return false;
        }
    }
    return true;
}

struct Clocks {
    // -1: neither a number of seconds below 60 nor tenths below 20 s. A clock
    // showing tenths ("19.9") counts as its seconds rounded up (20), as the
    // whole-second display would have shown it.
    int seconds[2] = {-1, -1};
    bool Read() const { return seconds[0] >= 0 && seconds[1] >= 0; }
};

// What one cell may show, with the seconds it stands for: "0" to "59", then
// from 20 s down the tenths "19.9" to "0.0".
struct CellText {
    std::string text;
    int seconds;
    bool low;  // may be drawn in the low-time colour
};

const std::vector<CellText>& CellTexts() {
    static const std::vector<CellText> texts = [] {
        std::vector<CellText> all;
        // "10" is red from 9.999 s on.
        for (int n = 0; n < 60; ++n) all.push_back({std::to_string(n), n, n <= 10});
        for (int t = 199; t >= 0; --t)
            all.push_back({std::to_string(t / 10) + "." + std::to_string(t % 10), (t + 9) / 10, t <= 100});
        return all;
    }();
    return texts;
}

// Both clocks from one picture of the screen, so that they are read at the
// same moment: each cell is matched against every text it may show.
Clocks ReadClocks(HWND main, const std::string& folder) {
    const RECT area = TimeArea(main);
    const int w = area.right - area.left, h = area.bottom - area.top;
    const Image seen = Capture(main, area);
    Clocks clocks;
    if (seen.Empty()) return clocks;
    const int cellLeft[2] = {0, w / 2}, cellWidth[2] = {w / 2, w - w / 2};
    for (int view = 0; view < 2; ++view) {
        for (const CellText& cell : CellTexts()) {
            if (clocks.seconds[view] >= 0) break;
            for (COLORREF ink : {kClockInk[view], kLowTimeInk}) {
                if ((cell.low || ink != kLowTimeInk) &&
                    CellMatches(seen, cellLeft[view], CellPicture(w, h, cellWidth[view], ink, cell.text)))
                    clocks.seconds[view] = cell.seconds;
            }
        }
    }
    if (!clocks.Read()) SaveImage(seen, JoinPath(folder, "unread-clocks.bmp"));
    return clocks;
}

std::string Describe(const Clocks& c) {
    return "left " + std::to_string(c.seconds[0]) + ", right " + std::to_string(c.seconds[1]);
}

// The clocks some 1.6 s apart: more than a tick of the display, so a clock
// that runs shows a smaller (or, counting up, larger) number the second time.
bool ReadTwice(HWND main, const std::string& folder, Clocks* before, Clocks* after) {
    *before = ReadClocks(main, folder);
    Sleep(1600);
    *after = ReadClocks(main, folder);
    return before->Read() && after->Read();
}

// Opens the options from the menu's command and fills in a game of the given
// seconds a side (names "Ann" and "Bob"); returns the dialog, or nullptr
// having failed the case.
HWND OpenAndFill(Program& jix, HWND main, const char* seconds, bool hourglass) {
    PostCommand(main, CMD_CHESS);
    HWND dialog = WaitChessDialog(jix, 5000);
    if (!dialog) {
        Fail("the chess command showed no \"%s\" within 5 s", kCaption);
        return nullptr;
    }
    const struct {
        int id;
        const char* text;
    } typed[] = {{IDC_CHESS_LEFT_NAME, "Ann"},      {IDC_CHESS_RIGHT_NAME, "Bob"},  {IDC_CHESS_LEFT_MINUTES, "0"},
                 {IDC_CHESS_LEFT_SECONDS, seconds}, {IDC_CHESS_RIGHT_MINUTES, "0"}, {IDC_CHESS_RIGHT_SECONDS, seconds}};
    for (const auto& t : typed) {
        if (!SetControlText(dialog, t.id, t.text)) {
            CloseAll(jix);
            Fail("could not type into control %d", t.id);
            return nullptr;
        }
    }
    if (hourglass && !(SendMessageA(Control(dialog, IDC_CHESS_HOURGLASS), BM_GETCHECK, 0, 0) == BST_CHECKED) &&
        !Click(dialog, IDC_CHESS_HOURGLASS)) {
        CloseAll(jix);
        Fail("could not tick \"Hourglass Timing\"");
        return nullptr;
    }
    return dialog;
}

// Start, and wait for the dialog to go.
bool StartGame(Program& jix, HWND dialog) {
    ClickAsync(dialog, IDOK);
    if (!WaitUntil([&] { return FindChessDialog(jix) == nullptr; }, 5000)) {
        CloseAll(jix);
        Fail("the dialog stayed open after Start");
        return false;
    }
    return true;
}

// A game of the given seconds a side in a window large enough to read the
// clocks; returns the main window, or nullptr having failed the case.
HWND StartLargeGame(Program& jix, const std::string& folder, const char* seconds, bool hourglass) {
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return nullptr;
    SetOuterSize(main, kWindowWidth, kWindowHeight);
    HWND dialog = OpenAndFill(jix, main, seconds, hourglass);
    if (!dialog || !StartGame(jix, dialog)) return nullptr;
    return main;
}

// A click on the time display, as the mouse gives it.
void ClickTimeArea(HWND main) {
    const RECT area = TimeArea(main);
    const LPARAM at = MAKELPARAM((area.left + area.right) / 4, (area.top + area.bottom) / 2);
    PostMessageA(main, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(main, WM_LBUTTONUP, 0, at);
}

}  // namespace

int ChessDialogGame(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    PostCommand(main, CMD_CHESS);  // what the menu's "Chess" sends
    HWND dialog = WaitChessDialog(jix, 5000);
    if (!dialog) return Fail("the chess command showed no \"%s\" within 5 s", kCaption);
    if (ListSelection(dialog, IDC_CHESS_LEFT_COLOUR) != 0 || ListSelection(dialog, IDC_CHESS_RIGHT_COLOUR) != 1) {
        CloseAll(jix);
        return Fail("at opening the colours read left %d, right %d; expected White (0) and Black (1)",
                    ListSelection(dialog, IDC_CHESS_LEFT_COLOUR), ListSelection(dialog, IDC_CHESS_RIGHT_COLOUR));
    }
    if (!ChooseListItem(dialog, IDC_CHESS_LEFT_COLOUR, 1) || ListSelection(dialog, IDC_CHESS_RIGHT_COLOUR) != 0) {
        CloseAll(jix);
        return Fail("Black on the left: the right list reads %d, expected White (0)",
                    ListSelection(dialog, IDC_CHESS_RIGHT_COLOUR));
    }
    const struct {
        int id;
        const char* text;
    } typed[] = {{IDC_CHESS_LEFT_NAME, "Ann"},  {IDC_CHESS_RIGHT_NAME, "Bob"},  {IDC_CHESS_LEFT_MINUTES, "0"},
                 {IDC_CHESS_LEFT_SECONDS, "3"}, {IDC_CHESS_RIGHT_MINUTES, "0"}, {IDC_CHESS_RIGHT_SECONDS, "3"}};
    for (const auto& t : typed) {
        if (!SetControlText(dialog, t.id, t.text)) {
            CloseAll(jix);
            return Fail("could not type into control %d", t.id);
        }
    }
    SaveImage(StableCapture(dialog, RECT{0, 0, ClientSize(dialog).cx, ClientSize(dialog).cy}, 3000),
              JoinPath(folder, "chess-dialog.bmp"));
    if (!StartGame(jix, dialog)) return kFail;
    // A game shows no buttons: the band at the top holds the players' names on white.
    if (!WaitUntil([&] { return !ControlVisible(main, IDC_BUTTON_START); }, 3000)) {
        CloseAll(jix);
        return Fail("in the game the Start button is still shown");
    }
    const int width = ClientSize(main).cx;
    const Image band = StableCapture(main, RECT{0, 0, width, 60}, 3000);
    if (CountColour(band, RECT{0, 0, width, 60}, 0xFFFFFF) < width * 60 / 2) {
        CloseAll(jix);
        return Fail("the band above the clocks is not the white band of names (colours: %s)",
                    DescribeColours(band, RECT{0, 0, width, 60}, 3).c_str());
    }
    // The right player has White and moves first; 3 seconds later the flag falls.
    HWND prompt = jix.WaitPrompt(10000);
    if (!prompt) {
        CloseAll(jix);
        return Fail("no prompt within 10 s of starting a 3-second game");
    }
    std::string message;
    if (!WaitControlText(prompt, IDC_PROMPT_MESSAGE, "Time has expired for Bob", 2000, &message)) {
        CloseAll(jix);
        return Fail("the flag-fall prompt reads \"%s\", expected \"Time has expired for Bob\"", message.c_str());
    }
    if (!WaitPromptButtons(prompt, 3000)) {
        CloseAll(jix);
        return Fail("the flag-fall prompt's buttons were still disabled 3 s after it opened");
    }
    ClickAsync(prompt, IDOK);
    dialog = WaitChessDialog(jix, 5000);
    if (!dialog) {
        CloseAll(jix);
        return Fail("the chess options did not open again within 5 s of answering the prompt");
    }
    ClickAsync(dialog, IDCANCEL);
    if (!WaitUntil([&] { return FindChessDialog(jix) == nullptr; }, 5000)) {
        CloseAll(jix);
        return Fail("\"Revert to normal mode\" did not close the dialog");
    }
    if (!WaitUntil([&] { return ControlVisible(main, IDC_BUTTON_START); }, 3000)) {
        jix.Close(10000);
        return Fail("after \"Revert to normal mode\" the Start button is not shown again");
    }
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

// Left has White: its clock runs; Space gives the move to the right, whose
// clock then runs while the left one stands; a click on the time display
// gives it back.
int ChessMoves(const std::string& folder) {
    Program jix;
    HWND main = StartLargeGame(jix, folder, "40", false);
    if (!main) return kFail;

    const struct {
        const char* move;  // what hands the move over before this step; nullptr: the start
        int runs;          // the clock that must run afterwards
    } steps[] = {{nullptr, 0}, {"Space", 1}, {"a click on the time display", 0}, {"Space", 1}};
    for (const auto& step : steps) {
        if (step.move && step.move[0] == 'S') PressKey(main, VK_SPACE);
        if (step.move && step.move[0] == 'a') ClickTimeArea(main);
        Sleep(700);  // the posted start and stop are handled, the next pass has drawn
        Clocks before, after;
        if (!ReadTwice(main, folder, &before, &after)) {
            CloseAll(jix);
            return Fail("after %s the clocks could not be read (%s, then %s; picture in unread-clocks.bmp)",
                        step.move ? step.move : "Start", Describe(before).c_str(), Describe(after).c_str());
        }
        Note("after %s: %s, then %s", step.move ? step.move : "Start", Describe(before).c_str(),
             Describe(after).c_str());
        const int stands = 1 - step.runs;
        if (after.seconds[step.runs] >= before.seconds[step.runs] || after.seconds[stands] != before.seconds[stands]) {
            CloseAll(jix);
            return Fail("after %s the %s clock should run and the other stand: %s, then %s",
                        step.move ? step.move : "Start", step.runs == 0 ? "left" : "right", Describe(before).c_str(),
                        Describe(after).c_str());
        }
    }
    CloseAll(jix);
    return kPass;
}

// Hourglass timing: the time one player uses is given to the other, so after
// several moves the two clocks still add up to the start total, within the
// half second between two passes (each shows whole seconds).
int ChessHourglassSum(const std::string& folder) {
    Program jix;
    // Above 20 s a side all through: below it the clocks show tenths.
    HWND main = StartLargeGame(jix, folder, "30", true);
    if (!main) return kFail;
    constexpr int kTotal = 60;
    Sleep(1500);
    bool moved = false;  // some time has changed hands
    for (int move = 0; move < 5; ++move) {
        PressKey(main, VK_SPACE);
        Sleep(move % 2 ? 700 : 1900);  // unequal thinking times
        const Clocks c = ReadClocks(main, folder);
        if (!c.Read()) {
            CloseAll(jix);
            return Fail("after move %d the clocks could not be read (%s; picture in unread-clocks.bmp)", move + 1,
                        Describe(c).c_str());
        }
        Note("after move %d: %s", move + 1, Describe(c).c_str());
        const int sum = c.seconds[0] + c.seconds[1];
        if (std::abs(sum - kTotal) > 1) {
            CloseAll(jix);
            return Fail("after move %d the clocks read %s: %d together, expected %d", move + 1, Describe(c).c_str(),
                        sum, kTotal);
        }
        moved = moved || c.seconds[0] != 30;
    }
    if (!moved) {
        CloseAll(jix);
        return Fail("after five moves the left clock still reads 30: the clocks do not run");
    }
    CloseAll(jix);
    return kPass;
}

// A Fischer game of 0:10 and 2 s a move, set up in the dialog with real clicks
// and keys (the delay kind by its mnemonic and the list's first letter), then
// ten moves with the space bar: each clock then shows 10 s, plus 2 s for each
// of its player's five moves, less the time that player used.
int ChessFischerIncrements(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    SetOuterSize(main, kWindowWidth, kWindowHeight);
    PostCommand(main, CMD_CHESS);
    HWND dialog = WaitChessDialog(jix, 5000);
    if (!dialog) return Fail("the chess command showed no \"%s\" within 5 s", kCaption);
    SetForegroundWindow(dialog);
    if (!WaitUntil([&] { return GetForegroundWindow() == dialog; }, 3000)) {
        CloseAll(jix);
        return Fail("the chess options did not come to the front");
    }
    if (!RealKey("alt+d") || !RealKey("f") ||
        !WaitUntil([&] { return ListSelection(dialog, IDC_CHESS_DELAY_KIND) == 3; }, 3000)) {
        CloseAll(jix);
        return Fail("Alt+D, F did not choose \"Fischer increment\" (the list shows item %d)",
                    ListSelection(dialog, IDC_CHESS_DELAY_KIND));
    }
    const struct {
        int id;
        const char* text;
    } typed[] = {{IDC_CHESS_LEFT_MINUTES, "0"},  {IDC_CHESS_LEFT_SECONDS, "10"},  {IDC_CHESS_LEFT_INCREMENT, "2"},
                 {IDC_CHESS_RIGHT_MINUTES, "0"}, {IDC_CHESS_RIGHT_SECONDS, "10"}, {IDC_CHESS_RIGHT_INCREMENT, "2"}};
    for (const auto& t : typed) {
        if (!IsWindowEnabled(Control(dialog, t.id))) {
            CloseAll(jix);
            return Fail("with \"Fischer increment\" chosen control %d is greyed", t.id);
        }
        std::string seen;
        if (!RealClick(Control(dialog, t.id)) || !RealKey("End shift+Home") || !RealType(t.text) ||
            !WaitControlText(dialog, t.id, t.text, 2000, &seen)) {
            CloseAll(jix);
            return Fail("typing %s into control %d left \"%s\"", t.text, t.id, seen.c_str());
        }
    }
    SaveImage(StableCapture(dialog, RECT{0, 0, ClientSize(dialog).cx, ClientSize(dialog).cy}, 3000),
              JoinPath(folder, "chess-fischer-dialog.bmp"));
    if (!RealClick(Control(dialog, IDOK)) || !WaitUntil([&] { return FindChessDialog(jix) == nullptr; }, 5000)) {
        CloseAll(jix);
        return Fail("a click on Start did not start the game");
    }
    const DWORD start = GetTickCount();
    SetForegroundWindow(main);
    if (!WaitUntil([&] { return GetForegroundWindow() == main; }, 3000)) {
        CloseAll(jix);
        return Fail("the main window did not come to the front for the moves");
    }
    // The time each player's clock ran, the left (White) from the start: at
    // least the span between the presses' runs of xdotool, at most the span
    // over them.
    DWORD least[2] = {0, 0}, most[2] = {0, 0};
    DWORD before = start, after = start;
    for (int move = 0; move < 10; ++move) {
        Sleep(250);
        const DWORD pressed = GetTickCount();
        if (!RealKey("space")) {
            CloseAll(jix);
            return Fail("the space bar could not be pressed for move %d", move + 1);
        }
        const DWORD done = GetTickCount();
        least[move % 2] += pressed - after;
        most[move % 2] += done - before;
        before = pressed;
        after = done;
    }
    Sleep(700);  // the last move is handled and drawn
    const DWORD reading = GetTickCount();
    const Clocks c = ReadClocks(main, folder);
    least[0] += reading - after;
    most[0] += GetTickCount() - before;
    SaveImage(Capture(main, RECT{0, 0, ClientSize(main).cx, ClientSize(main).cy}),
              JoinPath(folder, "chess-fischer-clocks.bmp"));
    if (!c.Read()) {
        CloseAll(jix);
        return Fail("after ten moves the clocks could not be read (%s; picture in unread-clocks.bmp)",
                    Describe(c).c_str());
    }
    Note("after ten moves: %s; the left clock ran %lu to %lu ms, the right %lu to %lu ms", Describe(c).c_str(),
         static_cast<unsigned long>(least[0]), static_cast<unsigned long>(most[0]),
         static_cast<unsigned long>(least[1]), static_cast<unsigned long>(most[1]));
    for (int side = 0; side < 2; ++side) {
        // 10 s and five increments, less the time used; a clock shows its seconds rounded up.
        const int low = static_cast<int>((20000 - most[side]) / 1000);
        const int high = static_cast<int>((20000 - least[side] + 999) / 1000);
        if (c.seconds[side] < low || c.seconds[side] > high) {
            CloseAll(jix);
            return Fail(
                "after five moves each the %s clock reads %d s; with 2 s a move it should read %d to %d s "
                "(%s; picture in chess-fischer-clocks.bmp)",
                side == 0 ? "left" : "right", c.seconds[side], low, high, Describe(c).c_str());
        }
    }
    CloseAll(jix);
    return kPass;
}

// "Start Jix in Chess Clock mode": the options open as the program starts.
int ChessAtStart(const std::string& folder) {
    if (!PrepareSettings(folder, {{JIX_FILE_OFFSET(chessAtStart), 1}})) return kFail;
    Program jix;
    if (!jix.Start(folder)) return Fail("the program did not start");
    HWND dialog = WaitChessDialog(jix, 10000);
    if (!dialog) {
        CloseAll(jix);
        return Fail("with \"Start Jix in Chess Clock mode\" no \"%s\" opened within 10 s of the start", kCaption);
    }
    if (SendMessageA(Control(dialog, IDC_CHESS_AT_START), BM_GETCHECK, 0, 0) != BST_CHECKED) {
        CloseAll(jix);
        return Fail("the dialog opened at start shows \"Start Jix in Chess Clock mode\" unticked");
    }
    CloseAll(jix);
    return kPass;
}

namespace {

// The main window in front, so that real keys reach the program's loop.
bool BringToFront(HWND window) {
    SetForegroundWindow(window);
    return WaitUntil([&] { return GetForegroundWindow() == window; }, 2000);
}

// Checks that exactly clock runs (the other stands) over some 1.6 s; fails the case otherwise.
bool OnlyRuns(Program& jix, HWND main, const std::string& folder, int runs, const char* after, Clocks* seen) {
    Clocks before;
    if (!ReadTwice(main, folder, &before, seen)) {
        CloseAll(jix);
        Fail("after %s the clocks could not be read (%s, then %s; picture in unread-clocks.bmp)", after,
             Describe(before).c_str(), Describe(*seen).c_str());
        return false;
    }
    Note("after %s: %s, then %s", after, Describe(before).c_str(), Describe(*seen).c_str());
    for (int view = 0; view < 2; ++view) {
        const bool ran = seen->seconds[view] < before.seconds[view];
        const bool moved = seen->seconds[view] != before.seconds[view];
        if (view == runs ? !ran : moved) {
            CloseAll(jix);
            Fail("after %s only the %s clock should run: %s, then %s", after,
                 runs == 0   ? "left"
                 : runs == 1 ? "right"
                             : "(none)",
                 Describe(before).c_str(), Describe(*seen).c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

// A flag falls in a time scramble: the Space and Enter meant as moves land on
// the prompt and leave it open, the fallen clock on show behind it; Esc then
// closes it and the options come back for the next game.
int ChessFlagFallSpace(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = StartLargeGame(jix, folder, "3", false);
    if (!main) return kFail;
    HWND prompt = jix.WaitPrompt(10000);
    if (!prompt) {
        CloseAll(jix);
        return Fail("no flag-fall prompt within 10 s of starting a 3-second game");
    }
    // The keys land on the prompt, as they do when it takes the focus.
    BringToFront(prompt);
    for (const char* key : {"space", "Return", "space"}) {
        if (!RealKey(key)) {
            CloseAll(jix);
            return Fail("could not press %s", key);
        }
    }
    Sleep(1500);  // past the prompt's first second: Space still presses nothing
    if (!RealKey("space") || !RealKey("Return")) {
        CloseAll(jix);
        return Fail("could not press Space and Enter");
    }
    Sleep(500);
    SaveImage(Capture(main, RECT{0, 0, ClientSize(main).cx, ClientSize(main).cy}), JoinPath(folder, "flag-fall.bmp"));
    if (!jix.FindPrompt()) {
        HWND dialog = WaitChessDialog(jix, 3000);
        if (dialog) ClickAsync(dialog, IDCANCEL);
        jix.Close(10000);
        return Fail("Space and Enter closed the flag-fall prompt (the window behind it in flag-fall.bmp)");
    }
    if (FindChessDialog(jix)) {
        CloseAll(jix);
        return Fail("the chess options opened while the flag-fall prompt is still open");
    }
    BringToFront(prompt);
    if (!RealKey("Escape")) {
        CloseAll(jix);
        return Fail("could not press Esc");
    }
    if (!WaitUntil([&] { return jix.FindPrompt() == nullptr; }, 3000)) {
        CloseAll(jix);
        return Fail("Esc left the flag-fall prompt open");
    }
    HWND dialog = WaitChessDialog(jix, 5000);
    if (!dialog) {
        CloseAll(jix);
        return Fail("the chess options did not open again within 5 s of closing the prompt");
    }
    CloseAll(jix);
    return kPass;
}

// Esc, S, R, V, Enter, Tab and the arrows pressed by mistake mid-game: the game goes on as it was,
// and the next Space hands the move over, one clock running at a time.
int ChessStrayKeys(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = StartLargeGame(jix, folder, "40", false);
    if (!main) return kFail;
    if (!BringToFront(main)) {
        CloseAll(jix);
        return Fail("the main window did not come to the front");
    }
    Clocks seen;
    for (const char* key : {"Escape", "s", "r", "v", "Return", "Tab", "Left", "Right"}) {
        if (!RealKey(key)) {
            CloseAll(jix);
            return Fail("could not press %s", key);
        }
        Sleep(300);
        const std::string after = std::string("the stray key ") + key;
        if (!OnlyRuns(jix, main, folder, 0, after.c_str(), &seen)) return kFail;
    }
    if (!RealKey("space")) {
        CloseAll(jix);
        return Fail("could not press Space");
    }
    Sleep(700);
    if (!OnlyRuns(jix, main, folder, 1, "Space after the stray keys", &seen)) return kFail;
    CloseAll(jix);
    return kPass;
}

// The taskbar thumbnail's Start / Stop and Reset, clicked as the shell sends
// the clicks: they start and stop the count before the game, and do nothing
// in it, as S and R do nothing there.
int ChessThumbClicks(const std::string& folder) {
    auto thumbClick = [](HWND main, WORD id) { PostMessageA(main, WM_COMMAND, MAKEWPARAM(id, THBN_CLICKED), 0); };
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    std::string text;
    for (const char* want : {"Stop", "Start"}) {
        thumbClick(main, THUMB_START_STOP);
        if (!WaitControlText(main, IDC_BUTTON_START, want, 3000, &text)) {
            CloseAll(jix);
            return Fail("before the game the thumbnail's Start / Stop left \"%s\" on the button, expected \"%s\"",
                        text.c_str(), want);
        }
    }
    SetOuterSize(main, kWindowWidth, kWindowHeight);
    HWND dialog = OpenAndFill(jix, main, "40", false);
    if (!dialog || !StartGame(jix, dialog)) return kFail;
    Clocks seen;
    if (!OnlyRuns(jix, main, folder, 0, "the start of the game", &seen)) return kFail;
    thumbClick(main, THUMB_START_STOP);
    thumbClick(main, THUMB_RESET);
    Sleep(300);
    if (!OnlyRuns(jix, main, folder, 0, "the thumbnail's Start / Stop and Reset", &seen)) return kFail;
    CloseAll(jix);
    return kPass;
}

// P holds both clocks and shows "Paused" in the band; P again resumes the
// side to move, from the times the clocks held.
int ChessPause(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    HWND main = StartLargeGame(jix, folder, "40", false);
    if (!main) return kFail;
    if (!BringToFront(main)) {
        CloseAll(jix);
        return Fail("the main window did not come to the front");
    }
    Sleep(1200);
    if (!RealKey("space")) {
        CloseAll(jix);
        return Fail("could not press Space");
    }
    Sleep(1200);
    const int width = ClientSize(main).cx;
    const RECT bandRect{0, 0, width, 60};
    const Image playing = StableCapture(main, bandRect, 3000);
    if (!RealKey("p")) {
        CloseAll(jix);
        return Fail("could not press P");
    }
    Sleep(500);
    const Image band = StableCapture(main, bandRect, 3000);
    SaveImage(band, JoinPath(folder, "paused-band.bmp"));
    if (SameImage(band, playing)) {
        CloseAll(jix);
        return Fail("paused, the band still shows the turn arrows (paused-band.bmp)");
    }
    Clocks held;
    if (!OnlyRuns(jix, main, folder, -1, "P", &held)) return kFail;
    Sleep(1500);
    Clocks still = ReadClocks(main, folder);
    if (still.seconds[0] != held.seconds[0] || still.seconds[1] != held.seconds[1]) {
        CloseAll(jix);
        return Fail("paused, the clocks went on: %s, then %s", Describe(held).c_str(), Describe(still).c_str());
    }
    if (!RealKey("p")) {
        CloseAll(jix);
        return Fail("could not press P again");
    }
    Sleep(300);
    Clocks resumed;
    if (!OnlyRuns(jix, main, folder, 1, "P again", &resumed)) return kFail;
    if (!SameImage(StableCapture(main, bandRect, 3000), playing)) {
        SaveImage(Capture(main, bandRect), JoinPath(folder, "resumed-band.bmp"));
        CloseAll(jix);
        return Fail("resumed, the band does not show the turn arrows again (resumed-band.bmp)");
    }
    // The right clock goes on from its held time (at most 3 s later, a second shown each pass).
    if (resumed.seconds[0] != held.seconds[0] || resumed.seconds[1] < held.seconds[1] - 3) {
        CloseAll(jix);
        return Fail("resumed from %s, the clocks read %s", Describe(held).c_str(), Describe(resumed).c_str());
    }
    CloseAll(jix);
    return kPass;
}

// Two 15-letter names in a band 700 pixels wide: each stays inside its
// third, clear of the turn arrows in the middle one (at 96 and 144 DPI: the
// case runs in both prefixes). The band's picture is kept as long-names.bmp.
int ChessLongNames(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    PostCommand(main, CMD_CHESS);
    HWND dialog = WaitChessDialog(jix, 5000);
    if (!dialog) return Fail("the chess command showed no \"%s\" within 5 s", kCaption);
    const struct {
        int id;
        const char* text;
    } typed[] = {{IDC_CHESS_LEFT_NAME, "Wolfgangwilhelm"},
                 {IDC_CHESS_RIGHT_NAME, "Maximilianmaxim"},
                 {IDC_CHESS_LEFT_MINUTES, "5"},
                 {IDC_CHESS_RIGHT_MINUTES, "5"}};
    for (const auto& t : typed) {
        if (!SetControlText(dialog, t.id, t.text)) {
            CloseAll(jix);
            return Fail("could not type into control %d", t.id);
        }
    }
    if (!StartGame(jix, dialog)) return kFail;
    RECT outer{};
    GetWindowRect(main, &outer);
    const SIZE client = ClientSize(main);
    constexpr int kWidth = 700;
    SetOuterSize(main, kWidth + (outer.right - outer.left - client.cx), 330 + (outer.bottom - outer.top - client.cy));
    if (!WaitUntil([&] { return ClientSize(main).cx == kWidth; }, 3000)) {
        CloseAll(jix);
        return Fail("the window's client area is %ld pixels wide, not %d", ClientSize(main).cx, kWidth);
    }
    // The band is 60 pixels high at 96 DPI (90 at 144): its top 60 rows hold the names at either.
    constexpr int kRows = 60;
    const RECT band{0, 0, kWidth, kRows};
    const Image seen = StableCapture(main, band, 3000);
    SaveImage(seen, JoinPath(folder, "long-names.bmp"));
    const int third = kWidth / 3;
    for (int edge : {third, 2 * third}) {
        const RECT strip{edge - 2, 0, edge + 2, kRows};
        const int white = CountColour(seen, strip, 0xFFFFFF);
        if (white != 4 * kRows) {
            CloseAll(jix);
            return Fail("a name runs into the arrows' third at x %d: %d of %d pixels there are white (long-names.bmp)",
                        edge, white, 4 * kRows);
        }
    }
    for (int left : {0, 2 * third}) {
        const RECT name{left, 0, left + third, kRows};
        if (CountColour(seen, name, 0xFFFFFF) == third * kRows) {
            CloseAll(jix);
            return Fail("the name in the third from x %d is not drawn (long-names.bmp)", left);
        }
    }
    CloseAll(jix);
    return kPass;
}

}  // namespace e2e
