#include "dialogs/until_dialog.h"

#include "core/chess.h"
#include "core/current_view.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/platform.h"
#include "core/program_handles.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/timer_engine.h"
#include "core/until_time.h"
#include "core/window_calls.h"
#include "dialogs/open_dialogs.h"
#include "resources/resource.h"

void UntilCommand() {
    // The tray icon's menu still opens under the options sheet, whose OK
    // would store its own time-up text over the one typed here.
    if (Ld(Opened().modal) == 1 || Ld(Opened().options) != 0 || Ld(ChessGame().mode) != kChessOff ||
        Ld(Engine().randomTimes) == 1)
        return;
    St(Opened().modal, 1);
    PlatOpenUntilDialog();
    St(Opened().modal, 0);
}

const char* UntilDayText(const ClockTime& time) {
    const UntilAnswer answer = TimeUntil(time);
    if (!answer.found) return "";
    return answer.tomorrow ? "Tomorrow" : "Today";
}

void UntilChosen(const ClockTime& time, const char* timeUpText) {
    // The dialog is closing: the Reset and Start posted below must not be
    // dropped as commands under a modal window.
    St(Opened().modal, 0);
    const UntilAnswer answer = TimeUntil(time);
    if (!answer.found) {
        AskPrompt(PromptKind::kLongText, "The time zone could not be read, so the time left is not known.", "OK", "",
                  Ld(Handles().mainWindow) != 0);
        return;
    }
    St(G.boxDays, 0);
    St(G.boxHours, answer.seconds / 3600);
    St(G.boxMinutes, answer.seconds / 60 % 60);
    St(G.boxSeconds, answer.seconds % 60);
    const uint32_t view = CurrentView();
    // An alarm thread may be copying the text for its prompt.
    if (timeUpText != nullptr && timeUpText[0] != '\0' && view < kViewCount)
        StoreSharedText(G.views[view].timeUpText, timeUpText, sizeof G.views[view].timeUpText);
    PutTimeInBoxes();
    PlatPostCommand(CMD_RESET);
    if (Ld(G.quickSetAutoStart) == 1 && CurrentRunState() == 0) PlatPostCommand(CMD_START_STOP);
}
