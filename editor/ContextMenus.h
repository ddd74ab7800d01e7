// What each editor command id (CommandIds.h) runs, the four context menus (resources 144,
// 143, 142, 149) and which command a double click and the Delete key reach. Plain data: the
// Qt view builds its popups and actions from these tables and hands every chosen id to
// EditorCore::runCommand, so the mapping lives (and is tested) in one place.
#pragma once

#include "CommandIds.h"
#include "ListId.h"

#include <optional>
#include <span>
#include <string_view>

namespace quillon {

enum class Operation {
    AddSatellite,
    EditSatellite,
    DeleteSatellite,
    AddTransponder,
    EditTransponder,
    DeleteTransponder,
    AddChannel,
    EditChannel,
    DeleteChannel,
    GoTo, // the go-to command
    MoveTo, // the move-to command
    Find, // the find command
    Cut,
    Copy,
    Paste,
    AddToFavList, // favList says which
    ShowFavList, // favList says which
    DeleteFavSelection,
};

struct CommandRoute {
    Operation op;
    int favList = -1; // 0..15 for AddToFavList and ShowFavList
};

// What a command id of the view runs (context menus, main menu, toolbar, accelerators).
std::optional<CommandRoute> commandRoute(int id);

// Ids of the "FAV 1" .. "FAV 16" items: "Add to Fav List" (menu 142) and "View Other Fav
// List" (menu 149). Each range has a gap after FAV 7.
int addToFavCommand(int n);
int showFavCommand(int n);

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    int id = 0; // Command only
    std::u16string_view text;
    std::span<const MenuItem> items; // Popup only
};

struct ContextMenu {
    int resourceId;
    std::u16string_view title; // the resource's popup; not shown
    std::span<const MenuItem> items;
};

// The menu a right click on a list opens (on a row or not).
const ContextMenu& contextMenuFor(ListId list);

// The command a double click on a list runs, if any (none for the favourites list).
std::optional<int> doubleClickCommand(ListId list);
// The command the Delete key runs while list has the keyboard focus.
int deleteKeyCommand(ListId list);

} // namespace quillon
