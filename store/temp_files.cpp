#include "store/temp_files.h"

#include <cstring>

#include "core/platform.h"
#include "core/text_ops.h"

namespace {

constexpr char kPrefix[] = "dJixSet.";
constexpr char kSuffix[] = ".tmp";
constexpr size_t kPathSize = 600 + kTempNameSize;
// A folder full of such names is no one's doing but a fault's; the rest go next start.
constexpr uint32_t kMostRemovedAtOnce = 32;
// Each name listed walks the folder from its start: a folder holding
// thousands of names of that form must not hold up the start for long.
constexpr uint32_t kMostLookedAt = 128;

void InFolder(char* path, const char* folder, const char* name) {
    TextCopy(path, folder, kPathSize);
    TextAppend(path, name, kPathSize);
}

}  // namespace

void TempFileName(uint32_t pid, char* name, size_t cap) {
    char digits[12];
    size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + pid % 10);
        pid /= 10;
    } while (pid != 0);
    char text[kTempNameSize];
    TextCopy(text, kPrefix);
    size_t at = sizeof kPrefix - 1;
    while (n > 0) text[at++] = digits[--n];
    text[at] = '\0';
    TextAppend(text, kSuffix);
    TextCopy(name, text, cap);
}

bool TempFileOwner(const char* name, uint32_t* pid) {
    const size_t length = std::strlen(name);
    const size_t prefix = sizeof kPrefix - 1, suffix = sizeof kSuffix - 1;
    if (length <= prefix + suffix || length > prefix + suffix + 10) return false;
    // FindFirstFile matches without regard to case; so do we.
    char lowered[kTempNameSize];
    TextCopy(lowered, name);
    TextLower(lowered);
    if (std::strncmp(lowered, "djixset.", prefix) != 0 || std::strcmp(lowered + length - suffix, kSuffix) != 0)
        return false;
    // A save writes no leading zero: "dJixSet.0100.tmp" is someone else's.
    if (name[prefix] == '0' && length - suffix - prefix > 1) return false;
    uint64_t value = 0;
    for (size_t i = prefix; i < length - suffix; ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        value = value * 10 + static_cast<uint64_t>(name[i] - '0');
    }
    if (value > 0xFFFFFFFFu) return false;
    *pid = static_cast<uint32_t>(value);
    return true;
}

void RemoveLeftTempFiles(const char* folder) {
    char path[kPathSize];
    InFolder(path, folder, "dJixSet.tmp");
    PlatFileDelete(path);

    // The names first, then the removals: the listing is taken afresh for each name.
    char mask[kPathSize];
    InFolder(mask, folder, "dJixSet.*.tmp");
    char stale[kMostRemovedAtOnce][kTempNameSize];
    uint32_t staleCount = 0;
    uint32_t listed = PlatFolderCount(mask);
    if (listed > kMostLookedAt) listed = kMostLookedAt;
    const uint32_t self = PlatProcessId();
    for (uint32_t n = 1; n <= listed && staleCount < kMostRemovedAtOnce; ++n) {
        char name[kTempNameSize * 2];
        uint32_t pid = 0;
        if (!PlatFolderName(mask, n, name, sizeof name) || !TempFileOwner(name, &pid)) continue;
        // Our own id is an earlier process's: this one has not saved yet.
        if (pid != self && PlatProcessRunning(pid)) continue;
        TextCopy(stale[staleCount++], name);
    }
    for (uint32_t i = 0; i < staleCount; ++i) {
        InFolder(path, folder, stale[i]);
        PlatFileDelete(path);
    }
}
