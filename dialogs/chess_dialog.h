// The chess clock options: the players' names, times, increments and colours,
// the time control (a preset, the delay kind, a second stage, byo-yomi, the
// low-time beep), the flag fall alarm and hourglass timing; "Start" begins a game. The
// Windows dialog procedure (chess_dialog_win.cpp) turns messages into these.
#pragma once

#include "core/global_record.h"

enum ChessDialogAnswer : int {
    kChessDialogOpen,      // the dialog stays
    kChessDialogReverted,  // closed without a game ("Revert to normal mode", Esc)
    kChessDialogStarted,   // closed, and the game has begun
};

// modalOpen, every view stopped, then the controls from the record.
void ChessDialogOpen(Handle dialog);
void ChessDialogEnableRules(Handle dialog);
// A WM_COMMAND of a control: its id and notification code (0 is a click).
ChessDialogAnswer ChessDialogCommand(Handle dialog, int id, int code);
// The dialog could not be shown: nothing stays marked open.
void ChessDialogFailed();
