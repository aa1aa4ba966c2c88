// The end-to-end cases; each takes the case folder (a Windows path holding a
// fresh copy of Jix.exe) and returns kPass, kFail or kSkip.
#pragma once

#include <string>

namespace e2e {

using CaseFunction = int (*)(const std::string& folder);

struct Case {
  const char* name;
  CaseFunction run;
};

// Start-up: the first-run question, the command line, settings kept between runs.
int FirstRunSimple(const std::string& folder);
int FirstRunNormal(const std::string& folder);
int CommandLineBoxes(const std::string& folder);
int SettingsRoundTrip(const std::string& folder);
int PositionRemembered(const std::string& folder);
int DamagedWindowSettings(const std::string& folder);
int SettingsHeldOpen(const std::string& folder);
int SecondCopyBringsFirstForward(const std::string& folder);
// The end of the session: settings saved when asked, the end only when it comes.
int SessionEndCancelled(const std::string& folder);

// The count: start, stop and reset by button and key; time up; the minimised title.
int StartStopResetButtons(const std::string& folder);
int StartStopResetKeys(const std::string& folder);
int ResetNormalisesBoxes(const std::string& folder);
int MinimisedTitleCounts(const std::string& folder);
int TimeUpOk(const std::string& folder);
int TimeUpRepeat(const std::string& folder);
int TimeUpCommandLineText(const std::string& folder);
// Ten minutes of four 3-second views restarting themselves (tests/e2e/soak_run.sh):
// the alarms' threads and the memory stay flat.
int AlarmSoak(const std::string& folder);

// The window: layout of the boxes by width, the views' cells and colours.
int DaysBoxByWidth(const std::string& folder);
// Every dialog opens wholly inside the work area, also with the window in a corner.
int DialogsInsideWorkArea(const std::string& folder);
int ViewCells(const std::string& folder);

// The menus and window states: menu commands, the menu's entries, the tray,
// the system menu and the placement after maximising or minimising.
int MenuTogglesSaved(const std::string& folder);
int MenuWindowSizes(const std::string& folder);
int MenuFullScreen(const std::string& folder);
int MenuHideButtons(const std::string& folder);
int MenuDayView(const std::string& folder);
int MenuNoSeconds(const std::string& folder);
int MenuOneView(const std::string& folder);
int MenuFourViews(const std::string& folder);
int TrayModes(const std::string& folder);
int SystemMenuEntries(const std::string& folder);
int PlacementAfterMaxMin(const std::string& folder);

// The options sheet: opening it, the Misc and Quick Set pages, Simple mode.
int OptionsSheetOpens(const std::string& folder);
int MiscTransparencyOnTop(const std::string& folder);
int MiscResetNoYes(const std::string& folder);
int SimpleThenCancel(const std::string& folder);
int SimpleModeAsksFirst(const std::string& folder);
int QuickSetEntryUsed(const std::string& folder);

// The Timer page of the options sheet.
int TimerPageIntervalClamped(const std::string& folder);
int TimerPageSelectorThenCancel(const std::string& folder);
int TimerPageFileBoxFollowsKind(const std::string& folder);
int TimerPageTestButton(const std::string& folder);
int TimerPageFontSizeLimited(const std::string& folder);
int TimerPageWaveTestStop(const std::string& folder);
int WaveThreadsEnd(const std::string& folder);
int TimerPageSwatches(const std::string& folder);
int TimerPageTooltips(const std::string& folder);
int TimerPageSwatchFollowsChooser(const std::string& folder);

// The chess clock options.
int ChessDialogGame(const std::string& folder);
int ChessMoves(const std::string& folder);
int ChessHourglassSum(const std::string& folder);
int ChessAtStart(const std::string& folder);
// The About sheet: its pages, its one way out, one at a time.
int AboutSheet(const std::string& folder);
// Every dialog and page: controls inside, apart, each reached by a click at
// its centre; with Wine's fonts and with Windows' dialog faces.
int DialogLayout(const std::string& folder);
// The layout rules themselves, on made-up windows that break or keep them.
int LayoutRules(const std::string& folder);
// Input: a click on a view, the quick-set popup, keys with the focus in a time box.
int ClickSelectsView(const std::string& folder);
int QuickSetPopup(const std::string& folder);
int QuickSetPopupEnter(const std::string& folder);
int QuickSetPopupCaptionsFit(const std::string& folder);
int KeysInTimeBox(const std::string& folder);
// At 150 %, in a prefix of its own (tests/e2e/dpi_run.sh): sizes, digits, dialogs.
int Dpi144(const std::string& folder);

}  // namespace e2e
