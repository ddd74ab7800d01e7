#include "ContextMenus.h"

#include <array>

namespace quillon {

namespace {

struct Route {
    int id;
    CommandRoute route;
};

constexpr Route kRoutes[] = {
    // Satellites: context menu 144, main menu "Satellite".
    { cmd::SatMenuAdd, { Operation::AddSatellite } },
    { cmd::SatMenuEdit, { Operation::EditSatellite } },
    { cmd::SatMenuDelete, { Operation::DeleteSatellite } },
    { cmd::SatAdd, { Operation::AddSatellite } },
    { cmd::SatEdit, { Operation::EditSatellite } },
    { cmd::SatDelete, { Operation::DeleteSatellite } },
    // Transponders: menu 143, main menu "Transponder".
    { cmd::TpMenuAdd, { Operation::AddTransponder } },
    { cmd::TpMenuEdit, { Operation::EditTransponder } },
    { cmd::TpMenuDelete, { Operation::DeleteTransponder } },
    { cmd::TpAdd, { Operation::AddTransponder } },
    { cmd::TpEdit, { Operation::EditTransponder } },
    { cmd::TpDelete, { Operation::DeleteTransponder } },
    // Channels: menu 142, main menu "Channel".
    { cmd::ChMenuAdd, { Operation::AddChannel } },
    { cmd::ChMenuEdit, { Operation::EditChannel } },
    { cmd::ChMenuDelete, { Operation::DeleteChannel } },
    { cmd::ChAdd, { Operation::AddChannel } },
    { cmd::ChEdit, { Operation::EditChannel } },
    { cmd::ChDelete, { Operation::DeleteChannel } },
    { cmd::ChMenuGoTo, { Operation::GoTo } },
    { cmd::ChMenuMoveTo, { Operation::MoveTo } },
    { cmd::ChMenuFind, { Operation::Find } },
    { cmd::ChGoTo, { Operation::GoTo } },
    { cmd::ChMoveTo, { Operation::MoveTo } },
    { cmd::ChFind, { Operation::Find } },
    // Clipboard items of menus 142 and 149.
    { cmd::ChMenuCut, { Operation::Cut } },
    { cmd::ChMenuCopy, { Operation::Copy } },
    { cmd::ChMenuPaste, { Operation::Paste } },
    { cmd::FavMenuCut, { Operation::Cut } },
    { cmd::FavMenuCopy, { Operation::Copy } },
    { cmd::FavMenuPaste, { Operation::Paste } },
    // Favourites: menu 149.
    { cmd::FavMenuDelete, { Operation::DeleteFavSelection } },
};

constexpr std::u16string_view kFavTexts[16] = { u"FAV 1", u"FAV 2", u"FAV 3", u"FAV 4", u"FAV 5", u"FAV 6", u"FAV 7", u"FAV 8",
    u"FAV 9", u"FAV 10", u"FAV 11", u"FAV 12", u"FAV 13", u"FAV 14", u"FAV 15", u"FAV 16" };

// FAV 1-7 and FAV 8-16 come from two id ranges.
constexpr int favCommand(int n, int firstSeven, int lastNine)
{
    return n < 7 ? firstSeven + n : lastNine + (n - 7);
}

template <int First, int Eighth> constexpr std::array<MenuItem, 16> favItems()
{
    std::array<MenuItem, 16> items {};
    for (int n = 0; n < 16; ++n)
        items[static_cast<std::size_t>(n)] = MenuItem { MenuItem::Kind::Command, favCommand(n, First, Eighth), kFavTexts[n], {} };
    return items;
}

constexpr auto kAddFavItems = favItems<cmd::AddFavFirst, cmd::AddFavEighth>();
constexpr auto kShowFavItems = favItems<cmd::ShowFavFirst, cmd::ShowFavEighth>();

using K = MenuItem::Kind;
constexpr MenuItem kSeparator { K::Separator, 0, {}, {} };

constexpr MenuItem kSatItems[] = {
    { K::Command, cmd::SatMenuAdd, u"Add", {} },
    { K::Command, cmd::SatMenuEdit, u"Edit", {} },
    { K::Command, cmd::SatMenuDelete, u"Delete", {} },
};

constexpr MenuItem kTpItems[] = {
    { K::Command, cmd::TpMenuAdd, u"Add", {} },
    { K::Command, cmd::TpMenuEdit, u"Edit", {} },
    { K::Command, cmd::TpMenuDelete, u"Delete", {} },
};

constexpr MenuItem kChannelItems[] = {
    { K::Command, cmd::ChMenuCut, u"Cut             ( Ctrl + X )", {} },
    { K::Command, cmd::ChMenuCopy, u"Copy           (Ctrl + C )", {} },
    { K::Command, cmd::ChMenuPaste, u"Paste          (Ctrl + V)", {} },
    kSeparator,
    { K::Command, cmd::ChMenuAdd, u"Add", {} },
    { K::Command, cmd::ChMenuEdit, u"Edit", {} },
    { K::Command, cmd::ChMenuDelete, u"Delete", {} },
    kSeparator,
    { K::Command, cmd::ChMenuGoTo, u"Go to X", {} },
    { K::Command, cmd::ChMenuMoveTo, u"Move to X", {} },
    { K::Command, cmd::ChMenuFind, u"Search Channel Name", {} },
    kSeparator,
    { K::Popup, 0, u"Add to Fav List", kAddFavItems },
};

constexpr MenuItem kFavItems[] = {
    { K::Command, cmd::FavMenuCut, u"Cut           ( Ctrl + X )", {} },
    { K::Command, cmd::FavMenuCopy, u"Copy         (Ctrl + C )", {} },
    { K::Command, cmd::FavMenuPaste, u"Paste         (Ctrl + V)", {} },
    kSeparator,
    { K::Popup, 0, u"View Other Fav List", kShowFavItems },
    kSeparator,
    { K::Command, cmd::FavMenuDelete, u"Delete", {} },
};

constexpr ContextMenu kSatMenu { 144, u"Sat Menu", kSatItems };
constexpr ContextMenu kTpMenu { 143, u"TP Menu", kTpItems };
constexpr ContextMenu kChannelMenu { 142, u"Channel Menu", kChannelItems };
constexpr ContextMenu kFavMenu { 149, u"Fav List", kFavItems };

} // namespace

int addToFavCommand(int n)
{
    return favCommand(n, cmd::AddFavFirst, cmd::AddFavEighth);
}
int showFavCommand(int n)
{
    return favCommand(n, cmd::ShowFavFirst, cmd::ShowFavEighth);
}

std::optional<CommandRoute> commandRoute(int id)
{
    for (const Route& r : kRoutes)
        if (r.id == id)
            return r.route;
    for (int n = 0; n < 16; ++n) {
        if (id == addToFavCommand(n))
            return CommandRoute { Operation::AddToFavList, n };
        if (id == showFavCommand(n))
            return CommandRoute { Operation::ShowFavList, n };
    }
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

} // namespace quillon
