// Sorting the channel list: keys, direction, stability, selection-only sorts, names outside
// Latin, and entries outside the table.
#include "ChannelSort.h"

#include "CoreFixture.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// Six TV channels in records 0..5, listed in record order, with ties on every key:
//   0 "beta" on Hotbird 12000, service 5     3 "alpha" on Hotbird 12000, service 1
//   1 "Alpha" on Astra 11000, service 9      4 "Élan" on Astra 11000, service 9
//   2 "gamma" on Astra 11500, service 5      5 "Beta" on Astra 11000, service 2
EditorTables tiesDb()
{
    ImageBuilder b;
    b.sat(0, 0, "Astra").sat(1, 1, "Hotbird");
    b.tp(0, 0, 11000).tp(1, 0, 11500, 1).tp(2, 1, 12000);
    const struct {
        const char* name;
        int tp, service;
    } rows[] = { { "beta", 2, 5 }, { "Alpha", 0, 9 }, { "gamma", 1, 5 }, { "alpha", 2, 1 }, { "Élan", 0, 9 }, { "Beta", 0, 2 } };
    for (int c = 0; c < 6; ++c) {
        b.channel(0, c, rows[c].tp, rows[c].name);
        b.chAt(0, c).setServiceId(static_cast<unsigned>(rows[c].service));
    }
    EditorTables t;
    t.image = b.image();
    t.loadTables();
    return t;
}

std::vector<int> entries(const EditorTables& t, int list = 0)
{
    std::vector<int> out;
    for (int p = 0; p < t.chList(list).count(); ++p)
        out.push_back(t.chList(list).entry(p));
    return out;
}

void sortRows(EditorTables& t, std::vector<int> rows, const SortRequest& r)
{
    const std::vector<int> order = sortedRows(t, 0, rows, r);
    applyRowOrder(t, 0, rows, order);
}

TEST(ChannelSort, OrdersByEachKeyStablyInEitherDirection)
{
    struct Case {
        const char* name;
        SortRequest request;
        std::vector<int> expected; // records in list order afterwards
    };
    const Case cases[] = {
        // Case-insensitive; equal names keep their order (Alpha before alpha, beta before Beta).
        { "name", { SortKey::Name, false, false }, { 1, 3, 0, 5, 2, 4 } },
        { "name descending", { SortKey::Name, false, true }, { 4, 2, 0, 5, 1, 3 } },
        // Satellites in their list order, then frequency, then name.
        { "satellite", { SortKey::Satellite, false, false }, { 1, 5, 4, 2, 3, 0 } },
        { "service id", { SortKey::ServiceId, false, false }, { 3, 5, 0, 2, 1, 4 } },
        { "service id descending", { SortKey::ServiceId, false, true }, { 1, 4, 0, 2, 5, 3 } },
    };
    for (const Case& k : cases) {
        EditorTables t = tiesDb();
        const std::vector<std::uint8_t> favBefore(t.favInfo.begin(), t.favInfo.end());
        sortRows(t, { 0, 1, 2, 3, 4, 5 }, k.request);
        EXPECT_EQ(entries(t), k.expected) << k.name;
        EXPECT_EQ(std::vector<std::uint8_t>(t.favInfo.begin(), t.favInfo.end()), favBefore) << k.name;
    }
}

TEST(ChannelSort, ASelectionIsSortedWithinItsOwnPositions)
{
    EditorTables t = tiesDb();
    sortRows(t, { 0, 2, 3 }, { SortKey::Name, true, false }); // beta, gamma, alpha
    EXPECT_EQ(entries(t), (std::vector<int> { 3, 1, 0, 2, 4, 5 }));
}

TEST(ChannelSort, FoldsGreekAndCyrillicAndComparesByCodePoint)
{
    EXPECT_LT(compareFolded(u"альфа", u"БЕТА"), 0);
    EXPECT_EQ(compareFolded(u"ΑΛΦΑ", u"αλφα"), 0);
    EXPECT_GT(compareFolded(u"ября", u"Бета"), 0);
    EXPECT_LT(compareFolded(u"Zeta", u"élan"), 0); // É follows the Latin letters
    EXPECT_LT(compareFolded(u"ab", u"abc"), 0);
    // A supplementary character sorts after every character of the basic plane.
    EXPECT_GT(compareFolded(u"\U0001F4FA", u"\uFFFD"), 0);
}

TEST(ChannelSort, EntriesOutsideTheTableGoLastInEitherDirection)
{
    for (const bool descending : { false, true }) {
        EditorTables t = tiesDb();
        t.chList(0).setEntry(0, 5999);
        sortRows(t, { 0, 1, 2, 3, 4, 5 }, { SortKey::Name, false, descending });
        EXPECT_EQ(entries(t).back(), 5999) << descending;
    }
}

} // namespace
} // namespace quillon::test
