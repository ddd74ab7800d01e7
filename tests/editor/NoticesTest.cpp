// The change notices a view relies on: row changes come as a pair around the change (the
// old row count at rowsAboutToChange, the new one at rowsChanged), and a whole-selection
// command sends one pair per list.
#include "CoreFixture.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// Checks every pair against the row counts the core reports at each end, and that no box
// or dialog is shown while a pair is open: the lists would lay out rows the model no longer
// has while the user reads it.
class BracketChecker : public ViewNotices {
public:
    void userInterfaceShown()
    {
        if (open_)
            faults.push_back("box or dialog inside a row change");
    }

    const EditorCore* core = nullptr;
    std::vector<std::string> faults;
    std::vector<std::pair<ListId, RowsChange>> pairs;

    void rowsAboutToChange(ListId list, RowsChange kind, int first, int count) override
    {
        if (open_)
            faults.push_back("nested pair");
        open_ = true;
        before_ = core->rowCount(list);
        if (kind == RowsChange::Insert && (first < 0 || first > before_))
            faults.push_back("insert outside the list");
        if (kind == RowsChange::Remove && (first < 0 || first + count > before_))
            faults.push_back("remove outside the list");
    }
    void rowsChanged(ListId list, RowsChange kind, int, int count) override
    {
        if (!open_)
            faults.push_back("end without begin");
        open_ = false;
        const int after = core->rowCount(list);
        if (kind == RowsChange::Insert && after != before_ + count)
            faults.push_back("insert count mismatch");
        if (kind == RowsChange::Remove && after != before_ - count)
            faults.push_back("remove count mismatch");
        pairs.emplace_back(list, kind);
    }
    void selectionChanged(ListId list) override
    {
        if (open_)
            faults.push_back("selection notice inside a row change");
        for (int r : core->selection(list).rows)
            if (r >= core->rowCount(list))
                faults.push_back("selected row beyond the list");
    }

private:
    bool open_ = false;
    int before_ = 0;
};

struct CheckedCore {
    ScriptedUi ui;
    BracketChecker notices;
    EditorCore core { ui, notices };
    explicit CheckedCore(const std::vector<std::uint8_t>& image)
    {
        notices.core = &core;
        ui.beforeShowing = [this] { notices.userInterfaceShown(); };
        core.tables().image = image;
        core.loadTables();
    }
    void select(ListId list, std::vector<int> rows) { core.setSelection(list, rows, -1); }
};

TEST(Notices, EveryCommandBracketsItsRowChanges)
{
    CheckedCore c(smallDb().image());
    c.select(ListId::Satellites, { 1 });
    c.ui.satAnswers.push_back(okWith<SatFields>([](SatFields& f) { f.satName = u"New"; }));
    c.core.satellites().AddSatellite(); // Insert at 1; Hotbird moves to row 2
    c.select(ListId::Satellites, { 2 });
    c.select(ListId::Transponders, { 1 });
    c.ui.tpAnswers.push_back(okWith<TpFields>([](TpFields& f) {
        f.frequency = u"11111";
        f.symbolRate = u"22000";
    }));
    c.core.transponders().AddTransponder();
    c.select(ListId::Channels, { 4 });
    c.ui.chAnswers.push_back(okWith<ChFields>([](ChFields& f) { f.videoPid = f.audioPid = f.pcrPid = u"33"; }));
    c.core.channels().AddChannel();
    c.select(ListId::Channels, { 0, 2, 5 });
    c.core.channels().DeleteChannel();
    c.select(ListId::Transponders, { 1 });
    c.core.transponders().DeleteTransponder();
    c.select(ListId::Satellites, { 1 });
    c.core.satellites().DeleteSatellite();
    c.core.selectChannelList(1);
    c.core.chooseFavList(3);
    EXPECT_TRUE(c.notices.faults.empty()) << c.notices.faults.front();
    EXPECT_EQ(c.ui.modifiedCount, 6);
    EXPECT_TRUE(c.ui.boxes.empty());
}

TEST(Notices, RefusalsAfterPartOfTheWorkComeAfterTheRowChange)
{
    // Satellite "A" owns an unused transponder and one that carries a channel; "C" owns
    // nothing, "B" carries a channel. Deleting a selection stops with a box at a used one.
    ImageBuilder b;
    b.sat(0, 0, "A").sat(1, 2, "C").sat(2, 1, "B");
    b.tp(0, 0, 11000).tp(1, 0, 11500).tp(2, 2, 12000);
    b.channel(0, 0, 1, "On A").channel(0, 1, 2, "On B");
    struct Case {
        const char* name;
        ListId list;
        std::vector<int> rows;
        void (*command)(EditorCore& core);
        int rowsLeft;
    };
    const Case cases[] = {
        { "transponders", ListId::Transponders, { 0, 1 }, [](EditorCore& core) { core.transponders().DeleteTransponder(); }, 1 },
        { "satellites", ListId::Satellites, { 1, 2 }, [](EditorCore& core) { core.satellites().DeleteSatellite(); }, 2 },
    };
    for (const Case& k : cases) {
        CheckedCore c(b.image());
        c.select(ListId::Satellites, { 0 });
        c.select(k.list, k.rows);
        k.command(c.core);
        EXPECT_EQ(c.ui.boxes.size(), 1u) << k.name;
        EXPECT_EQ(c.core.rowCount(k.list), k.rowsLeft) << k.name;
        EXPECT_TRUE(c.notices.faults.empty()) << k.name << ": " << c.notices.faults.front();
    }
}

TEST(Notices, WholeSelectionDeleteSendsOnePairPerList)
{
    ImageBuilder b;
    b.sat(0, 0, "A").tp(0, 0, 11000);
    for (int i = 0; i < 40; ++i)
        b.channel(0, i, 0, "C" + std::to_string(i)).fav(i % 16, 0, i);
    CheckedCore c(b.image());
    std::vector<int> all(40);
    for (int i = 0; i < 40; ++i)
        all[static_cast<std::size_t>(i)] = i;
    c.select(ListId::Channels, all);
    c.notices.pairs.clear();
    c.core.channels().DeleteChannel();
    EXPECT_EQ(c.notices.pairs,
        (std::vector<std::pair<ListId, RowsChange>> {
            { ListId::Channels, RowsChange::Reset }, { ListId::Favourites, RowsChange::Reset } }));
    EXPECT_EQ(c.core.rowCount(ListId::Channels), 0);
    EXPECT_TRUE(c.notices.faults.empty());
}

TEST(Notices, UserSelectionIsCleanedAndDrivesTheTransponderList)
{
    CoreUnderTest c(smallDb().image());
    c.core.setSelection(ListId::Channels, { 7, 3, 3, -1, 1 }, 9);
    EXPECT_EQ(c.core.selection(ListId::Channels).rows, (std::vector<int> { 1, 3 }));
    EXPECT_EQ(c.core.selection(ListId::Channels).focus, -1);
    c.core.setSelection(ListId::Satellites, { 0 }, 0);
    EXPECT_EQ(c.core.tpListSat(), 0);
    c.core.setSelection(ListId::Transponders, { 1 }, 1);
    // The same satellite again: the transponder list keeps its selection.
    c.core.setSelection(ListId::Satellites, { 0 }, 0);
    EXPECT_EQ(c.core.selection(ListId::Transponders).rows, std::vector<int> { 1 });
    c.core.setSelection(ListId::Satellites, { 1 }, 1);
    EXPECT_TRUE(c.core.selection(ListId::Transponders).empty());
    EXPECT_EQ(c.core.tpListSat(), 1);
}

TEST(Notices, DeleteOnAnEmptiedListSaysNoChannel)
{
    CoreUnderTest c(smallDb().image());
    c.select(ListId::Channels, { 0 });
    c.t().chList(0).setCount(0); // the list emptied under the selection
    c.core.channels().DeleteChannel();
    EXPECT_EQ(c.ui.boxTexts(), std::vector<std::u16string> { u"No Channel!" });
    EXPECT_EQ(c.ui.modifiedCount, 0);
}

} // namespace
} // namespace quillon::test
