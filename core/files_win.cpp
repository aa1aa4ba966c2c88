// The seam's file and folder calls for Windows.
#include <windows.h>
#include <shlobj.h>

#include <climits>
#include <cstdlib>

#include "core/platform.h"
#include "core/system_library_win.h"
#include "core/text_ops.h"
#include "core/win_handles_win.h"

namespace {

HANDLE OpenExisting(const char* path, DWORD share) {
    return CreateFileA(path, GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Calls visit for every name FindFirstFile/FindNextFile list, until it
// returns false. The names are taken in UTF-16: the ANSI listing holds
// MAX_PATH bytes, fewer than a long name needs in UTF-8. A name the ANSI code
// page cannot spell (an older system without UTF-8) is passed over: no
// ANSI call could open it.
template <class Visit>
void ForEachName(const char* mask, Visit visit) {
    wchar_t wideMask[2 * MAX_PATH] = {};
    if (MultiByteToWideChar(CP_ACP, 0, mask, -1, wideMask, static_cast<int>(sizeof wideMask / sizeof wideMask[0])) <= 0)
        return;
    const bool utf8 = GetACP() == CP_UTF8;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(wideMask, &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        char name[3 * MAX_PATH + 1];
        BOOL lossy = FALSE;
        if (WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, found.cFileName, -1, name, sizeof name,
                                nullptr, utf8 ? nullptr : &lossy) <= 0 ||
            lossy)
            continue;
        if (!visit(static_cast<const char*>(name))) break;
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

bool PlatFileOpens(const char* path, bool exclusive) {
    HANDLE file = OpenExisting(path, exclusive ? 0 : FILE_SHARE_READ);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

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
        if (++index < n) return true;
        // A name cut to fit would name another file.
        got = TextLength(found, cap) < cap;
        if (got) TextCopy(name, found, cap);
        return false;
    });
    return got;
}

int64_t PlatReadFile(const char* path, void* buffer, size_t cap, bool shareWrite) {
    HANDLE file = OpenExisting(path, FILE_SHARE_READ | (shareWrite ? FILE_SHARE_WRITE : 0));
    if (file == INVALID_HANDLE_VALUE) {
        // Anything but "not there" (a sharing or lock violation, a denied
        // access) means the file exists and must not be taken for absent.
        DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? kReadNotFound : kReadRefused;
    }
    size_t total = 0;
    bool failed = false;
    while (total < cap) {
        DWORD want = static_cast<DWORD>(cap - total > 0x10000000 ? 0x10000000 : cap - total);
        DWORD got = 0;
        // A range another program has locked fails here: that is no short file.
        if (!ReadFile(file, static_cast<char*>(buffer) + total, want, &got, nullptr)) {
            failed = true;
            break;
        }
        if (got == 0) break;
        total += got;
    }
    CloseHandle(file);
    return failed ? kReadRefused : static_cast<int64_t>(total);
}

bool PlatFileReadOnly(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

Handle PlatFileCreate(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? 0 : AsHandle(file);
}

bool PlatFileWrite(Handle file, const void* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        DWORD want = static_cast<DWORD>(size - done > 0x10000000 ? 0x10000000 : size - done);
        DWORD wrote = 0;
        if (!WriteFile(AsWin<HANDLE>(file), static_cast<const char*>(data) + done, want, &wrote, nullptr) || wrote == 0)
            return false;
        done += wrote;
    }
    return true;
}

bool PlatFileFlush(Handle file) { return FlushFileBuffers(AsWin<HANDLE>(file)) != FALSE; }

void PlatFileClose(Handle file) {
    if (file) CloseHandle(AsWin<HANDLE>(file));
}

int PlatFileReplace(const char* from, const char* to) {
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return kReplaced;
    // Another copy moving its file over the same name at this instant, or a
    // reader holding it without delete sharing, shows as one of these.
    const DWORD error = GetLastError();
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
               ? kReplaceBusy
               : kReplaceFailed;
}

void PlatFileDelete(const char* path) { DeleteFileA(path); }

uint32_t PlatFileNames(const char* path) {
    // No access asked, every sharing allowed: a file another program holds still answers.
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool asked = GetFileInformationByHandle(file, &info) != FALSE;
    CloseHandle(file);
    return asked ? static_cast<uint32_t>(info.nNumberOfLinks) : 0;
}

bool PlatFileCopy(const char* from, const char* to) { return CopyFileA(from, to, FALSE) != FALSE; }

bool PlatFindProgram(char* path, size_t cap) {
    if (cap == 0 || cap > MAXDWORD) return false;
    // Straight into the caller's buffer: a path longer than it is not found,
    // never cut (a cut path would name some other folder).
    DWORD length = SearchPathA(nullptr, "Jix.exe", nullptr, static_cast<DWORD>(cap), path, nullptr);
    return length != 0 && length < cap;
}

bool PlatIsRemovableDrive(const char* root) { return GetDriveTypeA(root) == DRIVE_REMOVABLE; }

namespace {
// Found on first use: only a program with DefSet.txt beside it needs the shell.
// The wide form: its MAX_PATH characters may be more bytes than MAX_PATH in UTF-8.
SystemEntry folderPathEntry{"shell32.dll", "SHGetFolderPathW"};
}  // namespace

bool PlatAppDataFolder(char* path, size_t cap) {
    if (cap == 0) return false;
    wchar_t folder[MAX_PATH] = {};
    const auto folderPath = EntryOf<decltype(&SHGetFolderPathW)>(folderPathEntry);
    if (!folderPath || FAILED(folderPath(nullptr, CSIDL_APPDATA, nullptr, 0, folder))) return false;
    // A user name the ANSI code page lacks gives no folder rather than a wrong one.
    const bool utf8 = GetACP() == CP_UTF8;
    BOOL lossy = FALSE;
    const int n =
        WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, folder, -1, path,
                            static_cast<int>(cap > INT_MAX ? INT_MAX : cap), nullptr, utf8 ? nullptr : &lossy);
    if (n <= 0 || lossy) {
        path[0] = '\0';
        return false;
    }
    return true;
}

void PlatCreateFolder(const char* path) { CreateDirectoryA(path, nullptr); }

bool PlatFileCreatable(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

size_t PlatWideToAnsi(const uint16_t* text, size_t count, char* out, size_t cap) {
    static_assert(sizeof(wchar_t) == sizeof(uint16_t));
    if (count == 0 || cap == 0 || count > INT_MAX || cap > INT_MAX) return 0;
    int written = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const wchar_t*>(text), static_cast<int>(count), out,
                                      static_cast<int>(cap), nullptr, nullptr);
    return written > 0 ? static_cast<size_t>(written) : 0;
}

// The system's own ANSI page, which the manifest's UTF-8 does not change
// (GetACP then says UTF-8). 1252 when the locale gives none.
uint32_t PlatLegacyCodePage() {
    DWORD page = 0;
    if (GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<LPWSTR>(&page), sizeof page / sizeof(WCHAR)) == 0 ||
        page == 0)
        return 1252;
    return page;
}

uint32_t PlatProcessCodePage() { return GetACP(); }

size_t PlatConvertText(uint32_t from, uint32_t to, const char* text, size_t size, char* out, size_t cap, bool* lost) {
    bool missing = false;
    if (lost) *lost = false;
    if (size == 0) return 0;
    if (size > INT_MAX / 2 || cap > INT_MAX) return 0;
    wchar_t* wide = static_cast<wchar_t*>(std::malloc(size * sizeof(wchar_t)));
    if (!wide) return 0;
    int units =
        MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text, static_cast<int>(size), wide, static_cast<int>(size));
    if (units == 0) {
        // Not text of that page throughout: converted all the same, and told.
        missing = true;
        units = MultiByteToWideChar(from, 0, text, static_cast<int>(size), wide, static_cast<int>(size));
    }
    int written = 0;
    if (units > 0) {
        BOOL usedDefault = FALSE;
        const bool toUtf8 = to == CP_UTF8;
        written = WideCharToMultiByte(to, toUtf8 ? 0 : WC_NO_BEST_FIT_CHARS, wide, units, out, static_cast<int>(cap),
                                      nullptr, toUtf8 ? nullptr : &usedDefault);
        if (usedDefault) missing = true;
    }
    std::free(wide);
    if (lost) *lost = missing;
    return written > 0 ? static_cast<size_t>(written) : 0;
}
