/*
 * Finds functions of system DLLs at run time and calls COM through them. A SystemEntry passes
 * through FindEntry, which loads its library by full path and keeps the address, so later calls
 * skip the search. The COM wrappers cope with an entry that cannot be found.
 */
#include "core/system_library_win.h"

#include <objbase.h>

#include <cstring>

namespace {

SystemEntry comInit{"ole32.dll", "CoInitializeEx"};
SystemEntry comUninit{"ole32.dll", "CoUninitialize"};
SystemEntry comFree{"ole32.dll", "CoTaskMemFree"};

}  // namespace

HMODULE SystemLibrary(const char* name) {
    char path[MAX_PATH];
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    const size_t nameLength = std::strlen(name);
    // Room for the folder, a backslash, the name and the terminator: 19 + 1 + 9 + 1 = 30 for
    // ole32.dll in C:\Windows\System32.
    if (length == 0 || length + 1 + nameLength + 1 > MAX_PATH) return nullptr;
    path[length] = '\\';
    std::memcpy(path + length + 1, name, nameLength + 1);
    return LoadLibraryA(path);
}

FARPROC FindEntry(SystemEntry& entry) {
    FARPROC found = entry.found.load(std::memory_order_acquire);
    if (found) return found;
    // Two threads may both look it up the first time; they find the same.
    HMODULE module = SystemLibrary(entry.library);
    found = module ? GetProcAddress(module, entry.name) : nullptr;
    // Only a success is kept, so a failed lookup is tried again at the next call.
    if (found) entry.found.store(found, std::memory_order_release);
    return found;
}

HRESULT ComStart() {
    const auto init = EntryOf<decltype(&CoInitializeEx)>(comInit);
    return init ? init(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE) : E_FAIL;
}

void ComEnd(HRESULT started) {
    const auto uninit = EntryOf<decltype(&CoUninitialize)>(comUninit);
    if (SUCCEEDED(started) && uninit) uninit();
}

void ComFree(void* memory) {
    if (const auto free = EntryOf<decltype(&CoTaskMemFree)>(comFree)) free(memory);
}
