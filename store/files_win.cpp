// The seam's file and folder calls for Windows.
#include <windows.h>
#include <shlobj.h>

#include "core/platform.h"
#include "core/text_ops.h"
#include "core/win_handles_win.h"

namespace {

// A share of 0 makes the open fail while anyone else has the file open, and keeps others out until
// the handle is closed.
HANDLE OpenExisting(const char* path, DWORD share) {
    return CreateFileA(path, GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Calls visit for every name FindFirstFile/FindNextFile list, until it returns false.
template <class Visit>
void ForEachName(const char* mask, Visit visit) {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(mask, &found);
    if (search == INVALID_HANDLE_VALUE) return;
    // FindFirstFileA has already filled in the first name, so it is visited before FindNextFileA
    // is asked for another. Stopping early leaves by break, so that the search handle is still
    // closed.
    do {
        if (!visit(found.cFileName)) break;
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

}  // namespace

bool PlatFileOpens(const char* path, bool exclusive) {
    HANDLE file = OpenExisting(path, exclusive ? 0 : FILE_SHARE_READ);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

// Nothing is filtered out: subfolders count too, and so do "." and ".." where the mask matches
// them.
uint32_t PlatFolderCount(const char* mask) {
    uint32_t count = 0;
    ForEachName(mask, [&](const char*) {
        ++count;
        return true;
    });
    return count;
}

bool PlatFolderName(const char* mask, uint32_t n, char* name, size_t cap) {
    if (n < 1 || cap == 0) return false;
    uint32_t index = 0;
    bool got = false;
    ForEachName(mask, [&](const char* found) {
        // n counts from 1: for n = 3 the first two names only raise index to 1 and 2, and the
        // third is copied and ends the search. Past the last name, the caller's buffer stays
        // untouched.
        if (++index < n) return true;
        TextCopy(name, found, cap);
        got = true;
        return false;
    });
    return got;
}

int64_t PlatReadFile(const char* path, void* buffer, size_t cap, bool exclusive) {
    HANDLE file = OpenExisting(path, exclusive ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE);
    if (file == INVALID_HANDLE_VALUE) return -1;
    size_t total = 0;
    while (total < cap) {
        // ReadFile takes a 32-bit size, so a big read goes in pieces of at most 256 MB: 600 MB
        // takes 256, 256 and 88.
        DWORD want = static_cast<DWORD>(cap - total > 0x10000000 ? 0x10000000 : cap - total);
        DWORD got = 0;
        if (!ReadFile(file, static_cast<char*>(buffer) + total, want, &got, nullptr) || got == 0) break;
        total += got;
    }
    CloseHandle(file);
    return static_cast<int64_t>(total);
}

Handle PlatFileCreate(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Failure becomes 0, because INVALID_HANDLE_VALUE is not zero and would pass a caller's
    // `!file` test.
    return file == INVALID_HANDLE_VALUE ? 0 : AsHandle(file);
}

bool PlatFileWrite(Handle file, const void* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        DWORD want = static_cast<DWORD>(size - done > 0x10000000 ? 0x10000000 : size - done);
        DWORD wrote = 0;
        if (!WriteFile(AsWin<HANDLE>(file), static_cast<const char*>(data) + done, want, &wrote, nullptr) ||
            wrote == 0)
            return false;
        done += wrote;
    }
    return true;
}

bool PlatFileFlush(Handle file) { return FlushFileBuffers(AsWin<HANDLE>(file)) != FALSE; }

void PlatFileClose(Handle file) {
    if (file) CloseHandle(AsWin<HANDLE>(file));
}

bool PlatFileReplace(const char* from, const char* to) {
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails, so both paths must lie on the
    // same one.
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

void PlatFileDelete(const char* path) { DeleteFileA(path); }

// FALSE lets the copy overwrite an existing target, such as an earlier backup.
bool PlatFileCopy(const char* from, const char* to) { return CopyFileA(from, to, FALSE) != FALSE; }

bool PlatFindProgram(char* path, size_t cap) {
    if (cap == 0) return false;
    char found[MAX_PATH * 2] = {};
    DWORD length = SearchPathA(nullptr, "Jix.exe", nullptr, sizeof found, found, nullptr);
    // When the buffer is too small, SearchPathA returns the size it needs, so a length this large
    // means no usable path.
    if (length == 0 || length >= sizeof found) return false;
    TextCopy(path, found, cap);
    return true;
}

bool PlatIsRemovableDrive(const char* root) { return GetDriveTypeA(root) == DRIVE_REMOVABLE; }

bool PlatAppDataFolder(char* path, size_t cap) {
    // The shell call takes no buffer size and expects MAX_PATH characters, hence the local buffer
    // before the copy bounded by cap.
    char folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, folder))) return false;
    TextCopy(path, folder, cap);
    return true;
}

void PlatCreateFolder(const char* path) { CreateDirectoryA(path, nullptr); }
