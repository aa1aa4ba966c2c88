// The one way another thread gets window work done: it marks what it needs in
// one word of pending requests and, when the word was empty, posts one
// message; the window thread drains the word and carries out each request
// once, from the state it reads then. Many requests before a drain cost one
// message and one call each.
#pragma once

#include <cstdint>

enum WindowRequest : uint32_t {
    kRequestShowHideControls = 1u << 0,  // ShowHideControls
    kRequestTimeInBoxes = 1u << 1,       // PutTimeInBoxes
    kRequestButtonTexts = 1u << 2,       // UpdateButtonTexts
    kRequestSystemMenu = 1u << 3,        // BuildSystemMenu
    kRequestTitle = 1u << 4,             // TitleFollowsCount
    kRequestTaskbarProgress = 1u << 5,   // ShowAskedTaskbarProgress
    kRequestTaskbarFlash = 1u << 6,      // ShowAskedTaskbarFlash
    // Cells of the time area handed over in core/asked_cells_win.h: the
    // window procedure draws them after the drain, so they share its message.
    kRequestDrawCells = 1u << 7,
    kRequestThumbButtons = 1u << 8,  // ShowAskedThumbButtons
    kRequestTimeUpNotice = 1u << 9,  // ShowAskedTimeUpNotice
    kRequestReminder = 1u << 10,     // ShowAskedReminder
    kRequestRingTip = 1u << 11,      // ShowAskedRingTip
};

// Any thread. On the window thread the requests are carried out at once;
// elsewhere they wait in the word for the window thread's drain.
void AskWindow(uint32_t requests);
// A thread other than the window's, around one round of work (a ticking
// pass): what it asks in between is kept and asked at the end in one step.
// Asked one by one, a window thread that drains between two asks (the title
// or the cells, then the taskbar button) would be woken once for each.
void HoldWindowRequests();
void AskHeldWindowRequests();
// The window thread, at the message: takes the whole word and carries out
// each request in it once, in the order of the bits above (layout first).
void DrainWindowRequests();
// The window thread, at the start of one request's work: takes that request
// off the word, so one asked before this point is answered by this work.
// The read-modify-write also orders the caller's reads after an asker's.
void TakeWindowRequest(uint32_t request);
// Another thread, before it reads the state that decides whether to ask: a
// read-modify-write of the word, so that of an asker and the window thread's
// TakeWindowRequest, the later one sees what the earlier stored before it.
void TouchWindowRequests();
uint32_t PendingWindowRequests();  // for tests
void ResetWindowRequests();        // for tests: nothing pending
