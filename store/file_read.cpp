#include "store/file_read.h"

#include "core/platform.h"

namespace {

// A virus scanner, a backup or sync tool or an editor holds a file for a
// moment; two seconds covers that without making a start-up feel stuck.
constexpr uint32_t kRetryStepMs = 100;
constexpr uint32_t kRetrySteps = 20;

}  // namespace

int64_t ReadFileWhenFree(const char* path, void* buffer, size_t cap, bool shareWrite) {
    int64_t result = PlatReadFile(path, buffer, cap, shareWrite);
    for (uint32_t i = 0; i < kRetrySteps && result == kReadRefused; ++i) {
        PlatSleep(kRetryStepMs);
        result = PlatReadFile(path, buffer, cap, shareWrite);
    }
    return result;
}
