// The Timer page of the options sheet as a user meets it: the interval is
// raised to its least value when the page is left and saved when the sheet
// closes, the alarm kind greys or frees the file box at once, Test turns into
// Stop and back, and the two colour swatches show the view's colours.
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstring>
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

// Whether the drop-down list of combo box id is open; false also when it does not answer.
bool ListDropped(HWND page, int id) {
  DWORD_PTR dropped = 0;
  return SendMessageTimeoutA(Control(page, id), CB_GETDROPPEDSTATE, 0, 0, SMTO_ABORTIFHUNG, 2000, &dropped) &&
         dropped != 0;
}

// Wave output devices Wine offers (waveOutGetNumDevs).
UINT WaveDevices() {
  HMODULE winmm = LoadLibraryA("winmm.dll");
  using CountFn = UINT(WINAPI*)();
  auto count = winmm ? reinterpret_cast<CountFn>(reinterpret_cast<void*>(GetProcAddress(winmm, "waveOutGetNumDevs")))
                     : nullptr;
  return count ? count() : 0;
}

// A wave file of seconds of a quiet 8 kHz, 8-bit, one-channel square tone.
bool WriteWave(const std::string& path, int seconds) {
  constexpr uint32_t kRate = 8000;
  const uint32_t samples = kRate * static_cast<uint32_t>(seconds);
  std::vector<unsigned char> bytes(44 + samples);
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&bytes[at], &v, 4); };
  auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&bytes[at], &v, 2); };
  std::memcpy(&bytes[0], "RIFF", 4);
  put32(4, 36 + samples);
  std::memcpy(&bytes[8], "WAVEfmt ", 8);
  put32(16, 16);     // the format chunk's size
  put16(20, 1);      // PCM
  put16(22, 1);      // one channel
  put32(24, kRate);  // samples a second
  put32(28, kRate);  // bytes a second
  put16(32, 1);      // bytes a sample
  put16(34, 8);      // bits a sample
  std::memcpy(&bytes[36], "data", 4);
  put32(40, samples);
  for (uint32_t i = 0; i < samples; ++i) bytes[44 + i] = (i / 20) % 2 ? 136 : 120;
  return WriteFileBytes(path, bytes);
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

struct Rects {
  HWND page;
  std::vector<RECT>* found;
};

BOOL CALLBACK CollectControl(HWND child, LPARAM data) {
  auto* rects = reinterpret_cast<Rects*>(data);
  const LONG style = GetWindowLongA(child, GWL_STYLE);
  // A group box frames the swatches; it paints only its edge.
  const bool groupBox = ClassName(child) == "Button" && (style & BS_TYPEMASK) == BS_GROUPBOX;
  if (!groupBox && (style & WS_VISIBLE)) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, rects->page, reinterpret_cast<POINT*>(&r), 2);
    rects->found->push_back(r);
  }
  return TRUE;
}

// Pixels of the swatch r (page pixels) not under a control, and how many of
// them have colour rgb. The swatches' places are fixed in pixels while the
// controls scale with the dialog font, so a control may lie over an edge.
void CountSwatch(const Image& image, const RECT& r, HWND page, uint32_t rgb, int* open, int* matching) {
  std::vector<RECT> controls;
  Rects data{page, &controls};
  EnumChildWindows(page, CollectControl, reinterpret_cast<LPARAM>(&data));
  *open = 0;
  *matching = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      bool covered = false;
      for (const RECT& c : controls) covered = covered || (x >= c.left && x < c.right && y >= c.top && y < c.bottom);
      if (covered) continue;
      ++*open;
      if (image.At(x, y) == rgb) ++*matching;
    }
  }
}

// Closes the sheet with Cancel and the program, whatever a case left open.
void CloseAll(Program& jix, const Sheet& sheet) {
  if (sheet.window && IsWindow(sheet.window)) ClickAsync(sheet.window, IDCANCEL);
  SheetGone(jix);
  jix.Close(10000);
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

// The centre of item of combo box id's open list on the screen; the list
// opens right under the box, inside a one-pixel frame.
bool ListItemCentre(HWND page, int id, int item, POINT* at) {
  RECT box{};
  const LRESULT height = SendMessageA(Control(page, id), CB_GETITEMHEIGHT, 0, 0);
  if (!GetWindowRect(Control(page, id), &box) || height <= 0) return false;
  const LONG h = static_cast<LONG>(height);
  *at = POINT{(box.left + box.right) / 2, box.bottom + 1 + h * item + h / 2};
  return true;
}

// Opening and closing the view selector's list chooses nothing, also when
// the pointer rested on another view before Escape, so Cancel afterwards
// keeps nothing typed on the page; arrow keys on the closed selector choose
// at once, and what was typed goes with the view it was typed for. Clicks
// and keys as a person's.
int TimerPageSelectorThenCancel(const std::string& folder) {
  std::string why;
  if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
  constexpr uint32_t kBefore = 2500;
  constexpr uint32_t kViewTwo = 3300;
  const struct {
    const char* what;
    bool pointAtThree;  // the pointer rests on view Three in the open list, and Escape closes it
    bool arrows;        // Escape closes the list, then Down and Up choose Two and One again
  } rows[] = {
      {"the list opened and closed by a second click", false, false},
      {"the pointer on Three in the open list, then Escape", true, false},
      {"Down, then Up, on the closed selector", false, true},
  };
  for (const auto& row : rows) {
    // Repeat is stored as it is ticked: each row starts with it off.
    if (!PrepareSettings(folder, {{kView0RepeatMs, kBefore},
                                  {JIX_FILE_OFFSET(views[0].repeatSound), 0},
                                  {JIX_FILE_OFFSET(views[1].repeatMs), kViewTwo}}))
      return kFail;
    Program jix;
    Sheet sheet;
    if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
    auto fail = [&](const std::string& message) {
      CloseAll(jix, sheet);
      return Fail("%s: %s", row.what, message.c_str());
    };
    if (!RealClick(Control(sheet.page, IDC_TIMER_REPEAT)) ||
        !WaitUntil([&] { return Enabled(sheet.page, IDC_TIMER_INTERVAL); }, 2000))
      return fail("a click on Repeat did not free the interval box");
    // All the box's text selected, so the typing replaces it.
    if (!RealClick(Control(sheet.page, IDC_TIMER_INTERVAL)) || !RealKey("End") || !RealKey("shift+Home") ||
        !RealType("4444"))
      return fail("could not type into the interval box");
    std::string seen;
    if (!WaitControlText(sheet.page, IDC_TIMER_INTERVAL, "4444", 2000, &seen))
      return fail("after typing 4444 the interval box reads \"" + seen + "\"");
    HWND selector = Control(sheet.page, IDC_TIMER_VIEW);
    if (!RealClick(selector) || !WaitUntil([&] { return ListDropped(sheet.page, IDC_TIMER_VIEW); }, 2000))
      return fail("a click on the view selector did not open its list");
    if (row.pointAtThree) {
      POINT three{};
      if (!ListItemCentre(sheet.page, IDC_TIMER_VIEW, 2, &three) || !RealMoveTo(three.x, three.y))
        return fail("could not move the pointer onto Three in the open list");
      Sleep(300);
    }
    const bool closed = row.arrows || row.pointAtThree ? RealKey("Escape") : RealClick(selector);
    if (!closed || !WaitUntil([&] { return !ListDropped(sheet.page, IDC_TIMER_VIEW); }, 2000))
      return fail("the list did not close");
    if (ListSelection(sheet.page, IDC_TIMER_VIEW) != 0) return fail("the selector left view One");
    if ((seen = ControlText(sheet.page, IDC_TIMER_INTERVAL)) != "4444")
      return fail("the interval box reads \"" + seen + "\", not the 4444 typed");
    if (row.arrows) {
      const struct {
        const char* key;
        int view;
        std::string interval;
      } steps[] = {{"Down", 1, std::to_string(kViewTwo)}, {"Up", 0, "4444"}};
      for (const auto& step : steps) {
        const bool chosen = RealKey(step.key) &&
                            WaitUntil([&] { return ListSelection(sheet.page, IDC_TIMER_VIEW) == step.view; }, 2000);
        if (!chosen)
          return fail(std::string(step.key) + " did not choose view " + std::to_string(step.view + 1));
        if (!WaitControlText(sheet.page, IDC_TIMER_INTERVAL, step.interval, 2000, &seen))
          return fail(std::string("after ") + step.key + " the interval box reads \"" + seen + "\", expected " +
                      step.interval);
      }
      CloseAll(jix, sheet);
      continue;
    }
    if (!RealClick(Control(sheet.window, IDCANCEL))) return fail("could not click Cancel");
    if (!SheetGone(jix)) return fail("the sheet stayed open after a click on Cancel");
    // The program saves what it holds when it ends, so the file tells.
    if (!jix.Close(10000)) return Fail("%s: the program did not end within 10 s of WM_CLOSE", row.what);
    uint32_t after = 0;
    if (!ReadRepeatMs(folder, &after)) return Fail("dJixSet.dat could not be read after the program ended");
    if (after != kBefore)
      return Fail("%s, then Cancel: view 0's interval is %u in dJixSet.dat, expected %u", row.what, after, kBefore);
  }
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

// Test with a wave file: the button says Stop while the wave plays, well
// past the test timer's first look, and a click on Stop ends the wave.
int TimerPageWaveTestStop(const std::string& folder) {
  std::string why;
  if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
  if (WaveDevices() == 0) return Skip("Wine has no wave output device here (tests/e2e/run.sh gives it ALSA's null one)");
  // Long enough that it cannot end by itself while the case looks.
  const std::string wave = JoinPath(folder, "tone.wav");
  if (!WriteWave(wave, 30)) return Fail("could not write %s", wave.c_str());
  Program jix;
  Sheet sheet;
  if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
  auto fail = [&](const std::string& message) {
    SaveImage(StableCapture(sheet.window, PageInSheet(sheet), 2000), JoinPath(folder, "timer-page.bmp"));
    CloseAll(jix, sheet);
    return Fail("%s (timer-page.bmp in the case folder)", message.c_str());
  };
  if (!ChooseListItem(sheet.page, IDC_TIMER_ALARM_KIND, 1) || !SetControlText(sheet.page, IDC_TIMER_ALARM_FILE, wave))
    return fail("could not choose \"Audio File\" and name the wave file");
  HWND test = Control(sheet.page, IDC_TIMER_TEST);
  std::string seen;
  if (!RealClick(test) || !WaitControlText(sheet.page, IDC_TIMER_TEST, "Stop", 1000, &seen))
    return fail("after a click on Test the button reads \"" + seen + "\", expected \"Stop\"");
  // The test timer looks every half second; the wave plays on for seconds.
  Sleep(1500);
  if ((seen = ControlText(sheet.page, IDC_TIMER_TEST)) != "Stop")
    return fail("1.5 s into a 30 s wave the test button reads \"" + seen + "\", expected \"Stop\"");
  if (!RealClick(test) || !WaitControlText(sheet.page, IDC_TIMER_TEST, "Test", 2000, &seen))
    return fail("2 s after a click on Stop the button still reads \"" + seen + "\", expected \"Test\"");
  // Stop ended the wave and started nothing new.
  Sleep(800);
  if ((seen = ControlText(sheet.page, IDC_TIMER_TEST)) != "Test")
    return fail("after Stop the test button turned to \"" + seen + "\" again");
  CloseAll(jix, sheet);
  return kPass;
}

// The threads of process pid, or -1 when they cannot be listed.
int ThreadCount(DWORD pid) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    if (entry.th32OwnerProcessID == pid) ++count;
  CloseHandle(snapshot);
  return count;
}

// Every wave plays on a thread of its own until it ends or the next sound
// cuts it: many waves in a row, by Test and Stop pressed again and again or
// by an alarm that repeats every 100 ms, never pile up threads, and once the
// sound is stopped its threads are gone.
int WaveThreadsEnd(const std::string& folder) {
  std::string why;
  if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
  if (WaveDevices() == 0) return Skip("Wine has no wave output device here (tests/e2e/run.sh gives it ALSA's null one)");
  const std::string wave = JoinPath(folder, "tone.wav");
  if (!WriteWave(wave, 30)) return Fail("could not write %s", wave.c_str());
  // The sound system keeps a thread or two of its own once a sound has
  // played; a leak of one thread a wave is ten or more.
  constexpr int kSlack = 3;
  {
    Program jix;
    Sheet sheet;
    if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
    auto fail = [&](const std::string& message) {
      CloseAll(jix, sheet);
      return Fail("%s", message.c_str());
    };
    if (!ChooseListItem(sheet.page, IDC_TIMER_ALARM_KIND, 1) || !SetControlText(sheet.page, IDC_TIMER_ALARM_FILE, wave))
      return fail("could not choose \"Audio File\" and name the wave file");
    const int before = ThreadCount(jix.Pid());
    if (before < 0) return fail("the program's threads could not be listed");
    HWND test = Control(sheet.page, IDC_TIMER_TEST);
    std::string seen;
    for (int round = 0; round < 10; ++round) {
      if (!RealClick(test) || !WaitControlText(sheet.page, IDC_TIMER_TEST, "Stop", 2000, &seen))
        return fail("test " + std::to_string(round + 1) + ": the button reads \"" + seen + "\", expected \"Stop\"");
      if (!RealClick(test) || !WaitControlText(sheet.page, IDC_TIMER_TEST, "Test", 2000, &seen))
        return fail("Stop " + std::to_string(round + 1) + ": the button reads \"" + seen + "\", expected \"Test\"");
    }
    int after = 0;
    if (!WaitUntil([&] { return (after = ThreadCount(jix.Pid())) <= before + kSlack; }, 3000))
      return fail("after ten tests of a wave, each stopped, the program has " + std::to_string(after) +
                  " threads, " + std::to_string(before) + " before them");
    CloseAll(jix, sheet);
  }
  // View 0 plays the wave at its time-up and again every 100 ms.
  std::vector<SettingsWord> words = {{JIX_FILE_OFFSET(views[0].alarmKind), 1},
                                     {JIX_FILE_OFFSET(views[0].repeatSound), 1},
                                     {kView0RepeatMs, 100}};
  if (!PrepareSettings(folder, words)) return kFail;
  const std::string settings = JoinPath(folder, "dJixSet.dat");
  std::vector<unsigned char> bytes;
  if (!ReadFileBytes(settings, &bytes) || bytes.size() <= JIX_FILE_OFFSET(views[0].alarmFile) + wave.size())
    return Fail("dJixSet.dat could not be read");
  std::memcpy(&bytes[JIX_FILE_OFFSET(views[0].alarmFile)], wave.c_str(), wave.size() + 1);
  if (!WriteFileBytes(settings, bytes)) return Fail("dJixSet.dat could not be written");
  Program jix;
  // A count-down of 3 s, started at once.
  if (!jix.StartPastFirstRun(folder, "/s=3 g")) return kFail;
  HWND prompt = jix.WaitPrompt(10000);
  if (!prompt) return Fail("no time-up prompt within 10 s of the start");
  // The alarm thread, the prompt's and the sound system's are there by now.
  Sleep(500);
  const int settled = ThreadCount(jix.Pid());
  if (settled < 0) return Fail("the program's threads could not be listed");
  // Thirty repetitions or so while the prompt shows.
  int most = settled;
  const DWORD until = GetTickCount() + 3000;
  while (static_cast<LONG>(until - GetTickCount()) > 0) {
    most = std::max(most, ThreadCount(jix.Pid()));
    Sleep(100);
  }
  Click(prompt, 1);
  if (most > settled + kSlack)
    return Fail("while a wave alarm repeats every 100 ms the program's threads grow from %d to %d", settled, most);
  if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE with a wave playing");
  return kPass;
}

int TimerPageSwatches(const std::string& folder) {
  Program jix;
  Sheet sheet;
  if (int failed = StartWithSheet(jix, folder, &sheet)) return failed;
  const RECT page = PageInSheet(sheet);
  // The defaults: view "One" white digits on black, view "Two" cyan on black.
  // The page itself is neither, so a swatch that is not painted shows.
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
      RECT r;
      uint32_t rgb;
      const char* name;
    } swatches[] = {{{100, 72, 300, 92}, v.text, "text colour"}, {{100, 99, 300, 119}, v.back, "back colour"}};
    for (const auto& s : swatches) {
      const RECT& r = s.r;
      if (r.right > image.width || r.bottom > image.height) {
        CloseAll(jix, sheet);
        return Fail("the page is %dx%d pixels, too small for the %s swatch", image.width, image.height, s.name);
      }
      int open = 0;
      int got = 0;
      CountSwatch(image, r, sheet.page, s.rgb, &open, &got);
      if (open < (r.right - r.left) * (r.bottom - r.top) / 2 || got != open) {
        std::string colours = DescribeColours(image, r, 4);
        CloseAll(jix, sheet);
        return Fail("view %d: the %s swatch has %d of its %d open pixels of 0x%06X; it shows %s (see %s)",
                    v.view + 1, s.name, got, open, s.rgb, colours.c_str(), v.picture);
      }
    }
  }
  CloseAll(jix, sheet);
  return kPass;
}

}  // namespace e2e
