#include "dialogs/prompt.h"

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "dialogs/open_dialogs.h"

bool UsesSmallFont(PromptKind kind) { return kind == PromptKind::kLongText; }

void PromptOpening() { St(Opened().modal, 1); }

void PromptClosing() { St(Opened().modal, 0); }
