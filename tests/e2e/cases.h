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

// Every case, in one place: X(name on the driver's command line, function),
// in the order the suite runs them (jix_driver --list). The function is
// defined in the cases_*_win.cpp of its subject; adding a case is a line here
// and its definition there.
#define JIX_E2E_CASES(X)                                                                     \
    /* Start-up: the first-run question, the command line, settings kept between runs. */    \
    X(first_run_simple, FirstRunSimple)                                                      \
    X(first_run_normal, FirstRunNormal)                                                      \
    X(command_line_boxes, CommandLineBoxes)                                                  \
    /* The count: start, stop and reset by button, key and thumbnail; time up and its */     \
    /* notice; the minimised title. */                                                       \
    X(start_stop_reset_buttons, StartStopResetButtons)                                       \
    X(start_stop_reset_keys, StartStopResetKeys)                                             \
    X(thumb_buttons_clicks, ThumbButtonsClicks)                                              \
    X(reset_normalises_boxes, ResetNormalisesBoxes)                                          \
    X(minimised_title_counts, MinimisedTitleCounts)                                          \
    X(count_with_caret_in_box, CountWithCaretInBox)                                          \
    /* Time added while it counts: the key +, the menu's "+5 min". */                        \
    X(plus_key_adds_a_minute, PlusKeyAddsAMinute)                                            \
    X(menu_adds_five_minutes, MenuAddsFiveMinutes)                                           \
    /* Counting to a clock time: /t=, a bad /t= told once, "Until..." from the menu and */   \
    /* from the quick-set popup. */                                                          \
    X(until_command_line_counts, UntilCommandLineCounts)                                     \
    X(until_bad_value_told_once, UntilBadValueToldOnce)                                      \
    X(until_dialog_sets_the_boxes, UntilDialogSetsTheBoxes)                                  \
    X(until_from_quick_set, UntilFromQuickSet)                                               \
    /* When it will ring: the menu's "Show Ring Time" under the digits. */                   \
    X(ring_time_under_digits, RingTimeUnderDigits)                                           \
    X(time_up_ok, TimeUpOk)                                                                  \
    X(time_up_repeat, TimeUpRepeat)                                                          \
    X(time_up_command_line_text, TimeUpCommandLineText)                                      \
    X(notice_when_minimised, NoticeWhenMinimised)                                            \
    /* Ten minutes of four 3-second views restarting themselves (tests/e2e/soak_run.sh): */  \
    /* the alarms' threads and the memory stay flat. */                                      \
    X(alarm_soak, AlarmSoak)                                                                 \
    /* Start-up again: settings kept between runs, a damaged or held file, a second copy; */ \
    /* F1 in a folder of any letters, with or without a program for .htm files. */           \
    X(settings_round_trip, SettingsRoundTrip)                                                \
    X(settings_kept_through_a_link, SettingsKeptThroughALink)                                \
    X(position_remembered, PositionRemembered)                                               \
    X(damaged_window_settings, DamagedWindowSettings)                                        \
    X(settings_held_open, SettingsHeldOpen)                                                  \
    X(letters_folder, LettersFolder)                                                         \
    X(help_always_opens, HelpAlwaysOpens)                                                    \
    X(read_only_folder, ReadOnlyFolder)                                                      \
    X(second_copy_brings_first_forward, SecondCopyBringsFirstForward)                        \
    /* The end of the session: settings saved when asked, the end only when it comes. */     \
    X(session_end_cancelled, SessionEndCancelled)                                            \
    /* The window: layout of the boxes by width, the views' cells and colours. */            \
    X(days_box_by_width, DaysBoxByWidth)                                                     \
    /* Every dialog opens wholly inside the work area, also with the window in a corner. */  \
    X(dialogs_inside_work_area, DialogsInsideWorkArea)                                       \
    X(view_cells, ViewCells)                                                                 \
    /* The menus and window states: menu commands, the menu's entries, the tray, */          \
    /* the system menu and the placement after maximising or minimising. */                  \
    X(menu_toggles_saved, MenuTogglesSaved)                                                  \
    X(menu_window_sizes, MenuWindowSizes)                                                    \
    X(menu_full_screen, MenuFullScreen)                                                      \
    X(menu_hide_buttons, MenuHideButtons)                                                    \
    X(menu_day_view, MenuDayView)                                                            \
    X(menu_no_seconds, MenuNoSeconds)                                                        \
    X(menu_one_view_entries, MenuOneView)                                                    \
    X(menu_four_view_entries, MenuFourViews)                                                 \
    X(tray_modes, TrayModes)                                                                 \
    X(system_menu_entries, SystemMenuEntries)                                                \
    X(placement_after_max_min, PlacementAfterMaxMin)                                         \
    /* The options sheet: opening it, the Misc and Quick Set pages, Simple mode. */          \
    X(options_sheet_opens, OptionsSheetOpens)                                                \
    X(misc_transparency_on_top, MiscTransparencyOnTop)                                       \
    X(misc_reset_no_yes, MiscResetNoYes)                                                     \
    X(simple_then_cancel, SimpleThenCancel)                                                  \
    X(simple_mode_asks_first, SimpleModeAsksFirst)                                           \
    X(quick_set_entry_used, QuickSetEntryUsed)                                               \
    /* The Keys page: hot keys from another window, one held elsewhere, start at sign-in. */ \
    X(hot_keys_from_another_window, HotKeysFromAnotherWindow)                                \
    X(hot_key_held_elsewhere, HotKeyHeldElsewhere)                                           \
    X(hot_key_typed_under_the_sheet, HotKeyTypedUnderTheSheet)                               \
    X(sign_in_run_value, SignInRunValue)                                                     \
    /* The Timer page of the options sheet. */                                               \
    X(timer_page_interval_clamped, TimerPageIntervalClamped)                                 \
    X(timer_page_selector_then_cancel, TimerPageSelectorThenCancel)                          \
    X(timer_page_opens_on_current_view, TimerPageOpensOnCurrentView)                         \
    X(timer_page_file_box_follows_kind, TimerPageFileBoxFollowsKind)                         \
    X(timer_page_test_button, TimerPageTestButton)                                           \
    X(timer_page_font_size_limited, TimerPageFontSizeLimited)                                \
    X(timer_page_wave_test_stop, TimerPageWaveTestStop)                                      \
    X(wave_in_letters_folder, WaveInLettersFolder)                                           \
    X(wave_threads_end, WaveThreadsEnd)                                                      \
    X(timer_page_swatches, TimerPageSwatches)                                                \
    X(timer_page_tooltips, TimerPageTooltips)                                                \
    X(timer_page_swatch_follows_chooser, TimerPageSwatchFollowsChooser)                      \
    X(reminder_before_the_end, ReminderBeforeTheEnd)                                         \
    /* The chess clock options. */                                                           \
    X(chess_dialog_game, ChessDialogGame)                                                    \
    X(chess_moves, ChessMoves)                                                               \
    X(chess_hourglass_sum, ChessHourglassSum)                                                \
    X(chess_fischer_increments, ChessFischerIncrements)                                      \
    X(chess_at_start, ChessAtStart)                                                          \
    X(chess_flag_fall_space, ChessFlagFallSpace)                                             \
    X(chess_stray_keys, ChessStrayKeys)                                                      \
    X(chess_thumb_clicks, ChessThumbClicks)                                                  \
    X(chess_pause, ChessPause)                                                               \
    X(chess_long_names, ChessLongNames)                                                      \
    /* The About sheet: its pages, its one way out, one at a time. */                        \
    X(about_sheet, AboutSheet)                                                               \
    /* Every dialog and page: controls inside, apart, each reached by a click at */          \
    /* its centre; with Wine's fonts and with Windows' dialog faces. */                      \
    X(dialog_layout, DialogLayout)                                                           \
    /* The layout rules themselves, on made-up windows that break or keep them. */           \
    X(layout_rules, LayoutRules)                                                             \
    /* Input: a click on a view, the quick-set popup, keys with the focus in a time box. */  \
    X(click_selects_view, ClickSelectsView)                                                  \
    X(quick_set_popup, QuickSetPopup)                                                        \
    X(quick_set_popup_enter, QuickSetPopupEnter)                                             \
    X(quick_set_popup_captions_fit, QuickSetPopupCaptionsFit)                                \
    X(keys_in_time_box, KeysInTimeBox)                                                       \
    /* At 150 %, in a prefix of its own (tests/e2e/dpi_run.sh): sizes, digits, dialogs. */   \
    X(dpi_144, Dpi144)

#define JIX_E2E_DECLARE(name, function) int function(const std::string& folder);
JIX_E2E_CASES(JIX_E2E_DECLARE)
#undef JIX_E2E_DECLARE

}  // namespace e2e
