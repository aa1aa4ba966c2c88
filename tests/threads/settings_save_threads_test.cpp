// The save takes its image while the ticking thread goes on rewriting the
// running words of the views; under ThreadSanitizer a plain copy of the
// block is a data race.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/window_shown.h"
#include "store/data_folder.h"
#include "store/settings_file.h"
#include "tests/fake/fake_platform.h"

namespace {

// The defaults, with the fake's folder as the data folder; minimised, so no
// placement is fetched.
void DefaultsInAFreshFolder() {
    ResetGlobalRecord();
    fake::Reset();
    TextCopy(Folders().dataFolder, fake::TempDir().c_str());
    LoadDefaults();
    WindowShown().state = kWindowMinimised;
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
    TextCopy(TimeUpOverride().savedTextLong, "Stand up and stretch");
    TextCopy(G.views[0].timeUpText, "Coffee");
    St(TimeUpOverride().fromCommandLine, 1);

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
    TextCopy(Folders().dataFolder, fake::TempDir().c_str());
    LoadSettings();
    EXPECT_STREQ(G.views[0].timeUpText, "Stand up and stretch");
}

// Two copies of Jix on one settings file pressing OK at the same moment,
// again and again: each save lands, the file is whole at every moment any
// reader looks, and no temporary file is left. The threads play the two
// processes; a third reads the file as the next start of Jix would.
TEST(SettingsSaveThreads, TwoCopiesSavingAtOnceBothLand) {
    DefaultsInAFreshFolder();
    // The busy replace is retried for a second of real time, as on Windows;
    // the fake clock alone would spend the retries in a fraction of a
    // millisecond, which a loaded machine can outlast.
    fake::SetRealSleeps(true);
    ASSERT_TRUE(SaveSettings());
    namespace fs = std::filesystem;
    const std::string path = fake::TempDir() + "dJixSet.dat";
    constexpr int kRounds = 40;
    std::atomic<int> failed{0};
    std::atomic<int> ready{0};
    std::atomic<int> copiesDone{0};
    std::atomic<int> torn{0};
    auto copy = [&](uint32_t pid) {
        fake::SetThreadProcessId(pid);
        ready.fetch_add(1);
        while (ready.load() < 3) std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i)
            if (!SaveSettings()) failed.fetch_add(1);
        fake::SetThreadProcessId(0);
        copiesDone.fetch_add(1);
    };
    std::thread reader([&] {
        ready.fetch_add(1);
        while (copiesDone.load() < 2) {
            std::error_code ec;
            const auto size = fs::file_size(path, ec);
            if (ec || size != kSettingsFileSize) torn.fetch_add(1);
        }
    });
    std::thread first(copy, 1111u), second(copy, 2222u);
    first.join();
    second.join();
    reader.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(torn.load(), 0);  // missing, empty or cut short at some moment

    EXPECT_EQ(fs::file_size(path), kSettingsFileSize);
    for (const auto& entry : fs::directory_iterator(fake::TempDir()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}
