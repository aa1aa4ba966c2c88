/*
 * Keeps the sign-in setting in step with the registry: the stored text is judged against this
 * program's own path, and a change is tried only when that verdict differs from what is wanted.
 * Nothing is cached, so each call reads the value again. A refused change ends in a prompt to the
 * user and a false result.
 */
#include "core/sign_in_start.h"

#include "core/platform.h"
#include "core/program_handles.h"
#include "core/shared_word.h"
#include "core/text_ops.h"
#include "core/window_calls.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The path a value names: inside its first pair of quotes, or the whole
// value without its outer spaces.
void NamedPath(const char* value, const char*& begin, const char*& end) {
    while (IsSpace(*value)) ++value;
    // Text after the closing quote, such as arguments, is ignored; without a closing quote the
    // path runs to the end of the value.
    if (*value == '"') {
        begin = ++value;
        while (*value && *value != '"') ++value;
        end = value;
        return;
    }
    begin = value;
    end = value;
    while (*end) ++end;
    while (end > begin && IsSpace(end[-1])) --end;
}

bool SameWithoutCase(const char* begin, const char* end, const char* other) {
    for (; begin != end; ++begin, ++other)
        if (*other == '\0' || Lower(*begin) != Lower(*other)) return false;
    // A mere prefix is no match: C:\Jix.exe against C:\Jix.exe2 leaves a 2 over here and gives
    // false.
    return *other == '\0';
}

constexpr size_t kPathCap = 1024;

void Tell(const char* text) { AskPrompt(PromptKind::kLongText, text, "OK", "", Ld(Handles().mainWindow) != 0); }

}  // namespace

SignInStart JudgeRunValue(const char* value, const char* programPath) {
    if (!value) return kSignInOff;
    const char* begin;
    const char* end;
    NamedPath(value, begin, end);
    return SameWithoutCase(begin, end, programPath) ? kSignInThisCopy : kSignInOtherCopy;
}

void RunValueFor(const char* programPath, char* out, size_t cap) {
    if (cap == 0) return;
    out[0] = '\0';
    TextAppend(out, "\"", cap);
    TextAppend(out, programPath, cap);
    TextAppend(out, "\"", cap);
}

SignInStart ReadSignInStart() {
    char value[kPathCap], program[kPathCap];
    if (!PlatReadRunValue(value, sizeof value)) return kSignInOff;
    // A value exists but cannot be shown to be this program's, so unticking leaves it alone.
    if (!PlatProgramPath(program, sizeof program)) return kSignInOtherCopy;
    return JudgeRunValue(value, program);
}

bool ApplySignInStart(bool wanted) {
    const SignInStart now = ReadSignInStart();
    // With wanted false, another copy's value also ends here: false equals false, and the registry
    // stays untouched.
    if (wanted == (now == kSignInThisCopy)) return true;
    if (!wanted) {
        if (now != kSignInThisCopy || PlatDeleteRunValue()) return true;
        Tell(
            "Jix could not remove itself from the programs that start when you sign in (the registry's Run key "
            "refused the change). Jix will still start at sign-in.");
        return false;
    }
    // Two bytes more for the quotes: a path of 1023 bytes makes 1025 with them, and the terminator
    // takes the 1026th.
    char program[kPathCap], value[kPathCap + 2];
    if (PlatProgramPath(program, sizeof program)) {
        RunValueFor(program, value, sizeof value);
        if (PlatWriteRunValue(value)) return true;
    }
    Tell(
        "Jix could not add itself to the programs that start when you sign in (the registry's Run key "
        "refused the change). Jix will not start at sign-in.");
    return false;
}
