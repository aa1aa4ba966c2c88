// jix_driver: runs one end-to-end case against the real Jix.exe.
//   jix_driver --list            prints the case names, one a line
//   jix_driver <case> <folder>   runs the case in folder (a Windows path, or a
//                                Unix path, which is reached through drive Z:)
// Exit code: 0 pass, 1 fail, 77 skip.
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/e2e/cases.h"
#include "tests/e2e/harness_win.h"

namespace {

const e2e::Case kCases[] = {
    {"first_run_simple", e2e::FirstRunSimple},
    {"first_run_normal", e2e::FirstRunNormal},
    {"command_line_boxes", e2e::CommandLineBoxes},
    {"start_stop_reset_buttons", e2e::StartStopResetButtons},
    {"start_stop_reset_keys", e2e::StartStopResetKeys},
    {"reset_normalises_boxes", e2e::ResetNormalisesBoxes},
    {"minimised_title_counts", e2e::MinimisedTitleCounts},
    {"time_up_ok", e2e::TimeUpOk},
    {"time_up_repeat", e2e::TimeUpRepeat},
    {"time_up_command_line_text", e2e::TimeUpCommandLineText},
    {"alarm_soak", e2e::AlarmSoak},
    {"settings_round_trip", e2e::SettingsRoundTrip},
    {"position_remembered", e2e::PositionRemembered},
    {"damaged_window_settings", e2e::DamagedWindowSettings},
    {"settings_held_open", e2e::SettingsHeldOpen},
    {"second_copy_brings_first_forward", e2e::SecondCopyBringsFirstForward},
    {"session_end_cancelled", e2e::SessionEndCancelled},
    {"days_box_by_width", e2e::DaysBoxByWidth},
    {"dialogs_inside_work_area", e2e::DialogsInsideWorkArea},
    {"view_cells", e2e::ViewCells},
    {"menu_toggles_saved", e2e::MenuTogglesSaved},
    {"menu_window_sizes", e2e::MenuWindowSizes},
    {"menu_full_screen", e2e::MenuFullScreen},
    {"menu_hide_buttons", e2e::MenuHideButtons},
    {"menu_day_view", e2e::MenuDayView},
    {"menu_no_seconds", e2e::MenuNoSeconds},
    {"menu_one_view_entries", e2e::MenuOneView},
    {"menu_four_view_entries", e2e::MenuFourViews},
    {"tray_modes", e2e::TrayModes},
    {"system_menu_entries", e2e::SystemMenuEntries},
    {"placement_after_max_min", e2e::PlacementAfterMaxMin},
    {"options_sheet_opens", e2e::OptionsSheetOpens},
    {"misc_transparency_on_top", e2e::MiscTransparencyOnTop},
    {"misc_reset_no_yes", e2e::MiscResetNoYes},
    {"simple_then_cancel", e2e::SimpleThenCancel},
    {"simple_mode_asks_first", e2e::SimpleModeAsksFirst},
    {"quick_set_entry_used", e2e::QuickSetEntryUsed},
    {"timer_page_interval_clamped", e2e::TimerPageIntervalClamped},
    {"timer_page_selector_then_cancel", e2e::TimerPageSelectorThenCancel},
    {"timer_page_file_box_follows_kind", e2e::TimerPageFileBoxFollowsKind},
    {"timer_page_test_button", e2e::TimerPageTestButton},
    {"timer_page_font_size_limited", e2e::TimerPageFontSizeLimited},
    {"timer_page_wave_test_stop", e2e::TimerPageWaveTestStop},
    {"wave_threads_end", e2e::WaveThreadsEnd},
    {"timer_page_swatches", e2e::TimerPageSwatches},
    {"timer_page_tooltips", e2e::TimerPageTooltips},
    {"timer_page_swatch_follows_chooser", e2e::TimerPageSwatchFollowsChooser},
    {"chess_dialog_game", e2e::ChessDialogGame},
    {"chess_moves", e2e::ChessMoves},
    {"chess_hourglass_sum", e2e::ChessHourglassSum},
    {"chess_at_start", e2e::ChessAtStart},
    {"about_sheet", e2e::AboutSheet},
    {"dialog_layout", e2e::DialogLayout},
    {"layout_rules", e2e::LayoutRules},
    {"click_selects_view", e2e::ClickSelectsView},
    {"quick_set_popup", e2e::QuickSetPopup},
    {"quick_set_popup_enter", e2e::QuickSetPopupEnter},
    {"quick_set_popup_captions_fit", e2e::QuickSetPopupCaptionsFit},
    {"keys_in_time_box", e2e::KeysInTimeBox},
    {"dpi_144", e2e::Dpi144},
};

// Wine maps the Unix root to drive Z:.
std::string WindowsPath(std::string path) {
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  while (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (const auto& c : kCases) std::printf("%s\n", c.name);
    return 0;
  }
  if (argc != 3) {
    std::fprintf(stderr, "usage: jix_driver --list | jix_driver <case> <folder>\n");
    return e2e::kFail;
  }
  for (const auto& c : kCases) {
    if (std::strcmp(argv[1], c.name) == 0) {
      e2e::SetCaseName(c.name);
      return c.run(WindowsPath(argv[2]));
    }
  }
  e2e::SetCaseName(argv[1]);
  return e2e::Fail("no such case");
}
