// Restoring a user's lists onto a simulated rescan of the full sample: what the preview
// finds, and what each choice carries over.
#include "RestoreLists.h"
#include "DatabaseCheck.h"
#include "Elapsed.h"
#include "Rescan.h"
#include "TableFacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace quillon::test {
namespace {

// Runs previewRestore and applyRestore on a simulated rescan of the full sample and compares the
// scan's tables with an expectation worked out from what the rescan says it did. Two databases
// take part: the user's own is the reference, and the scan is the one applyRestore edits in place.
// The preview always comes first, because applyRestore is handed its result. Lists are compared as
// channel record numbers, so a row number first has to be looked up in the order list of the
// database it belongs to.
std::vector<int> records(const EditorTables& t, int list)
{
    std::vector<int> out;
    for (int p = 0; p < t.orderCount(list); ++p)
        out.push_back(t.chList(list).entry(p));
    return out;
}

// The raw entries in list order, so that a comparison covers the position, the TV or radio part
// and the record index at once.
std::vector<std::uint16_t> favEntries(const EditorTables& t, int n)
{
    std::vector<std::uint16_t> out;
    for (int k = 0; k < t.favCount(n); ++k)
        out.push_back(t.fav().favEntry(n, k));
    return out;
}

// No finding of the check but transponders that carry no channel, which the gone channels
// leave behind.
void expectSound(const EditorTables& t)
{
    // ADD_FAILURE does not end the loop, so one run names each unexpected finding and not just the
    // first.
    for (const CheckFinding& finding : checkDatabase(t))
        if (finding.kind != CheckKind::UnusedTransponder)
            ADD_FAILURE() << finding.text;
}

bool contains(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The user's list (the full sample: 16 full favourite lists, a tenth of the channels locked)
// and a rescan of it.
struct Rescanned {
    // The order of these three members matters: they are initialised from top to bottom, rescan
    // reads *mine, and scan refers to the tables that rescan holds.
    std::unique_ptr<EditorTables> mine = loadSample(sample::Kind::Full);
    Rescan rescan = makeRescan(*mine);
    EditorTables& scan = *rescan.scan;

    // The user's list without the gone channels, then the scan's new ones.
    std::vector<int> expectedOrder(int list, NewChannels place) const
    {
        // For example, with the user's list 5, 8, 9, record 8 gone and 20, 21 added, End gives 5,
        // 9, 20, 21 and Top gives 20, 21, 5, 9. Delete matches neither branch below and gives 5,
        // 9.
        const auto l = static_cast<std::size_t>(list);
        std::vector<int> out;
        for (const int c : records(*mine, list))
            if (!contains(rescan.gone[l], c))
                out.push_back(c);
        if (place == NewChannels::Top)
            out.insert(out.begin(), rescan.added[l].begin(), rescan.added[l].end());
        if (place == NewChannels::End)
            out.insert(out.end(), rescan.added[l].begin(), rescan.added[l].end());
        return out;
    }
};

// Rescanned is a base of its own so that the table of cases below can build a new pair for each
// case without a fixture.
struct Restore : ::testing::Test, Rescanned { };

TEST_F(Restore, PreviewFindsWhatTheRescanDidAndChangesNothing)
{
    // previewRestore is given the scan itself, so the TV channel table is copied first and
    // compared after the call.
    const std::vector<std::uint8_t> before(scan.tvChannels);
    const auto start = Clock::now();
    const RestorePreview preview = previewRestore(scan, *mine);
    // The time goes into the test report only; nothing is asserted about it, so a slow machine
    // does not fail the test.
    RecordProperty("previewMs", static_cast<int>(msSince(start)));
    EXPECT_EQ(scan.tvChannels, before);
    for (int list = 0; list < 2; ++list) {
        SCOPED_TRACE(list);
        const auto l = static_cast<std::size_t>(list);
        // Each of the user's channels is either matched or gone. With 5600 TV channels and 10 of
        // them gone there would have to be 5590 pairs.
        EXPECT_EQ(preview.matched[l].size(), static_cast<std::size_t>(mine->orderCount(list)) - rescan.gone[l].size());
        // A gone row counts in the user's list and an added row in the scan's, so each is turned
        // into a record through its own database. The vectors are compared unsorted: the preview
        // has to give the rows in the rescan's order.
        std::vector<int> gone, added;
        for (const int row : preview.gone[l])
            gone.push_back(mine->chList(list).entry(row));
        for (const int row : preview.added[l])
            added.push_back(scan.chList(list).entry(row));
        EXPECT_EQ(gone, rescan.gone[l]);
        EXPECT_EQ(added, rescan.added[l]);
        // Every pair is the same channel: the rescan keeps the records of those still there,
        // the moved ones (by their name) and the drifted ones included.
        for (const RestorePreview::Pair& p : preview.matched[l])
            EXPECT_EQ(scan.chList(list).entry(p.row), mine->chList(list).entry(p.referenceRow));
    }
    std::vector<int> renamed;
    for (const RestorePreview::Pair& p : preview.renamed[0])
        renamed.push_back(scan.chList(0).entry(p.row));
    // Both sides are sorted, so this asks which channels were renamed and not in what order they
    // are reported. The expected records are a copy, which leaves the rescan's own list as it was.
    std::sort(renamed.begin(), renamed.end());
    std::vector<int> expected = rescan.renamed;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(renamed, expected);
    EXPECT_TRUE(preview.renamed[1].empty());
}

TEST_F(Restore, ListsLocksAndFavouritesComeBackAsTheUserHadThem)
{
    const auto start = Clock::now();
    const RestorePreview preview = previewRestore(scan, *mine);
    // The empty braces are the default options. The expectations below show what they mean: new
    // channels at the end, locks and favourites from the user, names from the scan.
    const OrderReport report = applyRestore(scan, *mine, preview, {});
    RecordProperty("restoreMs", static_cast<int>(msSince(start)));

    EXPECT_EQ(report.matched, preview.matchedCount());
    // The report puts TV and radio into one list each for new and gone channels, hence the sums.
    EXPECT_EQ(report.notMatched.size(), rescan.added[0].size() + rescan.added[1].size());
    EXPECT_EQ(report.gone.size(), rescan.gone[0].size() + rescan.gone[1].size());
    EXPECT_TRUE(report.favouritesTaken);
    EXPECT_EQ(report.favouritesDropped, 0);
    for (int list = 0; list < 2; ++list) {
        SCOPED_TRACE(list);
        const auto l = static_cast<std::size_t>(list);
        EXPECT_EQ(records(scan, list), expectedOrder(list, NewChannels::End));
        for (const int c : records(scan, list)) {
            // A new channel has to come out unlocked. The && below then skips the user's record of
            // the same number, which is no counterpart of it.
            const bool added = contains(rescan.added[l], c);
            EXPECT_EQ(scan.channel(list, c).locked(), !added && mine->channel(list, c).locked()) << c;
        }
    }
    for (int n = 0; n < kFavLists; ++n) {
        std::vector<std::uint16_t> expected;
        // The entries of gone channels drop out and the rest close up in their old order. The
        // entry itself says whether to look among the gone TV or the gone radio records.
        for (const std::uint16_t e : favEntries(*mine, n))
            if (!contains(rescan.gone[favEntryIsRadio(e) ? 1 : 0], favEntryIndex(e)))
                expected.push_back(e);
        EXPECT_EQ(favEntries(scan, n), expected) << n;
        EXPECT_EQ(favListName(scan, n), favListName(*mine, n));
    }
    expectSound(scan);
    // The broadcaster's names stay.
    for (const int c : rescan.renamed)
        EXPECT_TRUE(channelName(scan, 0, c).ends_with(u" HD"));
}

TEST_F(Restore, EachChoiceCarriesWhatItSays)
{
    // setUp changes the two databases before the preview sees them; check reads them after
    // applyRestore.
    struct Case {
        const char* what;
        RestoreOptions options;
        std::function<void(Rescanned& f)> setUp;
        std::function<void(const Rescanned& f, const EditorTables& scan)> check;
    };
    // Starts from the defaults and applies one change, so each case spells out only where it
    // differs from them.
    const auto options = [](auto change) {
        RestoreOptions o;
        change(o);
        return o;
    };
    const auto none = [](Rescanned&) {};
    const Case cases[] = {
        { "names: the user's names come back", options([](RestoreOptions& o) { o.names = true; }), none,
            [](const Rescanned& f, const EditorTables& scan) {
                // Under the default options these names keep the scan's " HD" ending; here they
                // must read as the user had them.
                for (const int c : f.rescan.renamed)
                    EXPECT_EQ(channelName(scan, 0, c), channelName(*f.mine, 0, c));
            } },
        { "new channels at the top", options([](RestoreOptions& o) { o.newChannels = NewChannels::Top; }), none,
            [](const Rescanned& f, const EditorTables& scan) {
                for (int list = 0; list < 2; ++list)
                    EXPECT_EQ(records(scan, list), f.expectedOrder(list, NewChannels::Top));
            } },
        { "new channels deleted, and out of the favourite lists they were in", options([](RestoreOptions& o) {
             o.newChannels = NewChannels::Delete;
             // Off, so that the user's favourite lists do not replace the two entries set up
             // below, which the check looks at.
             o.favourites = false;
         }),
            [](Rescanned& f) {
                // Index 4 is the list shown as FAV 5. It is empty after the rescan, so these two
                // calls bring it to 2 entries and deleting the new channel brings it back to 1.
                appendFavourite(f.scan, 4, false, f.rescan.added[0][0]);
                appendFavourite(f.scan, 4, false, f.scan.chList(0).entry(1)); // a channel still there
            },
            [](const Rescanned& f, const EditorTables& scan) {
                for (int list = 0; list < 2; ++list) {
                    EXPECT_EQ(records(scan, list), f.expectedOrder(list, NewChannels::Delete));
                    // Leaving the order list is not enough: the channel's record has to be free as
                    // well.
                    for (const int c : f.rescan.added[static_cast<std::size_t>(list)])
                        EXPECT_FALSE(scan.channel(list, c).inUse());
                }
                // The new channel left FAV 5; the other one stayed.
                ASSERT_EQ(scan.favCount(4), 1);
                EXPECT_TRUE(scan.channel(0, favEntryIndex(scan.fav().favEntry(4, 0))).inUse());
                expectSound(scan);
            } },
        { "without favourites and locks the scan keeps its own", options([](RestoreOptions& o) {
             o.favourites = false;
             o.locks = false;
         }),
            none,
            [](const Rescanned&, const EditorTables& scan) {
                // The user's lists are full and the rescan's are empty, so a count of 0 shows that
                // nothing was carried over.
                for (int n = 0; n < kFavLists; ++n)
                    EXPECT_EQ(scan.favCount(n), 0);
                // Goes over the whole table and not just the listed channels, so a lock written to
                // an unlisted record shows too.
                for (int c = 0; c < kTvCapacity; ++c)
                    EXPECT_FALSE(scan.channel(0, c).locked());
            } },
        { "a favourite list's name stays the scan's where the user's is empty", {},
            [](Rescanned& f) {
                renameFavList(*f.mine, 3, "");
                renameFavList(f.scan, 3, "Mine");
            },
            [](const Rescanned& f, const EditorTables& scan) {
                EXPECT_EQ(toUtf8(favListName(scan, 3)), "Mine");
                // The next list is the counterpart: its name on the user's side was left alone, so
                // that name is taken.
                EXPECT_EQ(favListName(scan, 4), favListName(*f.mine, 4));
            } },
        { "satellites: the user's order and antenna settings", options([](RestoreOptions& o) { o.satellites = true; }),
            [](Rescanned& f) {
                // The casts below make std::reverse swap whole satellite records instead of single
                // bytes, and only the first satCount of them: A, B, C becomes C, B, A.
                EditorTables& scan = f.scan;
                // A receiver reset: the satellites in another order, every antenna setting lost.
                std::reverse(reinterpret_cast<std::array<std::uint8_t, kSatRecordSize>*>(scan.satTable.data()),
                    reinterpret_cast<std::array<std::uint8_t, kSatRecordSize>*>(scan.satTable.data()) + scan.satCount);
                for (int row = 0; row < scan.satCount; ++row) {
                    // SatInfo is a view into the table, so the setters on this local change the
                    // scan.
                    SatInfo s = scan.sat(row);
                    s.setLnbLowFreq(5150);
                    s.setLnbHighFreq(5150);
                    s.setDiseqcPort(0);
                    s.setTone22k(false);
                }
            },
            [](const Rescanned& f, const EditorTables& scan) {
                // An ASSERT, because the loop below uses one row number for both tables.
                ASSERT_EQ(scan.satCount, f.mine->satCount);
                for (int row = 0; row < scan.satCount; ++row) {
                    EXPECT_EQ(satelliteName(scan, row), satelliteName(*f.mine, row));
                    // Comparing the whole record covers any field the restore might miss, not just
                    // the four settings changed above.
                    EXPECT_EQ(std::vector<std::uint8_t>(scan.sat(row).bytes(), scan.sat(row).bytes() + kSatRecordSize),
                        std::vector<std::uint8_t>(f.mine->sat(row).bytes(), f.mine->sat(row).bytes() + kSatRecordSize));
                }
                expectSound(scan);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // applyRestore edits the scan, so each case starts from a new pair.
        Rescanned f;
        c.setUp(f);
        // Has to follow setUp, as the preview describes the two databases as they stand when it
        // runs.
        const RestorePreview preview = previewRestore(f.scan, *f.mine);
        applyRestore(f.scan, *f.mine, preview, c.options);
        c.check(f, f.scan);
    }
}

} // namespace
} // namespace quillon::test
