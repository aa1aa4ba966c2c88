// Two views that expire in the same pass of the real ticking pass start two
// alarm threads back to back while a third view's alarm is still repeating:
// both wait, and when the repetition gives way they race for alarmBusy. Only
// one may get through at a time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/ticker.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "resources/resource.h"
#include "store/words_file.h"
#include "ui/dispatcher.h"
#include "tests/fake/fake_platform.h"

namespace {

struct PromptView {
    std::string text;
    uint32_t busy;
    uint32_t otherState;  // run state of the other view while this prompt is open
    int32_t repeating;
};

TEST(AlarmThreads, TwoAlarmsFromOnePassAreHandledOneAfterTheOther) {
    ResetGlobalRecord();
    fake::Reset();
    fake::SetNow(1000);
    fake::SetRealThreads(true);
    StartupRequestState() = 1;
    G.extraViews = 2;
    const char* texts[2] = {"first", "second"};
    for (uint32_t k = 0; k < 2; ++k) {
        ViewRecord& v = G.views[k];
        v.countDown = 1;
        v.presetMs = 3000;
        v.repeatMs = 1500;
        v.repeatSound = 1;
        v.flashDisplay = 1;
        v.textMode = kTextWindow;
        v.restartMode = kRestartOff;
        std::strcpy(v.timeUpText, texts[k]);
    }
    TickerStartup();
    for (uint32_t k = 0; k < 2; ++k) {
        ToggleRun(k);
        G.views[k].runState = kRunning;
    }
    // View 2's alarm repeats and would cycle until someone ends it.
    G.views[2].countDown = 1;
    G.views[2].presetMs = 3000;
    G.views[2].repeatSound = 1;
    G.views[2].runState = kTimeUp;
    Engine().repeatView = 2;
    G.repeatInterval = 1500;
    Engine().anyViewActive = 1;

    std::mutex seenMutex;
    std::vector<PromptView> seen;
    std::atomic<int> open{0}, mostOpen{0};
    fake::SetPromptHook([&] {
        int now = ++open;
        int most = mostOpen.load();
        while (now > most && !mostOpen.compare_exchange_weak(most, now)) {
        }
        PromptView p;
        p.text = fake::Prompts().back().text;  // the request this prompt took
        p.busy = Ld(Alarms().busy);
        p.otherState = Ld(G.views[p.text == "first" ? 1 : 0].runState);
        p.repeating = Ld(Engine().repeatView);
        // Hold the prompt a moment so that a second thread that got through would be seen here.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        {
            std::lock_guard<std::mutex> lock(seenMutex);
            seen.push_back(p);
        }
        --open;
    });

    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        for (int pass = 0; pass < 150000 && !stop.load(); ++pass) TickerPass();  // within the fake's sleep budget
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        size_t n;
        {
            std::lock_guard<std::mutex> lock(seenMutex);
            n = seen.size();
        }
        if ((n == 2 && Ld(Alarms().busy) == 0) || std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stop = true;
    ticker.join();
    fake::JoinThreads();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].text, seen[1].text);
    EXPECT_EQ(mostOpen.load(), 1);
    for (const PromptView& p : seen) {
        EXPECT_EQ(p.busy, 1u);
        EXPECT_NE(p.repeating, 2);  // view 2's repetition gave way first
    }
    EXPECT_EQ(Ld(G.views[2].runState), kStopped);
    // The second prompt opened only once the first view's alarm was over.
    EXPECT_EQ(seen[1].otherState, kStopped);
    EXPECT_EQ(fake::CountCalls("thread"), 2);
    EXPECT_EQ(Ld(Alarms().busy), 0u);
    EXPECT_EQ(Ld(Alarms().waiting), 0u);
    fake::Reset();
}

// The user picks a time-up text and a sound from the context menu while an
// alarm thread copies the view's text for its prompt and its file for the
// alarm: under ThreadSanitizer a plain copy on either side is a data race.
TEST(AlarmThreads, MenuPicksWhileAnAlarmCopiesTheViewsTexts) {
    ResetGlobalRecord();
    fake::Reset();
    const char words[] =
        "*tex\r\nTea is ready\r\nCall home\r\n*sou\r\nBell\r\nC:\\bell.wav\r\n"
        "Gong\r\nC:\\gong.wav\r\n";
    ParseWords(reinterpret_cast<const uint8_t*>(words), sizeof words - 1);
    ASSERT_EQ(MenuWords().textCount, 2u);
    ASSERT_EQ(MenuWords().soundCount, 2u);
    G.mute = 1;
    ViewRecord& v = G.views[0];
    v.countDown = 1;
    v.presetMs = 3000;
    v.textMode = kTextWindow;
    std::strcpy(v.timeUpText, "Tea is ready");

    constexpr int kAlarms = 30;
    std::atomic<bool> done{false};
    std::thread alarm([&] {
        for (int i = 0; i < kAlarms; ++i) {
            St(v.runState, kTimeUp);
            AlarmThreadProc(0);
        }
        done = true;
    });
    for (uint32_t n = 0; !done.load(); ++n) {
        DispatchCommand(CMD_QUICK_TEXT_FIRST + n % 2);
        DispatchCommand(CMD_QUICK_SOUND_FIRST + n % 2);
    }
    alarm.join();
    EXPECT_EQ(fake::Prompts().size(), static_cast<size_t>(kAlarms));
    EXPECT_EQ(Ld(Alarms().busy), 0u);
    FreeWords();
    fake::Reset();
}

}  // namespace
