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
    { 32777, { Operation::AddSatellite } },
    { 32779, { Operation::EditSatellite } },
    { 32778, { Operation::DeleteSatellite } },
    { 32810, { Operation::AddSatellite } },
    { 32811, { Operation::EditSatellite } },
    { 32812, { Operation::DeleteSatellite } },
    // Transponders: menu 143, main menu "Transponder".
    { 32775, { Operation::AddTransponder } },
    { 32780, { Operation::EditTransponder } },
    { 32776, { Operation::DeleteTransponder } },
    { 32813, { Operation::AddTransponder } },
    { 32814, { Operation::EditTransponder } },
    { 32815, { Operation::DeleteTransponder } },
    // Channels: menu 142, main menu "Channel".
    { 32772, { Operation::AddChannel } },
    { 32781, { Operation::EditChannel } },
    { 32773, { Operation::DeleteChannel } },
    { 32816, { Operation::AddChannel } },
    { 32817, { Operation::EditChannel } },
    { 32818, { Operation::DeleteChannel } },
    { 32783, { Operation::GoTo } },
    { 32774, { Operation::MoveTo } },
    { 32782, { Operation::Find } },
    { 32820, { Operation::GoTo } },
    { 32819, { Operation::MoveTo } },
    { 32821, { Operation::Find } },
    // Clipboard items of menus 142 and 149.
    { 32832, { Operation::Cut } },
    { 32833, { Operation::Copy } },
    { 32834, { Operation::Paste } },
    { 32835, { Operation::Cut } },
    { 32836, { Operation::Copy } },
    { 32837, { Operation::Paste } },
    // Favourites: menu 149.
    { 32798, { Operation::DeleteFavSelection } },
};

constexpr std::u16string_view kFavTexts[16] = { u"FAV 1", u"FAV 2", u"FAV 3", u"FAV 4", u"FAV 5", u"FAV 6", u"FAV 7", u"FAV 8",
    u"FAV 9", u"FAV 10", u"FAV 11", u"FAV 12", u"FAV 13", u"FAV 14", u"FAV 15", u"FAV 16" };

// FAV 1-7 and FAV 8-16 come from two id ranges.
constexpr int favCommand(int n, int firstSeven, int lastNine)
{
    return n < 7 ? firstSeven + n : lastNine + (n - 7);
}
constexpr int kAddFavFirst = 32788, kAddFavEighth = 32847;
constexpr int kShowFavFirst = 32799, kShowFavEighth = 32838;

template <int First, int Eighth> constexpr std::array<MenuItem, 16> favItems()
{
    std::array<MenuItem, 16> items {};
    for (int n = 0; n < 16; ++n)
        items[static_cast<std::size_t>(n)] = MenuItem { MenuItem::Kind::Command, favCommand(n, First, Eighth), kFavTexts[n], {} };
    return items;
}

constexpr auto kAddFavItems = favItems<kAddFavFirst, kAddFavEighth>();
constexpr auto kShowFavItems = favItems<kShowFavFirst, kShowFavEighth>();

using K = MenuItem::Kind;
constexpr MenuItem kSeparator { K::Separator, 0, {}, {} };

constexpr MenuItem kSatItems[] = {
    { K::Command, 32777, u"Add", {} },
    { K::Command, 32779, u"Edit", {} },
    { K::Command, 32778, u"Delete", {} },
};

constexpr MenuItem kTpItems[] = {
    { K::Command, 32775, u"Add", {} },
    { K::Command, 32780, u"Edit", {} },
    { K::Command, 32776, u"Delete", {} },
};

constexpr MenuItem kChannelItems[] = {
    { K::Command, 32832, u"Cut             ( Ctrl + X )", {} },
    { K::Command, 32833, u"Copy           (Ctrl + C )", {} },
    { K::Command, 32834, u"Paste          (Ctrl + V)", {} },
    kSeparator,
    { K::Command, 32772, u"Add", {} },
    { K::Command, 32781, u"Edit", {} },
    { K::Command, 32773, u"Delete", {} },
    kSeparator,
    { K::Command, 32783, u"Go to X", {} },
    { K::Command, 32774, u"Move to X", {} },
    { K::Command, 32782, u"Search Channel Name", {} },
    kSeparator,
    { K::Popup, 0, u"Add to Fav List", kAddFavItems },
};

constexpr MenuItem kFavItems[] = {
    { K::Command, 32835, u"Cut           ( Ctrl + X )", {} },
    { K::Command, 32836, u"Copy         (Ctrl + C )", {} },
    { K::Command, 32837, u"Paste         (Ctrl + V)", {} },
    kSeparator,
    { K::Popup, 0, u"View Other Fav List", kShowFavItems },
    kSeparator,
    { K::Command, 32798, u"Delete", {} },
};

constexpr ContextMenu kSatMenu { 144, u"Sat Menu", kSatItems };
constexpr ContextMenu kTpMenu { 143, u"TP Menu", kTpItems };
constexpr ContextMenu kChannelMenu { 142, u"Channel Menu", kChannelItems };
constexpr ContextMenu kFavMenu { 149, u"Fav List", kFavItems };

} // namespace

int addToFavCommand(int n)
{
    return favCommand(n, kAddFavFirst, kAddFavEighth);
}
int showFavCommand(int n)
{
    return favCommand(n, kShowFavFirst, kShowFavEighth);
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
        return 32779;
    case ListId::Transponders:
        return 32780;
    case ListId::Channels:
        return 32781;
    case ListId::Favourites:
        break;
    }
    return std::nullopt;
}

int deleteKeyCommand(ListId list)
{
    switch (list) {
    case ListId::Satellites:
        return 32778;
    case ListId::Transponders:
        return 32776;
    case ListId::Channels:
        return 32773;
    case ListId::Favourites:
        break;
    }
    return 32798;
}

} // namespace quillon
