// The selection part on its own: each change a command makes sends one selectionChanged
// for its list, and only when something changed; inserted and removed rows carry the
// selected rows and the focus along.
#include "Selections.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon::test {
namespace {

// Runs Selections on its own, without the editor core: a listener that notes the list of each
// selectionChanged is handed to it, and the tests compare the resulting rows and focus as well as
// the notices. The notices add up over a test, so their order and number show which calls really
// changed something.
class SelectionNotices : public ViewNotices {
public:
    std::vector<ListId> changed;
    void selectionChanged(ListId list) override { changed.push_back(list); }
};

struct SelectionsUnderTest {
    SelectionNotices notices;
    // Must stay declared after notices: members are initialised in declaration order, and this one
    // is built from it.
    Selections s { notices };

    // Writes the start state directly, then drops any notice so far, so a test counts only those
    // of the calls it makes afterwards.
    void set(ListId list, std::vector<int> rows, int focus)
    {
        s.selectionRef(list) = ListSelection { std::move(rows), focus };
        notices.changed.clear();
    }
};

TEST(Selections, SelectOnlyAndClearSendANoticeOnlyWhenSomethingChanged)
{
    SelectionsUnderTest t;
    t.s.selectOnly(ListId::Channels, 4);
    EXPECT_EQ(t.s.selection(ListId::Channels), (ListSelection { { 4 }, 4 }));
    t.s.selectOnly(ListId::Channels, 4);
    t.s.clearSelection(ListId::Satellites);
    // The repeated row 4 and the clear of an already empty list add nothing.
    EXPECT_EQ(t.notices.changed, std::vector<ListId> { ListId::Channels });
    // -1 clears, and the other lists keep theirs.
    t.s.selectOnly(ListId::Favourites, 1);
    t.s.selectOnly(ListId::Channels, -1);
    EXPECT_EQ(t.s.selection(ListId::Channels), ListSelection {});
    EXPECT_EQ(t.s.selection(ListId::Favourites), (ListSelection { { 1 }, 1 }));
    EXPECT_EQ(t.notices.changed, (std::vector<ListId> { ListId::Channels, ListId::Favourites, ListId::Channels }));
}

TEST(Selections, AddingKeepsTheRowsSortedAndMovesTheFocus)
{
    SelectionsUnderTest t;
    t.set(ListId::Channels, { 2, 8 }, 8);
    t.s.addToSelection(ListId::Channels, 5);
    // Row 2 is selected already, so the rows stay and only the focus moves; that alone sends the
    // second notice.
    t.s.addToSelection(ListId::Channels, 2);
    EXPECT_EQ(t.s.selection(ListId::Channels), (ListSelection { { 2, 5, 8 }, 2 }));
    EXPECT_EQ(t.notices.changed.size(), 2u);
}

TEST(Selections, InsertedAndRemovedRowsCarryTheSelectionAlong)
{
    // Rows at or after the changed row move by one. Inserting at 5 turns 2, 5, 8 into 2, 6, 9;
    // removing 5 drops it, turns 8 into 7 and leaves the focus at -1.
    struct Case {
        const char* name;
        bool insert;
        int at;
        ListSelection want;
        bool notice;
    };
    // From rows 2, 5, 8 with the focus on 5.
    const Case cases[] = {
        { "insert before all", true, 0, { { 3, 6, 9 }, 6 }, true },
        { "insert at a selected row", true, 5, { { 2, 6, 9 }, 6 }, true },
        { "insert after all", true, 9, { { 2, 5, 8 }, 5 }, false },
        { "remove the focused row", false, 5, { { 2, 7 }, -1 }, true },
        { "remove an unselected row between", false, 3, { { 2, 4, 7 }, 4 }, true },
        { "remove after all", false, 9, { { 2, 5, 8 }, 5 }, false },
    };
    for (const Case& c : cases) {
        SelectionsUnderTest t;
        t.set(ListId::Satellites, { 2, 5, 8 }, 5);
        if (c.insert)
            t.s.shiftSelectionForInsert(ListId::Satellites, c.at);
        else
            t.s.shiftSelectionForRemove(ListId::Satellites, c.at);
        EXPECT_EQ(t.s.selection(ListId::Satellites), c.want) << c.name;
        // One notice per shift, however many rows moved.
        EXPECT_EQ(t.notices.changed.size(), c.notice ? 1u : 0u) << c.name;
    }
}

} // namespace
} // namespace quillon::test
