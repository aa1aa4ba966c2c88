// The common file and folder choosers behind the alarm controls' "Change".
#include "dialogs/choosers.h"

#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include <cstring>

#include "core/system_library_win.h"
#include "core/win_handles_win.h"
#include "core/work_area_win.h"
#include "resources/resource.h"

namespace {

constexpr char kFilters[] =
    "Audio Files\0*.mid;*.wav;*.mp3;*.rmi;*.aif;*.au;*.snd;*.wma\0"
    "All Files\0*.*\0";
constexpr size_t kNameSize = 600;

// Found on first use: the program starts without these libraries.
SystemEntry openFileEntry{"comdlg32.dll", "GetOpenFileNameA"};
SystemEntry specialFolderEntry{"shell32.dll", "SHGetSpecialFolderPathA"};
SystemEntry browseEntry{"shell32.dll", "SHBrowseForFolderA"};
SystemEntry pathOfEntry{"shell32.dll", "SHGetPathFromIDListA"};

// src into out, cut to cap so that no double-byte character is split.
void CopyWhole(char* out, size_t cap, const char* src) {
    if (cap == 0) return;
    size_t n = 0;
    for (const char* p = src; *p;) {
        const char* next = CharNextA(p);
        const size_t len = static_cast<size_t>(next - p);
        if (len == 0 || n + len > cap - 1) break;
        std::memcpy(out + n, p, len);
        n += len;
        p = next;
    }
    out[n] = '\0';
}

// Opens the folder chooser inside the work area, at the box's folder when it
// names one.
int CALLBACK OpenFolderChooser(HWND chooser, UINT message, LPARAM, LPARAM start) {
    if (message != BFFM_INITIALIZED) return 0;
    KeepInWorkArea(chooser);
    if (reinterpret_cast<const char*>(start)[0]) SendMessageA(chooser, BFFM_SETSELECTIONA, TRUE, start);
    return 0;
}

}  // namespace

bool ShowFileChooser(Handle owner, const char* startFile, char* out, size_t cap) {
    const auto openFile = EntryOf<decltype(&GetOpenFileNameA)>(openFileEntry);
    const auto specialFolder = EntryOf<decltype(&SHGetSpecialFolderPathA)>(specialFolderEntry);
    if (!openFile) return false;
    char name[kNameSize] = "";
    char documents[MAX_PATH] = "";
    if (startFile)
        CopyWhole(name, sizeof name, startFile);
    else if (!specialFolder || !specialFolder(AsWin<HWND>(owner), documents, CSIDL_PERSONAL, FALSE))
        documents[0] = '\0';

    OPENFILENAMEA chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = AsWin<HWND>(owner);
    chooser.lpstrFilter = kFilters;
    chooser.nFilterIndex = 1;
    chooser.lpstrFile = name;
    chooser.nMaxFile = sizeof name;
    chooser.lpstrInitialDir = documents[0] ? documents : nullptr;
    chooser.lpstrTitle = JIX_VERSION_TEXT;
    chooser.Flags = OFN_EXPLORER | OFN_LONGNAMES | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    // False for Cancel and for a chooser that could not be shown alike.
    const KeepNextDialogInWorkArea keepInside;
    if (!openFile(&chooser)) return false;
    CopyWhole(out, cap, name);
    return true;
}

bool ShowFolderChooser(Handle owner, const char* startFolder, char* out, size_t cap) {
    const auto browse = EntryOf<decltype(&SHBrowseForFolderA)>(browseEntry);
    const auto pathOf = EntryOf<decltype(&SHGetPathFromIDListA)>(pathOfEntry);
    if (!browse || !pathOf) return false;
    // The shell's folder tree needs COM on this thread.
    const HRESULT com = ComStart();
    char start[MAX_PATH] = "";
    if (startFolder) CopyWhole(start, sizeof start, startFolder);
    char display[MAX_PATH] = "";

    BROWSEINFOA chooser{};
    chooser.hwndOwner = AsWin<HWND>(owner);
    chooser.pidlRoot = nullptr;  // the desktop
    chooser.pszDisplayName = display;
    chooser.lpszTitle = "Choose Directory:";
    chooser.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | BIF_EDITBOX;
    chooser.lpfn = OpenFolderChooser;
    chooser.lParam = reinterpret_cast<LPARAM>(start);

    bool chosen = false;
    if (PIDLIST_ABSOLUTE items = browse(&chooser)) {
        char path[MAX_PATH] = "";
        if (pathOf(items, path) && path[0]) {
            CopyWhole(out, cap, path);
            chosen = true;
        }
        ComFree(items);
    }
    ComEnd(com);
    return chosen;
}
