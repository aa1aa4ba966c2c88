// The Timer page of the options sheet: the settings of one view at a time,
// view timerPageView, read from and written to the page's controls by id.
// The Windows page procedure (timer_page_win.cpp) turns messages into these
// calls, shows the font and colour choosers and paints the two swatches.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/global_record.h"

// The view the page shows (0..3); window thread only.
uint32_t& TimerPageView();

// Lists, tooltips and the interval's range, then view firstView's settings
// (the first view when firstView names none).
void TimerPageCreate(Handle page, uint32_t firstView);
void TimerPageFill(Handle page);   // view timerPageView into the controls, then the enable rules
void TimerPageStore(Handle page);  // the controls into view timerPageView
void TimerPageEnableRules(Handle page);

// What the page procedure does after a command of one of the controls.
enum TimerPageFollowUp : int {
    kPageDone,            // nothing more
    kPageRepaint,         // the page's swatches show another colour
    kPageStartTestTimer,  // a test plays: watch for its end every kTestTimerMs
};
constexpr uint32_t kTestTimerMs = 500;
// A WM_COMMAND of a control: its id and its notification code (0 is a click).
// The font and colour buttons are the page procedure's (they show choosers).
TimerPageFollowUp TimerPageCommand(Handle page, int id, int code);
// The test timer's tick; true when the test is over and the timer can stop.
bool TimerPageTestTick(Handle page);
// The page is going away (the sheet closed): a test still playing ends with it.
void TimerPageClosing(Handle page);

// The font chooser starts from the shown view's face (at most kFaceUsed
// characters) and its fontSize taken as a cell height.
constexpr size_t kFaceUsed = 31;
void TimerPageFontStart(char* face, size_t cap, int32_t* height);
// The chooser's answer: its face, and its logical (character) height, stored
// bitwise inverted, so -13 becomes 12. The page's other controls keep what
// the user has not stored yet, here and after a colour.
void TimerPageFontChosen(Handle page, const char* face, int32_t height);
// The colour a colour button (IDC_TIMER_TEXT_COLOUR or IDC_TIMER_BACK_COLOUR)
// starts from, as plain RGB, and the chooser's answer.
uint32_t TimerPageColour(int buttonId);
void TimerPageColourChosen(int buttonId, uint32_t rgb);
// The swatches' colours (low 24 bits) for painting.
uint32_t TimerPageTextColour();
uint32_t TimerPageBackColour();
