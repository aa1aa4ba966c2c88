/*
 * Gathers the window, display and prompt functions in one local table, then passes it on in a
 * single call.
 */
#include "ui/install_calls.h"

#include "core/window_calls.h"
#include "dialogs/prompt.h"
#include "display/view_changes.h"
#include "ui/controls.h"

void InstallWindowCalls() {
    // The empty braces leave no entry indeterminate, even one not assigned below.
    WindowCalls calls{};
    calls.updateButtonTexts = UiUpdateButtonTexts;
    calls.showHideControls = UiShowHideControls;
    calls.buildSystemMenu = UiBuildSystemMenu;
    calls.putTimeInBoxes = UiPutTimeInBoxes;
    calls.readBoxes = UiReadBoxes;
    calls.repaintChangedViews = DisplayRepaintChangedViews;
    calls.forgetViewLooks = DisplayForgetViewLooks;
    calls.showPrompt = DialogShowPrompt;
    SetWindowCalls(calls);
}
