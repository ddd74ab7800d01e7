/*
 * Holds the context menus of the four lists as constant tables and answers which command id a
 * list's mouse or key action stands for. The tables are built at compile time and refer to one
 * another by span, so a menu handed out stays valid for the whole run and is not copied. The two
 * FAV submenus take their ids from favCommand, the same formula favListOfCommand tries when it
 * turns an id back into a list number, so the two directions agree. Each lookup by list is a
 * switch in which one list breaks out to the answer after it.
 */
#include "ContextMenus.h"

#include <array>

namespace quillon {

namespace {

constexpr std::u16string_view kFavTexts[16] = { u"FAV 1", u"FAV 2", u"FAV 3", u"FAV 4", u"FAV 5", u"FAV 6", u"FAV 7", u"FAV 8",
    u"FAV 9", u"FAV 10", u"FAV 11", u"FAV 12", u"FAV 13", u"FAV 14", u"FAV 15", u"FAV 16" };

// The first ids are template arguments, so each submenu is a constant of its own. With
// AddFavFirst, n = 6 gives 32794 and n = 7 jumps to 32847. The jump matters: counting straight on
// from ShowFavFirst would give FAV 8 the id 32806, which is SerialTransfer.
template <int First, int Eighth> constexpr std::array<MenuItem, 16> favItems()
{
    std::array<MenuItem, 16> items {};
    for (int n = 0; n < 16; ++n)
        items[static_cast<std::size_t>(n)] = MenuItem { MenuItem::Kind::Command, favCommand(n, First, Eighth), kFavTexts[n], {} };
    return items;
}

// These arrays need names and static storage because a MenuItem keeps only a span of its submenu;
// a span of a temporary would dangle.
constexpr auto kAddFavItems = favItems<cmd::AddFavFirst, cmd::AddFavEighth>();
constexpr auto kShowFavItems = favItems<cmd::ShowFavFirst, cmd::ShowFavEighth>();

using K = MenuItem::Kind;
constexpr MenuItem kSeparator { K::Separator, 0, {}, {} };

constexpr MenuItem kSatItems[] = {
    { K::Command, cmd::SatMenuAdd, QUILLON_TR("ContextMenus", "Add"), {} },
    { K::Command, cmd::SatMenuEdit, QUILLON_TR("ContextMenus", "Edit"), {} },
    { K::Command, cmd::SatMenuDelete, QUILLON_TR("ContextMenus", "Delete"), {} },
    kSeparator,
    { K::Command, cmd::SatDeleteChannels, QUILLON_TR("ContextMenus", "Delete Channels on This Satellite"), {} },
};

constexpr MenuItem kTpItems[] = {
    { K::Command, cmd::TpMenuAdd, QUILLON_TR("ContextMenus", "Add"), {} },
    { K::Command, cmd::TpMenuEdit, QUILLON_TR("ContextMenus", "Edit"), {} },
    { K::Command, cmd::TpMenuDelete, QUILLON_TR("ContextMenus", "Delete"), {} },
    kSeparator,
    { K::Command, cmd::TpDeleteChannels, QUILLON_TR("ContextMenus", "Delete Channels on This Transponder"), {} },
};

// Add, Edit, Delete, Go to, Move to and Search have ids of their own here, apart from the main
// menu's, while the last five items share theirs with the Channel menu. A handler for the first
// group must therefore know both ids.
constexpr MenuItem kChannelItems[] = {
    { K::Command, cmd::ChMenuCut, QUILLON_TR("ContextMenus", "Cut             ( Ctrl + X )"), {} },
    { K::Command, cmd::ChMenuCopy, QUILLON_TR("ContextMenus", "Copy           (Ctrl + C )"), {} },
    { K::Command, cmd::ChMenuPaste, QUILLON_TR("ContextMenus", "Paste          (Ctrl + V)"), {} },
    kSeparator,
    { K::Command, cmd::ChMenuAdd, QUILLON_TR("ContextMenus", "Add"), {} },
    { K::Command, cmd::ChMenuEdit, QUILLON_TR("ContextMenus", "Edit"), {} },
    { K::Command, cmd::ChMenuDelete, QUILLON_TR("ContextMenus", "Delete"), {} },
    kSeparator,
    { K::Command, cmd::ChMenuGoTo, QUILLON_TR("ContextMenus", "Go to X"), {} },
    { K::Command, cmd::ChMenuMoveTo, QUILLON_TR("ContextMenus", "Move to X"), {} },
    { K::Command, cmd::ChMenuFind, QUILLON_TR("ContextMenus", "Search Channel Name"), {} },
    kSeparator,
    { K::Popup, 0, QUILLON_TR("ContextMenus", "Add to Fav List"), kAddFavItems },
    kSeparator,
    { K::Command, cmd::ChMoveToTop, QUILLON_TR("ContextMenus", "Move to Top"), {} },
    { K::Command, cmd::ChMoveToBottom, QUILLON_TR("ContextMenus", "Move to Bottom"), {} },
    { K::Command, cmd::ChSort, QUILLON_TR("ContextMenus", "Sort..."), {} },
    { K::Command, cmd::ChLock, QUILLON_TR("ContextMenus", "Lock"), {} },
    { K::Command, cmd::ChUnlock, QUILLON_TR("ContextMenus", "Unlock"), {} },
};

constexpr MenuItem kFavItems[] = {
    { K::Command, cmd::FavMenuCut, QUILLON_TR("ContextMenus", "Cut           ( Ctrl + X )"), {} },
    { K::Command, cmd::FavMenuCopy, QUILLON_TR("ContextMenus", "Copy         (Ctrl + C )"), {} },
    { K::Command, cmd::FavMenuPaste, QUILLON_TR("ContextMenus", "Paste         (Ctrl + V)"), {} },
    kSeparator,
    { K::Popup, 0, QUILLON_TR("ContextMenus", "View Other Fav List"), kShowFavItems },
    kSeparator,
    { K::Command, cmd::FavMenuDelete, QUILLON_TR("ContextMenus", "Delete"), {} },
};

constexpr ContextMenu kSatMenu { 144, u"Sat Menu", kSatItems };
constexpr ContextMenu kTpMenu { 143, u"TP Menu", kTpItems };
constexpr ContextMenu kChannelMenu { 142, u"Channel Menu", kChannelItems };
constexpr ContextMenu kFavMenu { 149, u"Fav List", kFavItems };

} // namespace

// Tries both ids of every n. The ranges do not overlap, so at most one n matches: 32840 is
// showFavCommand(9), which returns 9, the list labelled FAV 10. The result does not tell which
// submenu the id came from.
std::optional<int> favListOfCommand(int id)
{
    for (int n = 0; n < 16; ++n)
        if (id == addToFavCommand(n) || id == showFavCommand(n))
            return n;
    return std::nullopt;
}

const ContextMenu& contextMenuFor(ListId list)
{
    switch (list) {
    case ListId::Satellites:
        return kSatMenu;
    case ListId::Transponders:
        return kTpMenu;
    case ListId::Channels:
        return kChannelMenu;
    case ListId::Favourites:
        break;
    }
    return kFavMenu;
}

std::optional<int> doubleClickCommand(ListId list)
{
    switch (list) {
    case ListId::Satellites:
        return cmd::SatMenuEdit;
    case ListId::Transponders:
        return cmd::TpMenuEdit;
    case ListId::Channels:
        return cmd::ChMenuEdit;
    case ListId::Favourites:
        break;
    }
    return std::nullopt;
}

// Unlike the double click, this has an answer for every list, hence the plain int.
int deleteKeyCommand(ListId list)
{
    switch (list) {
    case ListId::Satellites:
        return cmd::SatMenuDelete;
    case ListId::Transponders:
        return cmd::TpMenuDelete;
    case ListId::Channels:
        return cmd::ChMenuDelete;
    case ListId::Favourites:
        break;
    }
    return cmd::FavMenuDelete;
}

// The key's numeric value indexes the arrays without a range check, so each array must keep the
// order of ListKey and have an entry for every value of it. The satellite list has cut and paste
// ids of its own because its context menu has no such items to share.
std::optional<int> listKeyCommand(ListId list, ListKey key)
{
    // By ListKey: cut, paste, up, down, top, bottom.
    static constexpr int kChannelKeys[]
        = { cmd::ChMenuCut, cmd::ChMenuPaste, cmd::ChMoveUp, cmd::ChMoveDown, cmd::ChMoveToTop, cmd::ChMoveToBottom };
    static constexpr int kFavKeys[]
        = { cmd::FavMenuCut, cmd::FavMenuPaste, cmd::FavMoveUp, cmd::FavMoveDown, cmd::FavMoveToTop, cmd::FavMoveToBottom };
    static constexpr int kSatKeys[]
        = { cmd::SatCut, cmd::SatPaste, cmd::SatMoveUp, cmd::SatMoveDown, cmd::SatMoveToTop, cmd::SatMoveToBottom };
    const auto k = static_cast<std::size_t>(key);
    switch (list) {
    case ListId::Channels:
        return kChannelKeys[k];
    case ListId::Favourites:
        return kFavKeys[k];
    case ListId::Satellites:
        return kSatKeys[k];
    case ListId::Transponders:
        break;
    }
    return std::nullopt;
}

} // namespace quillon
