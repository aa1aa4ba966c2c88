/*
 * Marks a prompt open or closed and sizes its message box.
 */
#include "dialogs/prompt.h"

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "dialogs/open_dialogs.h"

bool UsesSmallFont(PromptKind kind) { return kind == PromptKind::kLongText; }

int PromptTextGrowth(int lines, int lineHeight, int boxHeight, int room) {
    const int want = lines * lineHeight - boxHeight;
    if (want <= 0 || room <= 0) return 0;
    // 3 lines of 20 in a 48 box want 12; room 5 gives 5.
    return want < room ? want : room;
}

void PromptOpening() { St(Opened().modal, 1); }

void PromptClosing() { St(Opened().modal, 0); }
