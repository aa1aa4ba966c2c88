// The Timer page of the options sheet as a user meets it: the interval is
// raised to its least value when the page is left and saved when the sheet
// closes, the alarm kind greys or frees the file box at once, Test turns into
// Stop and back, the two colour swatches, framed beside their labels, show
// the view's colours and take a chosen one at once, and the tips wrap and
// show over a combo box's typing field.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/dialog_input_win.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr size_t kView0RepeatMs = JIX_FILE_OFFSET(views[0].repeatMs);
constexpr DWORD kOpenMs = 5000;

struct Sheet {
  HWND window = nullptr;  // the property sheet, a top-level dialog
  HWND page = nullptr;    // its Timer page, a child dialog
};

BOOL CALLBACK FindTimerPage(HWND child, LPARAM found) {
  // The Timer page is the child dialog that holds both the view selector and the interval.
  if (GetDlgItem(child, IDC_TIMER_VIEW) && GetDlgItem(child, IDC_TIMER_INTERVAL)) {
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }
  return TRUE;
}

Sheet FindSheet(const Program& jix) {
  for (HWND window : TopWindows(jix.Pid(), "#32770")) {
    HWND page = nullptr;
    EnumChildWindows(window, FindTimerPage, reinterpret_cast<LPARAM>(&page));
    if (page) return Sheet{window, page};
  }
  return Sheet{};
}

// Presses O on the main window and waits for the sheet with its Timer page.
bool OpenSheet(const Program& jix, HWND main, Sheet* sheet) {
  PressKey(main, 'O');
  return WaitUntil([&] { return (*sheet = FindSheet(jix)).page != nullptr; }, kOpenMs);
}

// Starts the program past the first run and opens the sheet: kPass, or the
// case's failure.
int StartWithSheet(Program& jix, const std::string& folder, Sheet* sheet) {
  HWND main = jix.StartPastFirstRun(folder);
  if (!main) return kFail;
  if (!OpenSheet(jix, main, sheet)) return Fail("the key O showed no sheet with the Timer page within 5 s");
  return kPass;
}

bool SheetGone(const Program& jix) {
  return WaitUntil([&] { return FindSheet(jix).window == nullptr; }, kOpenMs);
}

bool Enabled(HWND page, int id) {
  HWND control = Control(page, id);
  return control && IsWindowEnabled(control);
}

// Shows page index of the sheet, as a click on its tab does (the page left
// is told first and stores its controls).
bool ShowPage(HWND sheet, int index) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(sheet, PSM_SETCURSEL, index, 0, SMTO_ABORTIFHUNG, 3000, &result) != 0;
}

bool ReadRepeatMs(const std::string& folder, uint32_t* value) {
  std::vector<unsigned char> bytes;
  if (!ReadFileBytes(JoinPath(folder, "dJixSet.dat"), &bytes) || bytes.size() != 11008) return false;
  *value = WordAt(bytes, kView0RepeatMs);
  return true;
}

// The page's rectangle inside the sheet's client area.
RECT PageInSheet(const Sheet& sheet) {
  RECT r{};
  GetWindowRect(sheet.page, &r);
  MapWindowPoints(HWND_DESKTOP, sheet.window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The swatch's frame and fill as the screen shows them: every pixel of the
// one-pixel ring in frame, every pixel inside in fill; counts the others.
void CountSwatch(const Image& image, const RECT& r, uint32_t frame, uint32_t fill, int* badRing, int* badFill) {
  *badRing = 0;
  *badFill = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const bool ring = x == r.left || y == r.top || x == r.right - 1 || y == r.bottom - 1;
      if (image.At(x, y) != (ring ? frame : fill)) ++*(ring ? badRing : badFill);
    }
  }
}

uint32_t SystemPixel(int index) {
  const COLORREF c = GetSysColor(index);
  return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// Closes the sheet with Cancel and the program, whatever a case left open.
void CloseAll(Program& jix, const Sheet& sheet) {
  if (sheet.window && IsWindow(sheet.window)) ClickAsync(sheet.window, IDCANCEL);
  SheetGone(jix);
  jix.Close(10000);
}

// The program's tooltip control, shown or not.
HWND TooltipWindow(DWORD pid) {
  struct Find {
    DWORD pid;
    HWND found;
  } find{pid, nullptr};
  EnumWindows(
      [](HWND w, LPARAM data) -> BOOL {
        auto* f = reinterpret_cast<Find*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner != f->pid || lstrcmpiA(ClassName(w).c_str(), TOOLTIPS_CLASSA) != 0) return TRUE;
        f->found = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&find));
  return find.found;
}

bool TipShown(HWND tip) { return IsWindowVisible(tip) != 0; }

// Rests the pointer at the centre of window and waits for the tip to show.
bool HoverShowsTip(HWND window, HWND tip) {
  RECT r{};
  GetWindowRect(window, &r);
  if (!RealMoveTo((r.left + r.right) / 2, (r.top + r.bottom) / 2)) return false;
  return WaitUntil([&] { return TipShown(tip); }, 4000);
}

// Moves the pointer off the sheet and waits for the tip to go.
bool TipGone(const Sheet& sheet, HWND tip) {
  RECT r{};
  GetWindowRect(sheet.window, &r);
  RealMoveTo(r.right + 40, r.top + 10);
  return WaitUntil([&] { return !TipShown(tip); }, 4000);
}

}  // namespace

int TimerPageIntervalClamped(const std::string& folder) {
  Program jix;
  Sheet sheet;
  if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
  if (!SetControlText(sheet.page, IDC_TIMER_INTERVAL, "50")) return Fail("could not type into the interval box");
  if (!ShowPage(sheet.window, 1) || !ShowPage(sheet.window, 0)) return Fail("the sheet did not change pages");
  std::string seen = ControlText(sheet.page, IDC_TIMER_INTERVAL);
  if (seen != "100") {
    CloseAll(jix, sheet);
    return Fail("interval 50, page left and shown again: the box reads \"%s\", expected \"100\"", seen.c_str());
  }
  ClickAsync(sheet.window, IDOK);
  if (!SheetGone(jix)) return Fail("the sheet stayed open after OK");
  // Saved when the sheet closes, not only when the program ends.
  uint32_t repeatMs = 0;
  if (!WaitUntil([&] { return ReadRepeatMs(folder, &repeatMs) && repeatMs == 100; }, 3000)) {
    jix.Close(10000);
    return Fail("after OK dJixSet.dat holds repeatMs %u for view 0, expected 100", repeatMs);
  }
  if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
  return kPass;
}

int TimerPageFileBoxFollowsKind(const std::string& folder) {
  Program jix;
  Sheet sheet;
  if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
  const struct {
    int item;
    const char* name;
    bool enabled;
  } steps[] = {{1, "Audio File", true}, {0, "System Sound", false}, {4, "Random File From Folder", true}};
  for (const auto& step : steps) {
    if (!ChooseListItem(sheet.page, IDC_TIMER_ALARM_KIND, step.item)) {
      CloseAll(jix, sheet);
      return Fail("could not choose \"%s\" in the alarm kind list", step.name);
    }
    for (int id : {IDC_TIMER_ALARM_FILE, IDC_TIMER_ALARM_CHANGE}) {
      if (Enabled(sheet.page, id) != step.enabled) {
        CloseAll(jix, sheet);
        return Fail("with \"%s\" control %d is %s, expected %s", step.name, id,
                    step.enabled ? "grey" : "enabled", step.enabled ? "enabled" : "grey");
      }
    }
  }
  CloseAll(jix, sheet);
  return kPass;
}

int TimerPageTestButton(const std::string& folder) {
  Program jix;
  Sheet sheet;
  if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
  // The default alarm is the system sound: no media window keeps it playing.
  std::string before = ControlText(sheet.page, IDC_TIMER_TEST);
  if (before != "Test") {
    CloseAll(jix, sheet);
    return Fail("the test button reads \"%s\" before the test, expected \"Test\"", before.c_str());
  }
  if (!Click(sheet.page, IDC_TIMER_TEST)) {
    CloseAll(jix, sheet);
    return Fail("the test button could not be clicked");
  }
  std::string seen;
  if (!WaitControlText(sheet.page, IDC_TIMER_TEST, "Stop", 500, &seen)) {
    CloseAll(jix, sheet);
    return Fail("after the click the test button reads \"%s\", expected \"Stop\"", seen.c_str());
  }
  if (!WaitControlText(sheet.page, IDC_TIMER_TEST, "Test", 1500, &seen)) {
    CloseAll(jix, sheet);
    return Fail("1.5 s after the test the button still reads \"%s\", expected \"Test\"", seen.c_str());
  }
  CloseAll(jix, sheet);
  return kPass;
}

int TimerPageSwatches(const std::string& folder) {
  Program jix;
  Sheet sheet;
  if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
  const RECT page = PageInSheet(sheet);
  // The defaults: view "One" white digits on black, view "Two" cyan on black.
  // White may be the page's own colour: the frame still shows the swatch.
  const struct {
    int view;
    uint32_t text, back;
    const char* picture;
  } views[] = {{0, 0xFFFFFF, 0x000000, "timer-page.bmp"}, {1, 0x00FFFF, 0x000000, "timer-page-two.bmp"}};
  for (const auto& v : views) {
    if (!ChooseListItem(sheet.page, IDC_TIMER_VIEW, v.view)) {
      CloseAll(jix, sheet);
      return Fail("could not choose view %d in the selector", v.view + 1);
    }
    Image image = StableCapture(sheet.window, page, 3000);
    SaveImage(image, JoinPath(folder, v.picture));
    if (image.Empty()) {
      CloseAll(jix, sheet);
      return Fail("could not capture the Timer page");
    }
    const struct {
      int id;  // its label comes just before it in the page's z-order
      uint32_t rgb;
      const char* name;
    } swatches[] = {{IDC_TIMER_TEXT_SWATCH, v.text, "text colour"}, {IDC_TIMER_BACK_SWATCH, v.back, "back colour"}};
    for (const auto& s : swatches) {
      HWND swatch = Control(sheet.page, s.id);
      HWND label = swatch ? GetWindow(swatch, GW_HWNDPREV) : nullptr;
      const RECT r = ControlRect(sheet.page, s.id);
      if (!swatch || !IsWindowVisible(swatch) || r.right > image.width || r.bottom > image.height || r.left < 2) {
        CloseAll(jix, sheet);
        return Fail("view %d: no shown %s swatch inside the page (%ld,%ld)-(%ld,%ld)", v.view + 1, s.name, r.left,
                    r.top, r.right, r.bottom);
      }
      // Level with its label: the label's middle row crosses the swatch.
      RECT l{};
      GetWindowRect(label, &l);
      MapWindowPoints(HWND_DESKTOP, sheet.page, reinterpret_cast<POINT*>(&l), 2);
      const long middle = (l.top + l.bottom) / 2;
      if (middle < r.top || middle >= r.bottom || l.right > r.left) {
        CloseAll(jix, sheet);
        return Fail("view %d: the %s swatch (%ld,%ld)-(%ld,%ld) is not beside its label \"%s\" (%ld,%ld)-(%ld,%ld)",
                    v.view + 1, s.name, r.left, r.top, r.right, r.bottom, WindowText(label).c_str(), l.left, l.top,
                    l.right, l.bottom);
      }
      int badRing = 0;
      int badFill = 0;
      const uint32_t frame = SystemPixel(COLOR_BTNTEXT);
      CountSwatch(image, r, frame, s.rgb, &badRing, &badFill);
      // The frame shows the swatch's place whatever its colour: it differs from the page beside it.
      const uint32_t beside = image.At(r.left - 2, (r.top + r.bottom) / 2);
      if (badRing || badFill || beside == frame) {
        std::string colours = DescribeColours(image, r, 4);
        CloseAll(jix, sheet);
        return Fail("view %d: the %s swatch (%ld,%ld)-(%ld,%ld) has %d pixels of its frame not 0x%06X and %d inside "
                    "not 0x%06X, the page beside it 0x%06X; it shows %s (see %s)",
                    v.view + 1, s.name, r.left, r.top, r.right, r.bottom, badRing, frame, badFill, s.rgb, beside,
                    colours.c_str(), v.picture);
      }
    }
  }
  CloseAll(jix, sheet);
  return kPass;
}

// Tips as the pointer finds them: a long one wraps instead of running as one
// line to the screen's edge, and the time-up text box shows its tip over its
// typing field, not only over its arrow.
int TimerPageTooltips(const std::string& folder) {
  std::string why;
  if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
  Program jix;
  Sheet sheet;
  if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
  HWND tip = TooltipWindow(jix.Pid());
  if (!tip) {
    CloseAll(jix, sheet);
    return Fail("the program has no tooltip control");
  }
  // The driver quiets tips for its pictures; here they are wanted.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(tip, TTM_ACTIVATE, TRUE, 0, SMTO_ABORTIFHUNG, 3000, &ignored);
  TipGone(sheet, tip);

  HWND font = Control(sheet.page, IDC_TIMER_FONT);
  if (!HoverShowsTip(font, tip)) {
    CloseAll(jix, sheet);
    return Fail("resting on the font's Change button showed no tip within 4 s");
  }
  RECT shown{};
  GetWindowRect(tip, &shown);
  RECT page{};
  GetWindowRect(sheet.page, &page);
  // The font's tip is over 100 characters: wrapped, it is narrower than the page.
  const long width = shown.right - shown.left, pageWidth = page.right - page.left;
  // Both scale with the screen, so a wrapping width that did not (one line
  // of tip per 320 pixels at 150 % too) shows as a tip too narrow for the page.
  if (width >= pageWidth || width * 3 < pageWidth * 2) {
    CloseAll(jix, sheet);
    return Fail("the font button's tip is %ld pixels wide and %ld tall, the page %ld: expected it wrapped between "
                "two thirds of the page's width and the whole", width, shown.bottom - shown.top, pageWidth);
  }
  if (!TipGone(sheet, tip)) {
    CloseAll(jix, sheet);
    return Fail("the tip stayed up with the pointer off the sheet");
  }

  HWND combo = Control(sheet.page, IDC_TIMER_TIME_UP_TEXT);
  HWND field = combo ? FindWindowExA(combo, nullptr, "Edit", nullptr) : nullptr;
  if (!field) {
    CloseAll(jix, sheet);
    return Fail("the time-up text box has no typing field");
  }
  if (!HoverShowsTip(field, tip)) {
    CloseAll(jix, sheet);
    return Fail("resting on the time-up text box's typing field showed no tip within 4 s");
  }
  CloseAll(jix, sheet);
  return kPass;
}

// A colour chosen in the chooser shows in its swatch at once, while the
// sheet is still open: the page repaints the swatch when the chooser closes.
int TimerPageSwatchFollowsChooser(const std::string& folder) {
  std::string why;
  if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
  Program jix;
  Sheet sheet;
  if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
  // The chooser's red, green and blue boxes, as the system's colour dialog numbers them.
  const struct {
    int id;
    const char* value;
  } boxes[] = {{706, "51"}, {707, "204"}, {708, "102"}};
  constexpr uint32_t kChosen = 0x33CC66;
  if (!RealClick(Control(sheet.page, IDC_TIMER_BACK_COLOUR))) {
    CloseAll(jix, sheet);
    return Fail("xdotool could not click the back colour's Change");
  }
  HWND chooser = nullptr;
  WaitUntil([&] {
    for (HWND w : TopWindows(jix.Pid(), "#32770")) {
      if (w != sheet.window && GetDlgItem(w, boxes[0].id)) return (chooser = w) != nullptr;
    }
    return false;
  }, 5000);
  if (!chooser) {
    CloseAll(jix, sheet);
    return Fail("Change showed no colour chooser within 5 s");
  }
  for (const auto& b : boxes) {
    HWND box = GetDlgItem(chooser, b.id);
    bool typed = box && RealClick(box) && RealKey("End");
    for (int i = 0; typed && i < 3; ++i) typed = RealKey("BackSpace");
    if (!typed || !RealType(b.value)) {
      CloseAll(jix, sheet);
      return Fail("could not type %s into the chooser's box %d", b.value, b.id);
    }
  }
  if (!RealClick(GetDlgItem(chooser, IDOK)) || !WaitUntil([&] { return !IsWindow(chooser); }, 5000)) {
    CloseAll(jix, sheet);
    return Fail("the chooser's OK did not close it within 5 s");
  }
  const RECT page = PageInSheet(sheet);
  const RECT r = ControlRect(sheet.page, IDC_TIMER_BACK_SWATCH);
  const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  uint32_t seen = 0;
  const bool shown = WaitUntil([&] {
    const Image image = Capture(sheet.window, page);
    seen = image.Empty() ? 0 : image.At(middle.x, middle.y);
    return seen == kChosen;
  }, 3000);
  if (!shown) {
    SaveImage(Capture(sheet.window, page), JoinPath(folder, "timer-page.bmp"));
    CloseAll(jix, sheet);
    return Fail("after choosing 0x%06X the back colour swatch shows 0x%06X at its middle (see timer-page.bmp)", kChosen,
                seen);
  }
  CloseAll(jix, sheet);
  return kPass;
}

}  // namespace e2e
