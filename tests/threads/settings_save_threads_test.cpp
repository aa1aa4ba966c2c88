// The save takes its image while the ticking thread goes on rewriting the
// running words of the views; under ThreadSanitizer a plain copy of the
// block is a data race.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "store/settings_file.h"
#include "tests/fake/fake_platform.h"

namespace {

// The defaults, with the fake's folder as the data folder; minimised, so no
// placement is fetched.
void DefaultsInAFreshFolder() {
    ResetGlobalRecord();
    fake::Reset();
    TextCopy(G.dataFolder, fake::TempDir().c_str());
    LoadDefaults();
    G.windowState = kWindowMinimised;
}

}  // namespace

TEST(SettingsSaveThreads, ImageIsTakenWhileViewsTick) {
    DefaultsInAFreshFolder();

    std::atomic<bool> done{false};
    std::thread ticker([&] {
        for (uint32_t n = 0; !done.load(); ++n)
            for (ViewRecord& v : G.views) {
                St(v.startTick, n);
                St(v.runState, 10 + n % 8);
                St(v.timeTextWeight, n);
            }
    });
    for (int i = 0; i < 20; ++i) SaveSettings();
    done = true;
    ticker.join();

    FILE* f = std::fopen((fake::TempDir() + "dJixSet.dat").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 0, SEEK_END);
    EXPECT_EQ(std::ftell(f), static_cast<long>(kSettingsFileSize));
    std::fclose(f);
}

// With /a= in force the file holds the user's own text, but view 0 keeps
// the command line's text throughout: an alarm thread showing it in the
// time-up prompt must never see the user's text, nor a half-written one.
TEST(SettingsSaveThreads, CommandLineTextStaysWhileAnAlarmShowsIt) {
    DefaultsInAFreshFolder();
    TextCopy(G.savedTimeUpText, "Stand up and stretch");
    TextCopy(G.savedTimeUpTextLong, "Stand up and stretch");
    TextCopy(G.views[0].timeUpText, "Coffee");
    St(G.timeUpTextFromCommandLine, 1);

    std::atomic<bool> done{false};
    std::atomic<int> otherTexts{0};
    std::thread alarm([&] {
        char shown[sizeof G.views[0].timeUpText];
        while (!done.load()) {
            LoadSharedText(shown, G.views[0].timeUpText, sizeof shown);
            if (std::strcmp(shown, "Coffee") != 0) ++otherTexts;
        }
    });
    for (int i = 0; i < 50; ++i) SaveSettings();
    done = true;
    alarm.join();
    EXPECT_EQ(otherTexts.load(), 0);

    ResetGlobalRecord();
    TextCopy(G.dataFolder, fake::TempDir().c_str());
    LoadSettings();
    EXPECT_STREQ(G.views[0].timeUpText, "Stand up and stretch");
}
