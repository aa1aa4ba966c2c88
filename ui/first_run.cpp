/*
 * Puts one yes-or-no question and turns the answer into the Simple mode level, applying the mode
 * at once on a yes.
 */
#include "ui/first_run.h"

#include "core/defaults.h"
#include "core/global_record.h"
#include "core/modes.h"
#include "core/window_calls.h"

void AskFirstRunQuestion() {
    uint32_t answer = AskPrompt(PromptKind::kLongText,
                                "Thanks for trying Jix. Right Click on the main window to set advanced options "
                                "or to see the help file. Do you want Jix to be in Simple mode?",
                                "Yes, this would be easier", "No, do not do this", false);
    // Only 1 counts as yes; every other answer falls to the normal level.
    if (answer == 1) {
        G.simpleModeLevel = kSimpleModeLevel;
        ApplySimpleMode();
    } else {
        G.simpleModeLevel = kNormalModeLevel;
    }
}
