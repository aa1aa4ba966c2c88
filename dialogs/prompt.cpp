#include "dialogs/prompt.h"

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"

bool UsesSmallFont(PromptKind kind) { return kind == PromptKind::kLongText; }

void PromptOpening() { St(G.modalOpen, 1); }

void PromptClosing() { St(G.modalOpen, 0); }

uint32_t AskPrompt(PromptKind kind, const char* text, const char* yes, const char* no, bool owned) {
    PromptRequest request;
    request.text = text;
    request.yes = yes;
    request.no = no;
    request.kind = kind;
    request.owned = owned;
    return PlatShowPrompt(request);
}
