// Finding channels listed twice and removing all but one of each group: which channels
// group, which one is proposed, what the kept one takes over from the others, and what the
// check and its fix make of them.
#include "Duplicates.h"
#include "CheckSupport.h"
#include "CoreFixture.h"
#include "DatabaseCheck.h"
#include "DatabaseFix.h"
#include "PlantedDuplicates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace quillon::test {
namespace {

// Astra (id 0): transponders 0 (11000 V), 1 (11500 H), 4 (11001 V), 5 (11003 V), 6 (11000 H);
// Hotbird (id 1): 2 (12000 V), 3 (12500 H). TV0 to TV4 with service ids 100 to 104.
ImageBuilder twoSatellites()
{
    ImageBuilder b;
    b.sat(0, 0, "Astra").sat(1, 1, "Hotbird");
    b.tp(0, 0, 11000, 0).tp(1, 0, 11500, 1).tp(2, 1, 12000, 0).tp(3, 1, 12500, 1);
    b.tp(4, 0, 11001, 0).tp(5, 0, 11003, 0).tp(6, 0, 11000, 1);
    const int tps[] = { 0, 0, 2, 2, 1 };
    for (int c = 0; c < 5; ++c) {
        b.channel(0, c, tps[c], "TV" + std::to_string(c));
        b.chAt(0, c).setServiceId(100u + static_cast<unsigned>(c));
    }
    return b;
}

std::unique_ptr<EditorTables> load(const std::vector<std::uint8_t>& img)
{
    auto t = std::make_unique<EditorTables>();
    t->image = img;
    t->loadTables();
    return t;
}

// Findings of the check that are not information; the built images store no satellite CRC.
std::vector<std::string> faults(const EditorTables& t)
{
    std::vector<std::string> out;
    for (const CheckFinding& f : checkDatabase(t))
        if (checkKindInfo(f.kind).repair != CheckRepair::Info && f.kind != CheckKind::SatCrcMismatch)
            out.push_back(f.text);
    return out;
}

struct GroupCase {
    const char* name;
    std::function<void(ImageBuilder&)> add; // adds TV record 7 (row 5) and what else the case needs
    DuplicateKind kind;
    std::vector<int> rows; // the one group of that kind expected; empty: none
};

const GroupCase kGroups[] = {
    { "SameServiceOtherName", [](ImageBuilder& b) { b.channel(0, 7, 0, "Other").chAt(0, 7).setServiceId(100); },
        DuplicateKind::SameService, { 0, 5 } },
    { "SameServiceTwin1MHz", [](ImageBuilder& b) { b.channel(0, 7, 4, "TV0").chAt(0, 7).setServiceId(100); },
        DuplicateKind::SameService, { 0, 5 } },
    { "TwinOver2MHz", [](ImageBuilder& b) { b.channel(0, 7, 5, "X").chAt(0, 7).setServiceId(100); }, DuplicateKind::SameService,
        {} },
    { "OtherPolarisation", [](ImageBuilder& b) { b.channel(0, 7, 6, "X").chAt(0, 7).setServiceId(100); },
        DuplicateKind::SameService, {} },
    { "OtherSatellite", [](ImageBuilder& b) { b.channel(0, 7, 2, "X").chAt(0, 7).setServiceId(100); }, DuplicateKind::SameService,
        {} },
    // A chain of twins, each within 2 MHz of the next, is one transponder.
    { "ChainOfTwins",
        [](ImageBuilder& b) {
            b.channel(0, 7, 4, "X").chAt(0, 7).setServiceId(100);
            b.channel(0, 8, 5, "Y").chAt(0, 8).setServiceId(100);
        },
        DuplicateKind::SameService, { 0, 5, 6 } },
    // Service id 0xFFFF: the low 13 bits of the PIDs decide.
    { "NoServiceIdSamePids",
        [](ImageBuilder& b) {
            b.chAt(0, 0).setServiceId(0xFFFF);
            b.channel(0, 7, 4, "X").chAt(0, 7).setServiceId(0xFFFF);
            b.chAt(0, 7).setVideoPid(100 | 0x2000);
        },
        DuplicateKind::SameService, { 0, 5 } },
    { "NoServiceIdOtherPid",
        [](ImageBuilder& b) {
            b.chAt(0, 0).setServiceId(0xFFFF);
            b.channel(0, 7, 0, "X", 100, 102, 100).chAt(0, 7).setServiceId(0xFFFF);
        },
        DuplicateKind::SameService, {} },
    { "SameNameAnyCase", [](ImageBuilder& b) { b.channel(0, 7, 1, "tv0").chAt(0, 7).setServiceId(150); }, DuplicateKind::SameName,
        { 0, 5 } },
    { "SameNameOtherSatellite", [](ImageBuilder& b) { b.channel(0, 7, 2, "TV0").chAt(0, 7).setServiceId(150); },
        DuplicateKind::SameName, {} },
    { "SameNameSameServiceIsNoNameGroup", [](ImageBuilder& b) { b.channel(0, 7, 0, "TV0").chAt(0, 7).setServiceId(100); },
        DuplicateKind::SameName, {} },
    { "SdHd", [](ImageBuilder& b) { b.channel(0, 7, 1, "tv0 hd").chAt(0, 7).setServiceId(150); }, DuplicateKind::SdHd, { 0, 5 } },
    { "HdWithoutSpace", [](ImageBuilder& b) { b.channel(0, 7, 1, "TV0HD").chAt(0, 7).setServiceId(150); }, DuplicateKind::SdHd,
        {} },
    { "SdHdOtherSatellite", [](ImageBuilder& b) { b.channel(0, 7, 2, "TV0 HD").chAt(0, 7).setServiceId(150); },
        DuplicateKind::SdHd, {} },
};

class DuplicateGroups : public ::testing::TestWithParam<GroupCase> { };

TEST_P(DuplicateGroups, FormByTheirKindsRule)
{
    ImageBuilder b = twoSatellites();
    GetParam().add(b);
    auto t = load(b.image());
    const DuplicateKind kind[] = { GetParam().kind };
    const std::vector<DuplicateGroup> groups = findDuplicates(*t, kind);
    if (GetParam().rows.empty()) {
        EXPECT_TRUE(groups.empty());
        return;
    }
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].kind, GetParam().kind);
    EXPECT_EQ(groups[0].list, 0);
    EXPECT_EQ(groups[0].rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Duplicates, DuplicateGroups, ::testing::ValuesIn(kGroups),
    [](const ::testing::TestParamInfo<GroupCase>& i) { return i.param.name; });

TEST(Duplicates, KeeperIsInMoreFavouriteListsElseFirstAndForSdHdTheHdOne)
{
    ImageBuilder b = twoSatellites();
    b.channel(0, 7, 0, "Copy").chAt(0, 7).setServiceId(100); // row 5, TV0's service
    b.channel(0, 8, 1, "TV2 HD").chAt(0, 8).setServiceId(150); // row 6: on Astra, where no TV2 is
    b.channel(0, 9, 2, "TV2 HD").chAt(0, 9).setServiceId(151); // row 7: HD of TV2 on Hotbird
    b.fav(0, 0, 2).fav(1, 0, 2);
    auto t = load(b.image());
    std::vector<DuplicateGroup> groups = findDuplicates(*t);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].kind, DuplicateKind::SameService);
    EXPECT_EQ(groups[0].keptRow(), 0); // a tie: the first listed
    EXPECT_EQ(groups[1].kind, DuplicateKind::SdHd);
    EXPECT_EQ(groups[1].rows, (std::vector<int> { 2, 7 }));
    EXPECT_EQ(groups[1].keptRow(), 7); // the HD one, though TV2 is in two lists

    b.fav(3, 0, 7);
    t = load(b.image());
    groups = findDuplicates(*t);
    EXPECT_EQ(groups[0].keptRow(), 5);
}

TEST(Duplicates, RemovalGivesTheKeptChannelTheFavouritePlacesAndTheLock)
{
    ImageBuilder b = twoSatellites();
    b.channel(0, 7, 4, "Copy").chAt(0, 7).setServiceId(100); // row 5, TV0's service, 1 MHz off
    b.chAt(0, 7).setLocked(true);
    // List 0: TV1, Copy, TV3; list 1: TV0, Copy (TV0 is there already); list 2: Copy, TV0.
    b.fav(0, 0, 1).fav(0, 0, 7).fav(0, 0, 3).fav(1, 0, 0).fav(1, 0, 7).fav(2, 0, 7).fav(2, 0, 0);
    b.fav(4, 0, 7).fav(5, 0, 7); // the copy in more lists: it is proposed
    auto t = load(b.image());
    std::vector<DuplicateGroup> groups = findDuplicates(*t);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].keptRow(), 5);
    groups[0].keep = 0; // the user keeps TV0

    const std::vector<DuplicateRemoval> removed = removeDuplicates(*t, groups);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].record, 7);
    EXPECT_EQ(removed[0].keptRecord, 0);
    EXPECT_EQ(removed[0].joinedLists, (1u << 0) | (1u << 4) | (1u << 5));
    EXPECT_TRUE(removed[0].lockTaken);

    ASSERT_EQ(t->orderCount(0), 5);
    EXPECT_FALSE(t->channel(0, 7).inUse());
    EXPECT_TRUE(t->channel(0, 0).locked());
    const auto entries = [&](int n) {
        std::vector<int> out;
        for (int k = 0; k < t->favCount(n); ++k)
            out.push_back(favEntryIndex(t->fav().favEntry(n, k)));
        return out;
    };
    EXPECT_EQ(entries(0), (std::vector<int> { 1, 0, 3 })); // at the copy's place
    EXPECT_EQ(entries(1), (std::vector<int> { 0 }));
    EXPECT_EQ(entries(2), (std::vector<int> { 0 }));
    EXPECT_EQ(entries(4), (std::vector<int> { 0 }));
    EXPECT_EQ(t->channel(0, 0).favBits(), 0b110111u);
    EXPECT_EQ(faults(*t), std::vector<std::string> {});
}

// A channel in two chosen groups: the second group's keeper takes the place of whatever the
// first left, and nothing is removed twice.
TEST(Duplicates, OverlappingGroupsRemoveEachChannelOnce)
{
    ImageBuilder b = twoSatellites();
    b.channel(0, 7, 0, "TV0 again").chAt(0, 7).setServiceId(100); // row 5: TV0's service
    b.channel(0, 8, 1, "tv0 AGAIN").chAt(0, 8).setServiceId(150); // row 6: row 5's name, another service
    b.fav(0, 0, 7).fav(1, 0, 8).fav(2, 0, 8);
    auto t = load(b.image());
    const std::vector<DuplicateGroup> groups = findDuplicates(*t);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].keptRow(), 5);
    EXPECT_EQ(groups[1].rows, (std::vector<int> { 5, 6 }));
    EXPECT_EQ(groups[1].keptRow(), 6);
    // TV0 goes to row 5's record, which then goes to row 6's.
    const std::vector<DuplicateRemoval> removed = removeDuplicates(*t, groups);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].record, 0);
    EXPECT_EQ(removed[1].record, 7);
    EXPECT_EQ(removed[1].keptRecord, 8);
    std::vector<int> order;
    for (int p = 0; p < t->orderCount(0); ++p)
        order.push_back(t->chList(0).entry(p));
    EXPECT_EQ(order, (std::vector<int> { 1, 2, 3, 4, 8 }));
    EXPECT_EQ(t->channel(0, 8).favBits(), 0b111u);
    EXPECT_EQ(faults(*t), std::vector<std::string> {});
}

TEST(Duplicates, PlantedCopiesAreFoundAndRemovedWithTheirListsAndLocksAndDecoysStay)
{
    auto t = loadSample(sample::Kind::Full);
    EXPECT_TRUE(findDuplicates(*t).empty());
    const PlantedDuplicates planted = plantDuplicates(*t);
    const DuplicateKind sameService[] = { DuplicateKind::SameService };
    const std::vector<DuplicateGroup> groups = findDuplicates(*t, sameService);
    ASSERT_EQ(groups.size(), planted.pairs.size());
    const auto lists = check::favBitsFromLists(*t);
    std::vector<std::pair<int, int>> keptRemoved; // records
    std::vector<unsigned> wantLists;
    std::vector<bool> wantLock;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const DuplicateGroup& g = groups[i];
        ASSERT_EQ(g.rows.size(), 2u);
        std::set<int> records { t->chList(0).entry(g.rows[0]), t->chList(0).entry(g.rows[1]) };
        const auto [o, c] = planted.pairs[i];
        EXPECT_EQ(records, (std::set<int> { o, c }));
        const int kept = t->chList(0).entry(g.keptRow());
        EXPECT_EQ(kept, std::popcount(lists[0][c]) > std::popcount(lists[0][o]) ? c : o);
        keptRemoved.emplace_back(kept, kept == o ? c : o);
        wantLists.push_back(lists[0][o] | lists[0][c]);
        wantLock.push_back(t->channel(0, o).locked() || t->channel(0, c).locked());
    }
    // The copies carry another name: the fix removes none of them.
    auto fixed = std::make_unique<EditorTables>(*t);
    fixDatabase(*fixed);
    EXPECT_EQ(fixed->orderCount(0), kTvCapacity);
    std::vector<CheckFinding> found = checkDatabase(*fixed);
    EXPECT_EQ(std::count_if(found.begin(), found.end(), [](const CheckFinding& f) { return f.kind == CheckKind::SameService; }),
        kPlantedPairs);

    EXPECT_EQ(removeDuplicates(*t, groups).size(), planted.pairs.size());
    EXPECT_EQ(t->orderCount(0), kTvCapacity - kPlantedPairs);
    const auto after = check::favBitsFromLists(*t);
    for (std::size_t i = 0; i < keptRemoved.size(); ++i) {
        const auto [kept, gone] = keptRemoved[i];
        EXPECT_FALSE(t->channel(0, gone).inUse());
        EXPECT_EQ(after[0][kept], wantLists[i]) << i;
        EXPECT_EQ(t->channel(0, kept).locked(), wantLock[i]) << i;
    }
    for (int d : planted.decoys)
        EXPECT_TRUE(t->channel(0, d).inUse());
    found = checkDatabase(*t);
    EXPECT_EQ(std::count_if(found.begin(), found.end(), [](const CheckFinding& f) { return isFixable(f.kind); }), 0);
}

} // namespace
} // namespace quillon::test
