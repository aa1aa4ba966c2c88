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

// Resources.
#define IDI_JIX 500
#define IDD_PROMPT 1601
#define IDC_PROMPT_MESSAGE 1601
#define IDD_QUICK_SET_POPUP 1006
#define IDD_CHESS 1600
#define IDD_TIMER_PAGE 1028
#define IDD_MISC_PAGE 1007
#define IDD_QUICK_SET_PAGE 1027
#define IDD_ABOUT 1025

// Controls of the Timer page (template 1028).

// (end of the Timer page)

// Controls of the Quick Set page (template 1027).

// (end of the Quick Set page)

// Controls of the Misc page (template 1007).

// (end of the Misc page)

// Controls of the chess clock options (template 1600).

// (end of the chess clock options)

// Controls of the About sheet (template 1025).
#define IDC_ABOUT_CLOSE 1        // IDOK: Enter closes the sheet as "Close" does
#define IDC_ABOUT_OPEN_DIRS 3
#define IDC_ABOUT_PAGE_LIST 1003
#define IDC_ABOUT_TEXT 1015

// (end of the About sheet)

#define JIX_VERSION_TEXT "Jix 1.54"
