// The chess clock options as a user meets them: the colour lists always
// differ, Start begins a game with the player who has White, a flag fall
// names that player, and after the answer the options are back for the next
// game; "Revert to normal mode" leaves chess alone.
#include <windows.h>

#include <string>

#include "resources/resource.h"
#include "tests/e2e/cases.h"
#include "tests/e2e/dialog_input_win.h"
#include "tests/e2e/harness_win.h"

namespace e2e {
namespace {

constexpr const char* kCaption = "Chess Clock Options";

HWND FindChessDialog(const Program& jix) {
  for (HWND window : TopWindows(jix.Pid(), "#32770")) {
    if (WindowText(window) == kCaption) return window;
  }
  return nullptr;
}

HWND WaitChessDialog(const Program& jix, DWORD timeoutMs) {
  HWND dialog = nullptr;
  WaitUntil([&] { return (dialog = FindChessDialog(jix)) != nullptr; }, timeoutMs);
  return dialog;
}

// Leaves whatever a failed case left open, then the program.
void CloseAll(Program& jix) {
  if (HWND prompt = jix.FindPrompt()) ClickAsync(prompt, IDOK);
  if (HWND dialog = WaitChessDialog(jix, 3000)) ClickAsync(dialog, IDCANCEL);
  jix.Close(10000);
}

}  // namespace

int ChessDialogGame(const std::string& folder) {
  Program jix;
  HWND main = jix.StartPastFirstRun(folder);
  if (!main) return kFail;
  PostCommand(main, CMD_CHESS);  // what the menu's "Chess" sends
  HWND dialog = WaitChessDialog(jix, 5000);
  if (!dialog) return Fail("the chess command showed no \"%s\" within 5 s", kCaption);
  if (ListSelection(dialog, IDC_CHESS_LEFT_COLOUR) != 0 || ListSelection(dialog, IDC_CHESS_RIGHT_COLOUR) != 1) {
    CloseAll(jix);
    return Fail("at opening the colours read left %d, right %d; expected White (0) and Black (1)",
                ListSelection(dialog, IDC_CHESS_LEFT_COLOUR), ListSelection(dialog, IDC_CHESS_RIGHT_COLOUR));
  }
  if (!ChooseListItem(dialog, IDC_CHESS_LEFT_COLOUR, 1) || ListSelection(dialog, IDC_CHESS_RIGHT_COLOUR) != 0) {
    CloseAll(jix);
    return Fail("Black on the left: the right list reads %d, expected White (0)",
                ListSelection(dialog, IDC_CHESS_RIGHT_COLOUR));
  }
  const struct {
    int id;
    const char* text;
  } typed[] = {{IDC_CHESS_LEFT_NAME, "Ann"},    {IDC_CHESS_RIGHT_NAME, "Bob"},  {IDC_CHESS_LEFT_MINUTES, "0"},
               {IDC_CHESS_LEFT_SECONDS, "3"},   {IDC_CHESS_RIGHT_MINUTES, "0"}, {IDC_CHESS_RIGHT_SECONDS, "3"}};
  for (const auto& t : typed) {
    if (!SetControlText(dialog, t.id, t.text)) {
      CloseAll(jix);
      return Fail("could not type into control %d", t.id);
    }
  }
  SaveImage(StableCapture(dialog, RECT{0, 0, ClientSize(dialog).cx, ClientSize(dialog).cy}, 3000),
            JoinPath(folder, "chess-dialog.bmp"));
  ClickAsync(dialog, IDOK);
  if (!WaitUntil([&] { return FindChessDialog(jix) == nullptr; }, 5000)) {
    CloseAll(jix);
    return Fail("the dialog stayed open after Start");
  }
  // The right player has White and moves first; 3 seconds later the flag falls.
  HWND prompt = jix.WaitPrompt(10000);
  if (!prompt) {
    CloseAll(jix);
    return Fail("no prompt within 10 s of starting a 3-second game");
  }
  std::string message;
  if (!WaitControlText(prompt, IDC_PROMPT_MESSAGE, "Time has expired for Bob", 2000, &message)) {
    CloseAll(jix);
    return Fail("the flag-fall prompt reads \"%s\", expected \"Time has expired for Bob\"", message.c_str());
  }
  ClickAsync(prompt, IDOK);
  dialog = WaitChessDialog(jix, 5000);
  if (!dialog) {
    CloseAll(jix);
    return Fail("the chess options did not open again within 5 s of answering the prompt");
  }
  ClickAsync(dialog, IDCANCEL);
  if (!WaitUntil([&] { return FindChessDialog(jix) == nullptr; }, 5000)) {
    CloseAll(jix);
    return Fail("\"Revert to normal mode\" did not close the dialog");
  }
  if (!WaitUntil([&] { return ControlVisible(main, IDC_BUTTON_START); }, 3000)) {
    jix.Close(10000);
    return Fail("after \"Revert to normal mode\" the Start button is not shown again");
  }
  if (!jix.Close(10000)) return Fail("the program did not end within 10 s of WM_CLOSE");
  return kPass;
}

}  // namespace e2e
