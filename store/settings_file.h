// dJixSet.dat: the tag "JIXY1", the version "540" and the 11000-byte block.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kSettingsFileSize = 8 + 11000;

void LoadSettings();  // may show the first-run prompt
// Silent; the old file stays whole when any step fails. A read-only file, or
// one that existed but could not be read at start, is not written.
void SaveSettings();
// Applies a file's bytes to the record as LoadSettings does; size is what
// PlatReadFile gave (kReadNotFound, kReadRefused or a byte count). Returns
// true when the first-run prompt is due (no file). Used by the fuzzer as well.
bool ApplySettingsImage(const uint8_t* data, int64_t size);
