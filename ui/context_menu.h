// The context menu as a list of items made from the record alone; the
// Windows side only turns the list into a popup and shows it.
#pragma once

#include <cstdint>

enum MenuItemKind : uint8_t { kMenuItem, kMenuSeparator, kMenuSubmenuBegin, kMenuSubmenuEnd };

struct MenuItem {
    MenuItemKind kind;
    bool checked;
    uint32_t id;          // kMenuItem only
    const char* text;     // items and submenus; points at a constant or into the words blocks
    bool greyed = false;  // shown, but cannot be chosen
};

// Main items, the two small submenus, and up to 199 text and 199 sound entries.
constexpr int kMenuCapacity = 64 + 2 * 200;

struct MenuList {
    int count;
    MenuItem items[kMenuCapacity];
};

void BuildContextMenu(MenuList& menu);          // the items, in order, for the state of the record
void ShowContextMenu(uint32_t packedPosition);  // right button up: select, media check, build, show
