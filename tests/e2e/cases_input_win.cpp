// Input on the time area and in the time boxes: a click selects the view
// under it, a click or the key Q opens the quick-set popup whose entries set
// the boxes, and the program's keys act whichever control has the focus.
#include <cstdlib>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr size_t kQuickSetEnabled = JIX_FILE_OFFSET(quickSetEnabled);
constexpr size_t kQuickSetAutoStart = JIX_FILE_OFFSET(quickSetAutoStart);
// These are the offsets of entry 0. Entry i's value and unit lie 4 * i bytes further on, so entry
// 5 is at +20; QuickSetPopupCaptionsFit builds its settings words that way.
constexpr size_t kQuickSetValue0 = JIX_FILE_OFFSET(quickSetValue);
constexpr size_t kQuickSetUnit0 = JIX_FILE_OFFSET(quickSetUnit);

const char* const kCloseFailed = "the program did not end within 10 s of WM_CLOSE";

// The quick-set popup: the program's dialog that holds the first entry button.
HWND FindQuickSetPopup(const Program& jix) {
    // The class #32770 is shared by standard dialogs, the About sheet among them, so the class
    // alone does not tell the popup; the child with id 1201 does. The cases also poll for a
    // nullptr from here to see that the popup has closed.
    for (HWND w : TopWindows(jix.Pid(), "#32770")) {
        if (Control(w, 1201)) return w;
    }
    return nullptr;
}

HWND WaitQuickSetPopup(const Program& jix, DWORD timeoutMs) {
    HWND popup = nullptr;
    // Each poll assigns popup anew, so after a timeout it holds the nullptr of the last look and
    // the caller needs no other sign of failure.
    WaitUntil([&] { return (popup = FindQuickSetPopup(jix)) != nullptr; }, timeoutMs);
    return popup;
}

// The centre of the time area, in client coordinates.
POINT TimeAreaCentre(HWND main) {
    const RECT area = TimeArea(main);
    return POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

}  // namespace

// Each selection is checked by two separate signs: the "*" in the captured pixels, and the caption
// of the Start button, which must follow the view that was chosen.
int ClickSelectsView(const std::string& folder) {
    // Quick set off: a click only selects.
    if (!PrepareSettings(folder, {{kQuickSetEnabled, 0}})) return kFail;
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    if (!SetOuterSize(main, 480, 320)) return Skip("Wine did not size the window to 480x320");
    // Nothing here waits for the layout to change; the wait for view 3's marker further down is
    // what shows that the command took effect.
    PostCommand(main, 2033);
    // Read once, after the resize. The cells, the captures and the click points all derive from
    // this rectangle, so the window must keep its size for the rest of the case.
    const RECT area = TimeArea(main);
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    // The cells of Quad, in time-area coordinates, and each view's digit colour.
    const RECT cells[4] = {{0, 0, w / 2, h / 2}, {w / 2, 0, w, h / 2}, {0, h / 2, w / 2, h}, {w / 2, h / 2, w, h}};
    // Indexed by view like cells. A corner is searched for its own view's colour only, so the two
    // tables must stay in the same order.
    const uint32_t colours[4] = {0xFFFFFF, 0x00FFFF, 0xFF00FF, 0xFFFF00};
    // The current view carries a "*" in the 20-pixel square at its cell's top left corner.
    auto marked = [&](const Image& image, int v) {
        // The captured image covers just the time area, so cell coordinates serve as image
        // coordinates without adding area.left or area.top. With w = 460 and h = 200, view 3's
        // corner is (230, 100) to (250, 120).
        const RECT corner{cells[v].left, cells[v].top, cells[v].left + 20, cells[v].top + 20};
        // One pixel of the colour is enough to count as marked. The reverse matters as much: the
        // digits of a view that is not current must stay out of this square, or the view would
        // pass for marked.
        return CountColour(image, corner, colours[v]) > 0;
    };
    // markerOn leaves its findings in wrong and image for the failure messages: the view whose
    // corner disagreed, and the last capture, which is the picture that gets saved. While no
    // corner has disagreed, wrong stays -1.
    int wrong = -1;
    Image image;
    auto markerOn = [&](int current) {
        image = Capture(main, area);
        if (image.Empty()) return false;
        // All four corners are compared, so a second "*" fails just as a missing one does. After a
        // click on view 2, a marker left on view 0 gives wrong = 0 and the message "shows"; no
        // marker on view 2 itself gives wrong = 2 and "lacks".
        for (int v = 0; v < 4; ++v) {
            if (marked(image, v) != (v == current)) {
                wrong = v;
                return false;
            }
        }
        return true;
    };
    // Quad makes the last view current.
    if (!WaitUntil([&] { return markerOn(3); }, 3000, 200)) {
        SaveImage(image, JoinPath(folder, "views.bmp"));
        return Fail(
            "after \"Quad\" the \"*\" of view 3 alone should show; view %d's corner is wrong (views.bmp in the case "
            "folder)",
            wrong);
    }
    // View 3 runs, so the Start button tells which view is current.
    PressKey(main, 'S');
    std::string seen;
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 2000, &seen))
        return Fail("S did not start view 3: the button reads \"%s\"", seen.c_str());
    // Each click picks a view other than the current one, starting from view 3, so the marker has
    // to move every time and cannot match by staying put. The last entry returns to view 3 because
    // the final S needs the running view to stop.
    const struct {
        int view;
        const char* button;
    } clicks[] = {{0, "Start"}, {2, "Start"}, {3, "Stop"}, {1, "Start"}, {3, "Stop"}};
    for (const auto& click : clicks) {
        const RECT& c = cells[click.view];
        ClickAt(main, (c.left + c.right) / 2, area.top + (c.top + c.bottom) / 2);
        if (!WaitUntil([&] { return markerOn(click.view); }, 3000, 200)) {
            SaveImage(image, JoinPath(folder, "views.bmp"));
            return Fail(
                "a click in the middle of view %d's cell: view %d's corner %s the \"*\" (views.bmp in the case folder)",
                click.view, wrong, wrong == click.view ? "lacks" : "shows");
        }
        // The marker only shows what was drawn; the caption shows that the controls follow the
        // chosen view as well.
        if (!WaitControlText(main, IDC_BUTTON_START, click.button, 2000, &seen)) {
            return Fail("view %d selected by a click: the Start button reads \"%s\", expected \"%s\"", click.view,
                        seen.c_str(), click.button);
        }
        // Looked at once, without a wait: the marker has already moved by now, so the click has
        // been handled.
        if (FindQuickSetPopup(jix))
            return Fail("with quick set off a click on view %d opened the quick-set popup", click.view);
    }
    // The key acts on the view the click chose.
    PressKey(main, 'S');
    if (!WaitControlText(main, IDC_BUTTON_START, "Start", 2000, &seen))
        return Fail("S after selecting view 3 by a click did not stop it");
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

// The rows of one auto start value share one program and build on each other. A Cancel row
// therefore expects the boxes as they stood before it: 5 minutes at the first start, and the 6
// hours of the row above in the last one. Moving a row changes what its neighbours must expect.
int QuickSetPopup(const std::string& folder) {
    // The popup's captions for the default entries, left to right, top to bottom.
    const char* const captions[12] = {"30s", "60s", "90s", "5m", "10m", "15m", "30m", "60m", "90m", "6h", "12d", "2d"};
    const struct {
        uint32_t autoStart;
        bool byKey;  // the key Q, else a click on the time area
        int button;  // 2: Cancel
        const char* boxes;
        bool running;
        // nullptr for the rows that start the count, since a running view shows no fixed time to
        // compare with.
        const char* view;  // what the stopped view shows after the choice
    } rows[] = {
        {1, true, IDC_QUICK_SET_CANCEL, "0 0 5 0", false, "05:00"},
        {1, true, IDC_QUICK_SET_BUTTON_5, "0 0 10 0", true, nullptr},
        {1, false, IDC_QUICK_SET_BUTTON_10, "0 6 0 0", true, nullptr},
        {0, false, IDC_QUICK_SET_BUTTON_3, "0 0 1 30", false, "01:30"},  // 90 seconds, carried by the reset
        {0, true, IDC_QUICK_SET_BUTTON_10, "0 6 0 0", false, "6:00:00"},
        {0, false, IDC_QUICK_SET_CANCEL, "0 6 0 0", false, "6:00:00"},
    };
    // Auto start is given through the settings file, which is written before the program starts,
    // so each value takes a program of its own.
    for (uint32_t autoStart : {1u, 0u}) {
        // The program writes its settings at exit. Without this, the boxes and settings left by
        // the first run could reach the second.
        DeleteFileA(JoinPath(folder, "dJixSet.dat").c_str());
        if (!PrepareSettings(folder, {{kQuickSetAutoStart, autoStart}})) return kFail;
        Program jix;
        HWND main = jix.StartPastFirstRun(folder);
        if (!main) return kFail;
        for (const auto& row : rows) {
            if (row.autoStart != autoStart) continue;
            const char* how = row.byKey ? "the key Q" : "a click on the time";
            if (row.byKey) {
                PressKey(main, 'Q');
            } else {
                const POINT at = TimeAreaCentre(main);
                ClickAt(main, at.x, at.y);
            }
            HWND popup = WaitQuickSetPopup(jix, 3000);
            if (!popup) return Fail("%s on the stopped timer opened no quick-set popup within 3 s", how);
            // The button ids run on from IDC_QUICK_SET_BUTTON_1 in the order of captions, and the
            // lookup of the chosen caption below counts on the same order: IDC_QUICK_SET_BUTTON_10
            // gives captions[9], "6h", which must set the boxes to "0 6 0 0".
            for (int i = 0; i < 12; ++i) {
                const std::string caption = ControlText(popup, IDC_QUICK_SET_BUTTON_1 + i);
                if (caption != captions[i]) {
                    return Fail("quick-set button %d reads \"%s\", expected \"%s\"", IDC_QUICK_SET_BUTTON_1 + i,
                                caption.c_str(), captions[i]);
                }
            }
            Click(popup, row.button);
            if (!WaitUntil([&] { return !FindQuickSetPopup(jix); }, 3000)) {
                return Fail("the quick-set popup stays open after its button %d", row.button);
            }
            const char* chosen =
                row.button == IDC_QUICK_SET_CANCEL ? "Cancel" : captions[row.button - IDC_QUICK_SET_BUTTON_1];
            std::string seen;
            // seen is assigned inside the condition so that a timeout reports the last text read,
            // not an empty one.
            if (!WaitUntil([&] { return (seen = BoxesText(main)) == row.boxes; }, 2000)) {
                return Fail("after %s and \"%s\" the boxes read %s (d h m s), expected %s", how, chosen, seen.c_str(),
                            row.boxes);
            }
            const char* button = row.running ? "Stop" : "Start";
            // The button already reads "Start" before the choice, so the check below would pass at
            // once, before a wrong start had time to show.
            if (!row.running) Sleep(600);  // a start that should not come
            if (!WaitControlText(main, IDC_BUTTON_START, button, 2000, &seen)) {
                return Fail("after %s and \"%s\" with auto start %s the Start button reads \"%s\", expected \"%s\"",
                            how, chosen, autoStart ? "on" : "off", seen.c_str(), button);
            }
            if (row.view) {
                std::string why;
                if (!WaitViewShows(main, row.view, 50, 2000, &why)) {
                    return Fail("after %s and \"%s\" the view should show %s: %s", how, chosen, row.view, why.c_str());
                }
            }
            // Every row opens the popup on a stopped timer, so a count that quick set started is
            // stopped before the next row.
            if (row.running) {
                PressKey(main, 'S');
                if (!WaitControlText(main, IDC_BUTTON_START, "Start", 2000, &seen))
                    return Fail("S did not stop the view started by quick set");
            }
        }
        if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    }
    return kPass;
}

// Enter right after the popup opens presses its focused entry, the first
// one, and after Tab the next one; the keys are real key presses.
int QuickSetPopupEnter(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    // With auto start off the view stays at the chosen time, which the check of the view below
    // needs.
    if (!PrepareSettings(folder, {{kQuickSetAutoStart, 0}})) return kFail;
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    // The second row's 60 seconds must appear carried over, as one minute in the boxes and "01:00"
    // in the view. Its expected boxes also differ from the first row's, so leftovers of that row
    // cannot pass.
    const struct {
        const char* before;  // keys pressed before Enter, or nullptr
        const char* entry;
        const char* boxes;
        const char* view;
    } rows[] = {{nullptr, "30s", "0 0 0 30", "30"}, {"Tab", "60s", "0 0 1 0", "01:00"}};
    for (const auto& row : rows) {
        // Real key presses go to whichever window has the focus, not to a given handle, so the
        // main window must be in front before Q, in the second row again after the popup has
        // closed.
        SetForegroundWindow(main);
        if (!WaitUntil([&] { return GetForegroundWindow() == main; }, 2000))
            return Fail("the main window did not come to the front");
        if (!RealKey("q")) return Fail("could not press the key Q");
        // The popup has to be there before the next keys are sent; otherwise Tab and Enter would
        // go to the main window.
        HWND popup = WaitQuickSetPopup(jix, 3000);
        if (!popup) return Fail("the key Q on the stopped timer opened no quick-set popup within 3 s");
        const char* keys = row.before ? row.before : "no key";
        if (row.before && !RealKey(row.before)) return Fail("could not press %s", row.before);
        if (!RealKey("Return")) return Fail("could not press Enter");
        if (!WaitUntil([&] { return !FindQuickSetPopup(jix); }, 3000)) {
            SaveImage(Capture(popup, RECT{0, 0, ClientSize(popup).cx, ClientSize(popup).cy}),
                      JoinPath(folder, "popup.bmp"));
            return Fail("%s, then Enter left the quick-set popup open (popup.bmp in the case folder)", keys);
        }
        std::string seen;
        if (!WaitUntil([&] { return (seen = BoxesText(main)) == row.boxes; }, 2000))
            return Fail("%s, then Enter in the popup: the boxes read %s (d h m s), expected %s's %s", keys,
                        seen.c_str(), row.entry, row.boxes);
        if (!WaitViewShows(main, row.view, 50, 2000, &why)) {
            SaveImage(Capture(main, TimeArea(main)), JoinPath(folder, "view.bmp"));
            return Fail("%s, then Enter in the popup: the view should show %s: %s (view.bmp in the case folder)", keys,
                        row.view, why.c_str());
        }
    }
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

// Long captions fit their buttons: each caption's extent in the popup's font
// (Times New Roman, 14 points at the screen's DPI) lies inside its button's
// edges, and the presets keep their four rows of three with Cancel below.
int QuickSetPopupCaptionsFit(const std::string& folder) {
    // The long captions are spread over the grid: entries 0, 1, 5, 7 and 11 touch every column and
    // every row. The seven others are measured too, with whatever captions they have.
    const struct {
        int entry;
        uint32_t value, unit;
    } long_entries[] = {{0, 32767, 2}, {1, 1500, 1}, {5, 32767, 3}, {7, 10000, 0}, {11, 1234, 1}};
    std::vector<SettingsWord> words;
    for (const auto& e : long_entries) {
        // Two words for each entry, its value and its unit, at the same distance from their first
        // offsets: entry 7 goes to +28 in both.
        words.push_back({kQuickSetValue0 + 4 * e.entry, e.value});
        words.push_back({kQuickSetUnit0 + 4 * e.entry, e.unit});
    }
    if (!PrepareSettings(folder, words)) return kFail;
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    PressKey(main, 'Q');
    HWND popup = WaitQuickSetPopup(jix, 3000);
    if (!popup) return Fail("the key Q on the stopped timer opened no quick-set popup within 3 s");
    const SIZE client = ClientSize(popup);
    // Saved before any check, while the popup is open, because the failure message at the end
    // points to this picture.
    SaveImage(StableCapture(popup, RECT{0, 0, client.cx, client.cy}, 3000), JoinPath(folder, "popup.bmp"));
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    // tests/e2e/dpi_run.sh runs this case again in its 144-DPI prefix.
    const char* prefixDpi = std::getenv("JIX_E2E_DPI");
    // Without the variable any DPI is accepted. With it, a screen at another DPI fails here, since
    // the measurements would not be those of the prefix the run is meant for. This early return
    // has to release the screen DC and dismiss the popup itself.
    if (prefixDpi && dpi != std::atoi(prefixDpi)) {
        ReleaseDC(nullptr, screen);
        ClickAsync(popup, IDCANCEL);
        return Fail("the screen is at %d DPI, the prefix at %s", dpi, prefixDpi);
    }
    Note("captions measured at %d DPI", dpi);
    // A negative height asks for the size of the characters without the internal leading, which is
    // what a point size means. 14 points give 14 * 96 / 72 = 18.67, rounded to 19 pixels, at 96
    // DPI and 28 pixels at 144 DPI.
    HFONT font =
        CreateFontA(-MulDiv(14, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Times New Roman");
    HGDIOBJ old = SelectObject(screen, font);
    // The button's edge and the focus rectangle inside it take two pixels a side.
    constexpr int kEdges = 2 * 2;
    // Failures are collected here instead of returned on the spot, so the font, the DC and the
    // popup are cleaned up on one path. A text that is not empty also stops the loops and skips
    // the later checks.
    std::string failure;
    // If the first loop stops early, the remaining rectangles stay zero; the grid and Cancel
    // checks do not run then, as failure is set.
    RECT buttons[12]{};
    for (int i = 0; i < 12 && failure.empty(); ++i) {
        const std::string caption = ControlText(popup, IDC_QUICK_SET_BUTTON_1 + i);
        SIZE extent{};
        GetTextExtentPoint32A(screen, caption.c_str(), static_cast<int>(caption.size()), &extent);
        buttons[i] = ControlRect(popup, IDC_QUICK_SET_BUTTON_1 + i);
        const long width = buttons[i].right - buttons[i].left;
        // A caption 60 pixels wide needs 60 + 4 = 64: a button of 64 pixels passes, one of 63
        // fails.
        if (extent.cx + kEdges > width) {
            failure = "button " + std::to_string(IDC_QUICK_SET_BUTTON_1 + i) + " is " + std::to_string(width) +
                      " px wide; its caption \"" + caption + "\" needs " + std::to_string(extent.cx) +
                      " px and its edges " + std::to_string(kEdges);
        }
        if (buttons[i].left < 0 || buttons[i].top < 0 || buttons[i].right > client.cx || buttons[i].bottom > client.cy)
            failure = "button " + std::to_string(IDC_QUICK_SET_BUTTON_1 + i) + " lies outside the popup";
    }
    // The old font goes back first, because a font must not be deleted while it is selected into a
    // DC.
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    for (int i = 0; i < 12 && failure.empty(); ++i) {
        const RECT& b = buttons[i];
        // i - i % 3 is the first button of the row: for i = 7 it is 6, so button 7 must share the
        // top and bottom of button 6.
        const RECT& rowStart = buttons[i - i % 3];
        if (b.top != rowStart.top || b.bottom != rowStart.bottom) failure = "the presets are not in rows of three";
        // Only the second and third columns have a left neighbour. RECT's right edge is exclusive,
        // so buttons that just touch do not overlap.
        if (i % 3 && b.left < buttons[i - 1].right)
            failure = "preset " + std::to_string(IDC_QUICK_SET_BUTTON_1 + i) + " overlaps its left neighbour";
        // The button three places back is the one above in the same column: 7 is compared with 4.
        // The first row has none.
        if (i >= 3 && b.top < buttons[i - 3].bottom)
            failure = "preset " + std::to_string(IDC_QUICK_SET_BUTTON_1 + i) + " overlaps the row above";
    }
    // Cancel has to reach from the left edge of the first column (button 0) to the right edge of
    // the third (button 2), and start no higher than the bottom of the last preset (button 11).
    const RECT cancel = ControlRect(popup, IDCANCEL);
    if (failure.empty() && (cancel.top < buttons[11].bottom || cancel.left > buttons[0].left ||
                            cancel.right < buttons[2].right || cancel.right > client.cx || cancel.bottom > client.cy))
        failure = "Cancel does not lie under the whole grid inside the popup";
    // The popup is dismissed whether the checks passed or not, before the failure is reported or
    // the program is asked to close.
    ClickAsync(popup, IDCANCEL);
    WaitUntil([&] { return !FindQuickSetPopup(jix); }, 3000);
    if (!failure.empty()) return Fail("%s (popup.bmp in the case folder)", failure.c_str());
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

// The steps form one sequence on a single program, each starting from the state the last one left:
// the digit sets 2 minutes, Up makes it 3, S starts the count, Esc stops it and R brings the 3
// minutes to the view.
int KeysInTimeBox(const std::string& folder) {
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    HWND minutes = Control(main, IDC_BOX_MINUTES);
    if (!minutes) return Fail("no minutes box");
    // Keys given while the minutes box has the focus arrive at the box itself.
    SetForegroundWindow(main);
    DWORD_PTR ignored = 0;
    // Selecting the box's whole text makes the digit 2 replace the default 5 instead of joining it
    // as 25 or 52. The timeout keeps a program that has stopped responding from blocking the case.
    SendMessageTimeoutA(minutes, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 5000, &ignored);
    std::string seen;
    const struct {
        UINT key;
        const char* name;
        const char* boxes;   // nullptr: as before
        const char* button;  // nullptr: as before
        const char* view;    // nullptr: not looked at
    } steps[] = {
        {'2', "the digit 2", "0 0 2 0", "Start", nullptr},    {'R', "R", "0 0 2 0", "Start", "02:00"},
        {VK_UP, "the Up arrow", "0 0 3 0", "Start", nullptr}, {'S', "S", "0 0 3 0", "Stop", nullptr},
        {VK_ESCAPE, "Esc", "0 0 3 0", "Start", nullptr},      {'R', "R", "0 0 3 0", "Start", "03:00"},
    };
    for (const auto& step : steps) {
        PressKey(minutes, step.key);
        // Boxes that already match pass at once. For R, S and Esc they only show that the key left
        // no trace in the box; the button or the view shows that it acted.
        if (step.boxes && !WaitUntil([&] { return (seen = BoxesText(main)) == step.boxes; }, 2000)) {
            return Fail("%s in the minutes box: the boxes read %s (d h m s), expected %s", step.name, seen.c_str(),
                        step.boxes);
        }
        if (step.button && !WaitControlText(main, IDC_BUTTON_START, step.button, 2000, &seen)) {
            return Fail("%s in the minutes box: the Start button reads \"%s\", expected \"%s\"", step.name,
                        seen.c_str(), step.button);
        }
        if (step.view) {
            std::string why;
            if (!WaitViewShows(main, step.view, 50, 2000, &why)) {
                return Fail("%s in the minutes box: the view should show %s: %s", step.name, step.view, why.c_str());
            }
        }
    }
    // V reverses the count from the box too.
    const std::string direction = ControlText(main, IDC_BUTTON_DIRECTION);
    PressKey(minutes, 'V');
    // Compared with the caption read before the key, so the case does not depend on which
    // direction the program starts with.
    if (!WaitUntil([&] { return (seen = ControlText(main, IDC_BUTTON_DIRECTION)) != direction; }, 2000)) {
        return Fail("V in the minutes box left the direction button at \"%s\"", seen.c_str());
    }
    // Read once, without a wait: the direction button has changed by now, so the key has been
    // handled, and a V typed into the box would show.
    if (BoxesText(main) != "0 0 3 0")
        return Fail("V in the minutes box changed the boxes to %s", BoxesText(main).c_str());
    if (!jix.Close(10000)) return Fail("%s", kCloseFailed);
    return kPass;
}

}  // namespace e2e
