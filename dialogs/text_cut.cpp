/*
 * Walks from the start, because a trail byte can also look like a lead byte.
 */
#include "dialogs/text_cut.h"

size_t WholeCharacters(const char* text, size_t n, bool (*isLead)(unsigned char)) {
    size_t whole = 0;
    while (whole < n) {
        size_t step = isLead(static_cast<unsigned char>(text[whole])) ? 2 : 1;
        // With n 3 and a lead byte at 2, 2 + 2 > 3 stops at 2.
        if (whole + step > n) break;
        whole += step;
    }
    return whole;
}
