// Entry points of the system libraries that only some paths need: the shell
// (tray icon, opening files, folders), sound, the media window, the common
// dialogs and COM. Each is looked up on its first use, so a start-up loads
// none of these libraries.
#pragma once

#include <windows.h>

#include <atomic>

// The library from the system folder, never a file of the same name beside
// the program; nullptr when it cannot be loaded. Loaded libraries stay.
HMODULE SystemLibrary(const char* name);

// One entry point, kept once found; a namespace-scope object, made before
// any code runs, so that threads need no guard to share it.
struct SystemEntry {
    const char* library;
    const char* name;
    std::atomic<FARPROC> found{nullptr};
};

FARPROC FindEntry(SystemEntry& entry);  // nullptr when the library or the entry is missing

template <class Fn>
Fn EntryOf(SystemEntry& entry) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(FindEntry(entry)));
}

// COM on the calling thread (single-threaded apartment), which the shell
// needs for its folder tree and file handlers; ComEnd undoes a ComStart that succeeded.
HRESULT ComStart();
void ComEnd(HRESULT started);
void ComFree(void* memory);  // CoTaskMemFree
