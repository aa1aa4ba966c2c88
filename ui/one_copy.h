// One Jix per settings file: a second copy started on the same dJixSet.dat
// brings the first one forward and ends, unless told to run beside it.
#pragma once

#include <cstddef>
#include <cstdint>

// The argument that lets a second copy run on the same settings file.
constexpr char kSecondCopySwitch[] = "/new";
constexpr size_t kOneCopyNameSize = 32;  // "Local\Jix-" and 16 hex digits

// The name of the mutex that the copies on settingsPath share. Windows
// takes one file for every spelling that differs in case or in / and \,
// so do we; '\' is not allowed in the name itself (beyond the "Local\"
// namespace), hence a hash of the path.
void OneCopyName(const char* settingsPath, char* name, size_t cap);
// The mark a main window on settingsPath carries, so the second copy finds
// the first one's window among all Jix windows.
uint32_t OneCopyMark(const char* settingsPath);

// True when commandLine has kSecondCopySwitch as one of its arguments.
bool AllowsSecondCopy(const char* commandLine);

enum StartChoice : int { kRunThisCopy, kBringFirstForward };
StartChoice ChooseStart(bool anotherCopyRuns, const char* commandLine);
