// Turns the portable item list into a popup menu and tracks it.
#include <windows.h>

#include "core/global_record.h"
#include "core/platform.h"
#include "core/program_handles.h"
#include "core/shared_word.h"
#include "ui/context_menu.h"

void PlatShowMenu(const MenuItem* items, int count) {
    HWND window = reinterpret_cast<HWND>(Ld(Handles().mainWindow));
    constexpr int kMaxDepth = 8;
    HMENU stack[kMaxDepth];
    const char* titles[kMaxDepth] = {};
    int depth = 0;
    stack[0] = CreatePopupMenu();
    for (int i = 0; i < count; ++i) {
        const MenuItem& it = items[i];
        switch (it.kind) {
            case kMenuItem:
                AppendMenuA(stack[depth],
                            MF_STRING | (it.checked ? MF_CHECKED : MF_UNCHECKED) | (it.greyed ? MF_GRAYED : MF_ENABLED),
                            it.id, it.text);
                break;
            case kMenuSeparator: AppendMenuA(stack[depth], MF_SEPARATOR, 0, nullptr); break;
            case kMenuSubmenuBegin:
                if (depth + 1 < kMaxDepth) {
                    stack[++depth] = CreatePopupMenu();
                    titles[depth] = it.text;
                }
                break;
            case kMenuSubmenuEnd:
                if (depth > 0) {
                    HMENU sub = stack[depth];
                    const char* title = titles[depth];
                    --depth;
                    AppendMenuA(stack[depth], MF_POPUP, reinterpret_cast<UINT_PTR>(sub), title);
                }
                break;
        }
    }
    while (depth > 0) DestroyMenu(stack[depth--]);  // an unclosed submenu is dropped

    POINT pointer;
    GetCursorPos(&pointer);
    // Our window must be foreground before tracking, or the menu stays open
    // when the user clicks away.
    SetForegroundWindow(window);
    TrackPopupMenuEx(stack[0], TPM_RIGHTALIGN | TPM_BOTTOMALIGN | TPM_RIGHTBUTTON, pointer.x, pointer.y, window,
                     nullptr);
    PostMessageA(window, WM_NULL, 0, 0);
    DestroyMenu(stack[0]);  // submenus attached to it go with it
}
