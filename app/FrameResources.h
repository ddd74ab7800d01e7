// The frame's resource tables: the main menu, the toolbar and the accelerator table (each
// resource 128), as data that CMainFrame builds its actions, menus and toolbar from.
#pragma once

#include <span>
#include <string_view>

namespace quillon {

// Named apart from the context menus' MenuItem (ContextMenus.h): two classes of one name in
// one program make the linker mix their code, and iterating either then reads garbage.
struct FrameMenuItem {
    const char* text; // null for a separator
    int id;
};

struct MenuPopup {
    const char* title;
    std::span<const FrameMenuItem> items;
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
// The key a command's menu item shows after its tab ("Ctrl+F", "Del"), untranslated; empty
// when it shows none or the menus have no such command.
std::string_view menuKeys(int id);

} // namespace quillon
