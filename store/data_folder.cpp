#include "store/data_folder.h"

#include <cstddef>

#include "core/global_record.h"
#include "core/platform.h"
#include "core/state_reset.h"
#include "core/text_ops.h"

namespace {

constexpr size_t kFolderSize = sizeof Folders().dataFolder;

JixFolders folders{};

[[maybe_unused]] const bool registered = RegisterStateReset([] { folders = {}; });

// The program's folder, ending in a backslash; empty when the program file
// cannot be found (the files are then used relative to the current folder).
void FindProgramFolder() {
    // The program file's full path, up to as many characters as the folder
    // fields hold; its folder part then fits programFolder.
    char path[kFolderSize + 1] = {};
    if (!PlatFindProgram(path, sizeof path)) path[0] = '\0';
    path[sizeof path - 1] = '\0';
    size_t cut = 0;
    for (size_t i = 0; path[i]; ++i)
        if (path[i] == '\\') cut = i + 1;
    path[cut] = '\0';
    TextCopy(Folders().programFolder, path);
}

// The per-user folder "<application data>\Prallow\Jix\", created on the way;
// false (and nothing created) when there is no application-data folder or
// the path would not fit the field.
bool MakeUserDataFolder(char* folder, size_t cap) {
    if (!PlatAppDataFolder(folder, cap)) return false;
    folder[cap - 1] = '\0';
    if (folder[0] == '\0' || TextLength(folder, cap) + sizeof "\\Prallow\\Jix\\" > cap) return false;
    TextAppend(folder, "\\Prallow", cap);
    PlatCreateFolder(folder);
    TextAppend(folder, "\\Jix", cap);
    PlatCreateFolder(folder);
    TextAppend(folder, "\\", cap);
    return true;
}

}  // namespace

JixFolders& Folders() { return folders; }

void ChooseDataFolder() {
    FindProgramFolder();
    TextCopy(Folders().dataFolder, Folders().programFolder);
    if (Folders().programFolder[0] == '\0') return;

    // A program on a removable drive keeps its data beside itself, so the
    // stick carries the settings from machine to machine.
    char root[4] = {};
    TextSub(root, sizeof root, Folders().programFolder, 0, 3);
    if (PlatIsRemovableDrive(root)) return;

    char marker[kFolderSize + 16] = {};
    TextCopy(marker, Folders().programFolder, sizeof marker);
    TextAppend(marker, "DefSet.txt", sizeof marker);
    if (!PlatFileOpens(marker, false)) return;

    char folder[kFolderSize] = {};
    if (MakeUserDataFolder(folder, sizeof folder)) TextCopy(Folders().dataFolder, folder);
}
