#include "ui/one_copy.h"

#include <cstring>

#include "core/text_ops.h"
#include "ui/command_line.h"

namespace {

// FNV-1a over the path as Windows compares it: ASCII letters in one case,
// '/' the same as '\'.
uint64_t PathHash(const char* path) {
    uint64_t hash = 14695981039346656037ull;
    for (const char* p = path; *p; ++p) {
        char c = *p;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '/') c = '\\';
        hash ^= static_cast<uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

void OneCopyName(const char* settingsPath, char* name, size_t cap) {
    static const char kHex[] = "0123456789abcdef";
    char text[kOneCopyNameSize];
    TextCopy(text, "Local\\Jix-");
    size_t at = std::strlen(text);
    const uint64_t hash = PathHash(settingsPath);
    for (int shift = 60; shift >= 0; shift -= 4) text[at++] = kHex[(hash >> shift) & 0xF];
    text[at] = '\0';
    TextCopy(name, text, cap);
}

uint32_t OneCopyMark(const char* settingsPath) {
    const uint64_t hash = PathHash(settingsPath);
    const uint32_t mark = static_cast<uint32_t>(hash ^ (hash >> 32));
    return mark == 0 ? 1 : mark;  // 0 is what an unmarked window gives
}

bool AllowsSecondCopy(const char* commandLine) {
    char argument[kArgumentSize];
    // Read as the time switches are: up to the first argument that cannot be read.
    for (uint32_t n = 1; ReadCommandLineArgument(commandLine, n, argument, sizeof argument) == kArgCopied; ++n)
        if (std::strcmp(argument, kSecondCopySwitch) == 0) return true;
    return false;
}

StartChoice ChooseStart(bool anotherCopyRuns, const char* commandLine) {
    return anotherCopyRuns && !AllowsSecondCopy(commandLine) ? kBringFirstForward : kRunThisCopy;
}
