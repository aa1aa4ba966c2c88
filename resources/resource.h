// The one home of Jix's command, control and resource ids: the resource
// script, the window code and the portable dispatcher all take them from here.
#pragma once

// Commands (WM_COMMAND ids).
#define CMD_START_STOP 1000
#define CMD_RESET 1004
#define CMD_OPTIONS 1006
#define CMD_HELP 1007
#define CMD_ABOUT 1008
#define CMD_REVERSE 1009
#define CMD_START_STOP_VIEW_1 1020
#define CMD_START_STOP_VIEW_0 1021
#define CMD_REVERSE_VIEW_1 1022
#define CMD_SERIES 2003
#define CMD_MUTEX 2004
#define CMD_HIDE_BUTTONS 2005
#define CMD_PLAY_MEDIA 2006
#define CMD_FULL_SCREEN 2007
#define CMD_ON_TOP 2008
#define CMD_MUTE 2009
#define CMD_TERMINATE_SOUND 2010
#define CMD_TRANSPARENT 2011
#define CMD_EXIT 2012
#define CMD_NO_SECONDS 2013
#define CMD_RANDOM 2014
#define CMD_START_ALL 2015
#define CMD_STOP_ALL 2016
#define CMD_SMALL_RESTORE 2017
#define CMD_CHESS 2018
#define CMD_CHESS_PAUSE 2024
#define CMD_CHESS_DELAY_END 2025
#define CMD_DAYS_NONE 2020
#define CMD_DAYS_IF_BIG 2021
#define CMD_DAYS_ALWAYS 2022
#define CMD_VIEWS_SINGLE 2030
#define CMD_VIEWS_DOUBLE 2031
#define CMD_VIEWS_TRIPLE 2032
#define CMD_VIEWS_QUAD 2033
#define CMD_SIZE_SMALL 2040
#define CMD_SIZE_MEDIUM 2041
#define CMD_SIZE_LARGE 2042
// The global hot keys' own commands (core/hot_keys.h).
#define CMD_SHOW_HIDE 2050
#define CMD_QUICK_SET_AT_POINTER 2051
#define CMD_STOP_ALARM 2052
// The taskbar thumbnail's buttons: their clicks come as WM_COMMAND with these
// ids (and THBN_CLICKED), never dispatched as commands of their own.
#define THUMB_START_STOP 2070
#define THUMB_RESET 2071
// Time added to the current view, or taken from it (core/time_added.h).
#define CMD_ADD_MINUTE 2080
#define CMD_ADD_FIVE_MINUTES 2081
#define CMD_TAKE_MINUTE 2082
// "Until...": the dialog that counts to a clock time (dialogs/until_dialog.h);
// also the quick-set popup's last button.
#define CMD_UNTIL 2090
#define CMD_SHOW_RING_TIME 2095
#define CMD_QUICK_TEXT_FIRST 2101
#define CMD_QUICK_TEXT_LAST 2299
#define CMD_QUICK_SOUND_FIRST 2301
#define CMD_QUICK_SOUND_LAST 2399

// Controls of the main window (buttons carry their command's id).
#define IDC_BUTTON_START 1000
#define IDC_BOX_HOURS 1001
#define IDC_BOX_MINUTES 1002
#define IDC_BOX_SECONDS 1003
#define IDC_BUTTON_RESET 1004
#define IDC_BOX_DAYS 1005
#define IDC_BUTTON_OPTIONS 1006
#define IDC_BUTTON_ABOUT 1008
#define IDC_BUTTON_DIRECTION 1009
#define IDC_SPIN_HOURS 1101
#define IDC_SPIN_MINUTES 1102
#define IDC_SPIN_SECONDS 1103
#define IDC_SPIN_DAYS 1105

// System-menu entries of our own.
#define SYS_START_STOP 1
#define SYS_RESET 3
#define SYS_SMALL 2017

// Tray icon callback (WM_USER + 5).
#define TRAY_CALLBACK_MESSAGE 1029
// Another thread has left requests for the window thread (WM_USER + 6):
// it drains them (core/window_requests.h).
#define WINDOW_REQUEST_MESSAGE 1030

// Resources.
#define IDI_JIX 500
#define IDD_PROMPT 1601
#define IDC_PROMPT_MESSAGE 1601
#define IDD_QUICK_SET_POPUP 1006
// The quick-set popup's twelve entries, in their order; the popup answers
// any id from the first up to IDC_QUICK_SET_BUTTON_END with that id.
#define IDC_QUICK_SET_BUTTON_1 1201
#define IDC_QUICK_SET_BUTTON_2 1202
#define IDC_QUICK_SET_BUTTON_3 1203
#define IDC_QUICK_SET_BUTTON_4 1204
#define IDC_QUICK_SET_BUTTON_5 1205
#define IDC_QUICK_SET_BUTTON_6 1206
#define IDC_QUICK_SET_BUTTON_7 1207
#define IDC_QUICK_SET_BUTTON_8 1208
#define IDC_QUICK_SET_BUTTON_9 1209
#define IDC_QUICK_SET_BUTTON_10 1210
#define IDC_QUICK_SET_BUTTON_11 1211
#define IDC_QUICK_SET_BUTTON_12 1212
#define IDC_QUICK_SET_BUTTON_END 1299
#define IDC_QUICK_SET_CANCEL 2  // IDCANCEL: Esc closes the popup as Cancel does
#define IDD_CHESS 1600
#define IDD_TIMER_PAGE 1028
#define IDD_MISC_PAGE 1007
#define IDD_QUICK_SET_PAGE 1027
#define IDD_ABOUT 1025

// Controls of the Timer page (template 1028).
#define IDC_TIMER_VIEW 1500
#define IDC_TIMER_FONT_FACE 1026
#define IDC_TIMER_FONT 1027
#define IDC_TIMER_TEXT_COLOUR 1032
#define IDC_TIMER_BACK_COLOUR 1029
#define IDC_TIMER_TEXT_SIZE 1033
#define IDC_TIMER_ALARM_KIND 1100
#define IDC_TIMER_ALARM_CHANGE 1016
#define IDC_TIMER_ALARM_FILE 1008
#define IDC_TIMER_REPEAT 1012
#define IDC_TIMER_INTERVAL 1017
#define IDC_TIMER_INTERVAL_SPIN 1019
#define IDC_TIMER_TEST 1023
#define IDC_TIMER_WARNING 1034
#define IDC_TIMER_BLANK_SCREEN 1035
#define IDC_TIMER_TEXT_MODE 1501
#define IDC_TIMER_TIME_UP_TEXT 1021
#define IDC_TIMER_RESTART 1015
#define IDC_TIMER_FLASH 1005
#define IDC_TIMER_AUTO_START 1030
#define IDC_TIMER_TEXT_SWATCH 1510
#define IDC_TIMER_BACK_SWATCH 1511
#define IDC_TIMER_REMINDER 1520
#define IDC_TIMER_REMINDER_SPIN 1521
#define IDC_TIMER_REMINDER_KIND 1522

// (end of the Timer page)

// Controls of the Quick Set page (template 1027).
#define IDC_QS_ENABLED 1001
#define IDC_QS_AUTO_START 1002
// Entry i (0..11): amount 3000 + 3i, unit list 3001 + 3i, text 3002 + 3i, up-down 1306 + i.
#define IDC_QS_VALUE_FIRST 3000
#define IDC_QS_UNIT_FIRST 3001
#define IDC_QS_TEXT_FIRST 3002
#define IDC_QS_SPIN_FIRST 1306

// (end of the Quick Set page)

// Controls of the Misc page (template 1007).
#define IDC_MISC_MENU_MODE 1400
#define IDC_MISC_MENU_DAY 1401
#define IDC_MISC_MENU_ON_TOP 1402
#define IDC_MISC_MENU_TRANSPARENT 1403
#define IDC_MISC_MENU_HIDE_BUTTONS 1404
#define IDC_MISC_MENU_SECONDS 1405
#define IDC_MISC_MENU_MUTE 1406
#define IDC_MISC_MENU_RANDOM 1407
#define IDC_MISC_MENU_TEXT 1408
#define IDC_MISC_MENU_SOUND 1409
#define IDC_MISC_MENU_SIZE 1410
#define IDC_MISC_NOTIFY 1411
#define IDC_MISC_BASE 1000
#define IDC_MISC_BASE_SPIN 1044
#define IDC_MISC_SPREAD 1042
#define IDC_MISC_SPREAD_SPIN 1004
#define IDC_MISC_TRANSPARENCY 1013
#define IDC_MISC_TRANSPARENCY_SPIN 1005
#define IDC_MISC_TRAY 1001
#define IDC_MISC_AUTO_MINIMISE 1003
#define IDC_MISC_REMEMBER_POSITION 1007
#define IDC_MISC_ON_TOP_ALARM 1024
#define IDC_MISC_ON_TOP_TIMER 1009
#define IDC_MISC_AUTO_RESET 1011
#define IDC_MISC_REMEMBER_TIMES 1010
#define IDC_MISC_HIDE_BUTTONS 1006
#define IDC_MISC_LESS_BUTTONS 1018
#define IDC_MISC_REVERSE_REVERSE 1043
#define IDC_MISC_START_STOP_KEY 1450
#define IDC_MISC_HELP 9
#define IDC_MISC_RESET 10
#define IDC_MISC_OPEN_WORDS 11
#define IDC_MISC_SIMPLE 1502

// (end of the Misc page)

// The Keys page (template 1700). Action a (0..4, core/hot_keys.h): its
// hot-key field 1710 + a, Clear 1720 + a, message 1730 + a, label 1740 + a.
#define IDD_KEYS_PAGE 1700
#define IDC_KEYS_HELP 1701
#define IDC_KEYS_SIGN_IN 1702
#define IDC_KEYS_SIGN_IN_NOTE 1703
#define IDC_KEYS_FIELD_FIRST 1710
#define IDC_KEYS_CLEAR_FIRST 1720
#define IDC_KEYS_MESSAGE_FIRST 1730
#define IDC_KEYS_LABEL_FIRST 1740

// (end of the Keys page)

// Controls of the chess clock options (template 1600).
#define IDC_CHESS_LEFT_NAME 1002
#define IDC_CHESS_LEFT_MINUTES 1022
#define IDC_CHESS_LEFT_MINUTES_SPIN 1024
#define IDC_CHESS_LEFT_SECONDS 1018
#define IDC_CHESS_LEFT_SECONDS_SPIN 1020
#define IDC_CHESS_LEFT_COLOUR 1001
#define IDC_CHESS_RIGHT_NAME 1004
#define IDC_CHESS_RIGHT_MINUTES 1031
#define IDC_CHESS_RIGHT_MINUTES_SPIN 1035
#define IDC_CHESS_RIGHT_SECONDS 1025
#define IDC_CHESS_RIGHT_SECONDS_SPIN 1028
#define IDC_CHESS_RIGHT_COLOUR 1003
#define IDC_CHESS_ALARM_KIND 1100
#define IDC_CHESS_ALARM_CHANGE 1016
#define IDC_CHESS_TEST 1023
#define IDC_CHESS_ALARM_FILE 1008
#define IDC_CHESS_AT_START 1006
#define IDC_CHESS_HOURGLASS 1007
#define IDC_CHESS_DELAY_KIND 1009  // the list that took the place of "Use Time Delay of"
#define IDC_CHESS_DELAY 1036
#define IDC_CHESS_DELAY_SPIN 1037
#define IDC_CHESS_PRESET 1050
#define IDC_CHESS_LEFT_INCREMENT 1052
#define IDC_CHESS_LEFT_INCREMENT_SPIN 1053
#define IDC_CHESS_RIGHT_INCREMENT 1054
#define IDC_CHESS_RIGHT_INCREMENT_SPIN 1055
#define IDC_CHESS_STAGE_MOVES 1056
#define IDC_CHESS_STAGE_MOVES_SPIN 1057
#define IDC_CHESS_STAGE_MINUTES 1058
#define IDC_CHESS_STAGE_MINUTES_SPIN 1059
#define IDC_CHESS_BYO_PERIODS 1060
#define IDC_CHESS_BYO_PERIODS_SPIN 1061
#define IDC_CHESS_BYO_SECONDS 1062
#define IDC_CHESS_BYO_SECONDS_SPIN 1063
#define IDC_CHESS_LOW_TIME_BEEP 1064

// (end of the chess clock options)

// Controls of the About sheet (template 1025).
#define IDC_ABOUT_CLOSE 1  // IDOK: Enter closes the sheet as "Close" does
#define IDC_ABOUT_OPEN_DIRS 3
#define IDC_ABOUT_PAGE_LIST 1003
#define IDC_ABOUT_TEXT 1015

// (end of the About sheet)

// The "Until..." dialog.
#define IDD_UNTIL 1800
#define IDC_UNTIL_TIME 1801  // the date-time picker, time only
#define IDC_UNTIL_DAY 1802   // "Today" or "Tomorrow"
#define IDC_UNTIL_TEXT 1803  // the time-up text, optional

#include "jix_version.h"  // JIX_VERSION_TEXT, "Jix" and the version, made by the build
