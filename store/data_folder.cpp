#include "store/data_folder.h"

#include <cstddef>

#include "core/global_record.h"
#include "core/platform.h"
#include "core/state_reset.h"
#include "core/text_ops.h"
#include "store/temp_files.h"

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

// The program's folder keeps the settings when it takes new files, or when
// the settings file there is read-only: the user's way of saying "keep
// these", which the save honours without writing.
bool ProgramFolderKeepsSettings() {
    char path[kFolderSize + kTempNameSize] = {};
    TextCopy(path, Folders().programFolder, sizeof path);
    TextAppend(path, "dJixSet.dat", sizeof path);
    if (PlatFileReadOnly(path)) return true;
    // Our own temporary name: one an earlier process of our id left is
    // stale, and the clean-up at load would remove it anyway.
    char name[kTempNameSize];
    TempFileName(PlatProcessId(), name, sizeof name);
    TextCopy(path, Folders().programFolder, sizeof path);
    TextAppend(path, name, sizeof path);
    return PlatFileCreatable(path);
}

// The settings go to the user's folder; a file the program's folder already
// holds comes along the first time, so nothing the user had is lost.
void MoveToUserFolder(const char* folder) {
    TextCopy(Folders().dataFolder, folder);
    Folders().reason = kDataProgramFolderShut;
    char from[kFolderSize + 16] = {}, to[kFolderSize + 16] = {};
    TextCopy(to, folder, sizeof to);
    TextAppend(to, "dJixSet.dat", sizeof to);
    if (PlatFileOpens(to, false)) return;
    Folders().movedThisStart = 1;
    TextCopy(from, Folders().programFolder, sizeof from);
    TextAppend(from, "dJixSet.dat", sizeof from);
    if (PlatFileOpens(from, false)) PlatFileCopy(from, to);
}

}  // namespace

JixFolders& Folders() { return folders; }

void ChooseDataFolder() {
    FindProgramFolder();
    TextCopy(Folders().dataFolder, Folders().programFolder);
    Folders().reason = kDataBesideProgram;
    Folders().movedThisStart = 0;
    if (Folders().programFolder[0] == '\0') return;

    // A program on a removable drive keeps its data beside itself, so the
    // stick carries the settings from machine to machine.
    char root[4] = {};
    TextSub(root, sizeof root, Folders().programFolder, 0, 3);
    const bool removable = PlatIsRemovableDrive(root);

    char marker[kFolderSize + 16] = {};
    TextCopy(marker, Folders().programFolder, sizeof marker);
    TextAppend(marker, "DefSet.txt", sizeof marker);
    char folder[kFolderSize] = {};
    if (!removable && PlatFileOpens(marker, false)) {
        if (!MakeUserDataFolder(folder, sizeof folder)) return;
        TextCopy(Folders().dataFolder, folder);
        Folders().reason = kDataAskedByMarker;
        return;
    }

    // A folder the user may not write to (Program Files, a write-protected
    // stick) would lose every setting: they go to the user's folder instead.
    if (ProgramFolderKeepsSettings()) return;
    if (MakeUserDataFolder(folder, sizeof folder)) MoveToUserFolder(folder);
}
