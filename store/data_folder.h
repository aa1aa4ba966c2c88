#pragma once

#include <cstddef>
#include <cstdint>

// Why the user's files are kept where they are.
enum DataFolderReason : uint32_t {
    kDataBesideProgram = 0,
    kDataAskedByMarker = 1,      // DefSet.txt beside the program
    kDataProgramFolderShut = 2,  // the program's folder takes no new files
};

// Where the program file lies and where the user's files are kept, each
// ending in a backslash ("" while not known). Set once at start, before
// any other thread runs.
struct JixFolders {
    char dataFolder[600];
    char programFolder[600];
    uint32_t reason;  // DataFolderReason
    // 1 when the settings have moved to the application-data folder at this
    // start, there being none there before: the user is told once.
    uint32_t movedThisStart;
};
JixFolders& Folders();

void ChooseDataFolder();  // sets programFolder and dataFolder, both ending in a backslash
