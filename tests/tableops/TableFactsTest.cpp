// The table facts and edits (TableFacts.h) alone, and the readers that must agree with them:
// the list rows, the export, the check and its fix.
#include "TableFacts.h"
#include "DatabaseCheck.h"
#include "DatabaseFix.h"
#include "Export.h"
#include "ListRows.h"
#include "NameText.h"
#include "SampleDb.h"
#include "TableEdits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace quillon {
namespace {

// Changes one thing at a time in loaded tables, such as a count, a slot, a name or a favourite
// entry, and asserts what the fact functions and the readers built on them then say. The tables
// come either from a sample image or from oneSatellite, which builds a tiny database with known
// slots. Edits go through record views straight into the EditorTables, so a later read of the same
// tables sees them without a reload.
std::unique_ptr<EditorTables> load(sample::Kind kind)
{
    return test::loadSample(kind);
}

// An export row is a list of keyed fields, so the inner search finds the satRow field and the
// outer count takes the rows where it equals the given satellite.
int exportedTransponderRows(const EditorTables& t, int satRow)
{
    const std::vector<ExportRow> rows = exportRows(t, "transponders");
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const ExportRow& r) {
        return std::any_of(r.begin(), r.end(), [&](const ExportField& f) { return f.key == "satRow" && f.number == satRow; });
    }));
}

// Picks the satellite by position, so satRow has to be an existing row and the export has to hold
// the satellites in row order.
std::string exportedTpList(const EditorTables& t, int satRow)
{
    const ExportRow row = exportRows(t, "satellites")[static_cast<std::size_t>(satRow)];
    return std::find_if(row.begin(), row.end(), [](const ExportField& f) { return f.key == "tpList"; })->text;
}

// Matches the row as well as the kind, so a finding about another satellite does not count.
bool reportsCount(const EditorTables& t, int satRow)
{
    const std::vector<CheckFinding> findings = checkDatabase(t);
    return std::any_of(findings.begin(), findings.end(),
        [&](const CheckFinding& f) { return f.kind == CheckKind::SatTpCountOutOfRange && f.row == satRow; });
}

// Every reader of a satellite's transponder rows gives one answer for any count: the list,
// the filter bar's source (transponderRows), the export's rows and its tpList field. Above
// 200 that answer is none; the check reports such a count and its fix brings the rows back.
TEST(TransponderRows, OneAnswerForEveryCount)
{
    // The cases sit on both sides of the limit: 200 is the last count taken as it is, and 201
    // gives no rows at all instead of being cut to 200. 65535 is the largest 16-bit value.
    const struct {
        unsigned count;
        int rows;
        bool reported;
    } cases[] = { { 0, 0, false }, { 31, 31, false }, { 200, 200, false }, { 201, 0, true }, { 65535, 0, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Loaded anew for each case, since both the count and the fix change the tables.
        auto t = load(sample::Kind::Full);
        // All 200 entries are copied, those past the satellite's present count included, so that
        // the loop at the end can show the fix left each one alone.
        const std::vector<std::uint16_t> entries = [&] {
            std::vector<std::uint16_t> v;
            for (int j = 0; j < kSatTpCapacity; ++j)
                v.push_back(t->sat(0).tpList(j));
            return v;
        }();
        t->sat(0).setTpCount(c.count);
        EXPECT_EQ(transponderRowCount(*t, 0), c.rows);
        EXPECT_EQ(transponderRows(*t, 0), c.rows);
        EXPECT_EQ(transponderRows(t->sat(0)), c.rows);
        EXPECT_EQ(exportedTransponderRows(*t, 0), c.rows);
        EXPECT_EQ(exportedTpList(*t, 0).empty(), c.rows == 0);
        EXPECT_EQ(reportsCount(*t, 0), c.reported);
        EXPECT_EQ(tpCountOutOfRange(t->sat(0)), c.reported);
        if (!c.reported)
            continue;
        // The fix cuts the count to 200: the rows come back, the entries as they were.
        const CheckKind kind = CheckKind::SatTpCountOutOfRange;
        // The braces form a one-element range over kind, which limits the fix to this kind of
        // finding; the result of size 1 is the one satellite changed above.
        EXPECT_EQ(fixDatabase(*t, { &kind, 1 }).size(), 1u);
        EXPECT_EQ(transponderRowCount(*t, 0), kSatTpCapacity);
        EXPECT_EQ(exportedTransponderRows(*t, 0), kSatTpCapacity);
        for (int j = 0; j < kSatTpCapacity; ++j)
            EXPECT_EQ(t->sat(0).tpList(j), entries[static_cast<std::size_t>(j)]);
        EXPECT_FALSE(reportsCount(*t, 0));
    }
}

TEST(TransponderRows, OutsideTheSatellitesNone)
{
    auto t = load(sample::Kind::Demo);
    // The two nearest rows outside the table: with n satellites the valid rows are 0 to n - 1, so
    // -1 and n have none.
    EXPECT_EQ(transponderRows(*t, -1), 0);
    EXPECT_EQ(transponderRows(*t, t->satRowCount()), 0);
}

// A satellite at row 0 with id 5 listing the given slots, each in use with id 5.
std::unique_ptr<EditorTables> oneSatellite(std::vector<int> slots)
{
    auto t = load(sample::Kind::Erased);
    // The erased image holds 0xFF everywhere. Zeroing both tables makes the transponder slots read
    // as free, and resetting satCount lets the new satellite be counted as the first.
    std::memset(t->satTable.data(), 0, t->satTable.size());
    std::memset(t->tpTable.data(), 0, t->tpTable.size());
    t->satCount = 0;
    addSatelliteAt(*t, 0, 5);
    for (int x : slots) {
        // Taking the slot and listing it are separate steps: the first marks the slot as used by
        // id 5, the second puts it into the satellite's list. The frequency differs by slot, so
        // slot 4 gets 11004.
        takeTpSlot(*t, x, 5).setFrequency(static_cast<unsigned>(11000 + x));
        appendTransponder(t->sat(0), x);
    }
    return t;
}

// Reads the entries in stored order, so the tests below can check positions and not just
// membership.
std::vector<int> listed(const EditorTables& t, int row)
{
    std::vector<int> out;
    for (int j = 0; j < storedTpEntries(t.sat(row)); ++j)
        out.push_back(t.sat(row).tpList(j));
    return out;
}

TEST(TransponderEdits, ListAndUnlist)
{
    auto t = oneSatellite({ 0, 1, 2 });
    EXPECT_EQ(t->satCount, 1);
    EXPECT_TRUE(t->satIdUsed[5]);
    // Slots 0 to 2 are taken, so the first free one is 3.
    EXPECT_EQ(firstFreeTpSlot(*t), 3);
    // Position 1 gets slot 7 and the entries from there on move up by one.
    listTransponder(t->sat(0), 1, 7);
    EXPECT_EQ(listed(*t, 0), (std::vector<int> { 0, 7, 1, 2 }));
    // The second argument is a position in the list, not a slot number. The entries behind it move
    // down, which is why the fourth entry, which held 2, has to be cleared.
    unlistTransponderAt(t->sat(0), 0);
    EXPECT_EQ(listed(*t, 0), (std::vector<int> { 7, 1, 2 }));
    EXPECT_EQ(t->sat(0).tpList(3), 0); // the freed entry reads 0
}

TEST(TransponderEdits, ReleaseTakesTheSlotOutOfItsSatellitesList)
{
    auto t = oneSatellite({ 3, 4, 5 });
    // Takes the slot number, unlike unlistTransponderAt: slot 4 stands at position 1 of the list
    // 3, 4, 5.
    releaseTransponder(*t, 4);
    EXPECT_FALSE(tpSlotInUse(*t, 4));
    EXPECT_EQ(listed(*t, 0), (std::vector<int> { 3, 5 }));
    // A slot its satellite does not list leaves the count alone: it never goes below 0.
    auto u = oneSatellite({});
    // The slot carries the satellite's id but is never appended, so the count is 0 when the slot
    // is released.
    takeTpSlot(*u, 9, 5);
    releaseTransponder(*u, 9);
    EXPECT_EQ(u->sat(0).tpCount(), 0);
    EXPECT_EQ(firstFreeTpSlot(*u), 0);
}

TEST(TransponderEdits, RoomEndsAt200)
{
    auto t = oneSatellite({});
    for (int x = 0; x < kSatTpCapacity; ++x) {
        // Asked before each append, so there has to be room with 199 entries listed and none once
        // the 200th is in.
        EXPECT_TRUE(satelliteHasTpRoom(t->sat(0)));
        appendTransponder(t->sat(0), x);
    }
    EXPECT_FALSE(satelliteHasTpRoom(t->sat(0)));
    EXPECT_EQ(transponderRows(t->sat(0)), kSatTpCapacity);
}

TEST(Favourites, MembershipAndRemovalWithItsBit)
{
    auto t = load(sample::Kind::Demo);
    // Find a TV channel in a favourite list.
    const std::uint16_t e = t->fav().favEntry(0, 0);
    ASSERT_GT(t->favCount(0), 0);
    const int list = favEntryIsRadio(e) ? 1 : 0, index = favEntryIndex(e);
    const std::vector<std::uint16_t> all = favListsOfRecords(*t, list);
    // The masks for the whole list and the mask for one record are worked out by different calls
    // and have to agree. Bit n stands for favourite list n, so the next line tests list 0.
    EXPECT_EQ(all[static_cast<std::size_t>(index)], favListsOf(*t, list, index));
    EXPECT_TRUE(favListsOf(*t, list, index) & 1u);
    // All 16 bits are set first, to show that the removal clears the bit of its own list and no
    // other: 0xFFFF becomes 0xFFFE.
    t->channel(list, index).setFavBits(0xFFFF);
    const int before = t->favCount(0);
    removeFavEntry(*t, 0, 0);
    EXPECT_EQ(t->favCount(0), before - 1);
    EXPECT_EQ(t->channel(list, index).favBits(), 0xFFFE);
    EXPECT_FALSE(favListsOf(*t, list, index) & 1u);
    // Outside the list: nothing.
    removeFavEntry(*t, 0, before);
    removeFavEntry(*t, 0, -1);
    EXPECT_EQ(t->favCount(0), before - 1);
}

TEST(Lnb, UniversalPair)
{
    auto t = oneSatellite({});
    // A newly added satellite does not have the pair yet, so the change below is the setter's
    // doing.
    EXPECT_FALSE(isUniversalLnb(t->sat(0)));
    setUniversalLnb(t->sat(0));
    EXPECT_TRUE(isUniversalLnb(t->sat(0)));
    EXPECT_EQ(t->sat(0).lnbLowFreq(), 9750);
    EXPECT_EQ(t->sat(0).lnbHighFreq(), 10600);
}

TEST(TuningText, FormatsAndReadsBack)
{
    auto t = oneSatellite({ 2 });
    TpInfo tp = t->tp(2);
    // The setters write through the view into slot 2, which is where tuningText reads them.
    // Polarisation 1 is shown as H.
    tp.setFrequency(12604);
    tp.setPolarization(1);
    tp.setSymbolRate(22000);
    EXPECT_EQ(tuningText(*t, 2), u"12604/H/22000");
    // kTpCapacity is one past the last slot, and such an index gives an empty text.
    EXPECT_EQ(tuningText(*t, kTpCapacity), u"");
    const auto parsed = parseTuningText("12604/H/22000");
    // The result may hold nothing, so it is asserted before it is read.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->frequency, 12604);
    EXPECT_EQ(parsed->polarization, u'H');
    // Missing parts, an unknown polarisation letter, a frequency that is no number and a space
    // before the slash are each refused.
    for (const char* bad : { "", "12604", "12604/H", "12604/X/22000", "x/V/1", "12604 /V/1" })
        EXPECT_FALSE(parseTuningText(bad)) << bad;
    // The preview form takes the values themselves, with true for H, and adds the FEC: index 2
    // reads 3/4 and -1 reads as a dash.
    EXPECT_EQ(previewTuningText(12604, true, 22000, 2), u"12604 H 22000 3/4");
    EXPECT_EQ(previewTuningText(11000, false, 27500, -1), u"11000 V 27500 -");
}

// An erased name field (every byte 0xFF) is empty wherever it is read; its bytes stay.
TEST(Names, ErasedIsEmpty)
{
    auto t = load(sample::Kind::Demo);
    // Fills the whole field, so no terminating zero is left within it.
    std::memset(t->sat(0).satName(), 0xFF, SatInfoView::kSatNameSize);
    std::memset(t->channel(0, 0).chName(), 0xFF, ChInfoView::kChNameSize);
    std::memset(t->fav().favName(0), 0xFF, kFavNameSize);
    EXPECT_EQ(satelliteName(*t, 0), u"");
    EXPECT_EQ(channelName(*t, 0, 0), u"");
    EXPECT_EQ(favListName(*t, 0), u"");
    EXPECT_EQ(t->sat(0).satName()[0], 0xFF);
}

TEST(NewRecords, ChannelAndOrderEntry)
{
    auto t = load(sample::Kind::Demo);
    const int i = firstFreeChannelRecord(*t, 1);
    // The record number is used as an index from here on, so the test stops if there is no free
    // record.
    ASSERT_GE(i, 0);
    EXPECT_FALSE(t->channel(1, i).inUse());
    const ChInfo c = newChannelRecord(*t, 1, i, 3, 100);
    EXPECT_TRUE(c.inUse());
    EXPECT_TRUE(c.isRadio());
    // With this service id, channels are told apart by their PIDs as well, as the channel identity
    // does.
    EXPECT_EQ(c.serviceId(), 0xFFFF);
    EXPECT_EQ(c.videoPid(), 0); // radio
    EXPECT_EQ(c.tpIndex(), 3);
    EXPECT_EQ(channelName(*t, 1, i), u"");
    const int count = t->orderCount(1);
    // The insertion is given the old count and leaves it alone, so the count has to be raised
    // afterwards. The existing entries move up by one and the new record stands at row 0.
    insertOrderEntry(t->chList(1), count, 0, i);
    t->chList(1).setCount(count + 1);
    EXPECT_EQ(t->chList(1).entry(0), i);
    // The record is in use now, so the search for a free one has to pass it by.
    EXPECT_NE(firstFreeChannelRecord(*t, 1), i);
}

} // namespace
} // namespace quillon
