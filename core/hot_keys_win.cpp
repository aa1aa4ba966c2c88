// The seam's global hot keys: RegisterHotKey on the main window, and the
// system's names of keys.
#include <windows.h>

#include "core/platform.h"
#include "core/win_handles_win.h"

#ifndef MOD_NOREPEAT
#define MOD_NOREPEAT 0x4000  // Windows 7 and later; older headers lack it
#endif

bool PlatRegisterHotKey(uint32_t id, uint32_t modifiers, uint32_t key) {
    return RegisterHotKey(MainWindow(), static_cast<int>(id), modifiers | MOD_NOREPEAT, key) != FALSE;
}

void PlatUnregisterHotKey(uint32_t id) { UnregisterHotKey(MainWindow(), static_cast<int>(id)); }

size_t PlatKeyName(uint32_t key, char* out, size_t cap) {
    if (cap == 0) return 0;
    out[0] = '\0';
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    if (scan == 0) return 0;
    LONG lParam = static_cast<LONG>(scan << 16);
    // These share their scan codes with the keypad's: only the extended bit
    // names the keys of their own block ("Page Up", not "Num 9").
    switch (key) {
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_INSERT:
        case VK_DELETE:
        case VK_DIVIDE:
        case VK_NUMLOCK:
        case VK_LWIN:
        case VK_RWIN:
        case VK_APPS: lParam |= 1 << 24; break;
        default: break;
    }
    wchar_t name[64];
    const int length = GetKeyNameTextW(lParam, name, 64);
    if (length <= 0) return 0;
    // In the code page the dialogs' ANSI calls take (UTF-8 where the manifest is honoured).
    const int bytes = WideCharToMultiByte(CP_ACP, 0, name, length, out, static_cast<int>(cap - 1), nullptr, nullptr);
    if (bytes <= 0) {
        out[0] = '\0';
        return 0;
    }
    out[bytes] = '\0';
    return static_cast<size_t>(bytes);
}
