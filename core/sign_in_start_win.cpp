// The seam's Run value: HKEY_CURRENT_USER only, so nothing is written outside
// the user's own hive; texts in UTF-8 both ways (paths in any script).
#include <windows.h>

#include "core/platform.h"

namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kValueName[] = L"Jix";
constexpr int kWideCap = 2048;

bool ToUtf8(const wchar_t* text, int length, char* out, size_t cap) {
    if (cap == 0) return false;
    // Given an explicit length, the call writes no terminator, so one byte of cap is held back for
    // it.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, out, static_cast<int>(cap - 1), nullptr, nullptr);
    // A result of 0 means failure, a text too long for out included, unless the text was empty to
    // begin with.
    if (bytes <= 0 && length != 0) return false;
    out[bytes] = '\0';
    return true;
}

}  // namespace

bool PlatProgramPath(char* out, size_t cap) {
    wchar_t path[kWideCap];
    const DWORD length = GetModuleFileNameW(nullptr, path, kWideCap);
    // A path that does not fit is cut and the full buffer size returned, so a length of kWideCap
    // is refused too.
    if (length == 0 || length >= kWideCap) return false;
    return ToUtf8(path, static_cast<int>(length), out, cap);
}

bool PlatReadRunValue(char* out, size_t cap) {
    wchar_t value[kWideCap];
    // One character is held back for the terminator added below: 4096 - 2 = 4094 bytes give a
    // length of at most 2047, the last index of value. A longer text makes the query fail.
    DWORD type = 0, bytes = sizeof value - sizeof(wchar_t);
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
    const LONG got = RegQueryValueExW(key, kValueName, nullptr, &type, reinterpret_cast<BYTE*>(value), &bytes);
    RegCloseKey(key);
    if (got != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    // The stored text need not end in a terminator.
    int length = static_cast<int>(bytes / sizeof(wchar_t));
    value[length] = L'\0';
    while (length > 0 && value[length - 1] == L'\0') --length;
    return ToUtf8(value, length, out, cap);
}

bool PlatWriteRunValue(const char* text) {
    wchar_t value[kWideCap];
    // The -1 makes the count include the terminator, which the stored REG_SZ must carry; invalid
    // UTF-8 fails here instead of storing an altered path.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, value, kWideCap);
    if (length <= 0) return false;
    HKEY key = nullptr;
    // Creates the Run key when the user has none yet, and opens it otherwise.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const LONG set = RegSetValueExW(key, kValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                    static_cast<DWORD>(length * sizeof(wchar_t)));
    RegCloseKey(key);
    return set == ERROR_SUCCESS;
}

bool PlatDeleteRunValue() {
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key);
    // A missing key, like a missing value below, counts as success: there is nothing left to
    // remove.
    if (opened == ERROR_FILE_NOT_FOUND) return true;
    if (opened != ERROR_SUCCESS) return false;
    const LONG deleted = RegDeleteValueW(key, kValueName);
    RegCloseKey(key);
    return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
}
