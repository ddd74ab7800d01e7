// Releasing the transponders no channel uses and merging twins of one transponder.
#include "TransponderCleanup.h"
#include "CommandIds.h"
#include "CoreFixture.h"
#include "Duplicates.h"
#include "TableEdits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace quillon::test {
namespace {

std::unique_ptr<EditorTables> load(const std::vector<std::uint8_t>& img)
{
    auto t = std::make_unique<EditorTables>();
    t->image = img;
    t->loadTables();
    return t;
}

std::vector<int> tpList(const EditorTables& t, int row)
{
    std::vector<int> out;
    for (int j = 0; j < t.sat(row).tpCount(); ++j)
        out.push_back(t.sat(row).tpList(j));
    return out;
}

// Astra: 0 (11000 V), 1 (11500 H), 4 (11001 V), 5 (11500 V), 6 (11002 V), 7 (11499 H);
// Hotbird: 2, 3, 8. TV0 and TV1 on 0, TV2 and TV3 on 2, TV4 on 1, TV5 on 4, TV6 on 7, the
// radio channels on 3; a record no list shows on 6.
ImageBuilder scanned()
{
    ImageBuilder b = smallDb();
    b.tp(4, 0, 11001, 0).tp(5, 0, 11500, 0).tp(6, 0, 11002, 0).tp(7, 0, 11499, 1);
    b.tp(8, 1, 12600, 0);
    b.channel(0, 5, 4, "TV5").channel(0, 6, 7, "TV6");
    b.channel(0, 9, 6, "Hidden");
    b.listAt(0).setCount(7);
    return b;
}

TEST(TransponderCleanup, ReleasesOnlyWhatNoChannelRecordNames)
{
    auto t = load(scanned().image());
    EXPECT_EQ(unusedTransponders(*t), (std::vector<int> { 5, 8 })); // 6 carries a record no list shows
    EXPECT_EQ(unusedTransponders(*t, 0), (std::vector<int> { 5 }));
    EXPECT_EQ(releaseUnusedTransponders(*t, 0), (std::vector<int> { 5 }));
    EXPECT_EQ(tpList(*t, 0), (std::vector<int> { 0, 1, 4, 6, 7 }));
    EXPECT_NE(t->tp(5).tpState(), TpInfoView::kStateInUse);
    EXPECT_EQ(t->tp(8).tpState(), TpInfoView::kStateInUse);
    EXPECT_EQ(releaseUnusedTransponders(*t), (std::vector<int> { 8 }));
    EXPECT_EQ(tpList(*t, 1), (std::vector<int> { 2, 3 }));
    EXPECT_TRUE(releaseUnusedTransponders(*t).empty());
}

TEST(TransponderCleanup, TwinsMergeIntoTheOneListedFirst)
{
    auto t = load(scanned().image());
    const std::vector<TransponderTwin> twins = nearDuplicateTransponders(*t);
    // 4 and 6 are twins of 0 (6 is 2 MHz from 0), 7 of 1; 5 has another polarisation than 1.
    ASSERT_EQ(twins.size(), 3u);
    EXPECT_EQ(twins[0].kept, 0);
    EXPECT_EQ(twins[0].merged, 4);
    EXPECT_EQ(twins[1].kept, 0);
    EXPECT_EQ(twins[1].merged, 6);
    EXPECT_EQ(twins[2].kept, 1);
    EXPECT_EQ(twins[2].merged, 7);

    const std::vector<std::uint8_t> before(t->tvChannels.begin(), t->tvChannels.end());
    mergeNearDuplicateTransponders(*t, 0);
    EXPECT_EQ(tpList(*t, 0), (std::vector<int> { 0, 1, 5 }));
    EXPECT_EQ(t->channel(0, 5).tpIndex(), 0);
    EXPECT_EQ(t->channel(0, 6).tpIndex(), 1);
    EXPECT_EQ(t->channel(0, 9).tpIndex(), 0);
    // Nothing else of a channel changes.
    t->channel(0, 5).setTpIndex(4);
    EXPECT_EQ(std::memcmp(before.data() + 5 * kChRecordSize, t->channel(0, 5).bytes(), kChRecordSize), 0);
    EXPECT_TRUE(nearDuplicateTransponders(*t).empty());
}

TEST(TransponderCleanup, AFullTableIsSaidWithTheUnusedCount)
{
    auto t = loadSample(sample::Kind::Full); // 4,000 transponders, every one carrying channels
    EXPECT_EQ(transponderTableFullText(*t, 0).english(), u"");
    EXPECT_EQ(transponderTableFullText(*t, 3).english(), u"the transponder table is full: 4,000 of 4,000");
    for (int list = 0; list < 2; ++list)
        for (int c = 0; c < EditorTables::channelCapacity(list); ++c)
            if (t->channel(list, c).tpIndex() == 7)
                t->channel(list, c).setTpIndex(8);
    EXPECT_EQ(transponderTableFullText(*t, 3).english(),
        u"the transponder table is full: 4,000 of 4,000; 1 transponder no channel uses can be released with Transponder > "
        u"Remove Unused... or quillon-tool fix IN OUT --release-unused");
    releaseUnusedTransponders(*t);
    EXPECT_EQ(transponderTableFullText(*t, 3).english(), u""); // a slot is free
}

// In the editor each clean-up asks with its count and is one undo step.
TEST(TransponderCleanup, EditorCommandsAskWithTheCountAndAreOneUndoStep)
{
    CoreUnderTest c(scanned().image());
    const std::vector<std::uint8_t> before = snapshot(c.t());
    c.select(ListId::Satellites, {}); // every satellite
    c.ui.yesNoAnswers = { false, true };
    c.core.runCommand(cmd::TpRemoveUnused);
    EXPECT_EQ(snapshot(c.t()), before); // No
    c.core.runCommand(cmd::TpRemoveUnused);
    EXPECT_EQ(c.ui.questions.at(1), u"Release the 2 transponders that no channel uses?");
    EXPECT_TRUE(unusedTransponders(c.t()).empty());
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Remove Unused Transponders");
    c.core.undo().Undo();
    EXPECT_EQ(snapshot(c.t()), before);

    c.select(ListId::Satellites, { 0 });
    c.ui.yesNoAnswers = { true };
    c.core.runCommand(cmd::TpMergeNear);
    EXPECT_EQ(c.ui.questions.back().substr(0, 16), u"Merge the 3 tran");
    EXPECT_EQ(tpList(c.t(), 0), (std::vector<int> { 0, 1, 5 }));
    // Nothing left to merge: a notice, no question.
    c.core.runCommand(cmd::TpMergeNear);
    EXPECT_EQ(c.ui.questions.size(), 3u);
    EXPECT_EQ(c.ui.boxTexts().back(), u"No transponder has a twin of the same polarisation within 2 MHz listed before it.");
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Merge Near-Duplicate Transponders");
    c.core.undo().Undo();
    EXPECT_EQ(snapshot(c.t()), before);
}

TEST(TransponderCleanup, RemoveDuplicatesIsOneUndoStep)
{
    ImageBuilder b = smallDb(); // every channel has service id 7: TV0 and TV1 share transponder 0
    CoreUnderTest c(b.image());
    const std::vector<std::uint8_t> before = snapshot(c.t());
    const DuplicateKind sameService[] = { DuplicateKind::SameService };
    const std::vector<DuplicateGroup> groups = findDuplicates(c.t(), sameService);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(c.core.cleanup().RemoveDuplicates(groups).size(), 3u);
    EXPECT_EQ(c.core.rowCount(ListId::Channels), 3);
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Remove Duplicates");
    c.core.undo().Undo();
    EXPECT_EQ(snapshot(c.t()), before);
}

} // namespace
} // namespace quillon::test
