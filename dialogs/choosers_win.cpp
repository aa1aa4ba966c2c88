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
// The shell's paths are taken in UTF-16 and turned into the process's code
// page here: MAX_PATH characters may be three times as many UTF-8 bytes,
// more than the ANSI calls' MAX_PATH-byte buffers hold.
SystemEntry specialFolderEntry{"shell32.dll", "SHGetSpecialFolderPathW"};
SystemEntry browseEntry{"shell32.dll", "SHBrowseForFolderA"};
SystemEntry pathOfEntry{"shell32.dll", "SHGetPathFromIDListW"};
constexpr size_t kPathBytes = 3 * MAX_PATH + 1;

// CharNextA knows the double-byte code pages but steps UTF-8 byte by byte.
const char* NextCharacter(const char* p) {
    if (GetACP() != CP_UTF8) return CharNextA(p);
    const char* next = p + 1;
    while ((static_cast<unsigned char>(*next) & 0xC0) == 0x80) ++next;
    return next;
}

// A shell path into the process's code page; false (out empty) when it has
// a character the code page lacks, which would name another file.
bool FromWide(const wchar_t* path, char* out, size_t cap) {
    BOOL lossy = FALSE;
    const bool utf8 = GetACP() == CP_UTF8;
    const int n = WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, path, -1, out, static_cast<int>(cap),
                                      nullptr, utf8 ? nullptr : &lossy);
    if (n <= 0 || lossy) {
        out[0] = '\0';
        return false;
    }
    return true;
}

// src into out, cut to cap so that no double-byte or UTF-8 character is split.
void CopyWhole(char* out, size_t cap, const char* src) {
    if (cap == 0) return;
    size_t n = 0;
    for (const char* p = src; *p;) {
        const char* next = NextCharacter(p);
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
    const auto specialFolder = EntryOf<decltype(&SHGetSpecialFolderPathW)>(specialFolderEntry);
    if (!openFile) return false;
    char name[kNameSize] = "";
    char documents[kPathBytes] = "";
    wchar_t wide[MAX_PATH] = L"";
    if (startFile)
        CopyWhole(name, sizeof name, startFile);
    else if (specialFolder && specialFolder(AsWin<HWND>(owner), wide, CSIDL_PERSONAL, FALSE))
        FromWide(wide, documents, sizeof documents);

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
    const auto pathOf = EntryOf<decltype(&SHGetPathFromIDListW)>(pathOfEntry);
    if (!browse || !pathOf) return false;
    // The shell's folder tree needs COM on this thread.
    const HRESULT com = ComStart();
    char start[kPathBytes] = "";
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
        wchar_t wide[MAX_PATH] = L"";
        char path[kPathBytes] = "";
        if (pathOf(items, wide) && FromWide(wide, path, sizeof path) && path[0]) {
            CopyWhole(out, cap, path);
            chosen = true;
        }
        ComFree(items);
    }
    ComEnd(com);
    return chosen;
}
