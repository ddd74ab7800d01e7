// Moving rows by keys and by cut and paste: the orders the moves leave (Reorder.h), Cut
// and Paste in each list and into the favourites, what drops the cut mark, Alt+arrow moves
// with their single undo step for presses in a row, and the status note of a delete.
#include "CommandIds.h"
#include "ContextMenus.h"
#include "Messages.h"
#include "NavFixture.h"
#include "Reorder.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

using MoveKey = EditorCore::MoveKey;

// The whole list after a move: row r shows old row result[r].
std::vector<int> applied(int n, const reorder::RowMove& m)
{
    std::vector<int> rows = iota(n);
    for (std::size_t i = 0; i < m.order.size(); ++i)
        rows[static_cast<std::size_t>(m.first) + i] = m.order[i];
    return rows;
}

// ----- The orders

TEST(RowMoves, StepRowsMovesEachRowPastItsNeighbourAndStopsAtTheEdges)
{
    struct Case {
        std::vector<int> selected;
        int delta;
        std::vector<int> rows; // the 6-row list afterwards
        std::vector<int> landed;
    };
    const Case cases[] = {
        { { 2 }, 1, { 0, 1, 3, 2, 4, 5 }, { 3 } },
        { { 2 }, -1, { 0, 2, 1, 3, 4, 5 }, { 1 } },
        { { 1, 2 }, 1, { 0, 3, 1, 2, 4, 5 }, { 2, 3 } },
        // A block at the edge stays whole.
        { { 0, 1 }, -1, { 0, 1, 2, 3, 4, 5 }, { 0, 1 } },
        { { 4, 5 }, 1, { 0, 1, 2, 3, 4, 5 }, { 4, 5 } },
        // Gaps: every row that can moves one step; a stuck row holds back the ones behind it.
        { { 1, 3 }, 1, { 0, 2, 1, 4, 3, 5 }, { 2, 4 } },
        { { 0, 2, 4 }, -1, { 0, 2, 1, 4, 3, 5 }, { 0, 1, 3 } },
        { { 0, 1, 3 }, -1, { 0, 1, 3, 2, 4, 5 }, { 0, 1, 2 } },
        { { 2, 4, 5 }, 1, { 0, 1, 3, 2, 4, 5 }, { 3, 4, 5 } },
    };
    for (const Case& k : cases) {
        const reorder::RowMove m = reorder::stepRows(6, k.selected, k.delta);
        EXPECT_EQ(applied(6, m), k.rows) << k.selected.front() << " by " << k.delta;
        EXPECT_EQ(m.landed, k.landed) << k.selected.front() << " by " << k.delta;
        EXPECT_EQ(m.moves(), k.rows != iota(6));
    }
    // Only the rows next to the selection are in the span, however long the list.
    const reorder::RowMove far = reorder::stepRows(5600, std::vector<int> { 4000 }, 1);
    EXPECT_EQ(far.first, 3999);
    EXPECT_EQ(far.order, (std::vector<int> { 3999, 4001, 4000 }));
}

TEST(RowMoves, MoveRowsBeforeLandsTheRowsInOrderBeforeTheTarget)
{
    struct Case {
        std::vector<int> selected;
        int target;
        std::vector<int> rows;
        std::vector<int> landed;
    };
    const Case cases[] = {
        { { 4 }, 1, { 0, 4, 1, 2, 3, 5 }, { 1 } },
        { { 0, 1 }, 4, { 2, 3, 0, 1, 4, 5 }, { 2, 3 } },
        { { 1, 4 }, 3, { 0, 2, 1, 4, 3, 5 }, { 2, 3 } },
        // No target, or one past the end: to the end.
        { { 1, 2 }, -1, { 0, 3, 4, 5, 1, 2 }, { 4, 5 } },
        { { 1 }, 6, { 0, 2, 3, 4, 5, 1 }, { 5 } },
        // A selected target stands for the next unselected row.
        { { 2, 3 }, 3, { 0, 1, 2, 3, 4, 5 }, { 2, 3 } },
        { { 0, 3 }, 0, { 0, 3, 1, 2, 4, 5 }, { 0, 1 } },
    };
    for (const Case& k : cases) {
        const reorder::RowMove m = reorder::moveRowsBefore(6, k.selected, k.target);
        EXPECT_EQ(applied(6, m), k.rows) << k.target;
        EXPECT_EQ(m.landed, k.landed) << k.target;
    }
}

// ----- Cut and paste

// Six channels; satellites "Astra", "Hotbird", "Thor", "Eutelsat"; FAV 1 holds channels 0..4.
std::vector<std::uint8_t> fourSatellitesFiveFavourites()
{
    ImageBuilder b = numberedDb(6);
    b.sat(2, 2, "Thor").sat(3, 3, "Eutelsat");
    for (int ch : { 0, 1, 2, 3, 4 })
        b.fav(0, 0, ch);
    return b.image();
}

// Channels 0..n-1, rows selected with the focus on the first.
void select(CoreUnderTest& c, ListId list, std::vector<int> rows, int focus = -2)
{
    c.core.setSelection(list, rows, focus == -2 ? (rows.empty() ? -1 : rows.front()) : focus);
}

TEST(CutPaste, PasteMovesTheCutChannelsBeforeTheFocusedRowAsOneStep)
{
    CoreUnderTest c(numberedDb(8).image());
    select(c, ListId::Channels, { 5, 6 });
    ASSERT_TRUE(c.core.runCommand(cmd::ChMenuCut));
    EXPECT_EQ(c.core.clipboard().cutList(), ListId::Channels);
    EXPECT_TRUE(c.core.clipboard().isCut(ListId::Channels, 6));
    EXPECT_FALSE(c.core.clipboard().isCut(ListId::Channels, 4));
    EXPECT_EQ(c.core.undo().history().stepCount(), 0u); // Cut alone changes nothing
    EXPECT_EQ(c.ui.clipboard.size(), 1u); // and copies the rows as Copy does
    // Moving the focus keeps the mark.
    select(c, ListId::Channels, { 1 });
    EXPECT_EQ(c.core.clipboard().cutList(), ListId::Channels);
    ASSERT_TRUE(c.core.runCommand(cmd::ChMenuPaste));
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 5, 6, 1, 2, 3, 4, 7 }));
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(c.core.selection(ListId::Channels).focus, 1); // not on the row pasted before
    EXPECT_EQ(c.core.undo().undoLabel(), u"Move Channels");
    EXPECT_FALSE(c.core.clipboard().cutList()); // the step dropped the mark
    EXPECT_EQ(c.ui.modifiedCount, 1);
    c.core.undo().Undo();
    EXPECT_EQ(c.order(), iota(8));
}

TEST(CutPaste, WithoutATargetRowThePasteGoesToTheEnd)
{
    CoreUnderTest c(numberedDb(5).image());
    select(c, ListId::Channels, { 1 });
    c.core.runCommand(cmd::ChMenuCut);
    // A click below the last row: nothing selected, the focus left where it was.
    c.core.setSelection(ListId::Channels, {}, 2);
    c.core.runCommand(cmd::ChMenuPaste);
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 2, 3, 4, 1 }));
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 4 });
    EXPECT_EQ(c.core.undo().undoLabel(), u"Move Channel");
}

TEST(CutPaste, FavouritesAndSatellitesMoveTheSameWay)
{
    CoreUnderTest c(fourSatellitesFiveFavourites());
    select(c, ListId::Favourites, { 3, 4 });
    c.core.runCommand(cmd::FavMenuCut);
    select(c, ListId::Favourites, { 0 });
    c.core.runCommand(cmd::FavMenuPaste);
    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 3, 4, 0, 1, 2 }));
    EXPECT_EQ(c.core.undo().undoLabel(), u"Move Favourites");

    select(c, ListId::Satellites, { 3 });
    c.core.runCommand(cmd::SatCut);
    select(c, ListId::Satellites, { 1 });
    c.core.runCommand(cmd::SatPaste);
    EXPECT_EQ(c.cell(ListId::Satellites, 1, 0), "Eutelsat");
    EXPECT_EQ(c.cell(ListId::Satellites, 2, 0), "Hotbird");
    EXPECT_EQ(c.core.selection(ListId::Satellites).rows, std::vector<int> { 1 });
    EXPECT_EQ(c.core.undo().undoLabel(), u"Move Satellite");
}

TEST(CutPaste, ChannelsCutOrCopiedJoinTheFavouritesAtThePasteRowAsADropDoes)
{
    for (const int copyId : { int(cmd::ChMenuCut), int(cmd::ChMenuCopy) }) {
        ImageBuilder b = numberedDb(6);
        b.fav(0, 0, 0).fav(0, 0, 1).fav(0, 0, 2);
        CoreUnderTest c(b.image());
        select(c, ListId::Channels, { 1, 4, 5 }); // channel 1 is already in the list
        c.core.runCommand(copyId);
        select(c, ListId::Favourites, { 1 });
        c.core.runCommand(cmd::FavMenuPaste);
        EXPECT_EQ(c.favEntries(0), (std::vector<int> { 0, 4, 5, 1, 2 })) << copyId;
        EXPECT_EQ(c.core.undo().undoLabel(), u"Add Favourites") << copyId;
        // The drop's report of the skipped member.
        EXPECT_EQ(c.ui.statusNotes, std::vector<std::u16string> { msg::favAlreadyIn(0, 1).english() }) << copyId;
        EXPECT_EQ(c.order(), iota(6)) << copyId;
    }
}

TEST(CutPaste, PasteInTheChannelListAfterACopyChangesNothingAndSaysHowChannelsMove)
{
    CoreUnderTest c(numberedDb(5).image());
    select(c, ListId::Channels, { 3 });
    c.core.runCommand(cmd::ChMenuCopy);
    EXPECT_FALSE(c.core.clipboard().cutList()); // a copy marks nothing to draw
    select(c, ListId::Channels, { 0 });
    const auto before = snapshot(c.t());
    c.core.runCommand(cmd::ChMenuPaste);
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_EQ(c.core.undo().history().stepCount(), 0u);
    EXPECT_EQ(c.ui.statusNotes, std::vector<std::u16string> { std::u16string(msg::kPasteMovesCut) });
    // A cut in another list does not move channels either.
    select(c, ListId::Satellites, { 1 });
    c.core.runCommand(cmd::SatCut);
    c.core.runCommand(cmd::ChMenuPaste);
    EXPECT_EQ(snapshot(c.t()), before);
}

TEST(CutPaste, TheMarkGoesWithEscapeANewCutTheOtherListAndAnyChangeOfTheTables)
{
    struct Case {
        const char* what;
        void (*event)(CoreUnderTest& c);
        std::optional<ListId> markAfter;
    };
    const Case cases[] = {
        { "escape", [](CoreUnderTest& c) { c.core.clipboard().clearCutMark(); }, std::nullopt },
        { "new cut elsewhere",
            [](CoreUnderTest& c) {
                select(c, ListId::Satellites, { 0 });
                c.core.runCommand(cmd::SatCut);
            },
            ListId::Satellites },
        { "copy", [](CoreUnderTest& c) { c.core.runCommand(cmd::ChMenuCopy); }, std::nullopt },
        { "radio list", [](CoreUnderTest& c) { c.core.selectChannelList(1); }, std::nullopt },
        { "a step",
            [](CoreUnderTest& c) {
                select(c, ListId::Channels, { 0 });
                c.core.runCommand(cmd::ChLock);
            },
            std::nullopt },
        { "undo",
            [](CoreUnderTest& c) {
                c.core.undo().Undo();
                ASSERT_EQ(c.core.undo().history().position(), 0u);
            },
            std::nullopt },
        { "redo",
            [](CoreUnderTest& c) {
                c.core.undo().Undo();
                c.core.runCommand(cmd::ChMenuCut);
                c.core.undo().Redo();
            },
            std::nullopt },
        { "load", [](CoreUnderTest& c) { c.core.loadTables(); }, std::nullopt },
        // Neither the focus nor the favourite list on show touch a channel mark.
        { "focus", [](CoreUnderTest& c) { select(c, ListId::Channels, { 4 }); }, ListId::Channels },
        { "fav list", [](CoreUnderTest& c) { c.core.chooseFavList(2); }, ListId::Channels },
    };
    for (const Case& k : cases) {
        CoreUnderTest c(numberedDb(5, 2).image());
        select(c, ListId::Channels, { 3 });
        c.core.runCommand(cmd::ChLock); // one step to undo
        c.core.runCommand(cmd::ChMenuCut);
        ASSERT_EQ(c.core.clipboard().cutList(), ListId::Channels);
        c.notices.clear();
        k.event(c);
        EXPECT_EQ(c.core.clipboard().cutList(), k.markAfter) << k.what;
    }
}

// ----- Moving by keys

TEST(KeyMoves, AltDownAndUpMoveTheSelectionOneRowAndKeepItInView)
{
    CoreUnderTest c(numberedDb(6).image());
    select(c, ListId::Channels, { 2, 3 }, 3);
    c.notices.clear();
    c.core.runCommand(cmd::ChMoveDown);
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 1, 4, 2, 3, 5 }));
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, (std::vector<int> { 3, 4 }));
    EXPECT_EQ(c.core.selection(ListId::Channels).focus, 4);
    const std::pair<ListId, int> scrolled { ListId::Channels, 3 };
    EXPECT_NE(std::find(c.notices.scrolls.begin(), c.notices.scrolls.end(), scrolled), c.notices.scrolls.end());
    // Only the touched rows repaint: no refill of the list.
    EXPECT_EQ(c.notices.aboutToChange, 0);
    EXPECT_EQ(c.notices.cellChanges, 1);
    c.core.runCommand(cmd::ChMoveDown);
    c.core.runCommand(cmd::ChMoveDown); // at the bottom: stays
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 1, 4, 5, 2, 3 }));
    c.core.runCommand(cmd::ChMoveUp);
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 1, 4, 2, 3, 5 }));
}

TEST(KeyMoves, PressesInARowOnTheSameSelectionAreOneUndoStep)
{
    CoreUnderTest c(numberedDb(8).image());
    select(c, ListId::Channels, { 1 });
    for (int i = 0; i < 3; ++i)
        c.core.runCommand(cmd::ChMoveDown);
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 2, 3, 4, 1, 5, 6, 7 }));
    EXPECT_EQ(c.core.undo().history().stepCount(), 1u);
    EXPECT_EQ(c.core.undo().undoLabel(), u"Move Channel");
    // Another selection starts a step of its own.
    select(c, ListId::Channels, { 6 });
    c.core.runCommand(cmd::ChMoveUp);
    c.core.runCommand(cmd::ChMoveUp);
    EXPECT_EQ(c.core.undo().history().stepCount(), 2u);
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 2, 3, 4, 6, 1, 5, 7 }));
    c.core.undo().Undo();
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 2, 3, 4, 1, 5, 6, 7 }));
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 6 });
    c.core.undo().Undo();
    EXPECT_EQ(c.order(), iota(8));
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, std::vector<int> { 1 });
    EXPECT_FALSE(c.core.undo().canUndo());
    c.core.undo().Redo();
    EXPECT_EQ(c.order(), (std::vector<int> { 0, 2, 3, 4, 1, 5, 6, 7 }));
}

TEST(KeyMoves, ASaveOrAnotherCommandBetweenPressesStartsANewStep)
{
    CoreUnderTest c(numberedDb(8).image());
    select(c, ListId::Channels, { 1 });
    c.core.runCommand(cmd::ChMoveDown);
    c.core.undo().documentSaved();
    c.core.runCommand(cmd::ChMoveDown);
    EXPECT_EQ(c.core.undo().history().stepCount(), 2u);
    c.core.runCommand(cmd::ChLock);
    c.core.runCommand(cmd::ChMoveDown);
    EXPECT_EQ(c.core.undo().history().stepCount(), 4u);
    // Down then up again on the same selection: back where it started, the step is gone.
    CoreUnderTest d(numberedDb(4).image());
    select(d, ListId::Channels, { 1 });
    d.core.runCommand(cmd::ChMoveDown);
    d.core.runCommand(cmd::ChMoveUp);
    EXPECT_EQ(d.order(), iota(4));
    EXPECT_EQ(d.core.undo().history().stepCount(), 0u);
    EXPECT_FALSE(d.core.undo().history().isModified());
}

TEST(KeyMoves, FavouritesAndSatellitesMoveByKeysToo)
{
    CoreUnderTest c(fourSatellitesFiveFavourites());
    select(c, ListId::Favourites, { 1, 3 });
    c.core.runCommand(cmd::FavMoveUp);
    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 1, 0, 3, 2, 4 }));
    EXPECT_EQ(c.core.undo().undoLabel(), u"Move Favourites");
    c.core.runCommand(cmd::FavMoveUp); // the first is at the top, the other closes up
    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 1, 3, 0, 2, 4 }));
    EXPECT_EQ(c.core.undo().history().stepCount(), 1u);
    c.core.runCommand(cmd::FavMoveToBottom);
    EXPECT_EQ(c.favEntries(0), (std::vector<int> { 0, 2, 4, 1, 3 }));
    EXPECT_EQ(c.core.selection(ListId::Favourites).rows, (std::vector<int> { 3, 4 }));

    select(c, ListId::Satellites, { 2 });
    c.core.runCommand(cmd::SatMoveToTop);
    EXPECT_EQ(c.cell(ListId::Satellites, 0, 0), "Thor");
    EXPECT_EQ(c.core.selection(ListId::Satellites).rows, std::vector<int> { 0 });
    // The transponder list follows the selected satellite to its new row.
    EXPECT_EQ(c.core.tpListSat(), 0);
    c.core.runCommand(cmd::SatMoveDown);
    EXPECT_EQ(c.cell(ListId::Satellites, 1, 0), "Thor");
    EXPECT_EQ(c.core.undo().undoLabel(), u"Move Satellite");
    // Transponders do not move.
    EXPECT_FALSE(listKeyCommand(ListId::Transponders, ListKey::MoveUp));
}

// ----- Delete's note

TEST(DeleteNote, EachDeleteSaysWhatWentAndThatUndoTakesItBack)
{
    ImageBuilder b = smallDb();
    b.sat(2, 2, "Thor");
    CoreUnderTest c(b.image());
    select(c, ListId::Channels, { 0, 4 });
    c.core.deleteKey(ListId::Channels);
    select(c, ListId::Favourites, { 0 });
    c.core.deleteKey(ListId::Favourites);
    select(c, ListId::Satellites, { 2 });
    c.core.deleteKey(ListId::Satellites);
    EXPECT_EQ(c.ui.statusNotes,
        (std::vector<std::u16string> { u"Deleted 2 channels. Ctrl+Z takes it back.",
            u"Deleted 1 favourite. Ctrl+Z takes it back.", u"Deleted 1 satellite. Ctrl+Z takes it back." }));
    // A refused delete deletes nothing and says nothing in the status bar.
    c.ui.statusNotes.clear();
    select(c, ListId::Satellites, { 0 });
    c.core.deleteKey(ListId::Satellites);
    EXPECT_TRUE(c.ui.statusNotes.empty());
}

} // namespace
} // namespace quillon::test
