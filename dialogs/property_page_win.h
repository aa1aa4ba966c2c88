// The page protocol that the options sheet's pages share: fill when the
// page becomes active, store when it is left (always allowed), nothing on
// Cancel.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include "core/win_handles_win.h"

// For WM_NOTIFY: true when the notification was one of the protocol's.
inline bool PageNotify(HWND page, LPARAM lParam, void (*fill)(Handle), void (*store)(Handle)) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    switch (header->code) {
        case PSN_SETACTIVE:
            fill(AsHandle(page));
            SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);  // accept the activation
            return true;
        case PSN_KILLACTIVE:
            store(AsHandle(page));
            SetWindowLongPtrA(page, DWLP_MSGRESULT, FALSE);  // leaving is always allowed
            return true;
        case PSN_RESET: return true;
        default: return false;
    }
}
