/*
 * Plays the platform layer for the tests. The Plat functions record what the logic asks for in a
 * call log, and answer from state that the fake functions set, while file calls mostly work on the
 * real disk with failures scripted in. Time is a counter that moves when a test advances it or a
 * thread sleeps, and started threads are either queued for the test to run or really run. Hooks
 * let a test step in at chosen calls. Reset comes before each scenario: it joins the threads,
 * restores the defaults and makes its caller the window thread.
 */
#include "tests/fake/fake_platform.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "core/platform.h"
#include "core/text_encoding.h"
#include "core/thumb_buttons.h"
#include "core/shared_word.h"
#include "core/window_requests.h"
#include "tests/fake/fake_dialog.h"
#include "tests/fake/fake_window_calls.h"

namespace fs = std::filesystem;

void ResetHotKeysAndRun();  // fake_hot_keys.cpp

namespace {

std::recursive_mutex mu;  // every piece of fake state below, for the threaded scenarios
// Atomic, so that the clock is read and advanced without taking mu.
std::atomic<uint32_t> clockNow{0};
std::vector<uint32_t> posted;
std::vector<std::string> calls;
std::vector<fake::PromptSeen> prompts;
std::map<int, std::string> texts;
std::map<int, uint32_t> boxes;
std::map<int, bool> shown;
// One queue for two consumers: TakeScriptedPrompt and PlatQuickSetPopup both take from its front,
// so a test scripts the answers in the order in which the logic asks.
std::deque<uint32_t> promptScript;
std::function<void()> promptHook;
std::function<uint32_t(const fake::PromptSeen&)> promptAnswerer;
std::function<void(uint32_t)> postHook;
std::function<void()> requestsPostHook;
std::function<void(uint32_t)> sendHook;
std::function<void()> sleepHook;
std::function<void()> untilDialogHook;
bool randomFails = false;
std::deque<uint32_t> randomScript;
uint32_t randomCounter = 0x12345;
std::map<std::string, std::vector<std::string>> folders;
std::map<std::string, bool> openable;
bool shellOpens = true;
std::string browserCommand;
bool commandsRun = true;
std::string programPath;
bool removable = false;
std::string appData;
std::vector<std::string> unwritableFolders;
uint32_t mediaEnd = 0, mediaPos = 0;
// PlatMediaCreate increments before it returns, so the first handle is 101. Reset does not rewind
// this, which keeps handles from different scenarios apart.
Handle nextHandle = 100;
int clientW = 139, clientH = 54;
std::string tempDir;
// failStep is the number of the file step that is to fail, 0 for none; fileSteps counts the
// creates, writes, flushes and replaces so far.
int failStep = 0, fileSteps = 0;
bool realThreads = false;
bool realSleeps = false;
bool threadStartFails = false;
// Threads started while realThreads is off: procedure and argument, waiting for RunPendingThreads.
std::deque<std::pair<void (*)(uintptr_t), uintptr_t>> pending;
std::vector<std::thread> running;
std::atomic<int> liveThreads{0}, mostLiveThreads{0};

// Counts a thread and raises the peak if needed. A failed exchange reloads most, so the loop copes
// with other threads starting at once: with now = 3 and most = 2 it stores 3, but if another
// thread has stored 4 meanwhile, most becomes 4 and the loop ends.
void ThreadBegins() {
    int now = ++liveThreads;
    int most = mostLiveThreads.load();
    while (now > most && !mostLiveThreads.compare_exchange_weak(most, now)) {
    }
}
void ThreadEnds() { --liveThreads; }
std::function<void(const std::string&)> seamHook;

// A wait that never ends (a broken turn-taking) must fail the test, not hang
// it: every thread may sleep this often between two Resets.
constexpr uint64_t kSleepBudget = 200000;
// Raised by each Reset. One thread cannot clear the thread_local counters of another, so each
// thread compares its sleepEpoch with this at its next sleep or wait and restarts its own count.
std::atomic<uint64_t> resetEpoch{0};
thread_local uint64_t sleepEpoch = 0;
thread_local uint64_t sleepsThisEpoch = 0;
// Set while this thread is inside the seam hook, to keep the hook from setting itself off.
thread_local bool inSeamHook = false;
// True while some thread has taken over the clock; drivesClock then tells each thread whether it
// is the one.
std::atomic<bool> clockDriven{false};
thread_local bool drivesClock = false;

// Copies the hook under the lock and runs it without, so the hook may replace itself, call other
// fake functions or wait for a thread that needs mu.
void RunSeamHook(const std::string& call) {
    std::function<void(const std::string&)> hook;
    {
        std::lock_guard<std::recursive_mutex> lock(mu);
        hook = seamHook;
    }
    // Calls made from inside the hook are still logged by Log, but do not run the hook again,
    // which would otherwise recurse without end.
    if (!hook || inSeamHook) return;
    inSeamHook = true;
    hook(call);
    inSeamHook = false;
}

// The call is recorded before the hook runs, so a hook that reads Calls() already finds it there.
void Log(std::string call) {
    {
        std::lock_guard<std::recursive_mutex> lock(mu);
        calls.push_back(call);
    }
    RunSeamHook(call);
}

// Counts the step, then compares. After FailFileStep(2) the first step works, the second fails and
// the third works again, as the count has to match exactly.
bool FileStepFails() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    ++fileSteps;
    return failStep != 0 && fileSteps == failStep;
}

// Makes a new empty folder. The time in the name separates runs and the serial number separates
// folders made within the same second. The returned path ends in a slash, so a file name can be
// appended to it directly.
std::string MakeTempDir() {
    static std::atomic<int> serial{0};
    fs::path p = fs::temp_directory_path() /
                 ("jix-test-" + std::to_string(static_cast<long long>(::time(nullptr))) + "-" +
                  std::to_string(serial++) + "-" + std::to_string(reinterpret_cast<uintptr_t>(&serial) & 0xffff));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string() + "/";
}

void ResetDesktopAndMediaSwitches();  // in the block at the end
void SetWavePlaying(bool playing);    // in the same block
bool WavePlaying();
void ResetFileScripts();      // in the block of the file scripts
bool ReplaceIsBusy();         // in the block of the file scripts
void ResetWindowModel();      // in the window block at the end
void ResetTaskbarSwitches();  // in the taskbar block at the end
void ResetWakeSwitches();     // in the wake block at the end
void CountSleep();            // in the wake block at the end

// The window's own calls, made off the window thread: the program's debug
// assert, here for every test. The fake knows its window thread (the one
// that called Reset).
void CheckWindowThread(const std::string& call) {
    // Ends the whole test program at a breach, with the call named on stderr, so that a wrong
    // thread cannot pass unnoticed in a scenario that checks something else.
    if (PlatOnWindowThread()) return;
    std::fprintf(stderr, "window call off the window thread: %s\n", call.c_str());
    std::abort();
}

}  // namespace

namespace fake {

// Puts every scenario on the same footing and makes the calling thread the window thread. Call it
// from the thread that is to make the window calls, with no thread left waiting on something that
// only the caller can provide, as the join would not return.
void Reset() {
    // Done before mu is taken: the running threads need mu for their own Plat calls, and joining
    // them with it held would deadlock.
    JoinThreads();
    std::lock_guard<std::recursive_mutex> lock(mu);
    ResetDesktopAndMediaSwitches();
    ResetFileScripts();
    ResetWindowModel();
    ResetTaskbarSwitches();
    ResetWakeSwitches();
    ResetHotKeysAndRun();
    ResetDialogs();
    ResetCodePages();
    ResetWallClock();
    ResetWindowRequests();  // core's word, but a posted message dies with the fake window
    ResetWindowCallCounts();
    clockNow = 0;
    posted.clear();
    calls.clear();
    prompts.clear();
    texts.clear();
    boxes.clear();
    shown.clear();
    promptScript.clear();
    promptHook = nullptr;
    promptAnswerer = nullptr;
    postHook = nullptr;
    requestsPostHook = nullptr;
    sendHook = nullptr;
    sleepHook = nullptr;
    untilDialogHook = nullptr;
    randomFails = false;
    randomScript.clear();
    randomCounter = 0x12345;
    folders.clear();
    openable.clear();
    shellOpens = true;
    browserCommand.clear();
    commandsRun = true;
    programPath.clear();
    removable = false;
    appData.clear();
    unwritableFolders.clear();
    mediaEnd = mediaPos = 0;
    clientW = 139;
    clientH = 54;
    if (!tempDir.empty()) {
        // The overload with an error code does not throw, so a file still held open in the old
        // folder does not stop the reset.
        std::error_code ec;
        fs::remove_all(tempDir, ec);
    }
    tempDir = MakeTempDir();
    failStep = fileSteps = 0;
    realThreads = false;
    realSleeps = false;
    threadStartFails = false;
    pending.clear();
    // Enough to end the driving, since LetTimePass looks at a thread's drivesClock just while this
    // is true.
    clockDriven = false;
    liveThreads = 0;  // the real ones are joined; deferred ones are dropped unrun
    mostLiveThreads = 0;
    seamHook = nullptr;
    // Gives every thread a fresh sleep budget, taken up at its next sleep or wait.
    ++resetEpoch;
}

void SetUntilDialogHook(std::function<void()> hook) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    untilDialogHook = std::move(hook);
}

void SetNow(uint32_t now) { clockNow = now; }
uint32_t Now() { return clockNow; }
// Wraps like a 32-bit tick count: from 0xFFFFFFFF, an advance of 2 gives 1. Spans have to be
// measured by unsigned subtraction, as Locked and LetTimePass do.
void Advance(uint32_t ms) { clockNow += ms; }

std::vector<uint32_t> Posted() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return posted;
}
void ClearPosted() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    posted.clear();
}
std::vector<std::string> Calls() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return calls;
}
void ClearCalls() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    calls.clear();
}
// Compares whole entries, arguments included; CountCalls takes just the beginning of one.
bool Called(const std::string& call) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    for (auto& c : calls)
        if (c == call) return true;
    return false;
}
// Matches by prefix, so the end of the prefix matters: "text 1" counts the entries for control 12
// too, while "text 1 " with the blank counts control 1 alone.
int CountCalls(const std::string& prefix) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    int n = 0;
    for (auto& c : calls)
        if (c.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}
std::vector<PromptSeen> Prompts() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return prompts;
}

std::string ControlText(int id) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    auto it = texts.find(id);
    return it == texts.end() ? std::string() : it->second;
}
void SetBox(int id, uint32_t value) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    boxes[id] = value;
}
uint32_t Box(int id) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return boxes[id];
}
// A control that was neither shown nor hidden since Reset counts as shown.
bool ControlShown(int id) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    auto it = shown.find(id);
    return it == shown.end() || it->second;
}
void SetClientSize(int width, int height) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    clientW = width;
    clientH = height;
}

void SetSleepHook(std::function<void()> hook) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    sleepHook = std::move(hook);
}
void SetSendHook(std::function<void(uint32_t)> hook) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    sendHook = std::move(hook);
}
void SetWindowRequestsPostHook(std::function<void()> hook) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    requestsPostHook = std::move(hook);
}

void SetPostHook(std::function<void(uint32_t)> hook) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    postHook = std::move(hook);
}
void ScriptPrompt(uint32_t result) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    promptScript.push_back(result);
}
void SetPromptHook(std::function<void()> hook) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    promptHook = std::move(hook);
}
void SetPromptAnswerer(std::function<uint32_t(const PromptSeen&)> answerer) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    promptAnswerer = std::move(answerer);
}
void SetRandomFails(bool fails) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    randomFails = fails;
}
void ScriptRandom(uint32_t value) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    randomScript.push_back(value);
}
void SetFolder(const std::string& mask, std::vector<std::string> names) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    folders[mask] = std::move(names);
}
void SetShellOpens(bool opens) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    shellOpens = opens;
}
void SetBrowserCommand(const std::string& command) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    browserCommand = command;
}
void SetCommandsRun(bool run) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    commandsRun = run;
}
void SetOpenable(const std::string& path, bool opens) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    openable[path] = opens;
}
void SetProgramPath(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    programPath = path;
}
void SetRemovable(bool r) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    removable = r;
}
void SetAppData(const std::string& folder) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    appData = folder;
}
// Adds to the list instead of replacing it, so several folders can be unwritable at once, until
// Reset.
void SetUnwritableFolder(const std::string& folder) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    unwritableFolders.push_back(folder);
}
void SetMediaEnd(uint32_t end) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    mediaEnd = end;
}
void SetMediaPosition(uint32_t pos) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    mediaPos = pos;
}

std::string TempDir() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    // Lets a test that has not called Reset get a folder as well.
    if (tempDir.empty()) tempDir = MakeTempDir();
    return tempDir;
}
// Starts the count again, so n is relative to this call: 1 is the next create, write, flush or
// replace. 0 switches the failure off.
void FailFileStep(int n) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    failStep = n;
    fileSteps = 0;
}
int FileSteps() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return fileSteps;
}

void SetSeamHook(std::function<void(const std::string&)> hook) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    seamHook = std::move(hook);
}
void SetThreadStartFails(bool fails) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    threadStartFails = fails;
}

void SetRealThreads(bool real) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    realThreads = real;
}
void SetRealSleeps(bool real) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    realSleeps = real;
}
size_t PendingThreads() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return pending.size();
}
// Runs the queued threads on the caller's thread, in the order they were started, until none is
// left, including those that the procedures start meanwhile.
void RunPendingThreads() {
    for (;;) {
        std::pair<void (*)(uintptr_t), uintptr_t> next;
        {
            std::lock_guard<std::recursive_mutex> lock(mu);
            if (pending.empty()) return;
            next = pending.front();
            // Taken off the queue and run outside the lock, so the procedure can start further
            // threads and a nested call does not run it twice.
            pending.pop_front();
        }
        next.first(next.second);
        ThreadEnds();
    }
}
// Called by the thread that moves the clock with Advance or SetNow. The sleeps of other threads
// then wait for it instead of advancing the clock themselves.
void DriveClockFromThisThread(bool drive) {
    drivesClock = drive;
    clockDriven = drive;
}
int LiveThreads() { return liveThreads.load(); }
int MostLiveThreads() { return mostLiveThreads.load(); }
// Joins outside the lock, as the threads need mu to finish. It goes round again because a thread
// may have started another before it ended; that one is in running by the time its starter is
// joined.
void JoinThreads() {
    for (;;) {
        std::vector<std::thread> batch;
        {
            std::lock_guard<std::recursive_mutex> lock(mu);
            batch.swap(running);
        }
        if (batch.empty()) return;
        for (auto& t : batch) t.join();
    }
}

}  // namespace fake

// ---- the seam ----

uint32_t PlatTickCount() {
    // Read before the hook runs, so the caller gets the time from before the hook's changes: at
    // 1000 with a hook that advances 50, this call returns 1000 and the clock then stands at 1050.
    // The hook is run directly, which keeps ticks out of the call log.
    uint32_t now = clockNow;
    RunSeamHook("tick");
    return now;
}

namespace {

// The time a sleep, or a bounded wait that no wake ended, lets pass.
void LetTimePass(uint32_t ms);

}  // namespace

void PlatSleep(uint32_t ms) {
    if (sleepEpoch != resetEpoch) {
        sleepEpoch = resetEpoch;
        sleepsThisEpoch = 0;
    }
    // The budget is per thread and shared with PlatWaitWake: 200000 sleeps and waits go through,
    // and the next one throws.
    if (++sleepsThisEpoch > kSleepBudget) throw fake::WaitNeverEnds();
    CountSleep();
    LetTimePass(ms);
}

namespace {

void LetTimePass(uint32_t ms) {
    // While another thread drives the clock, a sleeper must not move it, or the times the driver
    // sets would drift. It waits until the driver has let ms pass, for at most one real second, so
    // that a driver that stops cannot hang it.
    if (clockDriven && !drivesClock) {
        const uint32_t from = clockNow;
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // The unsigned difference stays right over a wrap: a sleep of 50 begun at 1000 ends once
        // the clock reads 1050, and one begun just below the wrap works the same way. The loop
        // also ends when the driver gives the clock back.
        while (clockDriven && clockNow - from < ms && std::chrono::steady_clock::now() < bound)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
    } else {
        // Nobody else moves the clock, so the sleep itself does, at once and without real waiting.
        clockNow += ms;
    }
    // A real pause, however short, lets the other threads run between two
    // turns of a waiting loop.
    if (realSleeps)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    else if (realThreads)
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    // Runs after the time has passed, so the hook sees the clock as the sleeper will on waking.
    std::function<void()> hook;
    {
        std::lock_guard<std::recursive_mutex> lock(mu);
        hook = sleepHook;
    }
    if (hook) hook();
}

}  // namespace

// Either starts a real thread or queues the call for RunPendingThreads. The log entry is pushed
// directly rather than through Log, as mu is held here and the seam hook has to run without it.
bool PlatStartThread(void (*proc)(uintptr_t), uintptr_t arg) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    if (threadStartFails) {
        calls.push_back("thread refused");
        return false;
    }
    calls.push_back("thread");
    // Counted here and not in the thread itself, so LiveThreads includes it as soon as this
    // returns. Queued threads count as live too, until they have been run.
    ThreadBegins();
    if (realThreads) {
        running.emplace_back([proc, arg] {
            // An exception that leaves a std::thread ends the program without a useful word, so
            // the message of a spent sleep budget is printed first. On the test's own thread the
            // same exception simply reaches the test.
            try {
                proc(arg);
            } catch (const fake::WaitNeverEnds& e) {
                std::fprintf(stderr, "%s\n", e.what());
                std::abort();
            }
            ThreadEnds();
        });
    } else {
        pending.emplace_back(proc, arg);
    }
    return true;
}

void PlatPostCommand(uint32_t id) {
    std::function<void(uint32_t)> hook;
    {
        std::lock_guard<std::recursive_mutex> lock(mu);
        posted.push_back(id);
        hook = postHook;
    }
    if (hook) hook(id);
}
// With a send hook the command is recorded and handled before this returns, as a sent message is.
// Without one it becomes a posted command.
void PlatSendCommand(uint32_t id) {
    std::function<void(uint32_t)> hook;
    {
        std::lock_guard<std::recursive_mutex> lock(mu);
        hook = sendHook;
        // Recorded here just when a hook is set, because PlatPostCommand records it itself and the
        // command would otherwise appear twice.
        if (hook) posted.push_back(id);
    }
    if (hook)
        hook(id);
    else
        PlatPostCommand(id);
}
void PlatInvalidateDisplay() { Log("invalidate display"); }
void PlatInvalidateWindow(bool erase) { Log(erase ? "invalidate window erase" : "invalidate window"); }
void PlatInvalidateChessBand() { Log("invalidate chess band"); }
// Puts all rectangles in one entry, such as "invalidate 0 0 10 5, 3 4 8 9" for two of them.
void PlatInvalidateRects(const Rect32* rects, int count) {
    std::string call = "invalidate";
    for (int i = 0; i < count; ++i)
        call += (i ? ", " : " ") + std::to_string(rects[i].left) + " " + std::to_string(rects[i].top) + " " +
                std::to_string(rects[i].right) + " " + std::to_string(rects[i].bottom);
    Log(call);
}
void PlatMinimiseWindow() {
    CheckWindowThread("minimise");
    Log("minimise");
}
void PlatSetWindowTitle(const char* text) {
    CheckWindowThread("title");
    Log(std::string("title ") + text);
}
void PlatClientSize(int* width, int* height) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    *width = clientW;
    *height = clientH;
}

void PlatSetControlText(int id, const char* text) {
    CheckWindowThread("text " + std::to_string(id));
    {
        std::lock_guard<std::recursive_mutex> lock(mu);
        texts[id] = text;
    }
    Log("text " + std::to_string(id) + " " + text);
}
// Sets the number and the text together, so Box and ControlText agree afterwards.
// PlatSetControlText changes the text alone, and PlatGetControlUint does not see that. Neither the
// number nor its text goes into the call log.
void PlatSetControlUint(int id, uint32_t value) {
    CheckWindowThread("number " + std::to_string(id));
    std::lock_guard<std::recursive_mutex> lock(mu);
    boxes[id] = value;
    texts[id] = std::to_string(value);
}
uint32_t PlatGetControlUint(int id) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return boxes[id];
}
void PlatShowControl(int id, bool show) {
    CheckWindowThread("show " + std::to_string(id));
    std::lock_guard<std::recursive_mutex> lock(mu);
    shown[id] = show;
}
void PlatMoveControl(int id, int x, int y, int width, int height) {
    CheckWindowThread("move " + std::to_string(id));
    Log("move " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
        " " + std::to_string(height));
}
void PlatEnableControl(int id, bool enable) {
    CheckWindowThread("enable " + std::to_string(id));
    Log((enable ? "enable " : "disable ") + std::to_string(id));
}

void PlatBeep() { Log("beep"); }
void PlatReminderSound() { Log("reminder sound"); }
void PlatPlayWave(const char* file) {
    Log(std::string("wave ") + file);
    SetWavePlaying(true);
}
bool PlatWavePlaying() { return WavePlaying(); }
void PlatStopWave() {
    Log("wave stop");
    SetWavePlaying(false);
}
bool PlatShellOpen(const char* file) {
    // Logged before mu is taken, so the seam hook runs without this lock and can still change the
    // answer read below. Other functions here that log and then lock keep the same order.
    Log(std::string("shell ") + file);
    std::lock_guard<std::recursive_mutex> lock(mu);
    return shellOpens;
}
bool PlatBrowserCommand(char* command, size_t cap) {
    Log("browser command");
    std::lock_guard<std::recursive_mutex> lock(mu);
    // The >= leaves room for the null, which the copy below includes. A command that does not fit
    // is treated as if there were none.
    if (browserCommand.empty() || browserCommand.size() >= cap) return false;
    std::memcpy(command, browserCommand.c_str(), browserCommand.size() + 1);
    return true;
}
bool PlatRunCommand(const char* commandLine) {
    Log(std::string("run ") + commandLine);
    std::lock_guard<std::recursive_mutex> lock(mu);
    return commandsRun;
}
uint32_t PlatMediaEnd(Handle) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return mediaEnd;
}
uint32_t PlatMediaPosition(Handle) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return mediaPos;
}
void PlatMediaPlay(Handle) { Log("media play"); }
void PlatMediaClose(Handle) { Log("media close"); }

bool PlatFileOpens(const char* path, bool exclusive) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    // A scripted answer comes before the disk, so a test can make a missing file open or an
    // existing one refuse. Paths have to match as written.
    auto it = openable.find(path);
    if (it != openable.end()) return it->second;
    (void)exclusive;
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}
// The folder is looked up by the exact mask given to SetFolder; an unknown mask counts as an empty
// folder.
uint32_t PlatFolderCount(const char* mask) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    calls.push_back(std::string("list ") + mask);
    auto it = folders.find(mask);
    return it == folders.end() ? 0 : static_cast<uint32_t>(it->second.size());
}
bool PlatFolderName(const char* mask, uint32_t n, char* name, size_t cap) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    auto it = folders.find(mask);
    // n counts from 1, so n = 1 is the first name and n equal to the folder's count is the last.
    if (it == folders.end() || n < 1 || n > it->second.size() || cap == 0) return false;
    std::snprintf(name, cap, "%s", it->second[n - 1].c_str());
    return true;
}
// The FILE pointer itself serves as the handle. A failed open gives a null pointer and therefore
// 0, the same as a scripted failure.
Handle PlatFileCreate(const char* path) {
    if (FileStepFails()) return 0;
    FILE* f = std::fopen(path, "wb");
    return reinterpret_cast<Handle>(f);
}
bool PlatFileWrite(Handle file, const void* data, size_t size) {
    if (FileStepFails()) return false;
    return std::fwrite(data, 1, size, reinterpret_cast<FILE*>(file)) == size;
}
bool PlatFileFlush(Handle file) {
    if (FileStepFails()) return false;
    return std::fflush(reinterpret_cast<FILE*>(file)) == 0;
}
void PlatFileClose(Handle file) { std::fclose(reinterpret_cast<FILE*>(file)); }
uint32_t PlatFileNames(const char* path) {
    std::error_code ec;
    const auto names = fs::hard_link_count(path, ec);
    return ec ? 0u : static_cast<uint32_t>(names);
}
// The step count is taken first, so a failure scripted with FailFileStep does not appear in
// ReplaceAttempts, while a scripted busy answer uses up a file step.
int PlatFileReplace(const char* from, const char* to) {
    if (FileStepFails()) return kReplaceFailed;
    if (ReplaceIsBusy()) return kReplaceBusy;
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return kReplaced;
    // Under Windows a rename that meets another one over the same name is
    // refused as access denied, as the real seam reports it.
    return ec == std::errc::permission_denied || ec == std::errc::device_or_resource_busy ? kReplaceBusy
                                                                                          : kReplaceFailed;
}
void PlatFileDelete(const char* path) {
    std::error_code ec;
    fs::remove(path, ec);
}
bool PlatFileCopy(const char* from, const char* to) {
    std::error_code ec;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
}
bool PlatFindProgram(char* path, size_t cap) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    if (programPath.empty() || programPath.size() >= cap) return false;
    std::snprintf(path, cap, "%s", programPath.c_str());
    return true;
}
bool PlatIsRemovableDrive(const char* root) {
    Log(std::string("drive type ") + root);
    std::lock_guard<std::recursive_mutex> lock(mu);
    return removable;
}
bool PlatAppDataFolder(char* path, size_t cap) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    if (appData.empty() || cap == 0) return false;
    std::snprintf(path, cap, "%s", appData.c_str());
    return true;
}
void PlatCreateFolder(const char* path) { Log(std::string("create folder ") + path); }
bool PlatFileCreatable(const char* path) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    calls.push_back(std::string("probe ") + path);
    // A plain prefix test on the path as written: the folder "C:\\A" also covers "C:\\AB\\x",
    // unless it is given with its closing separator.
    for (const std::string& folder : unwritableFolders)
        if (std::string(path).rfind(folder, 0) == 0) return false;
    return true;
}

// Gives a scripted word if there is one, otherwise the next value of a counter, so results repeat
// from run to run and draws still differ from one another. The word fills the first four bytes and
// the rest are zero; a smaller request gets just the first bytes of the word.
bool PlatRandomBytes(void* out, size_t size) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    if (randomFails) return false;
    uint32_t word;
    if (!randomScript.empty()) {
        word = randomScript.front();
        randomScript.pop_front();
    } else {
        word = randomCounter++;
    }
    std::memset(out, 0, size);
    std::memcpy(out, &word, size < sizeof word ? size : sizeof word);
    return true;
}

namespace fake {

// Takes copies of the texts, so the record stays readable after the request is gone; a null text
// is recorded as an empty one.
PromptSeen SeenOf(const PromptRequest& request) {
    PromptSeen seen;
    seen.text = request.text ? request.text : "";
    seen.yes = request.yes ? request.yes : "";
    seen.no = request.no ? request.no : "";
    seen.kind = request.kind;
    seen.onTop = request.onTop ? 1 : 0;
    seen.autoCloseSecs = request.autoCloseSecs;
    seen.owned = request.owned;
    seen.guarded = request.guarded;
    return seen;
}

// Chooses the answer: the answerer first, then the script, then 1. The prompt hook is handed back
// through hook rather than run here, so it can be run once mu has been released.
uint32_t TakeScriptedPrompt(const PromptSeen& seen, std::function<void()>* hook) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    uint32_t result = 1;
    if (promptAnswerer) {
        // Called with mu held. The mutex is recursive, so the answerer may use the fake functions
        // on this thread, but it must not wait for another thread that needs mu.
        result = promptAnswerer(seen);
    } else if (!promptScript.empty()) {
        result = promptScript.front();
        promptScript.pop_front();
    }
    // 0 stands for a prompt that could not be shown: it is logged as failed, kept out of
    // Prompts(), and hook is left as it was.
    if (result == 0) {
        calls.push_back("prompt failed " + seen.text);
        return 0;
    }
    prompts.push_back(seen);
    calls.push_back("prompt " + seen.text);
    *hook = promptHook;
    return result;
}

}  // namespace fake

Handle PlatThreadDesktop() {
    Log("thread desktop");
    return 7001;
}
void PlatCloseDesktop(Handle desktop) { Log("close desktop " + std::to_string(desktop)); }

void PlatShowWindow(int how) {
    CheckWindowThread("show window");
    Log("show window " + std::to_string(how));
}
void PlatSetWindowSize(int width, int height) {
    CheckWindowThread("window size");
    Log("window size " + std::to_string(width) + " " + std::to_string(height));
}
void PlatSetOnTop(bool onTop) {
    CheckWindowThread("on top");
    Log(onTop ? "on top 1" : "on top 0");
}
bool PlatSetLayered(uint32_t alpha) {
    CheckWindowThread("layered");
    Log("layered " + std::to_string(alpha));
    return true;
}
void PlatClearExStyle() {
    CheckWindowThread("ex style");
    Log("ex style 0");
}
void PlatForeground() { Log("foreground"); }
void PlatDestroyMainWindow() {
    CheckWindowThread("destroy");
    Log("destroy");
}
void PlatPostMouseUp(bool right) { Log(right ? "post rbuttonup" : "post lbuttonup"); }
void PlatTrayIcon(int action, const char* tip) { Log("tray " + std::to_string(action) + " " + tip); }
void PlatOpenOptions() { Log("open options"); }
void PlatOpenAbout() { Log("open about"); }
uint32_t PlatQuickSetPopup() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    calls.push_back("quick set popup");
    // The answer when nothing is scripted; it differs from the 1 that an unscripted prompt gives.
    uint32_t result = 2;
    if (!promptScript.empty()) {
        result = promptScript.front();
        promptScript.pop_front();
    }
    return result;
}
void PlatDeleteObject(Handle object) { Log("delete object " + std::to_string(object)); }

#include "ui/context_menu.h"
void PlatShowMenu(const MenuItem*, int count) { Log("menu " + std::to_string(count)); }
// ---- desktop and media failures (for the alarm and lock threads) ----

namespace {

constexpr Handle kInputDesktop = 7002;
constexpr Handle kLockDesktop = 7003;
int desktopFailure = fake::kDesktopOk;
bool mediaCreateFails = false;
// The desktop now on the screen, changed by successful switches alone, so a test can check that
// the logic came back from the lock desktop.
std::atomic<Handle> screenDesktop{kInputDesktop};
// Alarm threads play waves too.
std::atomic<bool> wavePlaying{false};

void ResetDesktopAndMediaSwitches() {
    desktopFailure = fake::kDesktopOk;
    mediaCreateFails = false;
    screenDesktop = kInputDesktop;
    wavePlaying = false;
}

void SetWavePlaying(bool playing) { wavePlaying = playing; }
bool WavePlaying() { return wavePlaying; }

}  // namespace

namespace fake {

void SetDesktopFailure(int failure) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    desktopFailure = failure;
}
void EndWave() { SetWavePlaying(false); }
void SetMediaCreateFails(bool fails) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    mediaCreateFails = fails;
}
uintptr_t ScreenDesktop() { return screenDesktop; }

}  // namespace fake

Handle PlatMediaCreate(const char* file) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    calls.push_back(std::string("media ") + file);
    // The attempt is logged even when it is set to fail.
    return mediaCreateFails ? 0 : ++nextHandle;
}
Handle PlatOpenInputDesktop() {
    Log("open input desktop");
    std::lock_guard<std::recursive_mutex> lock(mu);
    return desktopFailure == fake::kNoInputDesktop ? 0 : kInputDesktop;
}
Handle PlatCreateDesktop(const char* name) {
    Log(std::string("create desktop ") + name);
    std::lock_guard<std::recursive_mutex> lock(mu);
    return desktopFailure == fake::kNoLockDesktop ? 0 : kLockDesktop;
}
bool PlatSetThreadDesktop(Handle desktop) {
    Log("set thread desktop " + std::to_string(desktop));
    std::lock_guard<std::recursive_mutex> lock(mu);
    if (desktop == 0) return false;
    // Just the lock desktop is refused, so a thread can still go back to another desktop while
    // this failure is set.
    return !(desktopFailure == fake::kSetThreadDesktopFails && desktop == kLockDesktop);
}
bool PlatSwitchDesktop(Handle desktop) {
    Log("switch desktop " + std::to_string(desktop));
    std::lock_guard<std::recursive_mutex> lock(mu);
    if (desktop == 0) return false;
    // Returning before the assignment keeps the old desktop on the screen, as a failed switch
    // would.
    if (desktopFailure == fake::kSwitchToLockFails && desktop == kLockDesktop) return false;
    screenDesktop = desktop;
    return true;
}

// ---- file scripts: locked and read-only files, the ANSI conversion ----

namespace {

// A lock begins at clock time from and lasts ms, or without end when ms is kLockedForEver.
struct FileLock {
    uint32_t from, ms;
};
std::map<std::string, FileLock> locks;
std::map<std::string, bool> readOnly;
std::map<std::string, int> readAttempts;

// Replaces still to be refused as busy. A negative number is not counted down, so it refuses until
// it is changed.
int replaceBusyLeft = 0;
int replaceAttempts = 0;
uint32_t ownPid = fake::kFirstPid;
// Lets threads of one test play different processes. It belongs to the thread that set it and is
// not touched by Reset.
thread_local uint32_t threadPid = 0;  // 0: the process's own id
std::vector<uint32_t> runningPids;

void ResetFileScripts() {
    locks.clear();
    readOnly.clear();
    readAttempts.clear();
    replaceBusyLeft = 0;
    replaceAttempts = 0;
    ownPid = fake::kFirstPid;
    runningPids.clear();
}

// Counts the attempt whatever the answer: after ScriptReplaceBusy(2) two replaces are busy, the
// third goes through, and ReplaceAttempts gives 3.
bool ReplaceIsBusy() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    ++replaceAttempts;
    if (replaceBusyLeft == 0) return false;
    if (replaceBusyLeft > 0) --replaceBusyLeft;
    return true;
}

bool Locked(const std::string& path) {
    auto it = locks.find(path);
    if (it == locks.end()) return false;
    // A lock of 200 ms taken at 1000 holds up to 1199 and is gone at 1200, on the fake clock. The
    // caller must hold mu, which guards locks.
    return it->second.ms == fake::kLockedForEver || clockNow - it->second.from < it->second.ms;
}

}  // namespace

namespace fake {

void LockFile(const std::string& path, uint32_t ms) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    locks[path] = FileLock{clockNow, ms};
}
void SetReadOnly(const std::string& path, bool ro) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    readOnly[path] = ro;
}
int ReadAttempts(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return readAttempts[path];
}
void ScriptReplaceBusy(int times) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    replaceBusyLeft = times;
}
int ReplaceAttempts() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return replaceAttempts;
}
void SetProcessId(uint32_t pid) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    ownPid = pid;
}
void SetThreadProcessId(uint32_t pid) { threadPid = pid; }
void SetRunningProcesses(std::vector<uint32_t> pids) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    runningPids = std::move(pids);
}

}  // namespace fake

int64_t PlatReadFile(const char* path, void* buffer, size_t cap, bool) {
    {
        std::lock_guard<std::recursive_mutex> lock(mu);
        // Counted before the lock is tested, so refused reads count too and a test can see how
        // often the logic tried again.
        ++readAttempts[path];
        if (Locked(path)) return kReadRefused;
    }
    std::error_code ec;
    // Tells a missing file from one that cannot be read, as fopen alone gives null for both.
    if (!fs::exists(path, ec)) return kReadNotFound;
    FILE* f = std::fopen(path, "rb");
    if (!f) return kReadRefused;
    size_t n = std::fread(buffer, 1, cap, f);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return failed ? kReadRefused : static_cast<int64_t>(n);
}

uint32_t PlatProcessId() {
    if (threadPid != 0) return threadPid;
    std::lock_guard<std::recursive_mutex> lock(mu);
    return ownPid;
}
bool PlatProcessRunning(uint32_t pid) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    // Looks at the process's own id and not at one set for the thread. An id given with
    // SetThreadProcessId counts as running when it equals ownPid or is listed through
    // SetRunningProcesses.
    if (pid == ownPid) return true;
    for (uint32_t running : runningPids)
        if (running == pid) return true;
    return false;
}

bool PlatFileReadOnly(const char* path) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    auto it = readOnly.find(path);
    return it != readOnly.end() && it->second;
}

namespace {

// Encodes the whole text or returns 0 if it does not fit, without a terminating null. A surrogate
// pair becomes one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. Half a pair
// becomes U+FFFD.
size_t WideToUtf8(const uint16_t* text, size_t count, char* out, size_t cap) {
    size_t written = 0;
    for (size_t i = 0; i < count; ++i) {
        uint32_t code = text[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (code >= 0xD800 && code < 0xE000)
            code = 0xFFFD;
        const size_t length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (written + length > cap) return 0;
        if (length == 1) {
            out[written++] = static_cast<char>(code);
            continue;
        }
        // The shift makes the marker bits of the first byte: 0xC0 for length 2, 0xE0 for 3 and
        // 0xF0 for 4. For U+00E9 the length is 2, so this byte is 0xC0 | 3 = 0xC3, and the loop
        // below adds 0x80 | 0x29 = 0xA9.
        out[written++] = static_cast<char>((0xF00u >> length & 0xF0u) | code >> 6 * (length - 1));
        for (size_t k = length - 1; k-- > 0;) out[written++] = static_cast<char>(0x80 | (code >> 6 * k & 0x3F));
    }
    return written;
}

}  // namespace

// As a single-byte code page without the characters: ASCII stays, anything
// else (a surrogate pair counting once) becomes the default character '?';
// with UTF-8 as the process's code page, every character is kept.
size_t PlatWideToAnsi(const uint16_t* text, size_t count, char* out, size_t cap) {
    if (PlatProcessCodePage() == kUtf8CodePage) return WideToUtf8(text, count, out, cap);
    size_t written = 0;
    for (size_t i = 0; i < count; ++i) {
        if (written == cap) return 0;  // as WideCharToMultiByte: too small a buffer fails
        uint16_t unit = text[i];
        // Steps over the second half of a pair, so the two units give a single '?'.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) ++i;
        out[written++] = unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return written;
}

// ---- the main window as the window manager keeps it ----

namespace {

constexpr uint32_t kOverlappedWindow = 0x00CF0000;  // WS_OVERLAPPEDWINDOW
constexpr Placement32 kFirstPlacement{44, 0, 1, 0, 0, 0, 0, 10, 20, 165, 140};

Placement32 placement = kFirstPlacement;
uint32_t windowStyle = kOverlappedWindow;
Rect32 monitorRect{0, 0, 1024, 768};
std::string systemMenuText;
bool chessDialogOpens = true;
std::thread::id windowThread = std::this_thread::get_id();

void ResetWindowModel() {
    placement = kFirstPlacement;
    windowStyle = kOverlappedWindow;
    monitorRect = Rect32{0, 0, 1024, 768};
    systemMenuText.clear();
    chessDialogOpens = true;
    // From here on, window calls made by any other thread abort the test in CheckWindowThread.
    windowThread = std::this_thread::get_id();
}

std::string RectText(const Rect32& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}

}  // namespace

namespace fake {

Placement32 WindowPlacement() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return placement;
}
void SetWindowPlacement(const Placement32& p) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    placement = p;
}
uint32_t WindowStyle() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return windowStyle;
}
void SetMonitorRect(const Rect32& r) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    monitorRect = r;
}
std::string SystemMenuText() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return systemMenuText;
}
void SetChessDialogOpens(bool opens) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    chessDialogOpens = opens;
}
// Runs work off the window thread and returns when it has ended, so PlatOnWindowThread() is false
// inside it and the test can check its effects straight afterwards.
void OnAnotherThread(const std::function<void()>& work) {
    std::thread other(work);
    other.join();
}

}  // namespace fake

void PlatGetPlacement(Placement32* out) {
    Log("get placement");
    std::lock_guard<std::recursive_mutex> lock(mu);
    *out = placement;
}
void PlatSetPlacement(const Placement32& p) {
    CheckWindowThread("set placement");
    Log("set placement " + RectText(Rect32{p.left, p.top, p.right, p.bottom}) + " show " + std::to_string(p.showCmd));
    std::lock_guard<std::recursive_mutex> lock(mu);
    placement = p;
}
uint32_t PlatGetWindowStyle() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return windowStyle;
}
void PlatSetWindowStyle(uint32_t style) {
    CheckWindowThread("style");
    Log("style " + std::to_string(style));
    std::lock_guard<std::recursive_mutex> lock(mu);
    windowStyle = style;
}
Rect32 PlatMonitorRect() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return monitorRect;
}
void PlatSetWindowRect(const Rect32& r) {
    CheckWindowThread("window rect");
    Log("window rect " + RectText(r));
    // A plain (not maximised) window's normal rectangle is where it is.
    std::lock_guard<std::recursive_mutex> lock(mu);
    // Changes the rectangle alone; the show command in placement stays as it was.
    placement.left = r.left;
    placement.top = r.top;
    placement.right = r.right;
    placement.bottom = r.bottom;
}
void PlatSetSystemMenu(const char* startStopText) {
    CheckWindowThread("system menu");
    Log(std::string("system menu ") + startStopText);
    std::lock_guard<std::recursive_mutex> lock(mu);
    systemMenuText = startStopText;
}
bool PlatOnWindowThread() {
    std::lock_guard<std::recursive_mutex> lock(mu);
    return std::this_thread::get_id() == windowThread;
}
// The request itself is in core's word; this just logs the wake-up message and lets the test's
// hook act on it, outside the lock.
void PlatPostWindowRequests() {
    Log("post window requests");
    std::function<void()> hook;
    {
        std::lock_guard<std::recursive_mutex> lock(mu);
        hook = requestsPostHook;
    }
    if (hook) hook();
}
void PlatOpenUntilDialog() {
    Log("open until");
    std::function<void()> hook;
    {
        std::lock_guard<std::recursive_mutex> lock(mu);
        hook = untilDialogHook;
    }
    if (hook) hook();
}
bool PlatOpenChessDialog() {
    Log("open chess");
    std::lock_guard<std::recursive_mutex> lock(mu);
    return chessDialogOpens;
}

// ---- taskbar ----

namespace {

std::atomic<bool> foreground{true};
std::atomic<bool> taskbarReady{true};
std::atomic<bool> thumbAddFails{false};

// The time-up notice: how the window is seen, and whether the shell takes a balloon.
WindowSight sight{};
bool noticeTaken = true;
bool userBusy = false;

void ResetTaskbarSwitches() {
    foreground = true;
    taskbarReady = true;
    thumbAddFails = false;
    sight = WindowSight{};
    noticeTaken = true;
    userBusy = false;
}

// "Stop" or "Start greyed": the first button's word and whether both are greyed.
std::string ThumbText(uint32_t bits) {
    const ThumbButton first = ThumbButtonAt(0, bits);
    return std::string(first.tip) + (first.enabled ? "" : " greyed");
}

}  // namespace

namespace fake {

void SetForeground(bool inFront) { foreground = inFront; }
void SetTaskbarReady(bool isReady) { taskbarReady = isReady; }
void SetThumbBarAddFails(bool fails) { thumbAddFails = fails; }
void SetWindowSight(const WindowSight& seen) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    sight = seen;
}
void SetNoticeTaken(bool taken) { noticeTaken = taken; }
void SetUserBusy(bool busy) { userBusy = busy; }

}  // namespace fake

void PlatTaskbarProgress(uint32_t state, uint32_t completed, uint32_t total) {
    CheckWindowThread("taskbar");
    Log("taskbar " + std::to_string(state) + " " + std::to_string(completed) + "/" + std::to_string(total));
}
void PlatFlashTaskbar(bool on) {
    CheckWindowThread("flash taskbar");
    Log(on ? "flash taskbar" : "flash taskbar stop");
}
bool PlatIsForeground() { return foreground; }

WindowSight PlatWindowSight() {
    CheckWindowThread("window sight");
    std::lock_guard<std::recursive_mutex> lock(mu);
    return sight;
}
bool PlatUserBusy() { return userBusy; }
bool PlatShowNotice(int icon, const char* title, const char* text) {
    CheckWindowThread("notice");
    // Logged whether or not the shell takes it, so a refused notice still shows up as an attempt.
    Log("notice " + std::to_string(icon) + " " + title + ": " + text);
    return noticeTaken;
}
void PlatRemoveNotice(int icon) {
    CheckWindowThread("notice removed");
    Log("notice removed " + std::to_string(icon));
}
bool PlatTaskbarReady() { return taskbarReady; }
bool PlatThumbBarAdd(uint32_t bits) {
    CheckWindowThread("thumb add");
    Log("thumb add " + ThumbText(bits) + (thumbAddFails ? " refused" : ""));
    return !thumbAddFails;
}
void PlatThumbBarUpdate(uint32_t bits) {
    CheckWindowThread("thumb update");
    Log("thumb update " + ThumbText(bits));
}
void PlatThumbnailTooltip(const char* text) {
    CheckWindowThread("thumb tip");
    Log(std::string("thumb tip ") + (text ? text : "default"));
}

// ---- the wake of a waiting thread ----

namespace {

std::mutex wakeMu;  // wakePending, with wakeCv
std::condition_variable wakeCv;
// A single flag and no count: several wakes before a wait merge into one.
bool wakePending = false;
std::atomic<int> waits{0}, endlessWaits{0}, wakes{0}, unwokenWaits{0}, sleeps{0}, waiting{0};
std::atomic<uint32_t> waitBoundMs{100};
// On one thread a wait without a limit returns at once, standing for the time
// until the next wake: that wake is its own, not one kept for the next wait.
std::atomic<bool> standingWait{false};
std::function<void()> waitHook;  // under mu

void ResetWakeSwitches() {
    {
        // Reset calls this with mu held, so the order of the two locks is mu, then wakeMu. Code
        // that holds wakeMu must therefore not take mu.
        std::lock_guard<std::mutex> lock(wakeMu);
        wakePending = false;
    }
    waits = endlessWaits = wakes = unwokenWaits = sleeps = 0;
    standingWait = false;
    waitBoundMs = 100;
    waitHook = nullptr;
}

void CountSleep() { ++sleeps; }

// Reads and clears the flag in one step under the lock, so a wake ends one wait and not the next
// as well.
bool TakeWake() {
    std::lock_guard<std::mutex> lock(wakeMu);
    return std::exchange(wakePending, false);
}

}  // namespace

namespace fake {

int Waits() { return waits; }
int EndlessWaits() { return endlessWaits; }
int Wakes() { return wakes; }
int UnwokenWaits() { return unwokenWaits; }
int Sleeps() { return sleeps; }
bool Waiting() { return waiting.load() != 0; }
void SetWaitBound(uint32_t realMs) { waitBoundMs = realMs; }
void SetWaitHook(std::function<void()> hook) {
    std::lock_guard<std::recursive_mutex> lock(mu);
    waitHook = std::move(hook);
}

}  // namespace fake

// Waits for PlatWake or until ms have passed. Just an endless wait with real threads blocks;
// otherwise a pending wake is used up at once, and without one a bounded wait lets its time pass
// on the fake clock. The caller is not told which of them ended it.
void PlatWaitWake(uint32_t ms) {
    if (sleepEpoch != resetEpoch) {
        sleepEpoch = resetEpoch;
        sleepsThisEpoch = 0;
    }
    if (++sleepsThisEpoch > kSleepBudget) throw fake::WaitNeverEnds();
    ++waits;
    // Cleared before the hook runs, so a wake from the hook is kept in wakePending and ends this
    // very wait.
    standingWait = false;
    if (ms == kWaitForever) ++endlessWaits;
    std::function<void()> hook;
    bool real;
    {
        std::lock_guard<std::recursive_mutex> lock(mu);
        hook = waitHook;
        real = realThreads;
    }
    if (hook) hook();
    bool woken;
    if (real && ms == kWaitForever) {
        std::unique_lock<std::mutex> lock(wakeMu);
        ++waiting;
        // The predicate covers a wake that came before the wait began, and ignores a wake-up of
        // the condition variable without one. The bound is in real time, so a wake that does not
        // come shows up in UnwokenWaits instead of hanging the test.
        woken = wakeCv.wait_for(lock, std::chrono::milliseconds(waitBoundMs.load()), [] { return wakePending; });
        --waiting;
        // Used up while the lock is still held, so a wake that comes right after is kept for the
        // next wait.
        wakePending = false;
    } else {
        woken = TakeWake();
    }
    if (woken) return;
    if (ms == kWaitForever) {
        ++unwokenWaits;  // a test stands in for the time that would pass
        // Without real threads this wait returns although nobody woke it, and the next PlatWake
        // belongs to it. That wake clears this flag and leaves wakePending alone, so the wait
        // after it is not ended by a wake already accounted for.
        standingWait = !real;
    } else
        LetTimePass(ms);
}

void PlatWake() {
    ++wakes;
    if (!standingWait.exchange(false)) {
        {
            std::lock_guard<std::mutex> lock(wakeMu);
            // Set under wakeMu, so a waiter that has just tested the flag cannot fall asleep in
            // between and miss the notice.
            wakePending = true;
        }
        wakeCv.notify_all();
    }
    // Runs the hook directly, so wakes are counted in Wakes() but do not appear in the call log.
    RunSeamHook("wake");
}

// The call log for the fake's other files.
void FakeLog(const std::string& call) { Log(call); }
