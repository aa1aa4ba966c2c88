#include "dialogs/options_sheet.h"

#include "core/current_view.h"
#include "core/defaults.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "core/ticker.h"
#include "dialogs/open_dialogs.h"
#include "dialogs/prompt.h"
#include "store/settings_file.h"

namespace {

bool NoViewRuns() {
    for (const ViewRecord& v : G.views)
        if (Ld(v.runState) != 0) return false;
    return true;
}

}  // namespace

void OpenOptionsSheet(void (*showSheet)(const OptionsSheetRequest& request)) {
    if (!Claim(Opened().options, 0, 1)) return;
    if (IsSimpleMode(Ld(G.simpleModeLevel))) {
        if (AskPrompt(PromptKind::kLongText, "This will cancel Simple mode and return Jix to Normal mode?",
                      "Yes, I can handle it", "No, do not do this", true) != 1) {
            St(Opened().options, 0);
            return;
        }
        St(G.simpleModeLevel, kNormalModeLevel);
    }
    OptionsSheetRequest request;
    const uint32_t current = CurrentView();
    request.timerView = current < static_cast<uint32_t>(kViewCount) ? current : 0;
    showSheet(request);
    St(Opened().options, 0);
    // After the pages have stored theirs, so Simple mode's settings win.
    if (IsSimpleMode(Ld(G.simpleModeLevel))) ApplySimpleMode();
    SaveSettings();
    if (NoViewRuns()) PlatInvalidateWindow(false);
    // What the pages stored may move a running view's next turn (Simple mode
    // shows the seconds): a ticking thread waiting for the old one looks again.
    WakeTicker();
}
