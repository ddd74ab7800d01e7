// The printed listing's content (which tables, which cells) and how it falls into pages.
#include "PrintLayout.h"
#include "CoreFixture.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

std::vector<std::string> rowText(const PrintRow& row)
{
    std::vector<std::string> out;
    for (const std::u16string& cell : row)
        out.push_back(toUtf8(cell));
    return out;
}

TEST(PrintLayout, SectionsHoldBothListsAndTheFavouriteListsWithEntries)
{
    ImageBuilder b = smallDb();
    b.chAt(0, 3).setScrambled(true);
    b.favName(3, "Kids");
    // The TV list in another order than its records: the number is the position.
    b.listAt(0).setEntry(0, 4);
    b.listAt(0).setEntry(4, 0);
    EditorTables t;
    t.image = b.image();
    t.currentList = 1; // whichever list the editor shows, both are printed
    t.loadTables();

    const std::vector<PrintSection> sections = printSections(t);
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(toUtf8(sections[0].title), "TV Channel List");
    EXPECT_EQ(toUtf8(sections[1].title), "Radio Channel List");
    EXPECT_EQ(toUtf8(sections[2].title), "FAV 1 : News");
    EXPECT_EQ(toUtf8(sections[3].title), "FAV 4 : Kids");

    ASSERT_EQ(sections[0].rows.size(), 5u);
    using Row = std::vector<std::string>;
    EXPECT_EQ(rowText(sections[0].rows[0]), (Row { "1", "TV4", "Astra", "11500/H/27500", "" }));
    EXPECT_EQ(rowText(sections[0].rows[3]), (Row { "4", "TV3", "Hotbird", "12000/V/30000", "$" }));
    EXPECT_EQ(rowText(sections[0].rows[4]), (Row { "5", "TV0", "Astra", "11000/V/27500", "" }));
    ASSERT_EQ(sections[1].rows.size(), 2u);
    EXPECT_EQ(rowText(sections[1].rows[1]), (Row { "2", "R1", "Hotbird", "12500/H/27500", "" }));
    // Favourite rows number the favourite list and show the channel's own cells, radio too.
    ASSERT_EQ(sections[2].rows.size(), 3u);
    EXPECT_EQ(rowText(sections[2].rows[1]), (Row { "2", "TV3", "Hotbird", "12000/V/30000", "$" }));
    EXPECT_EQ(rowText(sections[2].rows[2]), (Row { "3", "R1", "Hotbird", "12500/H/27500", "" }));
    EXPECT_EQ(t.currentList, 1);
}

TEST(PrintLayout, EmptyListsAndUnnamedFavouriteLists)
{
    ImageBuilder b;
    b.sat(0, 0, "Astra").tp(0, 0, 11000).channel(0, 0, 0, "Один канал").fav(6, 0, 0);
    EditorTables t;
    t.image = b.image();
    t.loadTables();
    const std::vector<PrintSection> sections = printSections(t);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].rows.size(), 1u);
    EXPECT_EQ(toUtf8(sections[0].rows[0][1]), "Один канал");
    EXPECT_TRUE(sections[1].rows.empty()); // the radio list is printed even when empty
    EXPECT_EQ(toUtf8(sections[2].title), "FAV 7");
}

struct PaginateCase {
    const char* name;
    std::vector<int> rows; // per section
    std::vector<std::vector<PrintBlock>> pages;
};

// A page of 100 units: title 10 + header 10 leaves room for 8 rows of 10; sections after
// the first start 5 lower and need room for 3 rows, or all of theirs when fewer; a table
// broken over pages leaves at least 3 rows for the next.
const PaginateCase kPaginateCases[] = {
    { "empty sections share a page", { 0, 0 }, { { { 0, 0, 0, false }, { 1, 0, 0, false } } } },
    { "a section fills a page exactly", { 8 }, { { { 0, 0, 8, false } } } },
    { "a long section takes whole pages", { 20 }, { { { 0, 0, 8, false } }, { { 0, 8, 8, true } }, { { 0, 16, 4, true } } } },
    { "the last page of a section gets no fewer than 3 rows", { 9 }, { { { 0, 0, 6, false } }, { { 0, 6, 3, true } } } },
    // After 4 rows (at 60) the next section needs 5 + 20 + 30 more: 115 is past the page.
    { "a section starts on a new page when its first rows do not fit", { 4, 5 },
        { { { 0, 0, 4, false } }, { { 1, 0, 5, false } } } },
    { "a section that fits its first rows starts on the same page", { 2, 8 },
        { { { 0, 0, 2, false }, { 1, 0, 3, false } }, { { 1, 3, 5, true } } } },
    { "a section that would leave too few rows for the next page starts there", { 2, 4 },
        { { { 0, 0, 2, false } }, { { 1, 0, 4, false } } } },
    { "a short section needs room only for its own rows", { 4, 1 }, { { { 0, 0, 4, false }, { 1, 0, 1, false } } } },
};

TEST(PrintLayout, Paginate)
{
    PrintMetrics m;
    m.bodyHeight = 100;
    m.titleHeight = 10;
    m.headerHeight = 10;
    m.rowHeight = 10;
    m.sectionGap = 5;
    m.keepRows = 3;
    for (const PaginateCase& c : kPaginateCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(paginate(c.rows, m), c.pages);
    }
}

// Columns 10, 20, 30, 40, 50 wide on a line of 150: mirrored for right to left, the number
// column at the right edge, texts kept to the other side, the centred mark centred.
TEST(PrintLayout, ColumnsMirrorForRightToLeft)
{
    const std::array<double, kPrintColumnCount> widths { 10, 20, 30, 40, 50 };
    using P = PrintColumnPlace;
    using A = PrintAlign;
    const std::array<P, kPrintColumnCount> ltr { P { 0, 10, A::Right }, P { 10, 20, A::Left }, P { 30, 30, A::Left },
        P { 60, 40, A::Left }, P { 100, 50, A::Center } };
    const std::array<P, kPrintColumnCount> rtl { P { 140, 10, A::Left }, P { 120, 20, A::Right }, P { 90, 30, A::Right },
        P { 50, 40, A::Right }, P { 0, 50, A::Center } };
    EXPECT_EQ(placeColumns(widths, 150, false), ltr);
    EXPECT_EQ(placeColumns(widths, 150, true), rtl);
}

TEST(PrintLayout, PaginateEndsOnAPageTooSmallForARow)
{
    PrintMetrics m;
    m.bodyHeight = 15;
    m.titleHeight = 10;
    m.headerHeight = 10;
    m.rowHeight = 10;
    const std::vector<int> rows { 3 };
    const std::vector<PrintPage> pages = paginate(rows, m);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2], (PrintPage { { 0, 2, 1, true } }));
}

} // namespace
} // namespace quillon::test
