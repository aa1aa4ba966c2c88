// OK in "Until..." gives the current view the typed time-up text while an
// alarm thread copies that view's text for its prompt: under
// ThreadSanitizer a plain copy on the dialog's side is a data race.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "core/global_record.h"
#include "core/shared_word.h"
#include "core/time_up.h"
#include "core/timer_engine.h"
#include "dialogs/until_dialog.h"
#include "tests/fake/fake_platform.h"

namespace {

TEST(UntilThreads, OkWhileAnAlarmCopiesTheViewsText) {
    ResetGlobalRecord();
    fake::Reset();
    G.mute = 1;
    ViewRecord& v = G.views[0];
    v.countDown = 1;
    v.presetMs = 3000;
    v.textMode = kTextWindow;
    std::strcpy(v.timeUpText, "Standup");

    constexpr int kAlarms = 30;
    std::atomic<bool> done{false};
    std::thread alarm([&] {
        for (int i = 0; i < kAlarms; ++i) {
            St(v.runState, kTimeUp);
            AlarmThreadProc(0);
        }
        done = true;
    });
    for (uint32_t n = 0; !done.load(); ++n) UntilChosen({14, 30, 0}, n % 2 == 0 ? "Standup" : "Call the office");
    alarm.join();
    EXPECT_EQ(fake::Prompts().size(), static_cast<size_t>(kAlarms));
    fake::Reset();
}

}  // namespace
