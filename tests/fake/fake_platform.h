// The tests' side of the platform seam: a clock the test sets (sleeping
// advances it), a log of every call, recorded posted commands, scripted
// prompt answers, real files under a temporary folder, and failure switches.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/global_record.h"
#include "core/platform.h"
#include "core/prompt_request.h"

namespace fake {

struct PromptSeen {
    std::string text, yes, no;
    PromptKind kind;
    uint32_t onTop;
    uint32_t autoCloseSecs;
    bool owned;
    bool guarded = false;
};
PromptSeen SeenOf(const PromptRequest& request);  // what a prompt of this request shows

void Reset();  // clock 0, logs empty, no scripts, threads deferred

// Clock.
void SetNow(uint32_t now);
uint32_t Now();
void Advance(uint32_t ms);

// What the logic did.
std::vector<uint32_t> Posted();  // posted command ids, in order
void ClearPosted();
// Runs on every post, on the posting thread, after the id is recorded: a test
// can act as the window thread and carry the command out at once.
void SetPostHook(std::function<void(uint32_t)> hook);
// Runs on the posting thread at every post of the window requests
// ("post window requests"): a test can stand for a window thread that takes
// the word the moment the message comes.
void SetWindowRequestsPostHook(std::function<void()> hook);
// Runs on every send instead of the post hook (when set): a test can queue
// posts and carry sends out at once, as the window thread does.
void SetSendHook(std::function<void(uint32_t)> hook);
// Runs inside the "Until..." dialog ("open until"): the user's part.
void SetUntilDialogHook(std::function<void()> hook);
// Runs in every sleep, after the clock has moved: the window thread's turn.
void SetSleepHook(std::function<void()> hook);
// Every other seam call, as text ("beep", "wave C:\\a.wav", "text 1000 Stop",
// "invalidate 0 60 69 114, 69 60 139 114" for the rectangles of one repaint, ...).
std::vector<std::string> Calls();
void ClearCalls();
bool Called(const std::string& call);       // some call equal to call
int CountCalls(const std::string& prefix);  // calls that start with prefix
std::vector<PromptSeen> Prompts();

// Controls: texts and numbers set by the logic, and what the boxes hold.
std::string ControlText(int id);
void SetBox(int id, uint32_t value);  // what PlatGetControlUint(id) returns
uint32_t Box(int id);
bool ControlShown(int id);  // true unless hidden
void SetClientSize(int width, int height);

// Scripts.
void ScriptPrompt(uint32_t result);  // the next prompts answer in this order; default 1; 0: the dialog fails
void SetPromptHook(std::function<void()> hook);  // runs inside each prompt before it answers
// Answers each prompt from what it shows, in place of the script (0: the dialog fails).
void SetPromptAnswerer(std::function<uint32_t(const PromptSeen&)> answerer);
// The scripted prompt itself, for the prompt's fakes (the dialog's, fake_prompt.cpp,
// and the window calls' recorder): records what was shown unless the script
// says the dialog failed, hands back the prompt hook, and returns the answer.
uint32_t TakeScriptedPrompt(const PromptSeen& seen, std::function<void()>* hook);
void SetRandomFails(bool fails);    // no cryptographic provider
void ScriptRandom(uint32_t value);  // the next random words, in order (otherwise a counter)
void SetFolder(const std::string& mask, std::vector<std::string> names);  // PlatFolderCount/Name
void SetOpenable(const std::string& path, bool opens);                    // PlatFileOpens (default: false)
void SetShellOpens(bool opens);                      // PlatShellOpen's answer (default: true, opened)
void SetBrowserCommand(const std::string& command);  // PlatBrowserCommand's answer ("" by default: none)
void SetCommandsRun(bool run);                       // PlatRunCommand's answer (default: true, started)
void SetProgramPath(const std::string& path);        // "" = not found
void SetRemovable(bool removable);
void SetAppData(const std::string& folder);
// The legacy and the process code page (1250, 1251, 1252 or 65001); both 1252 after Reset().
void SetCodePages(uint32_t legacy, uint32_t process);
void ResetCodePages();
// PlatFileCreatable refuses every path inside folder (default: all are creatable).
void SetUnwritableFolder(const std::string& folder);
void SetMediaEnd(uint32_t end);  // what a new media window reports
void SetMediaPosition(uint32_t pos);

// Files: the seam's file calls go to real files; a test names paths inside TempDir().
std::string TempDir();  // fresh per Reset
// Make the n-th file-step call fail (1-based, counted over Create, Write,
// Flush, Replace from Reset on); 0 for none.
void FailFileStep(int n);
int FileSteps();

// Reads of path are refused (kReadRefused) for the next ms of the fake
// clock, or for ever; Reset() lifts every lock.
constexpr uint32_t kLockedForEver = 0xFFFFFFFF;
void LockFile(const std::string& path, uint32_t ms);
void SetReadOnly(const std::string& path, bool readOnly);  // PlatFileReadOnly (default: false)
int ReadAttempts(const std::string& path);                 // PlatReadFile calls for path since Reset()
// The next times replaces answer kReplaceBusy (-1: every one); Reset: none.
void ScriptReplaceBusy(int times);
int ReplaceAttempts();  // PlatFileReplace calls since Reset()

// Processes: this one's id (Reset: kFirstPid), another id for the calling
// thread alone (a thread playing a second copy; 0 goes back to the process's),
// and the other processes that run (Reset: none).
constexpr uint32_t kFirstPid = 4321;
void SetProcessId(uint32_t pid);
void SetThreadProcessId(uint32_t pid);
void SetRunningProcesses(std::vector<uint32_t> pids);

// Runs after every logged seam call, at every tick-count read ("tick") and
// after every wake given (PlatWake, "wake"), on the calling thread and never
// inside itself: a test can let the ticking thread pass over the views at any
// point of an operation, or just as it is woken.
void SetSeamHook(std::function<void(const std::string&)> hook);

// Thrown by a sleep once a thread has slept too often since Reset: a wait
// that never ends fails its test instead of hanging it (a real thread that
// hits it aborts the run with the message).
struct WaitNeverEnds : std::runtime_error {
    WaitNeverEnds() : std::runtime_error("fake: a wait never ended (a thread slept 200000 times)") {}
};

// Threads: deferred (kept for the test to run) or real (std::thread).
void SetThreadStartFails(bool fails);  // PlatStartThread refuses ("thread refused")
void SetRealThreads(bool real);
// PlatSleep pauses for as long as asked in real time too: a retry loop
// between real threads then spans what it spans on Windows.
void SetRealSleeps(bool real);
size_t PendingThreads();
void RunPendingThreads();  // runs deferred ones (and ones they start) to the end
void JoinThreads();        // waits for real ones
// Threads started and not yet ended (deferred ones count from their start),
// and the most there were at once since Reset.
int LiveThreads();
int MostLiveThreads();
// From now on only the calling thread's sleeps move the clock, as the one
// clock of a real machine; another thread's sleep lasts until the clock has
// moved as far (at most a real second). false: every sleep moves it again.
void DriveClockFromThisThread(bool drive);

}  // namespace fake

// ---- desktop and media failures (for the alarm and lock threads) ----
namespace fake {

// Desktop calls that fail; Reset() brings back kDesktopOk.
enum DesktopFailure : int {
    kDesktopOk = 0,
    kNoInputDesktop,         // OpenInputDesktop gives 0
    kNoLockDesktop,          // CreateDesktop gives 0
    kSetThreadDesktopFails,  // SetThreadDesktop onto the blank desktop fails
    kSwitchToLockFails,      // SwitchDesktop to the blank desktop fails
};
void SetDesktopFailure(int failure);
void SetMediaCreateFails(bool fails);  // PlatMediaCreate gives 0; reset by Reset()
// A wave plays from PlatPlayWave ("wave <file>") until PlatStopWave ("wave
// stop") or until the test ends it here; none plays after Reset().
void EndWave();
// The desktop the screen shows: the user's (7002) at Reset, then the last
// one switched to successfully (the blank one is 7003).
uintptr_t ScreenDesktop();

}  // namespace fake

// ---- the main window as the window manager keeps it ----
namespace fake {

// The placement the window has (Reset: a plain 155 x 120 window at 10, 20);
// setting the window's rectangle moves its normal rectangle, as for a plain window.
Placement32 WindowPlacement();
void SetWindowPlacement(const Placement32& placement);
uint32_t WindowStyle();                   // Reset: the overlapped window's styles
void SetMonitorRect(const Rect32& rect);  // the monitor the window is on; Reset: 0, 0, 1024, 768
std::string SystemMenuText();             // the entry the last rebuild gave the system menu
void SetChessDialogOpens(bool opens);     // whether the chess dialog starts a game; Reset: true
// The window thread is the one that called Reset; this runs work on another
// thread and returns when it has finished.
void OnAnotherThread(const std::function<void()>& work);

}  // namespace fake

// ---- taskbar ----
namespace fake {

// Whether the main window is in front (PlatIsForeground); true after Reset().
// The taskbar calls are logged as "taskbar <state> <completed>/<total>",
// "flash taskbar" and "flash taskbar stop".
void SetForeground(bool inFront);
// Whether the taskbar button's interface is at hand (PlatTaskbarReady); true after Reset().
void SetTaskbarReady(bool isReady);
// The thumbnail's toolbar is logged as "thumb add Stop", "thumb update Start
// greyed" (the first button's word, greyed when both are); an add the shell
// refuses (false after Reset()) logs "thumb add Start refused".
void SetThumbBarAddFails(bool fails);
// The thumbnail's tooltip is logged as "thumb tip <text>", or "thumb tip default".

// How PlatWindowSight sees the main window (Reset: in plain sight), and
// whether the shell takes a balloon (Reset: true). The notice calls are
// logged as "notice <icon> <title>: <text>" and "notice removed <icon>".
void SetWindowSight(const WindowSight& seen);
void SetNoticeTaken(bool taken);
// What PlatUserBusy answers (Reset: false, as where the shell cannot tell).
void SetUserBusy(bool busy);

}  // namespace fake

// ---- the wake of a waiting thread (PlatWaitWake, PlatWake) ----
namespace fake {

// Counts since Reset: waits begun, those without a limit, wakes given, waits
// without a limit that ended with no wake (at once on one thread; after the
// bound with real threads), and sleeps (PlatSleep). A wait with a limit that
// no wake ends lets its time pass as a sleep does (the clock, the sleep hook).
// On one thread, the first wake after a wait without a limit ended unwoken is
// that wait's: it ends no later wait.
int Waits();
int EndlessWaits();
int Wakes();
int UnwokenWaits();
int Sleeps();
bool Waiting();  // a real thread is inside a wait without a limit now
// How long, in real milliseconds, a real thread's wait without a limit lasts
// when no wake comes (Reset: 100), so a forgotten wake cannot hang a test.
void SetWaitBound(uint32_t realMs);
// Runs at the start of every wait, before it looks for a wake: another
// thread's turn while this one is about to wait.
void SetWaitHook(std::function<void()> hook);

}  // namespace fake

// ---- global hot keys and the Run value ----
namespace fake {

// Combinations another program holds: registering one fails (Reset: none).
// Jix's own registrations are logged as "hot key <id> <modifiers> <key>"
// (and "hot key <id> taken" when refused), "hot key <id> off".
void HoldElsewhere(uint32_t modifiers, uint32_t key);
bool HotKeyRegistered(uint32_t id);  // Jix holds a combination under id now
// The system's name of a virtual key (Reset: letters and digits by
// themselves, 0x11 "Ctrl", 0x12 "Alt", 0x10 "Shift", 0x70 "F1"; others none).
void SetKeyName(uint32_t key, const std::string& name);
// This program's path (Reset: "C:\\Tools\\Jix\\Jix.exe").
void SetThisProgram(const std::string& path);
// The Run value "Jix": absent after Reset. Writes are logged as "run value
// <text>", removals as "run value removed"; a refusing registry fails both.
void SetRunValue(const std::string& text);
void RemoveRunValue();
bool HasRunValue();
std::string RunValue();
void SetRegistryRefuses(bool refuses);

}  // namespace fake

// ---- the wall clock and the time zone (tests/fake/fake_wall_clock.cpp) ----
namespace fake {

// After Reset() the clock reads Monday 2 March 2026 12:00 UTC at tick 0 and
// moves with the tick clock, a second per 1000 ms; the zone is UTC itself and
// the user's format a 24-hour "HH:MM".
void SetUtcAtZero(int64_t utc);  // UTC (seconds since 1970) when the tick clock reads 0
void SetUtcNow(uint64_t utcMs);  // the moment PlatUtcNowMs gives now (ms since 1601)
// The zone: local = UTC + standardOffset, or + daylightOffset from the UTC
// moment daylightFrom up to (not including) daylightUntil (seconds).
void SetTimeZone(int32_t standardOffset, int32_t daylightOffset, int64_t daylightFrom, int64_t daylightUntil);
void SetZoneOffset(int32_t minutes);                           // one offset all year
void SetTimeZoneFails(bool fails);                             // both conversions answer false
void SetLocalClockFails(bool fails);                           // PlatLocalClock alone answers false
uint64_t UtcMs(uint32_t day, uint32_t hour, uint32_t minute);  // a moment on a day counted from 1601
uint32_t TodayIn1601();                                        // the day of the clock after Reset()
void ResetWallClock();

}  // namespace fake
