// The context menus, command ids, double clicks and keys: which operation each one reaches.
#include "ContextMenus.h"
#include "NavFixture.h"
#include "Operations.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using K = MenuItem::Kind;

// One top-level menu row reduced to the fields that are compared. The text is a view, so the menu
// it was taken from must outlive the comparison.
struct ExpectedItem {
    K kind;
    int id;
    std::u16string_view text;
};

// Copies only the top level of a menu: a popup shows up as one row with its own text, and the
// items inside it are dropped. FavSubmenusCarryTheTwoIdRanges checks those.
std::vector<ExpectedItem> itemsOf(const ContextMenu& m)
{
    std::vector<ExpectedItem> out;
    for (const MenuItem& i : m.items)
        out.push_back({ i.kind, i.id, i.text });
    return out;
}

// Must stay in the same namespace as ExpectedItem: the vector comparison in EXPECT_EQ finds it by
// argument-dependent lookup. The texts compare by content, not by address.
bool operator==(const ExpectedItem& a, const ExpectedItem& b)
{
    return a.kind == b.kind && a.id == b.id && a.text == b.text;
}

// The comparison is by position, so a moved item or separator fails as surely as a missing one.
// The next test relies on these positions: it takes the favourite popups from index 12 of the
// channel menu and index 4 of the favourites menu.
TEST(ContextMenus, EachListOpensItsMenuWithItsItems)
{
    const ContextMenu& sat = contextMenuFor(ListId::Satellites);
    EXPECT_EQ(sat.resourceId, 144);
    EXPECT_EQ(itemsOf(sat),
        (std::vector<ExpectedItem> { { K::Command, cmd::SatMenuAdd, u"Add" }, { K::Command, cmd::SatMenuEdit, u"Edit" },
            { K::Command, cmd::SatMenuDelete, u"Delete" }, { K::Separator, 0, u"" },
            { K::Command, cmd::SatDeleteChannels, u"Delete Channels on This Satellite" } }));
    const ContextMenu& tp = contextMenuFor(ListId::Transponders);
    EXPECT_EQ(tp.resourceId, 143);
    EXPECT_EQ(itemsOf(tp),
        (std::vector<ExpectedItem> { { K::Command, cmd::TpMenuAdd, u"Add" }, { K::Command, cmd::TpMenuEdit, u"Edit" },
            { K::Command, cmd::TpMenuDelete, u"Delete" }, { K::Separator, 0, u"" },
            { K::Command, cmd::TpDeleteChannels, u"Delete Channels on This Transponder" } }));
    const ContextMenu& ch = contextMenuFor(ListId::Channels);
    EXPECT_EQ(ch.resourceId, 142);
    EXPECT_EQ(itemsOf(ch),
        (std::vector<ExpectedItem> { { K::Command, cmd::ChMenuCut, u"Cut             ( Ctrl + X )" },
            { K::Command, cmd::ChMenuCopy, u"Copy           (Ctrl + C )" },
            { K::Command, cmd::ChMenuPaste, u"Paste          (Ctrl + V)" }, { K::Separator, 0, u"" },
            { K::Command, cmd::ChMenuAdd, u"Add" }, { K::Command, cmd::ChMenuEdit, u"Edit" },
            { K::Command, cmd::ChMenuDelete, u"Delete" }, { K::Separator, 0, u"" }, { K::Command, cmd::ChMenuGoTo, u"Go to X" },
            { K::Command, cmd::ChMenuMoveTo, u"Move to X" }, { K::Command, cmd::ChMenuFind, u"Search Channel Name" },
            { K::Separator, 0, u"" }, { K::Popup, 0, u"Add to Fav List" }, { K::Separator, 0, u"" },
            { K::Command, cmd::ChMoveToTop, u"Move to Top" }, { K::Command, cmd::ChMoveToBottom, u"Move to Bottom" },
            { K::Command, cmd::ChSort, u"Sort..." }, { K::Command, cmd::ChLock, u"Lock" },
            { K::Command, cmd::ChUnlock, u"Unlock" } }));
    const ContextMenu& fav = contextMenuFor(ListId::Favourites);
    EXPECT_EQ(fav.resourceId, 149);
    EXPECT_EQ(itemsOf(fav),
        (std::vector<ExpectedItem> { { K::Command, cmd::FavMenuCut, u"Cut           ( Ctrl + X )" },
            { K::Command, cmd::FavMenuCopy, u"Copy         (Ctrl + C )" },
            { K::Command, cmd::FavMenuPaste, u"Paste         (Ctrl + V)" }, { K::Separator, 0, u"" },
            { K::Popup, 0, u"View Other Fav List" }, { K::Separator, 0, u"" }, { K::Command, cmd::FavMenuDelete, u"Delete" } }));
}

// The sixteen lists do not have consecutive ids: lists 0 to 6 count up from the First id, lists 7
// to 15 from the Eighth id. List 7 is therefore AddFavEighth itself, and list 15 is AddFavEighth +
// 8.
TEST(ContextMenus, FavSubmenusCarryTheTwoIdRanges)
{
    const MenuItem& add = contextMenuFor(ListId::Channels).items[12];
    const MenuItem& show = contextMenuFor(ListId::Favourites).items[4];
    // Asserted rather than expected, because the loop below indexes all sixteen entries of both
    // popups.
    ASSERT_EQ(add.items.size(), 16u);
    ASSERT_EQ(show.items.size(), 16u);
    const int addIds[] = { cmd::AddFavFirst, cmd::AddFavFirst + 1, cmd::AddFavFirst + 2, cmd::AddFavFirst + 3,
        cmd::AddFavFirst + 4, cmd::AddFavFirst + 5, cmd::AddFavFirst + 6, cmd::AddFavEighth, cmd::AddFavEighth + 1,
        cmd::AddFavEighth + 2, cmd::AddFavEighth + 3, cmd::AddFavEighth + 4, cmd::AddFavEighth + 5, cmd::AddFavEighth + 6,
        cmd::AddFavEighth + 7, cmd::AddFavEighth + 8 };
    const int showIds[] = { cmd::ShowFavFirst, cmd::ShowFavFirst + 1, cmd::ShowFavFirst + 2, cmd::ShowFavFirst + 3,
        cmd::ShowFavFirst + 4, cmd::ShowFavFirst + 5, cmd::ShowFavFirst + 6, cmd::ShowFavEighth, cmd::ShowFavEighth + 1,
        cmd::ShowFavEighth + 2, cmd::ShowFavEighth + 3, cmd::ShowFavEighth + 4, cmd::ShowFavEighth + 5, cmd::ShowFavEighth + 6,
        cmd::ShowFavEighth + 7, cmd::ShowFavEighth + 8 };
    for (int n = 0; n < 16; ++n) {
        // List numbers are zero-based in the code and one-based on screen: n = 0 reads "FAV 1" and
        // n = 15 reads "FAV 16".
        const std::u16string text = u"FAV " + std::u16string(decimalText16(n + 1));
        EXPECT_EQ(add.items[static_cast<std::size_t>(n)].id, addIds[n]);
        EXPECT_EQ(add.items[static_cast<std::size_t>(n)].text, text);
        EXPECT_EQ(show.items[static_cast<std::size_t>(n)].id, showIds[n]);
        EXPECT_EQ(show.items[static_cast<std::size_t>(n)].text, text);
        // Each id runs its list's operation on list n.
        for (const int* ids : { addIds, showIds }) {
            const auto match = operationFor(ids[n]);
            ASSERT_TRUE(match);
            // The operations are compared by address, so both id runs of a popup must lead to the
            // same table row; only n tells the lists apart.
            EXPECT_EQ(match->operation, operationFor(ids[0])->operation);
            EXPECT_EQ(match->n, n);
            EXPECT_EQ(favListOfCommand(ids[n]), n);
        }
    }
    EXPECT_EQ(operationFor(addIds[0])->operation->label.one(), u"Add Favourite");
    // Showing another list only changes the view, so unlike adding a favourite it has nothing to
    // undo.
    EXPECT_TRUE(operationFor(showIds[0])->operation->label.leavesNoStep());
    EXPECT_FALSE(favListOfCommand(cmd::ChMenuAdd));
}

// The order of ids matters: it is compared with the operation's own id list element by element, so
// the ids here must be listed in the table's order.
struct OperationCase {
    std::vector<int> ids; // every id of one operation
    std::u16string_view label; // its undo label for one row; empty: it leaves no step
};

TEST(OperationTable, MenuToolbarAndContextIdsReachTheSameOperations)
{
    const OperationCase cases[] = {
        { { cmd::SatMenuAdd, cmd::SatAdd }, u"Add Satellite" },
        { { cmd::SatMenuEdit, cmd::SatEdit }, u"Edit Satellite" },
        { { cmd::SatMenuDelete, cmd::SatDelete }, u"Delete Satellite" },
        { { cmd::SatDeleteChannels }, u"Delete Channels" },
        { { cmd::TpMenuAdd, cmd::TpAdd }, u"Add Transponder" },
        { { cmd::TpMenuEdit, cmd::TpEdit }, u"Edit Transponder" },
        { { cmd::TpMenuDelete, cmd::TpDelete }, u"Delete Transponder" },
        { { cmd::TpDeleteChannels }, u"Delete Channels" },
        { { cmd::ChMenuAdd, cmd::ChAdd }, u"Add Channel" },
        { { cmd::ChMenuEdit, cmd::ChEdit }, u"Edit Channel" },
        { { cmd::ChMenuDelete, cmd::ChDelete }, u"Delete Channel" },
        { { cmd::ChMenuGoTo, cmd::ChGoTo }, u"" },
        { { cmd::ChMenuMoveTo, cmd::ChMoveTo }, u"Move Channel" },
        { { cmd::ChMoveToTransponder }, u"Move Channel to Transponder" },
        { { cmd::ChMenuFind, cmd::ChFind }, u"" },
        { { cmd::ChMenuCut, cmd::FavMenuCut, cmd::SatCut }, u"" },
        { { cmd::ChMenuCopy }, u"" },
        { { cmd::FavMenuCopy }, u"" },
        { { cmd::ChMenuPaste, cmd::FavMenuPaste, cmd::SatPaste }, u"" }, // named when it runs
        { { cmd::FavMenuDelete }, u"Remove Favourite" },
        { { cmd::ChSort }, u"Sort Channels" },
        { { cmd::ChMoveToTop }, u"Move Channel" },
        { { cmd::ChMoveToBottom }, u"Move Channel" },
        { { cmd::ChLock }, u"Lock Channel" },
        { { cmd::ChUnlock }, u"Unlock Channel" },
        { { cmd::ChMoveUp, cmd::ChMoveDown }, u"Move Channel" },
        { { cmd::FavMoveUp, cmd::FavMoveDown, cmd::FavMoveToTop, cmd::FavMoveToBottom }, u"Move Favourite" },
        { { cmd::SatMoveUp, cmd::SatMoveDown, cmd::SatMoveToTop, cmd::SatMoveToBottom }, u"Move Satellite" },
        { { cmd::ChDeleteHidden }, u"Delete Channels Not Shown" },
        { { cmd::TpRemoveUnused }, u"Remove Unused Transponders" },
        { { cmd::TpMergeNear }, u"Merge Near-Duplicate Transponders" },
    };
    // Holds the operations already matched. Because no operation may appear twice, its size can
    // stand for the number of table rows covered.
    std::vector<const Operation*> seen;
    for (const OperationCase& k : cases) {
        const auto first = operationFor(k.ids[0]);
        // Stops here on an unknown id, since the next line dereferences the result.
        ASSERT_TRUE(first) << k.ids[0];
        const Operation* op = first->operation;
        // The operation's ids are exactly these, and each reaches it.
        EXPECT_EQ(std::vector<int>(op->ids.ids().begin(), op->ids.ids().end()), k.ids) << k.ids[0];
        for (int id : k.ids)
            EXPECT_EQ(operationFor(id)->operation, op) << id;
        // An empty label matches two kinds of operation, those that leave no step and paste, which
        // gets its name at run time. This check alone does not tell them apart.
        EXPECT_EQ(op->label.one(), k.label) << k.ids[0];
        // Has to come before the push_back, or each operation would count itself.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), op), 0) << "two cases reach one operation: " << k.ids[0];
        // The 31 cases give 31 distinct operations; with the two favourite-list operations the
        // table must have 33 rows. A new operation without a case here breaks that sum.
        seen.push_back(op);
    }
    // The two favourite-list operations are the remaining rows.
    EXPECT_EQ(seen.size() + 2, operations().size());
    // Ids that must reach nothing, several of them just outside a range: AddFavFirst + 7 is one
    // past the seven ids of the first run, AddFavEighth + 9 one past the nine of the second. The
    // cast keeps the elements all int, because the loop deduces one type from the braces.
    for (int id :
        { 0, cmd::ChMenuAdd - 1, cmd::AddFavFirst + 7, int(cmd::SerialTransfer), cmd::ChFind + 1, cmd::AddFavEighth + 9 })
        EXPECT_FALSE(operationFor(id)) << id;
}

TEST(OperationTable, EveryIdRunsOneOperationAndEveryStepHasAName)
{
    std::vector<int> ids;
    for (const Operation& op : operations()) {
        // The failure messages below print the first id, so an empty id list has to end the test
        // here.
        ASSERT_FALSE(op.ids.ids().empty());
        ids.insert(ids.end(), op.ids.ids().begin(), op.ids.ids().end());
        EXPECT_NE(op.run, nullptr) << op.ids.ids()[0];
        // A label that leaves no step, or that is named by a function when it runs, has no fixed
        // plural text; the checks after this branch apply to fixed labels only.
        if (op.label.leavesNoStep() || op.label.namer()) {
            EXPECT_TRUE(op.label.many().empty()) << op.ids.ids()[0];
            continue;
        }
        // A label that changes with the selection says which list it counts.
        EXPECT_FALSE(op.label.many().empty()) << op.ids.ids()[0];
        // Works in both directions: different texts for one and many rows need a list to count,
        // and a label with a single text must not name one.
        EXPECT_EQ(op.label.counted().has_value(), op.label.one() != op.label.many()) << op.ids.ids()[0];
    }
    // adjacent_find sees only neighbouring duplicates, so the ids must be sorted first: 5, 9, 5
    // would pass unsorted, but 5, 5, 9 is caught.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an id in two rows";
}

TEST(OperationTable, EveryMenuCommandHasAnOperation)
{
    for (ListId list : kAllLists) {
        for (const MenuItem& item : contextMenuFor(list).items) {
            // Separators and popups carry id 0, which has no operation, so they are skipped by
            // kind.
            if (item.kind == K::Command) {
                EXPECT_TRUE(operationFor(item.id)) << item.id;
            }
            // Submenu items are checked whatever their kind, so a separator added inside a popup
            // would fail here. Only one level of nesting is visited.
            for (const MenuItem& sub : item.items) {
                EXPECT_TRUE(operationFor(sub.id)) << sub.id;
            }
        }
    }
}

// An operation without an undo label must change no table: run with the selections and
// answers that make each do its work, none leaves a step.
TEST(OperationTable, OperationsWithoutALabelLeaveNoStep)
{
    for (const Operation& op : operations()) {
        if (!op.label.leavesNoStep())
            continue;
        for (int id : op.ids.ids()) {
            // Each id gets a fresh database, so the effect of one command, such as a cut left
            // pending, cannot reach the next.
            ImageBuilder b = numberedDb(4);
            b.fav(0, 0, 1).fav(0, 0, 2);
            CoreUnderTest c(b.image());
            c.select(ListId::Channels, { 1, 2 });
            c.select(ListId::Favourites, { 0 });
            // Queued before the command runs, for an operation that asks for a number; the others
            // leave it unused.
            c.ui.numberAnswers.push_back(okWith<dialogs::NumberFields>([](auto& f) { f.text = u"3"; }));
            // Taken after the selections are made, so that any difference comes from the command
            // alone.
            const std::vector<std::uint8_t> before = snapshot(c.t());
            ASSERT_TRUE(c.core.runCommand(id)) << id;
            EXPECT_EQ(snapshot(c.t()), before) << id;
            // Equal bytes are not enough: a step that recorded no change would still show up as an
            // undo entry, and a needless modified notice is counted separately.
            EXPECT_EQ(c.core.undo().history().stepCount(), 0u) << id;
            EXPECT_EQ(c.ui.modifiedCount, 0) << id;
        }
    }
}

TEST(RunCommand, AnUnknownIdIsNotHandled)
{
    CoreUnderTest c(numberedDb(3).image());
    EXPECT_FALSE(c.core.runCommand(12345));
    // True means that the id was recognised, not that anything happened: no channel is selected
    // here, so there is nothing to copy.
    EXPECT_TRUE(c.core.runCommand(cmd::ChMenuCopy));
}

TEST(RunCommand, EditWithoutSelectionReportsItAndTheClipboardCommandsChangeNothing)
{
    ImageBuilder b = numberedDb(4);
    b.fav(0, 0, 1);
    CoreUnderTest c(b.image());
    c.select(ListId::Favourites, { 0 });
    c.select(ListId::Satellites, { 0 });
    const std::vector<std::uint8_t> before = snapshot(c.t());
    // Nothing cut: pastes move nothing.
    for (int id : { cmd::ChMenuPaste, cmd::FavMenuPaste, cmd::SatPaste, cmd::ChMenuCopy, cmd::FavMenuCopy, cmd::FavMenuCut })
        c.core.runCommand(id);
    // Called directly, because no command id copies satellites.
    c.core.clipboard().Copy(ListId::Satellites);
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_EQ(c.core.selection(ListId::Favourites).rows, std::vector<int> { 0 });
    EXPECT_EQ(c.ui.modifiedCount, 0);
    c.core.runCommand(cmd::ChMenuEdit);
    // The whole list of boxes is compared, so this also shows that none of the commands before the
    // edit raised a message.
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"Select Channel!" });
}

TEST(Clipboard, CopyPutsTheSelectedRowsInListOrderAsTabSeparatedLines)
{
    ImageBuilder b = smallDb();
    b.channel(0, 5, 0, "Tab\tName"); // a tab inside a cell must not split it
    CoreUnderTest c(b.image());
    const int tabRow = 5;
    ASSERT_EQ(c.cell(ListId::Channels, tabRow, 1), "Tab\tName");
    // Builds the expected line for one row: cells joined by tabs, no tab before the first, a
    // newline at the end. Tabs inside a cell become spaces, so "Tab\tName" is expected as "Tab
    // Name" and the columns stay aligned.
    auto line = [&](ListId list, int row) {
        std::string out;
        for (std::size_t col = 0; col < listColumns(list).size(); ++col) {
            std::string cell = c.cell(list, row, static_cast<int>(col));
            std::replace(cell.begin(), cell.end(), '\t', ' ');
            out += (col ? "\t" : "") + cell;
        }
        return out + "\n";
    };

    // Nothing selected: the clipboard keeps what it holds.
    c.core.clipboard().Copy(ListId::Channels);
    EXPECT_TRUE(c.ui.clipboard.empty());

    // Selected in reverse on purpose: the expected text has row 0 before row 5.
    c.select(ListId::Channels, { tabRow, 0 });
    c.core.clipboard().Copy(ListId::Channels);
    ASSERT_EQ(c.ui.clipboard.size(), 1u);
    EXPECT_EQ(toUtf8(c.ui.clipboard.back()), line(ListId::Channels, 0) + line(ListId::Channels, tabRow));
    // A literal check beside the helper, which reads its cells from the same core: the first
    // column is the one-based row number.
    EXPECT_EQ(line(ListId::Channels, 0).substr(0, 2), "1\t");

    // The favourites list's context-menu Copy copies that list, and so does its Cut; Paste
    // copies nothing.
    c.select(ListId::Favourites, { 0, 2 });
    // The copy comes first and the cut last. Copy brings the clipboard history from one entry to
    // two, the two pastes add none, and the cut makes it three, which is the size asserted after
    // the loop.
    for (int id : { cmd::FavMenuCopy, cmd::FavMenuPaste, cmd::ChMenuPaste, cmd::FavMenuCut }) {
        c.core.runCommand(id);
        EXPECT_EQ(toUtf8(c.ui.clipboard.back()), line(ListId::Favourites, 0) + line(ListId::Favourites, 2));
    }
    ASSERT_EQ(c.ui.clipboard.size(), 3u);
    c.core.runCommand(cmd::ChMenuCopy);
    ASSERT_EQ(c.ui.clipboard.size(), 4u);
    // The channel selection has survived the favourites commands, so copying it again gives the
    // same text as the first entry.
    EXPECT_EQ(c.ui.clipboard[3], c.ui.clipboard[0]);
}

TEST(ContextMenuTexts, FavouriteListItemsCarryTheListNames)
{
    ImageBuilder b = smallDb();
    b.favName(2, "Kids");
    b.favName(3, std::string(kFavNameSize, '\xFF')); // erased: no name
    CoreUnderTest c(b.image());
    // The argument is the zero-based list index, so 2 goes with the text "FAV 3" and with the name
    // set by favName(2, ...).
    EXPECT_EQ(c.core.menuItemText(addToFavCommand(2), u"FAV 3"), u"FAV 3 : Kids");
    EXPECT_EQ(c.core.menuItemText(showFavCommand(0), u"FAV 1"), u"FAV 1 : News");
    EXPECT_EQ(c.core.menuItemText(showFavCommand(3), u"FAV 4"), u"FAV 4");
    EXPECT_EQ(c.core.menuItemText(addToFavCommand(15), u"FAV 16"), u"FAV 16");
    // An id outside the two favourite ranges gets its text back unchanged.
    EXPECT_EQ(c.core.menuItemText(cmd::ChMenuAdd, u"Add"), u"Add");
}

// One focus setting and the state expected after the key. An empty focus stands for a control that
// is none of the four lists.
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
    // Channels, favourites and satellites all have a selected row in every case, so only the focus
    // can decide what is deleted. Removing favourites row 0 takes channel 1 out of list 0 but
    // keeps the channel; deleting channel 1 itself also drops its favourite entry, turning { 1, 2
    // } into { 2 }.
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
    EXPECT_EQ(doubleClickCommand(ListId::Satellites), cmd::SatMenuEdit);
    EXPECT_EQ(doubleClickCommand(ListId::Transponders), cmd::TpMenuEdit);
    EXPECT_EQ(doubleClickCommand(ListId::Channels), cmd::ChMenuEdit);
    EXPECT_FALSE(doubleClickCommand(ListId::Favourites));

    ImageBuilder b = numberedDb(4);
    b.fav(0, 0, 1);
    CoreUnderTest c(b.image());
    // A row is selected, so the lack of any box or dialog below comes from the list having no
    // double-click command, not from an empty selection.
    c.select(ListId::Favourites, { 0 });
    c.core.doubleClick(ListId::Favourites);
    EXPECT_TRUE(c.ui.boxes.empty());
    EXPECT_TRUE(c.ui.chOpened.empty());

    c.select(ListId::Channels, { 2 });
    // The answer must be in place before the double click, which opens the dialog and takes its
    // reply within the call.
    c.ui.chAnswers = { cancel<ChFields>() };
    c.core.doubleClick(ListId::Channels);
    ASSERT_EQ(c.ui.chOpened.size(), 1u);
    // Row 2 holds TV2, so the dialog was filled from the selected channel.
    EXPECT_EQ(c.ui.chOpened[0].chName, u"TV2");
}

} // namespace
} // namespace quillon::test
