// A long run of four 3-second views that restart themselves at their time's
// end, each with its time-up prompt ("Window", closing itself after 3 s) and
// flash: expiries come four times faster than the prompts go, so the alarms
// must take turns without piling up threads or memory. Run by
// tests/e2e/soak_run.sh, for JIX_SOAK_SECONDS (600 unless set).
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/global_record.h"
#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"
#include "tests/e2e/real_input_win.h"

namespace e2e {
namespace {

constexpr int kViews = 4;
constexpr uint32_t kPeriodMs = 3000;
constexpr DWORD kSettleMs = 60000;  // the first minute: threads and memory find their level
// Alarm threads: one per view, plus one (the blank-desktop prompt's, or one
// on its way out as its view's next starts).
constexpr int kAlarmThreads = kViews + 1;
// Wine may add a thread of its own for sound or the prompt's dialog the
// first time; the program's own fixed threads are counted before the start.
constexpr int kSystemThreads = 3;
constexpr SIZE_T kMemoryGrowthBytes = 4u << 20;  // from minute 1 to the end

int Threads(DWORD pid) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int n = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == pid) ++n;
    }
    CloseHandle(snapshot);
    return n;
}

struct Memory {
    SIZE_T privateBytes = 0, workingSet = 0;
};

bool ReadMemory(HANDLE process, Memory* out) {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters)) {
        return false;
    }
    // Wine leaves PrivateUsage at 0 for another process; the page-file use is the same count.
    out->privateBytes = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
    out->workingSet = counters.WorkingSetSize;
    return true;
}

DWORD SoakMs() {
    char text[32] = {};
    DWORD n = GetEnvironmentVariableA("JIX_SOAK_SECONDS", text, sizeof text);
    long seconds = n > 0 && n < sizeof text ? std::strtol(text, nullptr, 10) : 600;
    if (seconds < 70) seconds = 70;  // past the first minute, or nothing is compared
    return static_cast<DWORD>(seconds) * 1000;
}

// The views' own time-up texts, so the prompts tell which view each is.
void SetText(std::vector<unsigned char>* bytes, size_t offset, const char* text) {
    for (size_t i = 0; i <= std::strlen(text); ++i) (*bytes)[offset + i] = static_cast<unsigned char>(text[i]);
}

double Mb(SIZE_T bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

}  // namespace

int AlarmSoak(const std::string& folder) {
    std::string why;
    if (!RealInputAvailable(&why)) return Skip("%s", why.c_str());
    std::vector<SettingsWord> words = {
        {JIX_FILE_OFFSET(extraViews), kViews - 1},
        {JIX_FILE_OFFSET(quickSetEnabled), 0},  // a click on a view only selects it
    };
    for (size_t k = 0; k < kViews; ++k) {
        words.push_back({JIX_FILE_OFFSET(views[0].presetMs) + k * sizeof(ViewRecord), kPeriodMs});
        words.push_back({JIX_FILE_OFFSET(views[0].restartMode) + k * sizeof(ViewRecord), kRestartAtEnd});
    }
    if (!PrepareSettings(folder, words)) return kFail;
    const std::string settings = JoinPath(folder, "dJixSet.dat");
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(settings, &bytes)) return Fail("cannot read back %s", settings.c_str());
    const char* texts[kViews] = {"View A", "View B", "View C", "View D"};
    for (size_t k = 0; k < kViews; ++k) {
        SetText(&bytes, JIX_FILE_OFFSET(views[0].timeUpText) + k * sizeof(ViewRecord), texts[k]);
    }
    if (!WriteFileBytes(settings, bytes)) return Fail("cannot write %s", settings.c_str());

    Program jix;
    HWND main = jix.StartPastFirstRun(folder);
    if (!main) return kFail;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, jix.Pid());
    if (!process) return Fail("cannot open the program's process (error %lu)", GetLastError());
    Sleep(500);
    const int fixedThreads = Threads(jix.Pid());
    if (fixedThreads <= 0) return Fail("no thread snapshot of the program");

    // A person's click on view A's cell, then S starts it and Right moves on:
    // one run of keys, so that all four start well within their first 3 s.
    const RECT area = TimeArea(main);
    if (!RealClickClient(main, area.left + (area.right - area.left) / 8, area.top + (area.bottom - area.top) / 8)) {
        return Fail("the click on view A did not reach the display");
    }
    Sleep(300);
    if (!RealKey("s Right s Right s Right s")) return Fail("the keys did not reach the display");
    std::string seen;
    if (!WaitControlText(main, IDC_BUTTON_START, "Stop", 2000, &seen)) {
        return Fail("after S on each view the Start button reads \"%s\", expected \"Stop\"", seen.c_str());
    }

    const int threadBound = fixedThreads + kAlarmThreads + kSystemThreads;
    const DWORD soakMs = SoakMs();
    const DWORD started = GetTickCount();
    int mostThreads = 0, mostThreadsLater = 0, mostThreadsAt = 0;
    Memory first{}, settled{}, last{}, peak{};
    bool settledRead = false;
    std::set<std::string> promptTexts;
    int mostTimes = 0;
    DWORD lastSample = 0;
    for (DWORD now = 0; now < soakMs; now = GetTickCount() - started) {
        if (!jix.Running()) return Fail("the program ended after %lu s", now / 1000);
        if (HWND prompt = jix.FindPrompt()) {
            const std::string text = ControlText(prompt, 1601);
            if (text.compare(0, 5, "View ") == 0) {
                promptTexts.insert(text.substr(0, 6));
                int times = 0;
                if (const char* open = std::strstr(text.c_str(), " (")) times = std::atoi(open + 2);
                if (times > mostTimes) mostTimes = times;
            }
        }
        if (now - lastSample >= 1000 || lastSample == 0) {
            lastSample = now ? now : 1;
            const int threads = Threads(jix.Pid());
            Memory m;
            if (threads < 0 || !ReadMemory(process, &m))
                return Fail("no measurement of the program at %lu s", now / 1000);
            if (first.privateBytes == 0) first = m;
            if (threads > mostThreads) mostThreads = threads;
            // A backlog shows at once: no need to wait for the end to say so.
            if (threads > threadBound) {
                return Fail(
                    "%d threads after %lu s; at rest the program had %d, and the alarms may add at most %d (+%d of "
                    "Wine's)",
                    threads, now / 1000, fixedThreads, kAlarmThreads, kSystemThreads);
            }
            if (now >= kSettleMs) {
                if (!settledRead) {
                    settled = m;
                    settledRead = true;
                }
                if (threads > mostThreadsLater) {
                    mostThreadsLater = threads;
                    mostThreadsAt = static_cast<int>(now / 1000);
                }
            }
            if (m.privateBytes > peak.privateBytes) peak.privateBytes = m.privateBytes;
            if (m.workingSet > peak.workingSet) peak.workingSet = m.workingSet;
            last = m;
            if ((now / 1000) % 60 == 0)
                Note("%lu s: %d threads, %.1f MB private", now / 1000, threads, Mb(m.privateBytes));
        }
        Sleep(200);
    }
    CloseHandle(process);

    std::printf(
        "alarm soak: %lu s, four %u ms views; threads: %d at rest, at most %d (%d after the first minute, at %d s); "
        "private bytes %.1f MB at the start, %.1f MB at 1 min, %.1f MB at the end (peak %.1f MB); working set "
        "%.1f MB at 1 min, %.1f MB at the end; prompts seen for %u views, at most \"%d times\"\n",
        soakMs / 1000, kPeriodMs, fixedThreads, mostThreads, mostThreadsLater, mostThreadsAt, Mb(first.privateBytes),
        Mb(settled.privateBytes), Mb(last.privateBytes), Mb(peak.privateBytes), Mb(settled.workingSet),
        Mb(last.workingSet), static_cast<unsigned>(promptTexts.size()), mostTimes);

    if (last.privateBytes > settled.privateBytes + kMemoryGrowthBytes) {
        return Fail("private bytes grew from %.1f MB at 1 min to %.1f MB at the end (bound: %.1f MB growth)",
                    Mb(settled.privateBytes), Mb(last.privateBytes), Mb(kMemoryGrowthBytes));
    }
    if (last.workingSet > settled.workingSet + kMemoryGrowthBytes) {
        return Fail("the working set grew from %.1f MB at 1 min to %.1f MB at the end", Mb(settled.workingSet),
                    Mb(last.workingSet));
    }
    // Every view's alarm had its turn, and the prompts told of the expiries
    // that came while an alarm waited.
    if (promptTexts.size() != kViews) {
        std::string all;
        for (const std::string& t : promptTexts) {
            all += " \"";
            all += t;
            all += "\"";
        }
        return Fail("prompts were seen for %u of the four views:%s", static_cast<unsigned>(promptTexts.size()),
                    all.c_str());
    }
    if (mostTimes < 2) return Fail("no prompt said how many times its view's time ran out while it waited");
    if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
    return kPass;
}

}  // namespace e2e
