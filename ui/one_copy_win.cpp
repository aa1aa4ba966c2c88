#include "ui/one_copy_win.h"

#include "core/global_record.h"
#include "core/text_ops.h"
#include "resources/resource.h"
#include "store/data_folder.h"
#include "ui/one_copy.h"

namespace {

const char kMarkProperty[] = "JixSettingsFile";
const char kClassName[] = "DazUrer";
// The first copy may still be starting, or waiting on its first-run
// question; past this the second copy ends without having found it.
constexpr DWORD kFindWindowMs = 5000;
constexpr DWORD kFindStepMs = 100;

// As long as the data folder can be, with the file's name.
char settingsPath[sizeof Folders().dataFolder + 16];

void FindSettingsPath() {
    // One folder reached by a relative path, a ".." or its short 8.3 name
    // is still one folder.
    char folder[sizeof settingsPath];
    TextCopy(folder, Folders().dataFolder[0] ? Folders().dataFolder : ".\\");
    char full[sizeof settingsPath];
    DWORD length = GetFullPathNameA(folder, sizeof full, full, nullptr);
    if (length == 0 || length >= sizeof full) TextCopy(full, folder);
    length = GetLongPathNameA(full, folder, sizeof folder);
    if (length == 0 || length >= sizeof folder) TextCopy(folder, full);
    TextCopy(settingsPath, folder);
    TextAppend(settingsPath, "dJixSet.dat");
}

struct Search {
    uint32_t mark;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    char name[16];
    if (GetClassNameA(window, name, sizeof name) == 0 || lstrcmpA(name, kClassName) != 0) return TRUE;
    if (reinterpret_cast<uintptr_t>(GetPropA(window, kMarkProperty)) != search->mark) return TRUE;
    search->found = window;
    return FALSE;
}

HWND FindFirstCopysWindow(uint32_t mark) {
    const DWORD start = GetTickCount();
    for (;;) {
        Search search{mark, nullptr};
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found || GetTickCount() - start >= kFindWindowMs) return search.found;
        Sleep(kFindStepMs);
    }
}

void BringForward(HWND window) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // We were started by the user, so we may hand the foreground on.
    AllowSetForegroundWindow(owner);
    if (!IsWindowVisible(window)) {
        // Hidden in the tray: what a click on its icon does brings it back.
        PostMessageA(window, TRAY_CALLBACK_MESSAGE, 0, WM_LBUTTONDOWN);
        return;
    }
    if (IsIconic(window)) ShowWindowAsync(window, SW_RESTORE);
    // A dialog it shows (the options, a prompt) is what the user must see.
    SetForegroundWindow(GetLastActivePopup(window));
}

}  // namespace

bool HandedToFirstCopy(const char* commandLine) {
    FindSettingsPath();
    char name[kOneCopyNameSize];
    OneCopyName(settingsPath, name, sizeof name);
    // Never closed: the end of the process lets the name go.
    HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
    // Denied: it exists, made by a copy of higher rights (run as administrator).
    const DWORD error = GetLastError();
    const bool another = mutex ? error == ERROR_ALREADY_EXISTS : error == ERROR_ACCESS_DENIED;
    if (ChooseStart(another, commandLine) == kRunThisCopy) return false;
    if (HWND first = FindFirstCopysWindow(OneCopyMark(settingsPath))) BringForward(first);
    return true;
}

void MarkMainWindow(HWND window) {
    SetPropA(window, kMarkProperty, reinterpret_cast<HANDLE>(static_cast<uintptr_t>(OneCopyMark(settingsPath))));
}
