// Row texts of the four lists and the chooser, computed from the tables.
#include "CoreFixture.h"
#include "Export.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillon::test {
namespace {

TEST(ListRows, SmallDatabaseRowsAndCells)
{
    CoreUnderTest c(smallDb().image());
    EXPECT_EQ(c.core.rowCount(ListId::Satellites), 2);
    EXPECT_EQ(c.cell(ListId::Satellites, 1, 0), "Hotbird");
    EXPECT_EQ(c.cell(ListId::Satellites, 1, 1), "2");
    // No satellite selected after a load: no transponders.
    EXPECT_EQ(c.core.rowCount(ListId::Transponders), 0);
    c.select(ListId::Satellites, { 1 });
    ASSERT_EQ(c.core.rowCount(ListId::Transponders), 2);
    EXPECT_EQ(c.cell(ListId::Transponders, 0, 0), "12000");
    EXPECT_EQ(c.cell(ListId::Transponders, 0, 1), "V");
    EXPECT_EQ(c.cell(ListId::Transponders, 1, 1), "H");
    EXPECT_EQ(c.cell(ListId::Transponders, 0, 2), "30000");
    EXPECT_EQ(c.cell(ListId::Transponders, 0, 3), "3/4");

    ASSERT_EQ(c.core.rowCount(ListId::Channels), 5);
    const std::vector<std::string> row2 = { "3", "TV2", "", "", "", "100", "101", "100", "Hotbird", "12000/V/30000" };
    for (int col = 0; col < 10; ++col)
        EXPECT_EQ(c.cell(ListId::Channels, 2, col), row2[static_cast<std::size_t>(col)]) << "column " << col;

    EXPECT_EQ(c.core.rowCount(ListId::Favourites), 3);
    EXPECT_EQ(c.cell(ListId::Favourites, 2, 0), "3");
    EXPECT_EQ(c.cell(ListId::Favourites, 2, 1), "R1");
    EXPECT_EQ(toUtf8(c.core.favChooserItem(0)), "FAV 1 : News\n");
    EXPECT_EQ(toUtf8(c.core.favChooserItem(15)), "FAV 16 : \n");
}

TEST(ListRows, ChannelCellsFollowTheRecord)
{
    ImageBuilder b = smallDb();
    b.chAt(0, 0).setScrambled(true);
    b.chAt(0, 0).setVideoPid(0xE100); // bits 13-15 set: only bits 0-12 show
    b.tpAt(1).setSatId(77); // tp 1 belongs to no satellite in use
    CoreUnderTest c(b.image());
    EXPECT_EQ(c.cell(ListId::Channels, 0, 2), "$");
    EXPECT_EQ(c.cell(ListId::Channels, 1, 2), "");
    EXPECT_EQ(c.cell(ListId::Channels, 0, 5), "256");
    EXPECT_EQ(c.cell(ListId::Channels, 4, 8), "");
    EXPECT_EQ(c.cell(ListId::Channels, 4, 9), "11500/H/27500");
}

TEST(ListRows, TransponderListEmptyForSeveralOrNoneOrOverfullSatellites)
{
    ImageBuilder b = smallDb();
    CoreUnderTest c(b.image());
    c.select(ListId::Satellites, { 0, 1 });
    EXPECT_EQ(c.core.rowCount(ListId::Transponders), 0);
    c.select(ListId::Satellites, {});
    EXPECT_EQ(c.core.rowCount(ListId::Transponders), 0);
    c.t().sat(0).setTpCount(201);
    c.select(ListId::Satellites, { 0 });
    EXPECT_EQ(c.core.rowCount(ListId::Transponders), 0);
    c.t().sat(0).setTpCount(0);
    EXPECT_EQ(c.core.rowCount(ListId::Transponders), 0);
}

TEST(ListRows, ReferencesOutsideTheirTablesGiveEmptyCells)
{
    ImageBuilder b = smallDb();
    b.listAt(0).setEntry(1, 6000); // order entry beyond the TV table
    b.chAt(0, 2).setTpIndex(4000); // tpIndex beyond the transponder table
    b.satAt(0).setTpList(1, 4321); // tpList entry beyond the table
    b.tpAt(0).setFec(9); // FEC code without text
    CoreUnderTest c(b.image());
    EXPECT_EQ(c.cell(ListId::Channels, 1, 0), "2");
    for (int col = 1; col < 8; ++col)
        EXPECT_EQ(c.cell(ListId::Channels, 1, col), "") << col;
    EXPECT_EQ(c.cell(ListId::Channels, 2, 8), "");
    EXPECT_EQ(c.cell(ListId::Channels, 2, 9), "");
    c.select(ListId::Satellites, { 0 });
    EXPECT_EQ(c.cell(ListId::Transponders, 0, 3), "");
    EXPECT_EQ(c.cell(ListId::Transponders, 1, 0), "");
}

// Counts the bytes put beyond a table (only edited tables can hold them; a load clamps)
// give the same rows to the view, the export and the check, and nothing is read outside.
TEST(ListRows, ListsAgreeOnCountsKeptWithinTheirTables)
{
    CoreUnderTest c(sample::image(sample::Kind::Full), 1);
    EditorTables& t = c.t();
    t.chList(1).setCount(kRadioCapacity + 100);
    t.chList(0).setCount(-3);
    t.fav().setFavCount(2, kFavCapacity + 1);
    EXPECT_EQ(t.orderCount(1), kRadioCapacity);
    EXPECT_EQ(t.orderCount(0), 0);
    EXPECT_EQ(t.favCount(2), kFavCapacity);
    EXPECT_EQ(c.core.rowCount(ListId::Channels), kRadioCapacity);
    const std::string csv = exportDatabase(t, false, "radio");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), kRadioCapacity + 1); // with the header
    EXPECT_EQ(exportDatabase(t, false, "tv"), "");
    (void)exportDatabase(t, true, "");
}

// A channel's satellite and tuning read the same in the list and in the export.
TEST(ListRows, ChannelSatelliteAndTuningAreOneFact)
{
    CoreUnderTest c(smallDb().image());
    const std::string json = exportDatabase(c.t(), true, "tv");
    for (int row = 0; row < c.core.rowCount(ListId::Channels); ++row) {
        const std::string sat = c.cell(ListId::Channels, row, 8), tuning = c.cell(ListId::Channels, row, 9);
        ASSERT_FALSE(sat.empty());
        EXPECT_NE(json.find("\"satellite\": \"" + sat + "\""), std::string::npos) << sat;
        EXPECT_NE(json.find("\"tuning\": \"" + tuning + "\""), std::string::npos) << tuning;
    }
}

// Every cell of every list on damaged samples (ASan sees a read outside a table). Numbers
// stay the receiver's, and a row whose order entry lies outside its table shows only its
// number.
TEST(ListRows, AdversarialSamplesReadNothingOutside)
{
    struct Case {
        sample::Kind kind;
        std::vector<int> emptyTvRows; // rows whose entry is outside the TV table
    };
    const Case cases[] = {
        { sample::Kind::ReferencesOutOfRange, { 1, 2 } },
        { sample::Kind::Erased, {} },
        { sample::Kind::HighSatIds, {} },
        { sample::Kind::Full, {} },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.kind));
        CoreUnderTest c(sample::image(k.kind));
        int cells = 0;
        for (int s = -1; s < c.core.rowCount(ListId::Satellites); ++s) {
            if (s >= 0)
                c.select(ListId::Satellites, { s });
            for (ListId list : kAllLists)
                for (int r = 0; r < c.core.rowCount(list) && r < 300; ++r)
                    for (int col = 0; col < static_cast<int>(listColumns(list).size()); ++col, ++cells)
                        (void)c.core.cellText(list, r, col);
        }
        if (k.kind != sample::Kind::Erased) {
            EXPECT_GT(cells, 0);
        }
        for (int r = 0; r < c.core.rowCount(ListId::Channels) && r < 300; ++r)
            EXPECT_EQ(c.core.cellText(ListId::Channels, r, 0), decimalText16(r + 1)) << r;
        for (int r : k.emptyTvRows)
            for (int col = 1; col < 8; ++col)
                EXPECT_EQ(c.cell(ListId::Channels, r, col), "") << r << ' ' << col;
    }
}

TEST(ListRows, ErasedNamesShowEmptyAndKeepTheirBytes)
{
    ImageBuilder b = smallDb();
    std::memset(b.satAt(0).satName(), 0xFF, SatInfoView::kSatNameSize);
    std::memset(b.satAt(1).satName(), 0xFF, SatInfoView::kSatNameSize);
    std::memset(b.chAt(0, 0).chName(), 0xFF, ChInfoView::kChNameSize);
    b.favName(1, std::string(kFavNameSize, '\xFF'));
    CoreUnderTest c(b.image());
    EXPECT_EQ(c.cell(ListId::Satellites, 0, 0), "");
    EXPECT_EQ(c.cell(ListId::Satellites, 1, 0), "");
    EXPECT_EQ(c.cell(ListId::Channels, 0, 1), "");
    EXPECT_EQ(c.cell(ListId::Channels, 2, 8), ""); // on the erased Hotbird
    EXPECT_EQ(toUtf8(c.core.favChooserItem(1)), "FAV 2 : \n");
    // Showing them changes no stored byte.
    auto erased
        = [](const std::uint8_t* p, std::size_t n) { return std::all_of(p, p + n, [](std::uint8_t x) { return x == 0xFF; }); };
    EXPECT_TRUE(erased(c.t().sat(0).satName(), SatInfoView::kSatNameSize));
    EXPECT_TRUE(erased(c.t().fav().favName(1), kFavNameSize));
    // A field that is not wholly 0xFF is decoded as usual.
    std::array<std::uint8_t, 16> partly;
    partly.fill(0xFF);
    partly[15] = 0;
    EXPECT_FALSE(displayName(partly.data(), partly.size()).empty());
    EXPECT_EQ(displayName(partly.data(), partly.size()), decodeName(partly.data(), partly.size()));
}

TEST(ListRows, Columns)
{
    EXPECT_EQ(listColumns(ListId::Channels).size(), 10u);
    EXPECT_EQ(listColumns(ListId::Channels)[3].title, u"Lock");
    EXPECT_EQ(listColumns(ListId::Channels)[4].title, u"FAV");
    EXPECT_EQ(listColumns(ListId::Channels)[8].title, u"Satellite Name");
    EXPECT_EQ(listColumns(ListId::Transponders)[3].initialWidth, 50);
    EXPECT_EQ(listColumns(ListId::Favourites)[1].title, u"Fav Channel Name");
}

TEST(ListRows, LoadResetsSelectionsAndChooser)
{
    CoreUnderTest c(smallDb().image());
    c.select(ListId::Satellites, { 1 });
    c.select(ListId::Channels, { 0, 3 });
    c.core.chooseFavList(3);
    c.core.selectChannelList(1);
    c.core.loadTables();
    for (ListId list : kAllLists)
        EXPECT_TRUE(c.core.selection(list).empty());
    EXPECT_EQ(c.core.favChoice(), 0);
    EXPECT_EQ(c.core.currentList(), 1); // the TV/radio choice survives a load
    EXPECT_EQ(c.core.rowCount(ListId::Transponders), 0);
    EXPECT_EQ(c.core.rowCount(ListId::Channels), 2);
}

} // namespace
} // namespace quillon::test
