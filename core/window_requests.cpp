#include "core/window_requests.h"

#include "core/platform.h"
#include "core/shared_word.h"
#include "core/taskbar_progress.h"
#include "core/thumb_buttons.h"
#include "core/time_up_notice.h"
#include "core/title_and_tip.h"
#include "core/window_calls.h"

namespace {

// The pending requests, as WindowRequest bits. Read and written only by
// read-modify-write steps: a bit added after the drain's Swap finds the word
// empty and posts again, so no request is ever left without a message.
uint32_t pending = 0;

// This thread's requests kept by HoldWindowRequests; only its own thread
// touches them.
thread_local bool holding = false;
thread_local uint32_t held = 0;

void CarryOut(uint32_t requests) {
    if (requests & kRequestShowHideControls) ShowHideControls();
    if (requests & kRequestTimeInBoxes) PutTimeInBoxes();
    if (requests & kRequestButtonTexts) UpdateButtonTexts();
    if (requests & kRequestSystemMenu) BuildSystemMenu();
    if (requests & kRequestTitle) TitleFollowsCount();
    if (requests & kRequestTaskbarProgress) ShowAskedTaskbarProgress();
    if (requests & kRequestTaskbarFlash) ShowAskedTaskbarFlash();
    if (requests & kRequestThumbButtons) ShowAskedThumbButtons();
    if (requests & kRequestTimeUpNotice) ShowAskedTimeUpNotice();
    if (requests & kRequestReminder) ShowAskedReminder();
    if (requests & kRequestRingTip) ShowAskedRingTip();
}

}  // namespace

void AskWindow(uint32_t requests) {
    if (requests == 0) return;
    if (PlatOnWindowThread()) {
        CarryOut(requests);
        return;
    }
    if (holding) {
        held |= requests;
        return;
    }
    const uint32_t before = std::atomic_ref<uint32_t>(pending).fetch_or(requests, std::memory_order_acq_rel);
    if (before == 0) PlatPostWindowRequests();
}

void HoldWindowRequests() { holding = true; }

void AskHeldWindowRequests() {
    holding = false;
    const uint32_t requests = held;
    held = 0;
    AskWindow(requests);
}

void DrainWindowRequests() { CarryOut(Swap(pending, 0)); }

void TakeWindowRequest(uint32_t request) {
    std::atomic_ref<uint32_t>(pending).fetch_and(~request, std::memory_order_acq_rel);
}

void TouchWindowRequests() { AddTo(pending, 0u); }

uint32_t PendingWindowRequests() { return Ld(pending); }

void ResetWindowRequests() { Swap(pending, 0); }
