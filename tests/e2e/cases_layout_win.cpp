// Every dialog's layout at the screen's DPI (96 here, 144 in the prefix of
// tests/e2e/dpi_run.sh): first the real program's own windows with the fonts
// Wine gives (the first-run question, About, the options sheet and its four
// pages, the chess clock options, Until, the quick-set popup); then each dialog
// template of Jix.exe made again in the driver with the dialog font switched
// to Windows' dialog faces, 8-point Tahoma (XP) and 9-point Segoe UI (Vista
// and later). The rules are layout_check_win.h's; on the Timer page the two
// colour swatches, painted by the page, are looked for on the screen too.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/dialog_font_win.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/layout_check_win.h"

namespace e2e {
namespace {

constexpr DWORD kOpenMs = 5000;

// The driver reads the program's windows in physical pixels, as the program
// itself (per-monitor aware) places them, and its own dialogs scale so too.
void BeDpiAware() {
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    auto setContext = reinterpret_cast<SetContextFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDpiAwarenessContext")));
    if (setContext && setContext(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)))) return;
    SetProcessDPIAware();
}

HWND WaitTop(const Program& jix, bool (*match)(HWND)) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (HWND w : TopWindows(jix.Pid(), "#32770")) {
                if (match(w)) return (found = w) != nullptr;
            }
            return false;
        },
        kOpenMs);
    return found;
}

bool IsAbout(HWND w) { return WindowText(w) == "About Jix"; }
bool IsChess(HWND w) { return WindowText(w) == "Chess Clock Options"; }
bool IsPopup(HWND w) { return Control(w, 1201) != nullptr; }
bool IsUntil(HWND w) { return WindowText(w) == "Until"; }
bool IsSheet(HWND w) { return FindWindowExA(w, nullptr, WC_TABCONTROLA, nullptr) != nullptr; }

bool GoneWithin(HWND window) {
    return WaitUntil([&] { return !IsWindow(window); }, kOpenMs);
}

// The sheet's shown page: its one visible child dialog.
HWND ShownPage(HWND sheet) {
    for (HWND child = GetWindow(sheet, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassName(child) == "#32770" && IsWindowVisible(child)) return child;
    }
    return nullptr;
}

struct Findings {
    const std::string& folder;
    std::string faults;
    int pictures = 0;
    // Checks one window; a window with faults is kept as a picture.
    void Check(HWND dialog, const std::string& what) {
        const std::string found = LayoutFaults(dialog, what);
        if (found.empty()) return;
        RECT client{};
        GetClientRect(dialog, &client);
        const std::string name = "layout-" + std::to_string(++pictures) + ".bmp";
        SaveImage(Capture(dialog, client), JoinPath(folder, name.c_str()));
        faults += found + "  (picture " + name + ")\n";
    }
};

RECT InClient(HWND window, HWND of) {
    RECT r{};
    GetWindowRect(of, &r);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// View One's colours while the program's windows are checked: colours no
// control of the page draws, so each is seen where its swatch is painted.
constexpr uint32_t kTextColour = 0x0033CC66, kBackColour = 0x00993366;  // COLORREF: blue, green, red

uint32_t Pixel(uint32_t colour) { return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF); }

// Where the page paints the view's colours: each inside one control of its
// own, under no other.
void CheckSwatchPaint(HWND sheet, HWND page, Findings* findings) {
    RECT area{};
    GetWindowRect(page, &area);
    MapWindowPoints(HWND_DESKTOP, sheet, reinterpret_cast<POINT*>(&area), 2);
    const Image image = Capture(sheet, area);
    if (image.Empty()) {
        findings->faults += "Timer page: could not capture it\n";
        return;
    }
    const struct {
        uint32_t colour;
        const char* name;
    } swatches[] = {{kTextColour, "text colour"}, {kBackColour, "back colour"}};
    std::string faults;
    for (const auto& s : swatches) {
        RECT box{image.width, image.height, 0, 0};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (image.At(x, y) != Pixel(s.colour)) continue;
                box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                           std::max<LONG>(box.bottom, y + 1)};
            }
        }
        char place[96];
        std::snprintf(place, sizeof place, "(%ld,%ld)-(%ld,%ld)", box.left, box.top, box.right, box.bottom);
        if (box.right <= box.left) {
            faults += std::string("Timer page: the ") + s.name + " swatch is drawn nowhere\n";
            continue;
        }
        HWND holder = nullptr;
        for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            if (!IsWindowVisible(c)) continue;
            RECT r = InClient(page, c), both{};
            const bool group = ClassName(c) == "Button" && (GetWindowLongA(c, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
            if (!holder && !group && r.left <= box.left && r.top <= box.top && r.right >= box.right &&
                r.bottom >= box.bottom) {
                holder = c;
            } else if (!group && IntersectRect(&both, &r, &box)) {
                faults += std::string("Timer page: the ") + s.name + " swatch drawn at " + place + " meets " +
                          DescribeControl(page, c) + "\n";
            }
        }
        if (!holder)
            faults += std::string("Timer page: the ") + s.name + " swatch is drawn at " + place +
                      ", in no control of its own\n";
    }
    if (faults.empty()) return;
    const std::string name = "layout-" + std::to_string(++findings->pictures) + ".bmp";
    SaveImage(image, JoinPath(findings->folder, name.c_str()));
    findings->faults += faults + "  (picture " + name + ")\n";
}

// The system's name of a virtual key, as the Keys page asks for it: the keys
// of the navigation block by their own names, not the keypad's.
std::string SystemKeyName(UINT key) {
    LONG lParam = static_cast<LONG>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC) << 16);
    if ((key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE || key == VK_DIVIDE ||
        key == VK_NUMLOCK || key == VK_APPS)
        lParam |= 1 << 24;
    char name[64] = "";
    return (lParam >> 16) != 0 && GetKeyNameTextA(lParam, name, sizeof name) > 0 ? name : "";
}

// The widest word the Keys page can put beside a field: Ctrl, Shift and Alt
// with the key of the widest name, held by another program. It must show
// whole on the one line each message has.
void CheckKeysMessages(HWND page, const std::string& what, Findings* findings) {
    HWND first = GetDlgItem(page, IDC_KEYS_MESSAGE_FIRST);
    if (!first) {
        findings->faults += what + ": no message beside the first hot-key field\n";
        return;
    }
    HDC dc = GetDC(first);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(first, WM_GETFONT, 0, 0)));
    const std::string modifiers =
        SystemKeyName(VK_CONTROL) + "+" + SystemKeyName(VK_SHIFT) + "+" + SystemKeyName(VK_MENU) + "+";
    std::string widest;
    long widestPixels = 0;
    // The keys of a usual keyboard (no modifier, no input-method key): the
    // editing and navigation blocks, digits, letters, the keypad, F1 to F24,
    // the locks and a US keyboard's punctuation (Wine names the others by
    // their X symbols, "ISO_Level3_Shift").
    constexpr struct {
        UINT first, last;
    } kKeyboard[] = {{VK_BACK, VK_TAB},
                     {VK_RETURN, VK_RETURN},
                     {VK_PAUSE, VK_CAPITAL},
                     {VK_ESCAPE, VK_ESCAPE},
                     {VK_SPACE, VK_HELP},
                     {'0', '9'},
                     {'A', 'Z'},
                     {VK_APPS, VK_APPS},
                     {VK_NUMPAD0, VK_F24},
                     {VK_NUMLOCK, VK_SCROLL},
                     {VK_OEM_1, VK_OEM_3},
                     {VK_OEM_4, VK_OEM_7}};
    for (const auto& range : kKeyboard)
        for (UINT key = range.first; key <= range.last; ++key) {
            const std::string name = SystemKeyName(key);
            if (name.empty()) continue;
            const std::string text = modifiers + name + " is used by another program";
            SIZE size{};
            GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
            if (size.cx > widestPixels) widestPixels = size.cx, widest = text;
        }
    SelectObject(dc, old);
    ReleaseDC(first, dc);
    bool cut = false;
    for (int row = 0; row < 5; ++row) {
        HWND message = GetDlgItem(page, IDC_KEYS_MESSAGE_FIRST + row);
        RECT client{};
        if (!message || !GetClientRect(message, &client) || widestPixels <= client.right) continue;
        char line[400];
        std::snprintf(line, sizeof line, "%s: \"%s\" is drawn %ld wide, the message of row %d is %ld wide\n",
                      what.c_str(), widest.c_str(), widestPixels, row, client.right);
        findings->faults += line;
        SetWindowTextA(message, widest.c_str());
        cut = true;
    }
    if (!cut) return;
    // The picture shows them cut.
    Sleep(200);
    RECT client{};
    GetClientRect(page, &client);
    const std::string name = "keys-messages-" + std::to_string(++findings->pictures) + ".bmp";
    SaveImage(Capture(page, client), JoinPath(findings->folder, name.c_str()));
    findings->faults += "  (picture " + name + ")\n";
}

// The first-run question, the one window of a first start.
bool CheckQuestion(const std::string& folder, Findings* findings) {
    Program jix;
    if (!jix.Start(folder)) return Fail("Jix.exe did not start") == kPass;
    HWND question = jix.WaitPrompt(15000);
    if (!question) return Fail("no first-run question within 15 s") == kPass;
    findings->Check(question, "first-run question");
    Click(question, 2);
    if (!jix.WaitMainWindow(10000)) return Fail("no main window after the first-run question") == kPass;
    Sleep(400);
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of closing") == kPass;
    std::vector<unsigned char> bytes;
    const std::string settings = JoinPath(folder, "dJixSet.dat");
    if (!ReadFileBytes(settings, &bytes) || bytes.size() != 11008)
        return Fail("no settings file after the first run") == kPass;
    SetWordAt(&bytes, JIX_FILE_OFFSET(views[0].textColour), kTextColour);
    SetWordAt(&bytes, JIX_FILE_OFFSET(views[0].backColour), kBackColour);
    if (!WriteFileBytes(settings, bytes)) return Fail("could not write the settings file") == kPass;
    return true;
}

// The program's own windows, opened as a user opens them.
bool CheckProgram(const std::string& folder, Findings* findings) {
    if (!CheckQuestion(folder, findings)) return false;
    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return false;
    // Medium size: the About button lies beyond the edge of the small window.
    if (!SetOuterSize(main, 480, 320)) return Fail("the window did not take the medium size") == kPass;

    ClickAsync(main, IDC_BUTTON_ABOUT);
    HWND about = WaitTop(jix, IsAbout);
    if (!about) return Fail("About opened no sheet within 5 s") == kPass;
    findings->Check(about, "About");
    ClickAsync(about, IDC_ABOUT_CLOSE);
    if (!GoneWithin(about)) return Fail("the About sheet did not close") == kPass;

    PressKey(main, 'O');
    HWND sheet = WaitTop(jix, IsSheet);
    if (!sheet) return Fail("the key O opened no options sheet within 5 s") == kPass;
    findings->Check(sheet, "options sheet");
    const char* const pages[] = {"Timer page", "Quick Set page", "Misc page", "Keys page"};
    for (int i = 0; i < 4; ++i) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(sheet, PSM_SETCURSEL, i, 0, SMTO_ABORTIFHUNG, 3000, &ignored);
        HWND page = nullptr;
        WaitUntil([&] { return (page = ShownPage(sheet)) != nullptr; }, kOpenMs);
        if (!page) return Fail("the options sheet shows no page %d", i) == kPass;
        findings->Check(page, pages[i]);
        if (i == 0) CheckSwatchPaint(sheet, page, findings);
        if (i == 3) CheckKeysMessages(page, pages[i], findings);
    }
    ClickAsync(sheet, IDCANCEL);
    if (!GoneWithin(sheet)) return Fail("Cancel left the options sheet open") == kPass;

    PostCommand(main, CMD_CHESS);
    HWND chess = WaitTop(jix, IsChess);
    if (!chess) return Fail("the chess command opened no options within 5 s") == kPass;
    findings->Check(chess, "chess clock options");
    ClickAsync(chess, IDCANCEL);
    if (!GoneWithin(chess)) return Fail("Cancel left the chess clock options open") == kPass;

    PostCommand(main, CMD_UNTIL);
    HWND until = WaitTop(jix, IsUntil);
    if (!until) return Fail("the Until command opened no dialog within 5 s") == kPass;
    findings->Check(until, "Until");
    ClickAsync(until, IDCANCEL);
    if (!GoneWithin(until)) return Fail("Cancel left the Until dialog open") == kPass;

    PressKey(main, 'Q');
    HWND popup = WaitTop(jix, IsPopup);
    if (!popup) return Fail("the key Q opened no quick-set popup within 5 s") == kPass;
    findings->Check(popup, "quick-set popup");
    ClickAsync(popup, IDCANCEL);
    if (!GoneWithin(popup)) return Fail("Cancel left the quick-set popup open") == kPass;

    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of closing") == kPass;
    return true;
}

// The interval box shows six digits beside its up-down, and the text after
// it ends short of the Test button. Measured in the driver's own dialog,
// whose fonts it can select.
void CheckInterval(HWND page, const std::string& what, Findings* findings) {
    HWND box = GetDlgItem(page, IDC_TIMER_INTERVAL);
    HWND upDown = GetDlgItem(page, IDC_TIMER_INTERVAL_SPIN);
    HWND test = GetDlgItem(page, IDC_TIMER_TEST);
    if (!box || !upDown || !test) {
        findings->faults += what + ": no interval box, up-down or Test button\n";
        return;
    }
    RECT text{};
    SendMessageA(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const RECT arrows = InClient(box, upDown);
    const long shown = std::min(text.right, arrows.left) - text.left;
    HDC dc = GetDC(box);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0)));
    SIZE digits{};
    GetTextExtentPoint32A(dc, "000000", 6, &digits);
    // The label after the box, and how wide its text is drawn.
    HWND label = nullptr;
    for (HWND c = GetWindow(upDown, GW_HWNDNEXT); c && !label; c = GetWindow(c, GW_HWNDNEXT)) {
        if (ClassName(c) == "Static") label = c;
    }
    SIZE words{};
    const std::string caption = label ? WindowText(label) : "";
    GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &words);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    char line[256];
    if (shown < digits.cx) {
        std::snprintf(line, sizeof line,
                      "%s: the interval box shows %ld pixels of text beside its up-down, six digits need %ld\n",
                      what.c_str(), shown, digits.cx);
        findings->faults += line;
    }
    if (label) {
        const RECT l = InClient(page, label), t = InClient(page, test);
        if (l.left + words.cx >= t.left || l.right > t.left) {
            std::snprintf(line, sizeof line,
                          "%s: \"%s\" (%ld,%ld)-(%ld,%ld), drawn %ld wide, meets Test (%ld,%ld)-(%ld,%ld)\n",
                          what.c_str(), caption.c_str(), l.left, l.top, l.right, l.bottom, words.cx, t.left, t.top,
                          t.right, t.bottom);
            findings->faults += line;
        }
    }
}

INT_PTR CALLBACK PlainProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

BOOL CALLBACK CollectDialog(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids) {
    if (IS_INTRESOURCE(name)) reinterpret_cast<std::vector<WORD>*>(ids)->push_back(LOWORD(name));
    return TRUE;
}

// Each template of Jix.exe with each face, made in the driver, shown, checked.
bool CheckTemplates(const std::string& folder, Findings* findings) {
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_TAB_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&controls);
    const std::string program = JoinPath(folder, "Jix.exe");
    HMODULE jix = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!jix) return Fail("could not load the templates of %s (error %lu)", program.c_str(), GetLastError()) == kPass;
    std::vector<WORD> ids;
    EnumResourceNamesA(jix, reinterpret_cast<LPCSTR>(RT_DIALOG), CollectDialog, reinterpret_cast<LONG_PTR>(&ids));
    // Windows' base units for them at 96 DPI: 6 x 13 and 7 x 15.
    const Face fonts[] = {Face{}, WindowsFace("Tahoma", 8, SIZE{6, 13}), WindowsFace("Segoe UI", 9, SIZE{7, 15})};
    for (size_t i = 1; i < std::size(fonts); ++i) {
        const Face& f = fonts[i];
        // Without a face the templates would be checked in their own font only, and pass unseen.
        if (!f.points) return Fail("neither a Windows dialog face nor a stand-in for it is installed") == kPass;
        const SIZE units = BaseUnits(f.name.c_str(), f.points);
        Note("face %s %u: base units %ld x %ld", f.name.c_str(), f.points, units.cx, units.cy);
    }
    // Pages are child templates: they get a shown window to live in.
    HWND host = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 900, 900, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    bool ok = ids.size() >= 7;
    if (!ok) Fail("Jix.exe holds %u dialog templates, expected every dialog's", static_cast<unsigned>(ids.size()));
    for (WORD id : ids) {
        HRSRC found = FindResourceA(jix, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_DIALOG));
        HGLOBAL loaded = found ? LoadResource(jix, found) : nullptr;
        const BYTE* bytes = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
        if (!bytes) continue;
        const std::vector<BYTE> original(bytes, bytes + SizeofResource(jix, found));
        for (const Face& f : fonts) {
            const std::vector<BYTE> t = f.points ? WithFont(original, f.name.c_str(), f.points) : original;
            if (t.empty()) {
                ok = Fail("template %u is not an extended template with a font", id) == kPass;
                break;
            }
            DWORD style = 0;
            std::memcpy(&style, &t[12], 4);
            const bool child = (style & WS_CHILD) != 0;
            HWND dialog = CreateDialogIndirectParamA(jix, reinterpret_cast<const DLGTEMPLATE*>(t.data()),
                                                     child ? host : nullptr, PlainProc, 0);
            if (!dialog) {
                ok = Fail("template %u with %s did not make a dialog (error %lu)", id,
                          f.points ? f.name.c_str() : "its own font", GetLastError()) == kPass;
                continue;
            }
            ShowWindow(dialog, SW_SHOWNOACTIVATE);
            const std::string what = "template " + std::to_string(id) + " in " +
                                     (f.points ? f.name + " " + std::to_string(f.points) : std::string("its own font"));
            findings->Check(dialog, what);
            if (id == IDD_TIMER_PAGE) CheckInterval(dialog, what, findings);
            if (id == IDD_KEYS_PAGE) CheckKeysMessages(dialog, what, findings);
            DestroyWindow(dialog);
        }
    }
    DestroyWindow(host);
    FreeLibrary(jix);
    return ok;
}

// A window of made-up controls, each row one layout the rules judge: the
// rules' exceptions (group boxes, an up-down on its buddy's border) must not
// hide a real fault.
struct Made {
    const char* cls;
    DWORD style;
    DWORD exStyle;
    RECT r;
    int buddy;  // for an up-down: the row's index of its buddy, else -1
};

struct RuleCase {
    const char* what;
    std::vector<Made> controls;
    const char* want;  // a word every fault report must hold, "" for none
};

constexpr DWORD kGroup = BS_GROUPBOX;
constexpr DWORD kEdge = WS_EX_CLIENTEDGE;

const RuleCase kRuleCases[] = {
    {"two buttons apart", {{"Button", 0, 0, {10, 10, 90, 30}, -1}, {"Button", 0, 0, {100, 10, 180, 30}, -1}}, ""},
    {"two buttons one over the other",
     {{"Button", 0, 0, {10, 10, 90, 30}, -1}, {"Button", 0, 0, {80, 10, 160, 30}, -1}},
     "overlaps"},
    {"a button inside a group box",
     {{"Button", kGroup, 0, {5, 5, 200, 100}, -1}, {"Button", 0, 0, {20, 30, 100, 50}, -1}},
     ""},
    {"a button over a group box's caption",
     {{"Button", kGroup, 0, {5, 5, 200, 100}, -1}, {"Button", 0, 0, {20, 8, 100, 28}, -1}},
     "caption"},
    {"a group box across a button",
     {{"Button", kGroup, 0, {5, 5, 100, 100}, -1}, {"Button", 0, 0, {80, 30, 160, 50}, -1}},
     "overlaps"},
    {"a button past the window's edge", {{"Button", 0, 0, {250, 10, 400, 30}, -1}}, "outside"},
    {"an up-down set on its edit's right end",
     {{"Edit", 0, kEdge, {10, 10, 110, 32}, -1}, {UPDOWN_CLASSA, UDS_ALIGNRIGHT, 0, {0, 0, 18, 22}, 0}},
     ""},
    {"an up-down over its edit's text",
     {{"Edit", 0, kEdge, {10, 10, 110, 32}, -1}, {UPDOWN_CLASSA, 0, 0, {40, 10, 58, 32}, 0}},
     "covers the text"},
    {"an up-down over an edit not its buddy",
     {{"Edit", 0, kEdge, {10, 10, 110, 32}, -1},
      {"Edit", 0, kEdge, {10, 40, 110, 62}, -1},
      {UPDOWN_CLASSA, 0, 0, {40, 10, 58, 32}, 1}},
     "overlaps"},
};

// Faults of the row's window, "" when the rules find none.
std::string RowFaults(const RuleCase& c) {
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (!window) return "no window";
    std::vector<HWND> made;
    for (const Made& m : c.controls) {
        made.push_back(CreateWindowExA(m.exStyle, m.cls, "", WS_CHILD | WS_VISIBLE | m.style, m.r.left, m.r.top,
                                       m.r.right - m.r.left, m.r.bottom - m.r.top, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + made.size())),
                                       GetModuleHandleA(nullptr), nullptr));
        if (m.buddy < 0) continue;
        SendMessageA(made.back(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(made[m.buddy]), 0);
        // Above its buddy, a click at its centre reaches it: only the text rule can tell.
        SetWindowPos(made.back(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    const std::string faults = LayoutFaults(window, c.what);
    DestroyWindow(window);
    return faults;
}

}  // namespace

int LayoutRules(const std::string&) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    std::string wrong;
    for (const RuleCase& c : kRuleCases) {
        const std::string faults = RowFaults(c);
        const bool want = *c.want != '\0';
        if (want ? faults.find(c.want) == std::string::npos : !faults.empty()) {
            wrong += std::string(c.what) + ": expected " +
                     (want ? std::string("a fault with \"") + c.want + "\"" : "none") + ", the rules found " +
                     (faults.empty() ? std::string("none\n") : "\n" + faults);
        }
    }
    return wrong.empty() ? kPass : Fail("%s", wrong.c_str());
}

int DialogLayout(const std::string& folder) {
    BeDpiAware();
    Findings findings{folder, "", 0};
    if (!CheckProgram(folder, &findings)) return kFail;
    if (!CheckTemplates(folder, &findings)) return kFail;
    if (!findings.faults.empty()) return Fail("layout faults:\n%s", findings.faults.c_str());
    return kPass;
}

}  // namespace e2e
