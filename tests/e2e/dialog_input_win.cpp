/*
 * Works drop-down lists through messages with a time limit, so a hung dialog yields a failure
 * instead of blocking the driver.
 */
#include "tests/e2e/dialog_input_win.h"

#include "tests/e2e/harness_win.h"

namespace e2e {
namespace {
constexpr UINT kSendMs = 3000;
}  // namespace

bool ChooseListItem(HWND dialog, int id, int item) {
    HWND list = Control(dialog, id);
    DWORD_PTR result = 0;
    if (!list) return false;
    if (!SendMessageTimeoutA(list, CB_SETCURSEL, item, 0, SMTO_ABORTIFHUNG, kSendMs, &result)) return false;
    // A combo box sends no CBN_SELCHANGE for a selection set by message, so the dialog is told
    // here.
    return SendMessageTimeoutA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list),
                               SMTO_ABORTIFHUNG, kSendMs, &result) != 0;
}

int ListSelection(HWND dialog, int id) {
    HWND list = Control(dialog, id);
    DWORD_PTR result = 0;
    if (!list || !SendMessageTimeoutA(list, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, kSendMs, &result)) return -2;
    return static_cast<int>(static_cast<LRESULT>(result));
}

}  // namespace e2e
