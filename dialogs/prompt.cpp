#include "dialogs/prompt.h"

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"

void PromptOpening() { St(G.modalOpen, 1); }

bool PromptUsesSmallFont() {
    uint32_t kind = Ld(G.promptKind);
    if (kind < 10) return false;
    St(G.promptKind, kind - 10);
    return true;
}

void PromptClosing(uint32_t result) {
    St(G.promptResult, result);
    St(G.promptKind, 0);
    St(G.promptText, nullptr);
    St(G.promptYesText, nullptr);
    St(G.promptNoText, nullptr);
    St(G.promptAutoCloseSecs, 0);
    St(G.promptOnTop, 1);
    St(G.modalOpen, 0);
}

uint32_t AskPrompt(uint32_t kind, const char* text, const char* yes, const char* no, bool owned) {
    St(G.promptText, text);
    St(G.promptYesText, yes);
    St(G.promptNoText, no);
    St(G.promptKind, kind);
    return PlatShowPrompt(owned);
}
