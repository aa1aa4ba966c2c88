/*
 * Keeps the current view's number in one shared word, which a state reset puts back to 0.
 */
#include "core/current_view.h"

#include "core/shared_word.h"
#include "core/state_reset.h"

namespace {
uint32_t currentView = 0;

[[maybe_unused]] const bool registered = RegisterStateReset([] { St(currentView, 0); });
}  // namespace

uint32_t CurrentView() { return Ld(currentView); }

void SelectView(uint32_t view) { St(currentView, view); }

void StepView(bool forward, uint32_t last) {
    uint32_t current = Ld(currentView);
    // With last 2, a current 3 first becomes 2, so forward gives 0 and back gives 1.
    if (current > last) current = last;
    if (forward)
        current = current == last ? 0 : current + 1;
    else
        current = current == 0 ? last : current - 1;
    St(currentView, current);
}
