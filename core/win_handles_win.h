// The record keeps every handle as a plain Handle word; these turn them into
// the Win32 types and back, so the casts live in one place.
#pragma once

#include <windows.h>

#include "core/global_record.h"
#include "core/program_handles.h"
#include "core/shared_word.h"

template <class T>
inline T AsWin(Handle h) {
    return reinterpret_cast<T>(h);
}

template <class T>
inline Handle AsHandle(T h) {
    return reinterpret_cast<Handle>(h);
}

// Other threads call the seam too: read the word whole.
inline HWND MainWindow() { return AsWin<HWND>(Ld(Handles().mainWindow)); }
inline HINSTANCE ModuleInstance() { return AsWin<HINSTANCE>(Ld(Handles().moduleInstance)); }

inline RECT AsRect(const Rect32& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
