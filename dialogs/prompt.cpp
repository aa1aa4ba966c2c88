#include "dialogs/prompt.h"

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"

bool UsesSmallFont(PromptKind kind) { return kind == PromptKind::kLongText; }

void PromptOpening() { St(G.modalOpen, 1); }

void PromptClosing() { St(G.modalOpen, 0); }
