// The context menus of the satellite, transponder, channel and favourites lists (resources
// 144, 143, 142, 149) and which command a double click and the Delete key reach. Plain
// data: the Qt view builds its popups from these tables and hands every chosen id to
// EditorCore::runCommand, which finds its operation (Operations.h).
#pragma once

#include "CommandIds.h"
#include "ListId.h"
#include "UiText.h"

#include <optional>
#include <span>
#include <string_view>

namespace quillon {

// Ids of the "FAV 1" .. "FAV 16" items: "Add to Fav List" (the channel list's context menu,
// 142) and "View Other Fav List" (the favourites list's, 149). Each range has a gap after
// FAV 7.
constexpr int favCommand(int n, int firstSeven, int lastNine)
{
    return n < 7 ? firstSeven + n : lastNine + (n - 7);
}
constexpr int addToFavCommand(int n)
{
    return favCommand(n, cmd::AddFavFirst, cmd::AddFavEighth);
}
constexpr int showFavCommand(int n)
{
    return favCommand(n, cmd::ShowFavFirst, cmd::ShowFavEighth);
}
// The favourite list (0..15) a "FAV n" item of either submenu stands for, if id is one.
std::optional<int> favListOfCommand(int id);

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
// The commands of the keys that cut, paste and move rows (Ctrl+X, Ctrl+V, Alt+Up, Alt+Down,
// Alt+Home, Alt+End) while list has the keyboard focus; none in the transponder list.
enum class ListKey { Cut, Paste, MoveUp, MoveDown, MoveToTop, MoveToBottom };
std::optional<int> listKeyCommand(ListId list, ListKey key);

} // namespace quillon
