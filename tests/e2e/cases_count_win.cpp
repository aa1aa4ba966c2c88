// The count as a user drives it: Start, Stop and Reset by button and by key,
// the time boxes read on Reset, the running time in the minimised title, and
// the time-up prompt at the end of a count-down.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

// The same key or button can fill more than one role: S and Esc each serve as start in one run and
// as stop in another, so the role is given by Way and not by this type.
enum class Input { StartButton, ResetButton, KeyS, KeyEsc, KeyR };

// The names are worded to fit into the middle of a failure message, as in "after the key S the
// Start button reads ...".
const char* Describe(Input input) {
    switch (input) {
        case Input::StartButton: return "the Start button";
        case Input::ResetButton: return "the Reset button";
        case Input::KeyS: return "the key S";
        case Input::KeyEsc: return "the key Esc";
        case Input::KeyR: return "the key R";
    }
    return "?";
}

// Sends the input and returns without looking at its effect. The caller has to wait for the button
// label or the view to follow before it judges the result.
void Give(HWND main, Input input) {
    switch (input) {
        case Input::StartButton: Click(main, IDC_BUTTON_START); break;
        case Input::ResetButton: Click(main, IDC_BUTTON_RESET); break;
        case Input::KeyS: PressKey(main, 'S'); break;
        case Input::KeyEsc: PressKey(main, VK_ESCAPE); break;
        case Input::KeyR: PressKey(main, 'R'); break;
    }
}

// The inputs for one Cycle. The start input is given twice there, once from the set time and once
// to resume, and the stop input twice as well. Start and stop may be the same input, since the
// Start button changes to "Stop" while the view counts.
struct Way {
    Input start;
    Input stop;
    Input reset;
};

// Pictures the time area alone, so that a changed button label or box does not count as a change
// of the view.
Image View(HWND main) { return Capture(main, TimeArea(main)); }

// For a failure message: whether the view is counting, to tell a lost
// command from a button label that does not follow the view.
const char* Motion(HWND main) {
    // The two pictures are 1.2 s apart, longer than one second of the count, so a running view has
    // turned at least once between them.
    const Image a = View(main);
    Sleep(1200);
    return SameImage(a, View(main)) ? "the view stands still" : "the view still counts";
}

// One start, stop, resume and reset cycle from a stopped view at its set time.
int Cycle(HWND main, const Way& way) {
    std::string seen;
    // The reference picture for the whole cycle: the stopped view at its set time. Later checks
    // ask whether the view has left this picture, kept away from it after a stop, or come back to
    // it after a reset.
    const Image setTime = StableCapture(main, TimeArea(main), 3000);
    if (setTime.Empty()) return Fail("cannot read the time area from the screen");
    std::string why;
    // Ties the reference picture to a known time. Without this a view left at some other time
    // would serve as its own reference, and the later comparisons would still agree with each
    // other.
    if (ViewDiffers(main, "05:00", 50, &why) != 0)
        return Fail("before the start the view does not show 05:00: %s", why.c_str());
    // More than one second, so a view that was counting by mistake would have turned by now.
    Sleep(1200);
    if (!SameImage(setTime, View(main))) return Fail("the view changes while it is stopped");

    Give(main, way.start);
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 3000, &seen)) {
        return Fail("after %s the Start button reads \"%s\", expected \"Stop\"", Describe(way.start), seen.c_str());
    }
    // The label and the view are checked apart, because a label that reads "Stop" does not prove
    // that the time moves.
    if (!WaitUntil([&] { return !SameImage(setTime, View(main)); }, 3000, 200)) {
        return Fail("after %s the view still shows its set time 3 s later", Describe(way.start));
    }
    // The wait above proves one change; this pair of pictures proves that the changes go on. A
    // view that turned once and then froze fails here.
    Image a = View(main);
    Sleep(1600);
    if (SameImage(a, View(main))) return Fail("the view stands still while the Start button reads \"Stop\"");

    Give(main, way.stop);
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 3000, &seen)) {
        // Motion runs on this failing path alone, so its 1.2 s wait costs a passing run nothing.
        return Fail("after %s the Start button reads \"%s\", expected \"Start\" (%s)", Describe(way.stop), seen.c_str(),
                    Motion(main));
    }
    Sleep(700);  // a repaint that was already asked for
    // Taken after the pause, this picture serves three checks: that the view holds still, that it
    // is not the set time, and that the second start moves it on.
    const Image stopped = View(main);
    Sleep(1600);
    if (!SameImage(stopped, View(main)))
        return Fail("the view goes on changing after %s stopped it", Describe(way.stop));
    // Tells a pause from a reset. The view was seen to leave its set time before the stop, so a
    // match with that picture can only mean that the time reached was lost.
    if (SameImage(stopped, setTime))
        return Fail("stopping put the view back to its set time; it should keep the time reached");

    // Starting again resumes; Reset while running goes back to the set time and keeps running.
    Give(main, way.start);
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 3000, &seen)) {
        return Fail("after %s again the Start button reads \"%s\", expected \"Stop\"", Describe(way.start),
                    seen.c_str());
    }
    if (!WaitUntil([&] { return !SameImage(stopped, View(main)); }, 3000, 200)) {
        return Fail("the view does not count on after a second %s", Describe(way.start));
    }
    // Reset is given here while the view runs. This step checks only that it keeps running; the
    // return to the set time is checked further down, on the stopped view.
    Give(main, way.reset);
    Sleep(500);
    // Read once, after the pause, and not waited for: "Stop" is what the button showed before the
    // Reset too, so a wait would succeed at once, before the Reset had any effect.
    if (ControlText(main, IDC_BUTTON_START) != "Stop")
        return Fail("%s stopped a running view; it should keep it running", Describe(way.reset));
    Give(main, way.stop);
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 3000, &seen)) {
        return Fail("after %s the Start button reads \"%s\", expected \"Start\" (%s)", Describe(way.stop), seen.c_str(),
                    Motion(main));
    }
    Give(main, way.reset);
    // Besides checking the reset, this brings the view back to where the cycle began. The next Way
    // in the same program relies on it, as Cycle wants 05:00 and a stopped view at its start.
    if (!WaitUntil([&] { return SameImage(setTime, View(main)); }, 3000, 200)) {
        return Fail("after %s on a stopped view it does not show its set time again", Describe(way.reset));
    }
    // Read after the view is back at its set time, so the Reset has been carried out by then and a
    // wrongly started count would show in the label.
    if (ControlText(main, IDC_BUTTON_START) != "Start") return Fail("%s started a stopped view", Describe(way.reset));
    return kPass;
}

// Runs all the ways in one program, one after the other, so each cycle starts from the state the
// one before left behind. The first result other than kPass ends the run and is returned as it is.
int StartStopReset(const std::string& folder, const Way* ways, size_t count) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    for (size_t i = 0; i < count; ++i) {
        Note("way %d: start by %s, stop by %s, reset by %s", static_cast<int>(i), Describe(ways[i].start),
             Describe(ways[i].stop), Describe(ways[i].reset));
        if (int r = Cycle(main, ways[i]); r != kPass) return r;
    }
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

// A title made only of digits and colons, as seconds; -1 for anything else.
long TitleSeconds(const std::string& title) {
    // Without this an empty title would fall through the loop and give 0, which callers take for a
    // valid time.
    if (title.empty()) return -1;
    long total = 0;
    long group = 0;
    for (char c : title) {
        if (c == ':') {
            // Each colon moves what was read so far up by a factor of 60, which fits hours,
            // minutes and seconds. "1:31:15" gives 60 after the first colon, (60 + 31) * 60 = 5460
            // after the second, and 5475 with the last group added.
            total = (total + group) * 60;
            group = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            group = group * 10 + (c - '0');
        } else {
            // The window's plain title "Jix" ends here at its first letter, which is how a caller
            // tells it from a running time.
            return -1;
        }
    }
    // The last group has no colon after it, so it is added here. A title without colons, such as
    // "40", is that group alone.
    return total + group;
}

}  // namespace

int StartStopResetButtons(const std::string& folder) {
    // One button both starts and stops, so the stop in this way is a second click on the same
    // control.
    const Way ways[] = {{Input::StartButton, Input::StartButton, Input::ResetButton}};
    return StartStopReset(folder, ways, std::size(ways));
}

int StartStopResetKeys(const std::string& folder) {
    // The two ways swap S and Esc, so each key is seen both to start a view and to stop it.
    const Way ways[] = {{Input::KeyS, Input::KeyEsc, Input::KeyR}, {Input::KeyEsc, Input::KeyS, Input::KeyR}};
    return StartStopReset(folder, ways, std::size(ways));
}

// For each row, types four values, presses Reset and waits until the boxes hold the normalised
// values, then checks that the view draws the same time.
int ResetNormalisesBoxes(const std::string& folder) {
    // Reset reads the boxes, carries them into range and writes them back.
    const struct {
        // In the first row 75 s carry into 1 min 15 s, the 91 min then make 1 h 31 min, and so the
        // boxes read 0 1 31 15. Other rows cover 25 h carried into a day, 1 s raised to 3 s, 60
        // days brought down to 49, and 45 s left alone.
        const char* typed[4];  // days, hours, minutes, seconds
        const char* shown[4];
        // The same time as the view draws it: leading groups that are zero are left out, so 45
        // seconds are "45" and not "0:45".
        const char* view;
    } rows[] = {
        {{"0", "0", "90", "75"}, {"0", "1", "31", "15"}, "1:31:15"},
        {{"0", "0", "0", "1"}, {"0", "0", "0", "3"}, "3"},
        {{"0", "25", "0", "0"}, {"1", "1", "0", "0"}, "1:01:00:00"},
        {{"60", "0", "0", "0"}, {"49", "0", "0", "0"}, "49:00:00:00"},
        {{"0", "0", "0", "45"}, {"0", "0", "0", "45"}, "45"},
    };
    // In the order of typed and shown, since one index runs through all three arrays.
    const int ids[4] = {IDC_BOX_DAYS, IDC_BOX_HOURS, IDC_BOX_MINUTES, IDC_BOX_SECONDS};
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    for (const auto& row : rows) {
        // All four boxes are written for each row, so nothing the previous row left in a box can
        // carry into this one.
        for (int i = 0; i < 4; ++i) SetControlText(main, ids[i], row.typed[i]);
        Click(main, IDC_BUTTON_RESET);
        std::string got;
        bool ok = WaitUntil(
            [&] {
                // Cleared on each try, so that a failure message shows the last reading and not
                // all of them strung together. The loop reads all four boxes even after a
                // mismatch, to make that reading complete.
                got.clear();
                bool same = true;
                for (int i = 0; i < 4; ++i) {
                    std::string t = ControlText(main, ids[i]);
                    got += (i ? " " : "") + t;
                    same = same && t == row.shown[i];
                }
                return same;
            },
            2000);
        if (!ok) {
            return Fail("typed %s %s %s %s (d h m s) and pressed Reset: the boxes read %s, expected %s %s %s %s",
                        row.typed[0], row.typed[1], row.typed[2], row.typed[3], got.c_str(), row.shown[0], row.shown[1],
                        row.shown[2], row.shown[3]);
        }
        std::string why;
        // The boxes and the view are separate results of a Reset, so right boxes do not yet prove
        // that the view took the new time.
        if (!WaitViewShows(main, row.view, 50, 2000, &why)) {
            return Fail("after Reset with the boxes at %s the view should show %s: %s", got.c_str(), row.view,
                        why.c_str());
        }
    }
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

// Follows one count-down through the title of the minimised window: it must run, hold while
// stopped, go on from the same second, and give way to "Jix" once the window is restored.
int MinimisedTitleCounts(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder, "/s=40 g");
    if (!main) return kFail;
    std::string seen;
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 3000, &seen)) {
        return Fail("\"/s=40 g\" did not start the count: the Start button reads \"%s\"", seen.c_str());
    }
    ShowWindow(main, SW_MINIMIZE);
    // A skip and not a failure: whether the window becomes iconic depends on the environment, and
    // without it there is no minimised title to test.
    if (!WaitUntil([&] { return IsIconic(main) != 0; }, 3000)) return Skip("Wine did not minimise the window");
    long first = -1;
    if (!WaitUntil(
            [&] {
                seen = WindowText(main);
                // Keeps the parsed value for the checks below while testing it. Until the title
                // changes from its text to a time, TitleSeconds gives -1 and the wait goes on.
                return (first = TitleSeconds(seen)) >= 0;
            },
            3000)) {
        return Fail("the minimised window's title is \"%s\", expected the running time", seen.c_str());
    }
    // A count-down from 40 cannot show more than 40; the lower bound leaves ten seconds for the
    // start and the waits above.
    if (first > 40 || first < 30)
        return Fail("the minimised title reads \"%s\" soon after a 40-second start", seen.c_str());
    Sleep(3000);
    long later = TitleSeconds(seen = WindowText(main));
    // One second of slack to either side of the expected three: if the title first read 38, then
    // 34 to 36 pass.
    if (later < first - 4 || later > first - 2) {
        return Fail("3 s after the title read %ld it reads \"%s\"; expected about %ld", first, seen.c_str(), first - 3);
    }
    // Stopped, the count stays where it was; started again it goes on from there.
    PressKey(main, 'S');
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 3000, &seen))
        return Fail("S did not stop the count: the button reads \"%s\"", seen.c_str());
    Sleep(600);
    // The reading is kept in seen as well, so a failure message quotes the very text that was
    // judged.
    const long stoppedAt = TitleSeconds(seen = WindowText(main));
    if (stoppedAt < 0) return Fail("after stopping, the minimised title reads \"%s\"", seen.c_str());
    // Long enough to expose a count that runs on unseen while stopped. From 34 s, a true resume
    // reads 32 to 34 after the 1.2 s below; a count that had also used up this pause would be near
    // 30 and fail.
    Sleep(2500);
    PressKey(main, 'S');
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 3000, &seen))
        return Fail("S did not start the count again: the button reads \"%s\"", seen.c_str());
    Sleep(1200);
    const long resumed = TitleSeconds(seen = WindowText(main));
    if (resumed < stoppedAt - 2 || resumed > stoppedAt) {
        return Fail(
            "stopped at %ld s and started again, the title reads \"%s\": the count should go on from where it stopped",
            stoppedAt, seen.c_str());
    }
    ShowWindow(main, SW_RESTORE);
    if (!WaitWindowText(main, "Jix", 3000, &seen))
        return Fail("restored, the window's title reads \"%s\", expected \"Jix\"", seen.c_str());
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

// Counting with the focus in a time box: clicked into the seconds box and
// started by the key S, the view turns every second while the box keeps its
// caret, blinking. The seconds are drawn outside the paint that hides a caret,
// so both must hold together.
int CountWithCaretInBox(const std::string& folder) {
    std::string why;
    // Caret and focus depend on real mouse and key input, so without it the case is skipped with
    // the reason given.
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    Program jix;
    // No g here, so the view waits at 02:00 and the key S has to start it.
    HWND main = jix.StartPastFirstRun(folder, "/m=2");
    if (!main) return kFail;
    HWND seconds = Control(main, IDC_BOX_SECONDS);
    if (!seconds) return Fail("no seconds box");
    SetForegroundWindow(main);
    if (!WaitUntil([&] { return GetForegroundWindow() == main; }, 2000))
        return Fail("the main window did not come to the front");
    if (!RealClick(seconds)) return Fail("could not click into the seconds box");
    // GetGUIThreadInfo reports on one thread, so the thread that owns the program's window has to
    // be named; the caret is not the test's own.
    const DWORD thread = GetWindowThreadProcessId(main, nullptr);
    GUITHREADINFO gui{};
    // GetGUIThreadInfo fails unless the structure's size is filled in first.
    gui.cbSize = sizeof gui;
    if (!WaitUntil([&] { return GetGUIThreadInfo(thread, &gui) && gui.hwndCaret == seconds; }, 2000))
        return Fail("a click into the seconds box gave it no caret");
    // The focus is in the seconds box at this point, so the program has to take the key as a
    // command from there and keep it out of the box's text. The check of the text near the end
    // covers the second half.
    if (!RealKey("s")) return Fail("could not press the key S");
    std::string seen;
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 3000, &seen))
        return Fail("the key S in the seconds box did not start the count: the Start button reads \"%s\"",
                    seen.c_str());
    // Each second in turn, the next within a second and a half of the one
    // before: a text drawn late or left standing misses its bound.
    const char* turns[] = {"01:57", "01:56", "01:55", "01:54"};
    for (size_t i = 0; i < std::size(turns); ++i) {
        // The first wait is longer because the count needs about three seconds to come down from
        // 02:00 to 01:57. The later ones start when the turn before was seen.
        if (!WaitViewShows(main, turns[i], 50, i == 0 ? 5000 : 1500, &why)) {
            SaveImage(Capture(main, TimeArea(main)), JoinPath(folder, "count_with_caret.bmp"));
            return Fail("counting with the focus in the seconds box, the view did not turn to %s in time: %s", turns[i],
                        why.c_str());
        }
    }
    // Asked afresh after several seconds of counting, since the earlier answer in gui dates from
    // before the start.
    if (!GetGUIThreadInfo(thread, &gui) || gui.hwndCaret != seconds)
        return Fail("while counting, the caret left the seconds box");
    // The box's text does not change, so a change of its picture is the
    // caret blinking (every half second by default).
    RECT box{};
    GetClientRect(seconds, &box);
    const Image first = Capture(seconds, box);
    // Three seconds span several blinks at the default rate, so one missed change does not fail
    // the check.
    if (!WaitUntil([&] { return !SameImage(first, Capture(seconds, box)); }, 3000, 100)) {
        SaveImage(first, JoinPath(folder, "count_with_caret_box.bmp"));
        return Fail("while counting, the caret in the seconds box does not blink (the box looks the same for 3 s)");
    }
    // /m=2 left the seconds at 0, so any other text came from the key. It also backs the blink
    // check, which takes the box's text as unchanged.
    if (ControlText(main, IDC_BOX_SECONDS) != "0")
        return Fail("the key S reached the seconds box as text: it reads \"%s\"",
                    ControlText(main, IDC_BOX_SECONDS).c_str());
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

namespace {

// Waits for the time-up prompt of a 3-second count-down that began at startTick
// and checks its texts.
int ExpectTimeUpPrompt(Program& jix, HWND main, DWORD startTick, HWND* prompt,
                       const char* message = "The Jix is Done") {
    *prompt = jix.WaitPrompt(10000);
    // Taken before the texts are read, so those reads add nothing to it. The unsigned subtraction
    // stays right even when the tick count wraps round to zero between the two readings.
    const DWORD elapsed = GetTickCount() - startTick;
    if (!*prompt)
        return Fail("no time-up prompt (window \"" JIX_VERSION_TEXT "\") within 10 s of a 3-second count-down");
    // The bound lies well under 3 s because startTick is taken after the main window was found,
    // when the count may already have been running for a while.
    if (elapsed < 1000) return Fail("the time-up prompt came %lu ms after the start of a 3-second count-down", elapsed);
    const struct {
        int id;
        const char* want;
    } texts[] = {{IDC_PROMPT_MESSAGE, message}, {IDOK, "OK"}, {IDCANCEL, "Repeat Time"}};
    for (const auto& t : texts) {
        std::string seen = ControlText(*prompt, t.id);
        if (seen != t.want)
            return Fail("time-up prompt control %d reads \"%s\", expected \"%s\"", t.id, seen.c_str(), t.want);
    }
    // The control can hold the right text and still draw only part of it, so the match above is
    // not enough for a long message.
    if (std::string why; !WholeMessageShows(*prompt, &why))
        return Fail("the time-up prompt's message: %s", why.c_str());
    // The view still counts as running while the prompt is open; it takes the answer "OK" to bring
    // the label back to "Start".
    std::string seen = ControlText(main, IDC_BUTTON_START);
    if (seen != "Stop")
        return Fail("while the time-up prompt shows, the Start button reads \"%s\", expected \"Stop\"", seen.c_str());
    return kPass;
}

// An answer of 1 presses "OK" on the first prompt. An answer of 2 first presses "Repeat Time" and
// presses "OK" on the second prompt, so both end in the same checks of the stopped view.
int TimeUp(const std::string& folder, int answer) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder, "/s=3 g");
    if (!main) return kFail;
    DWORD startTick = GetTickCount();
    std::string seen;
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 2000, &seen)) {
        return Fail("\"/s=3 g\" did not start the count at once: the Start button reads \"%s\"", seen.c_str());
    }
    if (ControlText(main, IDC_BOX_MINUTES) != "0" || ControlText(main, IDC_BOX_SECONDS) != "3") {
        return Fail("after \"/s=3 g\" the boxes read minutes \"%s\" seconds \"%s\", expected 0 and 3",
                    ControlText(main, IDC_BOX_MINUTES).c_str(), ControlText(main, IDC_BOX_SECONDS).c_str());
    }
    HWND prompt = nullptr;
    if (int r = ExpectTimeUpPrompt(jix, main, startTick, &prompt); r != kPass) return r;
    if (answer == 2) {
        // "Repeat Time" runs the same count-down again, to a second prompt.
        Click(prompt, 2);
        // Restarted for the second count-down; with the old tick, a prompt that came back at once
        // would pass the lower time bound.
        startTick = GetTickCount();
        // The first prompt has to be gone before the next one is waited for, or it could be taken
        // for the second.
        if (!WaitUntil([&] { return !jix.FindPrompt(); }, 3000))
            return Fail("the time-up prompt stays open after \"Repeat Time\"");
        if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 2000, &seen)) {
            return Fail("after \"Repeat Time\" the Start button reads \"%s\", expected \"Stop\"", seen.c_str());
        }
        if (int r = ExpectTimeUpPrompt(jix, main, startTick, &prompt); r != kPass) {
            // Adds which prompt failed to the message already given; a result other than kFail is
            // passed on unchanged.
            return r == kFail ? Fail("(the second prompt, after \"Repeat Time\")") : r;
        }
    }
    Click(prompt, 1);
    if (!WaitUntil([&] { return !jix.FindPrompt(); }, 3000)) return Fail("the time-up prompt stays open after \"OK\"");
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 3000, &seen)) {
        return Fail("after \"OK\" the Start button reads \"%s\", expected \"Start\"", seen.c_str());
    }
    // The view stands at its set time: still, and unchanged by a Reset.
    Sleep(700);
    const Image atOk = View(main);
    Sleep(1500);
    if (!SameImage(atOk, View(main))) return Fail("after \"OK\" the view still changes");
    Click(main, IDC_BUTTON_RESET);
    Sleep(800);
    // A Reset brings the set time, so a picture it does not change was the set time already.
    if (!SameImage(atOk, View(main)))
        return Fail("after \"OK\" the view does not show its set time (a Reset changes what it shows)");
    std::string why;
    // Names the time as well: the comparison above would also hold if the view stood at a wrong
    // time and the Reset did nothing.
    if (ViewDiffers(main, "3", 50, &why) != 0)
        return Fail("after \"OK\" the view does not show its set time 3: %s", why.c_str());
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

}  // namespace

int TimeUpOk(const std::string& folder) { return TimeUp(folder, 1); }

// Each row runs a program of its own and checks two things: the prompt shows the expected message,
// and the settings file written by that run still holds the default text.
int TimeUpCommandLineText(const std::string& folder) {
    // The /a= text is view 0's time-up text for this run only; an argument
    // that ends in g is a start request whatever else it says.
    // As long as an argument may be (ui/command_line.h): some six lines.
    constexpr const char* kLongText =
        "The tea is ready now, so put the book down, walk to the kitchen, pour a cup, add the milk "
        "as you like it, and take a few minutes away from the screen before the next task";
    // The quotes keep the text together as one argument, since it contains spaces.
    const std::string longArgs = std::string("\"/a=") + kLongText + "\" /s=3 g";
    const struct {
        // Of two /a= arguments the last one wins. In the row with "Turn the egg" the argument ends
        // in g, so it starts the count and the prompt keeps its default text.
        const char* args;
        const char* message;
    } rows[] = {
        {"\"/a=Tea is ready now\" /s=3 g", "Tea is ready now"},
        {"/a=one /a=two /s=3 g", "two"},
        {"/s=3 \"/a=Turn the egg\"", "The Jix is Done"},
        // More lines than the template's box holds: each of them shows.
        {longArgs.c_str(), kLongText},
    };
    const std::string settings = JoinPath(folder, "dJixSet.dat");
    // Taken from the file layout's own definition, so the offset follows if a field before it
    // changes.
    constexpr size_t kTimeUpText = JIX_FILE_OFFSET(views[0].timeUpText);
    for (const auto& row : rows) {
        // Each row starts without a settings file, so the text found at the end comes from this
        // run and not from the row before. A missing file is no error here.
        DeleteFileA(settings.c_str());
        Program jix;
        HWND main = jix.StartPastFirstRun(folder, row.args);
        if (!main) return Fail("with arguments %s: the main window did not show", row.args);
        const DWORD startTick = GetTickCount();
        std::string seen;
        if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 2000, &seen)) {
            return Fail("with arguments %s the count did not start: the Start button reads \"%s\"", row.args,
                        seen.c_str());
        }
        HWND prompt = nullptr;
        if (int r = ExpectTimeUpPrompt(jix, main, startTick, &prompt, row.message); r != kPass) {
            return r == kFail ? Fail("(with arguments %s)", row.args) : r;
        }
        Click(prompt, 1);
        if (!WaitUntil([&] { return !jix.FindPrompt(); }, 3000))
            return Fail("the time-up prompt stays open after \"OK\"");
        if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
        // The file keeps the user's own text.
        std::vector<unsigned char> bytes;
        // The size check comes before the pointer into the buffer is formed, so a short file ends
        // the case instead of being read past its end.
        if (!ReadFileBytes(settings, &bytes) || bytes.size() != 11008)
            return Fail("no dJixSet.dat of 11008 bytes after the program closed");
        const char* stored = reinterpret_cast<const char*>(bytes.data() + kTimeUpText);
        // strnlen stops after 600 bytes, so a stored text without a terminator cannot run the
        // comparison through the rest of the file.
        if (std::string(stored, strnlen(stored, 600)) != "The Jix is Done") {
            return Fail(
                "with arguments %s the file holds view 0's time-up text \"%.60s\", expected the user's own \"The Jix "
                "is Done\"",
                row.args, stored);
        }
    }
    return kPass;
}
int TimeUpRepeat(const std::string& folder) { return TimeUp(folder, 2); }

}  // namespace e2e
