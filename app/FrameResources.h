// The frame's resource tables: main menu 128, toolbar 128 and accelerator table 128, as
// data that CMainFrame builds its actions, menus and toolbar from.
#pragma once

#include <span>

namespace quillon {

struct MenuItem {
    const char* text; // null for a separator
    int id;
};

struct MenuPopup {
    const char* title;
    std::span<const MenuItem> items;
};

struct ToolbarButton {
    int id; // 0 for a separator
    const char* icon; // resource path of the 32x32 icon
};

struct Accelerator {
    const char* keys;
    int id;
};

std::span<const MenuPopup> mainMenu();
std::span<const ToolbarButton> mainToolbar();
std::span<const Accelerator> accelerators();

} // namespace quillon
