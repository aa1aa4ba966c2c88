// Jix's record of the notices it asked the shell for (JIX_NOTICE_RECORD, see
// core/notice_win.cpp): Wine's stand-in tray shows no balloon a test can find.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/harness_win.h"

namespace e2e {

inline std::string RecordText(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!ReadFileBytes(path, &bytes)) return "";
    return std::string(bytes.begin(), bytes.end());
}

inline int CountOf(const std::string& text, const std::string& line) {
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

// The record file is named in the environment the driver hands Jix; it goes
// again at the end of the case, so no other case's Jix writes one.
struct RecordNamed {
    explicit RecordNamed(const std::string& path) { SetEnvironmentVariableA("JIX_NOTICE_RECORD", path.c_str()); }
    ~RecordNamed() { SetEnvironmentVariableA("JIX_NOTICE_RECORD", nullptr); }
    RecordNamed(const RecordNamed&) = delete;
    RecordNamed& operator=(const RecordNamed&) = delete;
};

}  // namespace e2e
