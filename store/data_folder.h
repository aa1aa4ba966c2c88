#pragma once

#include <cstddef>

// Where the program file lies and where the user's files are kept, each
// ending in a backslash ("" while not known). Set once at start, before
// any other thread runs.
struct JixFolders {
    char dataFolder[600];
    char programFolder[600];
};
JixFolders& Folders();

void ChooseDataFolder();  // sets programFolder and dataFolder, both ending in a backslash
