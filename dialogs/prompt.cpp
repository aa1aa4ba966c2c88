#include "dialogs/prompt.h"

#include "core/global_record.h"
#include "core/platform.h"
#include "core/shared_word.h"
#include "dialogs/open_dialogs.h"

namespace {
constexpr uint32_t kSmallFontKinds = 10;
}

PromptRequest TakePromptRequest() {
    PromptRequest r;
    r.text = Ld(G.promptText);
    r.yes = Ld(G.promptYesText);
    r.no = Ld(G.promptNoText);
    r.kind = Ld(G.promptKind);
    r.onTop = Ld(G.promptOnTop);
    r.autoCloseSecs = Ld(G.promptAutoCloseSecs);
    St(G.promptKind, 0);
    St(G.promptText, nullptr);
    St(G.promptYesText, nullptr);
    St(G.promptNoText, nullptr);
    St(G.promptAutoCloseSecs, 0);
    St(G.promptOnTop, 1);
    return r;
}

bool UsesSmallFont(uint32_t kind) { return kind >= kSmallFontKinds; }

void PromptOpening() { St(Opened().modal, 1); }

void PromptClosing(uint32_t result) {
    St(G.promptResult, result);
    St(Opened().modal, 0);
}

uint32_t AskPrompt(uint32_t kind, const char* text, const char* yes, const char* no, bool owned) {
    St(G.promptText, text);
    St(G.promptYesText, yes);
    St(G.promptNoText, no);
    St(G.promptKind, kind);
    return PlatShowPrompt(owned);
}
