// The context menus, command ids, double clicks and keys: which operation each one reaches.
#include "ContextMenus.h"
#include "NavFixture.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using K = MenuItem::Kind;

struct ExpectedItem {
    K kind;
    int id;
    std::u16string_view text;
};

std::vector<ExpectedItem> itemsOf(const ContextMenu& m)
{
    std::vector<ExpectedItem> out;
    for (const MenuItem& i : m.items)
        out.push_back({ i.kind, i.id, i.text });
    return out;
}

bool operator==(const ExpectedItem& a, const ExpectedItem& b)
{
    return a.kind == b.kind && a.id == b.id && a.text == b.text;
}

TEST(ContextMenus, EachListOpensItsMenuWithItsItems)
{
    const ContextMenu& sat = contextMenuFor(ListId::Satellites);
    EXPECT_EQ(sat.resourceId, 144);
    EXPECT_EQ(itemsOf(sat),
        (std::vector<ExpectedItem> {
            { K::Command, 32777, u"Add" }, { K::Command, 32779, u"Edit" }, { K::Command, 32778, u"Delete" } }));
    const ContextMenu& tp = contextMenuFor(ListId::Transponders);
    EXPECT_EQ(tp.resourceId, 143);
    EXPECT_EQ(itemsOf(tp),
        (std::vector<ExpectedItem> {
            { K::Command, 32775, u"Add" }, { K::Command, 32780, u"Edit" }, { K::Command, 32776, u"Delete" } }));
    const ContextMenu& ch = contextMenuFor(ListId::Channels);
    EXPECT_EQ(ch.resourceId, 142);
    EXPECT_EQ(itemsOf(ch),
        (std::vector<ExpectedItem> { { K::Command, 32832, u"Cut             ( Ctrl + X )" },
            { K::Command, 32833, u"Copy           (Ctrl + C )" }, { K::Command, 32834, u"Paste          (Ctrl + V)" },
            { K::Separator, 0, u"" }, { K::Command, 32772, u"Add" }, { K::Command, 32781, u"Edit" },
            { K::Command, 32773, u"Delete" }, { K::Separator, 0, u"" }, { K::Command, 32783, u"Go to X" },
            { K::Command, 32774, u"Move to X" }, { K::Command, 32782, u"Search Channel Name" }, { K::Separator, 0, u"" },
            { K::Popup, 0, u"Add to Fav List" } }));
    const ContextMenu& fav = contextMenuFor(ListId::Favourites);
    EXPECT_EQ(fav.resourceId, 149);
    EXPECT_EQ(itemsOf(fav),
        (std::vector<ExpectedItem> { { K::Command, 32835, u"Cut           ( Ctrl + X )" },
            { K::Command, 32836, u"Copy         (Ctrl + C )" }, { K::Command, 32837, u"Paste         (Ctrl + V)" },
            { K::Separator, 0, u"" }, { K::Popup, 0, u"View Other Fav List" }, { K::Separator, 0, u"" },
            { K::Command, 32798, u"Delete" } }));
}

TEST(ContextMenus, FavSubmenusCarryTheTwoIdRanges)
{
    const MenuItem& add = contextMenuFor(ListId::Channels).items.back();
    const MenuItem& show = contextMenuFor(ListId::Favourites).items[4];
    ASSERT_EQ(add.items.size(), 16u);
    ASSERT_EQ(show.items.size(), 16u);
    const int addIds[]
        = { 32788, 32789, 32790, 32791, 32792, 32793, 32794, 32847, 32848, 32849, 32850, 32851, 32852, 32853, 32854, 32855 };
    const int showIds[]
        = { 32799, 32800, 32801, 32802, 32803, 32804, 32805, 32838, 32839, 32840, 32841, 32842, 32843, 32844, 32845, 32846 };
    for (int n = 0; n < 16; ++n) {
        const std::u16string text = u"FAV " + std::u16string(decimalText16(n + 1));
        EXPECT_EQ(add.items[static_cast<std::size_t>(n)].id, addIds[n]);
        EXPECT_EQ(add.items[static_cast<std::size_t>(n)].text, text);
        EXPECT_EQ(show.items[static_cast<std::size_t>(n)].id, showIds[n]);
        EXPECT_EQ(show.items[static_cast<std::size_t>(n)].text, text);
        EXPECT_EQ(commandRoute(addIds[n])->op, Operation::AddToFavList);
        EXPECT_EQ(commandRoute(addIds[n])->favList, n);
        EXPECT_EQ(commandRoute(showIds[n])->op, Operation::ShowFavList);
        EXPECT_EQ(commandRoute(showIds[n])->favList, n);
    }
}

TEST(CommandRoutes, MenuToolbarAndContextIdsReachTheSameOperations)
{
    const std::pair<int, Operation> routes[] = {
        { 32777, Operation::AddSatellite },
        { 32810, Operation::AddSatellite },
        { 32779, Operation::EditSatellite },
        { 32811, Operation::EditSatellite },
        { 32778, Operation::DeleteSatellite },
        { 32812, Operation::DeleteSatellite },
        { 32775, Operation::AddTransponder },
        { 32813, Operation::AddTransponder },
        { 32780, Operation::EditTransponder },
        { 32814, Operation::EditTransponder },
        { 32776, Operation::DeleteTransponder },
        { 32815, Operation::DeleteTransponder },
        { 32772, Operation::AddChannel },
        { 32816, Operation::AddChannel },
        { 32781, Operation::EditChannel },
        { 32817, Operation::EditChannel },
        { 32773, Operation::DeleteChannel },
        { 32818, Operation::DeleteChannel },
        { 32783, Operation::GoTo },
        { 32820, Operation::GoTo },
        { 32774, Operation::MoveTo },
        { 32819, Operation::MoveTo },
        { 32782, Operation::Find },
        { 32821, Operation::Find },
        { 32832, Operation::Cut },
        { 32835, Operation::Cut },
        { 32833, Operation::Copy },
        { 32836, Operation::Copy },
        { 32834, Operation::Paste },
        { 32837, Operation::Paste },
        { 32798, Operation::DeleteFavSelection },
    };
    for (const auto& [id, op] : routes) {
        ASSERT_TRUE(commandRoute(id)) << id;
        EXPECT_EQ(commandRoute(id)->op, op) << id;
    }
    EXPECT_EQ(commandRoute(kCmdFindChannel)->op, Operation::Find);
    EXPECT_EQ(commandRoute(kCmdGoToChannel)->op, Operation::GoTo);
    for (int id : { 0, 32771, 32795, 32806, 32822, 32856 })
        EXPECT_FALSE(commandRoute(id)) << id;
}

TEST(CommandRoutes, EveryMenuCommandHasARoute)
{
    for (ListId list : kAllLists) {
        for (const MenuItem& item : contextMenuFor(list).items) {
            if (item.kind == K::Command) {
                EXPECT_TRUE(commandRoute(item.id)) << item.id;
            }
            for (const MenuItem& sub : item.items) {
                EXPECT_TRUE(commandRoute(sub.id)) << sub.id;
            }
        }
    }
}

TEST(RunCommand, AnUnknownIdIsNotHandled)
{
    CoreUnderTest c(numberedDb(3).image());
    EXPECT_FALSE(c.core.runCommand(12345));
    EXPECT_TRUE(c.core.runCommand(32833));
}

TEST(RunCommand, EditWithoutSelectionReportsItAndTheClipboardCommandsChangeNothing)
{
    ImageBuilder b = numberedDb(4);
    b.fav(0, 0, 1);
    CoreUnderTest c(b.image());
    c.select(ListId::Favourites, { 0 });
    c.select(ListId::Satellites, { 0 });
    const std::vector<std::uint8_t> before = snapshot(c.t());
    for (int id : { 32832, 32833, 32834, 32835, 32836, 32837 })
        c.core.runCommand(id);
    c.core.Cut();
    c.core.Copy();
    c.core.Paste();
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_EQ(c.core.selection(ListId::Favourites).rows, std::vector<int> { 0 });
    EXPECT_EQ(c.ui.modifiedCount, 0);
    c.core.runCommand(32781);
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"Select Channel!" });
}

struct DeleteKeyCase {
    const char* name;
    std::optional<ListId> focus;
    std::vector<int> order; // channels afterwards
    std::vector<int> favs; // list 0 afterwards
    std::vector<std::u16string> boxes;
};

TEST(DeleteKey, DeletesInTheFocusedListOnly)
{
    const DeleteKeyCase cases[] = {
        { "favourites", ListId::Favourites, { 0, 1, 2, 3 }, { 2 }, {} },
        { "channels", ListId::Channels, { 0, 2, 3 }, { 2 }, {} },
        { "a selector", std::nullopt, { 0, 1, 2, 3 }, { 1, 2 }, {} },
        // The satellite still carries channels: refused with its message.
        { "satellites", ListId::Satellites, { 0, 1, 2, 3 }, { 1, 2 },
            { u"This Satellite don't delete. Astra have 3 channel(s)" } },
    };
    for (const DeleteKeyCase& k : cases) {
        ImageBuilder b = numberedDb(4);
        b.fav(0, 0, 1).fav(0, 0, 2);
        CoreUnderTest c(b.image());
        c.select(ListId::Channels, { 1 });
        c.select(ListId::Favourites, { 0 });
        c.select(ListId::Satellites, { 0 });
        c.core.deleteKey(k.focus);
        EXPECT_EQ(c.order(), k.order) << k.name;
        EXPECT_EQ(c.favEntries(0), k.favs) << k.name;
        EXPECT_EQ(c.ui.boxTexts(), k.boxes) << k.name;
    }
}

TEST(DoubleClick, EditsInTheSatelliteTransponderAndChannelListsOnly)
{
    EXPECT_EQ(doubleClickCommand(ListId::Satellites), 32779);
    EXPECT_EQ(doubleClickCommand(ListId::Transponders), 32780);
    EXPECT_EQ(doubleClickCommand(ListId::Channels), 32781);
    EXPECT_FALSE(doubleClickCommand(ListId::Favourites));

    ImageBuilder b = numberedDb(4);
    b.fav(0, 0, 1);
    CoreUnderTest c(b.image());
    c.select(ListId::Favourites, { 0 });
    c.core.doubleClick(ListId::Favourites);
    EXPECT_TRUE(c.ui.boxes.empty());
    EXPECT_TRUE(c.ui.chOpened.empty());

    c.select(ListId::Channels, { 2 });
    c.ui.chAnswers = { cancel<ChFields>() };
    c.core.doubleClick(ListId::Channels);
    ASSERT_EQ(c.ui.chOpened.size(), 1u);
    EXPECT_EQ(c.ui.chOpened[0].chName, u"TV2");
}

} // namespace
} // namespace quillon::test
