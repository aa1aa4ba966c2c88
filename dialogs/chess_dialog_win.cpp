// The chess clock options dialog (template 1600), modal to the main window.
#include <windows.h>

#include "core/platform.h"
#include "core/win_handles_win.h"
#include "core/work_area_win.h"
#include "dialogs/chess_dialog.h"
#include "dialogs/dialog_controls.h"
#include "resources/resource.h"

namespace {

// Messages answered with FALSE get the dialog manager's default handling, which is why WM_DESTROY
// returns it even after its own work.
INT_PTR CALLBACK ChessDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            ChessDialogOpen(AsHandle(dialog));
            KeepInWorkArea(dialog);
            return TRUE;
        case WM_COMMAND:
            // EndDialog only marks the dialog for closing; DialogBoxParamA returns the given
            // answer after this procedure has returned.
            switch (ChessDialogCommand(AsHandle(dialog), LOWORD(wParam), HIWORD(wParam))) {
                case kChessDialogStarted: EndDialog(dialog, kChessDialogStarted); break;
                case kChessDialogReverted: EndDialog(dialog, kChessDialogReverted); break;
                case kChessDialogOpen: break;
            }
            return TRUE;
        case WM_DESTROY:
            // The controls die with the dialog; their tools must not stay behind.
            DlgForgetTooltips(AsHandle(dialog));
            return FALSE;
        default: return FALSE;
    }
}

}  // namespace

bool PlatOpenChessDialog() {
    const INT_PTR answer =
        DialogBoxParamA(ModuleInstance(), MAKEINTRESOURCEA(IDD_CHESS), MainWindow(), ChessDialogProc, 0);
    // DialogBoxParamA gives -1 when it fails and 0 for an invalid owner window. 0 is also
    // kChessDialogOpen, but that value is not passed to EndDialog, so a 0 here cannot be an answer
    // of the dialog.
    if (answer == -1 || answer == 0) ChessDialogFailed();
    return answer == kChessDialogStarted;
}
