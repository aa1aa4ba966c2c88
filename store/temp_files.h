// The temporary files a save writes beside dJixSet.dat. Each process has its
// own name, "dJixSet.<pid>.tmp", so two copies saving at the same moment
// never write into, or move away, each other's file.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kTempNameSize = 32;  // "dJixSet.4294967295.tmp" and its terminator

void TempFileName(uint32_t pid, char* name, size_t cap);
// The process id in a name of that form; false for any other name.
bool TempFileOwner(const char* name, uint32_t* pid);
// At start: removes what a save cut short has left in folder (which ends in
// a backslash): dJixSet.tmp of older versions, and the temporary files of
// processes that no longer run (or of an earlier process with our own id).
void RemoveLeftTempFiles(const char* folder);
