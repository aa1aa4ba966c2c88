// Reading one of the user's files whole, with a short patience for a file
// that another program holds open.
#pragma once

#include <cstddef>
#include <cstdint>

// PlatReadFile, tried again for about two seconds while the file is refused;
// the result is PlatReadFile's (a byte count, kReadNotFound or kReadRefused).
int64_t ReadFileWhenFree(const char* path, void* buffer, size_t cap, bool shareWrite);
