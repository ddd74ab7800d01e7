// Channel order import: a shuffled database ordered by its own export and by itself, the
// matching rules on a small database, ORDER files that are not ours, the favourite lists,
// and the editor command as one undo step.
#include "ChannelOrder.h"
#include "DatabaseCheck.h"
#include "DbFile.h"
#include "Export.h"
#include "NavFixture.h"
#include "RestoreLists.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <random>

namespace quillon::test {
namespace {

std::vector<int> records(const EditorTables& t, int list)
{
    // Lists the record index at each position. Importing an order rearranges these entries and
    // leaves the records where they are, so comparing the vectors compares the order alone.
    std::vector<int> out;
    for (int p = 0; p < t.chList(list).count(); ++p)
        out.push_back(t.chList(list).entry(p));
    return out;
}

std::vector<std::uint8_t> bytesOf(std::string_view text)
{
    // Copies exactly the characters of the view, without a terminating null that the parser would
    // see as an extra byte.
    return { text.begin(), text.end() };
}

std::vector<std::uint8_t> dbFileOf(const EditorTables& t)
{
    // The buffer needs its full size first, because rebuildImage writes through a bare pointer.
    std::vector<std::uint8_t> image(kImageSize);
    t.rebuildImage(image.data());
    return sample::fileBytes(image);
}

ChannelOrder orderOf(const std::vector<std::uint8_t>& bytes)
{
    OrderRead r = parseChannelOrder(bytes);
    // A function that returns a value cannot use ASSERT, so a refused file is recorded as a
    // failure and the empty order below avoids reading an optional that holds nothing.
    EXPECT_TRUE(r.order) << r.error;
    return r.order ? *r.order : ChannelOrder {};
}

std::unique_ptr<EditorTables> loaded(const std::vector<std::uint8_t>& image)
{
    auto t = std::make_unique<EditorTables>();
    // The image has to be in place before loadTables, which builds the tables from it.
    t->image = image;
    t->loadTables();
    return t;
}

// Both order lists in a fixed random order.
void shuffle(EditorTables& t, unsigned seed)
{
    // One generator serves both lists, so the radio list continues the sequence instead of
    // repeating it.
    std::mt19937 random(seed);
    for (int list = 0; list < 2; ++list) {
        const std::vector<int> rows = iota(t.chList(list).count());
        std::vector<int> order = rows;
        std::shuffle(order.begin(), order.end(), random);
        // rows names the positions to fill and order what goes into them; being a permutation of
        // the same indices, it neither loses nor doubles a channel.
        applyRowOrder(t, list, rows, order);
    }
}

TEST(ChannelOrder, ShuffledDatabaseTakesBackTheOrderOfItsExportAndOfItself)
{
    for (const sample::Kind kind : { sample::Kind::Demo, sample::Kind::Sparse, sample::Kind::Full }) {
        const auto original = loaded(sample::image(kind));
        for (const bool fromCsv : { true, false }) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + (fromCsv ? " csv" : " cdb"));
            auto t = loaded(sample::image(kind));
            shuffle(*t, 7);
            // Makes sure the shuffle really moved the TV list; otherwise the comparison after the
            // import would pass without proving anything.
            ASSERT_NE(records(*t, 0), records(*original, 0));
            // Holds two reports for CSV, one for each list, and a single one for a database file,
            // which carries both lists. The sum of matches below therefore works for both.
            std::vector<OrderReport> reports;
            if (fromCsv) {
                // Each list from its own export; each CSV finds its list by itself.
                for (const char* list : { "tv", "radio" })
                    reports.push_back(applyChannelOrder(*t, orderOf(bytesOf(exportDatabase(*original, false, list))), false));
            } else {
                reports.push_back(applyChannelOrder(*t, orderOf(dbFileOf(*original)), false));
            }
            EXPECT_EQ(records(*t, 0), records(*original, 0));
            EXPECT_EQ(records(*t, 1), records(*original, 1));
            int matched = 0;
            for (const OrderReport& r : reports) {
                EXPECT_TRUE(r.notMatched.empty());
                EXPECT_EQ(r.rowsUnused, 0);
                matched += r.matched;
            }
            // The total covers every channel of both lists, so a channel that merely ended up in
            // the right place without being matched is noticed.
            EXPECT_EQ(matched, original->chList(0).count() + original->chList(1).count());
        }
    }
}

// TV: 0 Alpha, 1 Beta (Astra 11000 V), 2 Gamma (Astra 11500 H), 3 and 4 Twin (Hotbird 12000 V,
// one service id), 5 a name with a comma and quotes (Hotbird 12000 V); radio: 0 Radio A,
// 1 Radio B (Astra 11500 H). Service ids 10.. and 20.. by record.
ImageBuilder orderDb()
{
    ImageBuilder b;
    b.sat(0, 0, "Astra").sat(1, 1, "Hotbird");
    b.tp(0, 0, 11000, 0).tp(1, 0, 11500, 1).tp(2, 1, 12000, 0, 30000);
    // The two Twins agree in every field here, so neither the tuning key nor the name can tell
    // them apart and only their order in the list decides.
    const struct {
        int tp;
        const char* name;
        int serviceId;
    } tv[] = { { 0, "Alpha", 10 }, { 0, "Beta", 11 }, { 1, "Gamma", 12 }, { 2, "Twin", 13 }, { 2, "Twin", 13 },
        { 2, "Say \"Hi\", all", 14 } };
    for (int c = 0; c < 6; ++c) {
        b.channel(0, c, tv[c].tp, tv[c].name);
        // The service id is part of the tuning key, so it is set on each record to the value that
        // the CSV rows of the tests use.
        b.chAt(0, c).setServiceId(static_cast<unsigned>(tv[c].serviceId));
    }
    b.channel(1, 0, 1, "Radio A").channel(1, 1, 1, "Radio B");
    b.chAt(1, 0).setServiceId(20);
    b.chAt(1, 1).setServiceId(21);
    return b;
}

// Rows in the tests follow this column order; the tuning is one field of
// frequency/polarisation/symbol rate.
constexpr const char* kHeader = "name,serviceId,satellite,tuning\n";

TEST(ChannelOrder, MatchesByTuningKeyThenByNameEachRowOnce)
{
    struct Case {
        const char* what;
        std::string rows; // CSV rows after kHeader
        std::vector<int> tv, radio;
        int matched;
        // Holds only channels of a list the order covers: a TV order does not report the radio
        // channels, and the radio case does not report the TV ones.
        std::vector<std::string> notMatched;
        // Counts rows of the order that found no channel, the opposite direction of notMatched.
        int rowsUnused;
    };
    // What remains in list order once Gamma and Alpha are matched; both Twins appear, as names are
    // reported per channel.
    const std::vector<std::string> allButGammaAlpha { "Beta", "Twin", "Twin", "Say \"Hi\", all" };
    // Matched channels come first in the order's sequence, then the rest as they stood: Gamma and
    // Alpha give 2, 0, followed by 1, 3, 4, 5. In the 2 MHz case 11502 still finds Gamma at 11500,
    // but 10997 is 3 off Alpha's 11000 and "Alfa" is no name in the list, so that row is unused.
    // In the case of key against name, id 10 belongs to Alpha, so Beta stays unmatched. With three
    // Twin rows, the first two take records 3 and 4 and the third is left over.
    const Case cases[] = {
        { "channels missing from ORDER keep their order after the matched ones",
            "Gamma,12,Astra,11500/H/27500\nAlpha,10,Astra,11000/V/27500\n", { 2, 0, 1, 3, 4, 5 }, { 0, 1 }, 2, allButGammaAlpha,
            0 },
        { "a renamed channel matches by its tuning key", "Gamma HD,12,Astra,11500/H/27500\nAlfa,10,Astra,11000/V/27500\n",
            { 2, 0, 1, 3, 4, 5 }, { 0, 1 }, 2, allButGammaAlpha, 0 },
        { "a frequency 2 MHz off still matches, 3 MHz off does not (as the comparison pairs transponders)",
            "Gamma HD,12,Astra,11502/H/27500\nAlfa,10,Astra,10997/V/27500\n", { 2, 0, 1, 3, 4, 5 }, { 0, 1 }, 1,
            { "Alpha", "Beta", "Twin", "Twin", "Say \"Hi\", all" }, 1 },
        { "a matching tuning key wins over a matching name", "Beta,10,Astra,11000/V/27500\n", { 0, 1, 2, 3, 4, 5 }, { 0, 1 }, 1,
            { "Beta", "Gamma", "Twin", "Twin", "Say \"Hi\", all" }, 0 },
        { "by name, folded and trimmed, where the tuning key is missing or matches nothing",
            "\" beta \",,,\nGAMMA,12,Astra,12600/V/27500\n", { 1, 2, 0, 3, 4, 5 }, { 0, 1 }, 2,
            { "Alpha", "Twin", "Twin", "Say \"Hi\", all" }, 0 },
        { "rows that are not in the database are counted and skipped",
            "Zeta,99,Hotbird,12000/V/30000\n\"Multi\nLine\",,,\n\"Say \"\"Hi\"\", all\",14,Hotbird,12000/V/30000\n",
            { 5, 0, 1, 2, 3, 4 }, { 0, 1 }, 1, { "Alpha", "Beta", "Gamma", "Twin", "Twin" }, 2 },
        { "duplicate rows take the duplicate channels in turn, then nothing",
            "Twin,13,Hotbird,12000/V/30000\nTwin,13,Hotbird,12000/V/30000\nTwin,13,Hotbird,12000/V/30000\n", { 3, 4, 0, 1, 2, 5 },
            { 0, 1 }, 2, { "Alpha", "Beta", "Gamma", "Say \"Hi\", all" }, 1 },
        { "a CSV of radio channels goes to the radio list", "Radio B,21,Astra,11500/H/27500\nRadio A,,,\n", { 0, 1, 2, 3, 4, 5 },
            { 1, 0 }, 2, {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case loads its own tables, since applying an order changes them.
        const auto t = loaded(orderDb().image());
        const OrderReport r = applyChannelOrder(*t, orderOf(bytesOf(kHeader + c.rows)), false);
        EXPECT_EQ(records(*t, 0), c.tv);
        EXPECT_EQ(records(*t, 1), c.radio);
        EXPECT_EQ(r.matched, c.matched);
        std::vector<std::string> names;
        for (const std::u16string& n : r.notMatched)
            names.push_back(toUtf8(n));
        EXPECT_EQ(names, c.notMatched);
        EXPECT_EQ(r.rowsUnused, c.rowsUnused);
    }
}

TEST(ChannelOrder, FilesThatAreNoOrderAreRefusedWithTheReason)
{
    std::vector<std::uint8_t> old = sample::fileBytes(sample::image(sample::Kind::Demo));
    // Only the first four bytes change, so the file is refused for its magic and not for damaged
    // contents.
    std::memcpy(old.data(), kOldDbMagic, 4);
    const auto demo = loaded(sample::image(sample::Kind::Demo));
    std::vector<std::uint8_t> garbage(3000);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (std::uint8_t& b : garbage)
        b = static_cast<std::uint8_t>(random());
    std::string tooLong = kHeader;
    for (int i = 0; i <= kTvCapacity; ++i)
        tooLong += "A,,,\n";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        // A fragment that must occur in the message, so the wording around it may change without
        // breaking the case.
        const char* error;
    };
    const Case cases[] = {
        { "text", bytesOf("hello, world\n"), "not a channel database, nor a channel list exported as CSV" },
        { "empty", {}, "not a channel database" },
        { "random bytes", garbage, "not a channel database" },
        { "the satellite list", bytesOf(exportDatabase(*demo, false, "satellites")), "not a channel database" },
        { "JSON", bytesOf(exportDatabase(*demo, true, "")), "not a channel database" },
        { "an open quote", bytesOf(std::string(kHeader) + "\"Alpha,10,Astra,11000/V/27500\n"), "not a channel database" },
        { "no rows", bytesOf(kHeader), "lists no channels" },
        { "a short row", bytesOf(std::string(kHeader) + "Alpha,10\n"), "line 2: 2 fields where the first line names 4" },
        { "a service id", bytesOf(std::string(kHeader) + "B,x,Astra,11000/V/27500\n"),
            "line 2: the service id \"x\" is not a number" },
        { "a tuning text", bytesOf(std::string(kHeader) + "\"Two\nLines\",1,Astra,11000-V\n"),
            "line 2: the tuning \"11000-V\" is not frequency/polarisation/symbol rate" },
        { "more rows than a list holds", bytesOf(tooLong), "line 5602: more rows than a channel list holds (5600)" },
        { "the old format", old, "NO SUPPORT FOR OLD DataBase" },
        { "an erased database", sample::fileBytes(sample::image(sample::Kind::Erased)), "holds no channels" },
    };
    for (const Case& c : cases) {
        const OrderRead r = parseChannelOrder(c.bytes);
        EXPECT_FALSE(r.order) << c.what;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
    }
    // This one takes a path and not bytes, so a file that cannot be found has its own message.
    EXPECT_EQ(readChannelOrder("/nonexistent/order.csv").error, "does not exist");
}

// ORDER for the favourite tests: orderDb's channels without Beta, in other records, with
// favourite lists of their own.
ImageBuilder favouriteOrderDb()
{
    ImageBuilder b;
    b.sat(0, 0, "Astra").sat(1, 1, "Hotbird");
    b.tp(0, 0, 11000, 0).tp(1, 0, 11500, 1).tp(2, 1, 12000, 0, 30000);
    // The order of these calls is the order of the list: Say, Gamma, Alpha. The record numbers 7,
    // 3 and 9 differ on purpose from orderDb's 5, 2 and 0, so favourite entries copied without
    // translation would point at the wrong channels.
    b.channel(0, 7, 2, "Say \"Hi\", all").channel(0, 3, 1, "Gamma").channel(0, 9, 0, "Alpha");
    // The same service ids as in orderDb, so the channels match by tuning key although their
    // records differ.
    b.chAt(0, 7).setServiceId(14);
    b.chAt(0, 3).setServiceId(12);
    b.chAt(0, 9).setServiceId(10);
    b.channel(1, 4, 1, "Radio B");
    b.chAt(1, 4).setServiceId(21);
    // In favourite entries the second argument is 0 for TV and 1 for radio: list 0 gets Alpha and
    // Radio B, list 2 gets the channel with the quotes.
    b.fav(0, 0, 9).fav(0, 1, 4).fav(2, 0, 7).favName(0, "Best");
    return b;
}

TEST(ChannelOrder, FavouriteListsAreTakenOverForTheMatchedChannelsOnly)
{
    ImageBuilder db = orderDb();
    // List 0 starts as Gamma, Beta, Radio B. That covers a channel the order moves out, one it
    // does not know and one it also has, along with a name to be replaced.
    db.fav(0, 0, 2).fav(0, 0, 1).fav(0, 1, 1).favName(0, "Old");
    const ChannelOrder order = orderOf(sample::fileBytes(favouriteOrderDb().image()));

    const auto t = loaded(db.image());
    const OrderReport r = applyChannelOrder(*t, order, true);
    EXPECT_EQ(records(*t, 0), (std::vector<int> { 5, 2, 0, 1, 3, 4 }));
    EXPECT_EQ(records(*t, 1), (std::vector<int> { 1, 0 }));
    EXPECT_TRUE(r.favouritesTaken);
    // FAV 1: ORDER's Alpha and Radio B, then Beta, which ORDER does not know; Gamma, which
    // ORDER lists elsewhere, leaves it. FAV 3 is ORDER's.
    const FavInfoView f = std::as_const(*t).fav();
    std::vector<std::uint16_t> fav0, fav2;
    for (int k = 0; k < f.favCount(0); ++k)
        fav0.push_back(f.favEntry(0, k));
    for (int k = 0; k < f.favCount(2); ++k)
        fav2.push_back(f.favEntry(2, k));
    // The flag separates TV from radio, so the two entries with record 1 are different channels:
    // Radio B and then Beta.
    EXPECT_EQ(fav0, (std::vector<std::uint16_t> { makeFavEntry(false, 0), makeFavEntry(true, 1), makeFavEntry(false, 1) }));
    EXPECT_EQ(fav2, (std::vector<std::uint16_t> { makeFavEntry(false, 5) }));
    const auto orderTables = loaded(favouriteOrderDb().image());
    EXPECT_EQ(favChooserItem(*t, 0), favChooserItem(*orderTables, 0)); // the name "Best"
    // The favourite bits agree with the lists.
    for (const CheckFinding& finding : checkDatabase(*t))
        EXPECT_NE(finding.kind, CheckKind::FavBits) << finding.text;
    // Gamma was in list 0 only and has left it, so no bit may remain.
    EXPECT_EQ(t->channel(0, 2).favBits(), 0);

    // Without the option the favourite lists stay as they were.
    const auto kept = loaded(db.image());
    const FavInfoView before = std::as_const(*kept).fav();
    // Copies the bytes out before the import, because the same view is read again afterwards for
    // the comparison.
    const std::vector<std::uint8_t> favBefore(before.bytes(), before.bytes() + kFavInfoSize);
    EXPECT_FALSE(applyChannelOrder(*kept, order, false).favouritesTaken);
    EXPECT_EQ(std::vector<std::uint8_t>(before.bytes(), before.bytes() + kFavInfoSize), favBefore);
}

TEST(ChannelOrder, ImportIsOneUndoStepAndTheSelectionFollowsItsChannels)
{
    ImageBuilder db = orderDb();
    // Gives Gamma a favourite entry that the import removes, so the undo has to bring back the
    // favourite lists as well as the order.
    db.fav(0, 0, 2);
    CoreUnderTest c(db.image());
    const std::vector<std::uint8_t> before = snapshot(c.t());
    c.select(ListId::Channels, { 0 }); // Alpha
    const ChannelOrder order = orderOf(sample::fileBytes(favouriteOrderDb().image()));
    const OrderReport r = c.core.orderImport().ImportChannelOrder(order, true);
    // Alpha, Gamma, the channel with the quotes and Radio B: the four that both databases hold.
    EXPECT_EQ(r.matched, 4);
    EXPECT_EQ(c.order(), (std::vector<int> { 5, 2, 0, 1, 3, 4 }));
    EXPECT_EQ(records(c.t(), 1), (std::vector<int> { 1, 0 }));
    // The selection follows the channel and not the row: Alpha was at position 0 and is at 2 after
    // the import.
    EXPECT_EQ(c.core.selection(ListId::Channels), (ListSelection { { 2 }, 2 }));
    EXPECT_EQ(c.core.favChooserItem(0), favChooserItem(*loaded(favouriteOrderDb().image()), 0));
    EXPECT_TRUE(c.ui.modified);
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Import Channel Order");

    c.core.undo().Undo();
    // Compares the whole database, so order, favourite entries, list names and bits must all
    // return in the one step.
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_FALSE(c.ui.modified);
    EXPECT_FALSE(c.core.undo().canUndo());

    // An order that changes nothing leaves no step.
    c.core.orderImport().ImportChannelOrder(orderOf(dbFileOf(c.t())), true);
    EXPECT_FALSE(c.core.undo().canUndo());
    EXPECT_FALSE(c.ui.modified);
}

TEST(ChannelOrder, RestoreIsOneUndoStepThatRefillsEveryList)
{
    CoreUnderTest c(orderDb().image());
    const std::vector<std::uint8_t> before = snapshot(c.t());
    ImageBuilder mine = favouriteOrderDb();
    // Set on record 9 of the reference; after the restore the lock must show on record 0, which is
    // Alpha in the edited database.
    mine.chAt(0, 9).setLocked(true); // Alpha
    const auto reference = loaded(mine.image());
    // Made from the tables before the restore changes them, and handed on with the same reference,
    // so both must describe the same state.
    const RestorePreview preview = previewRestore(c.t(), *reference);
    RestoreOptions options;
    // Channels the reference lacks go to the top: Beta and the Twins, records 1, 3 and 4, then 5,
    // 2 and 0 in the reference's order. Without this option's effect they would follow the matched
    // ones, as in the plain import.
    options.newChannels = NewChannels::Top;
    const OrderReport r = c.core.orderImport().RestoreLists(*reference, preview, options);
    EXPECT_EQ(r.matched, 4);
    EXPECT_EQ(c.order(), (std::vector<int> { 1, 3, 4, 5, 2, 0 }));
    EXPECT_TRUE(c.t().channel(0, 0).locked());
    EXPECT_EQ(c.core.favChooserItem(0), favChooserItem(*reference, 0));
    // A restore reorders and marks channels but neither drops nor adds any here, so the count
    // stays at six.
    EXPECT_EQ(c.core.rowCount(ListId::Channels), 6);
    EXPECT_TRUE(c.ui.modified);
    EXPECT_EQ(toUtf8(c.core.undo().undoLabel()), "Restore My Lists");

    c.core.undo().Undo();
    EXPECT_EQ(snapshot(c.t()), before);
    EXPECT_FALSE(c.ui.modified);
    EXPECT_FALSE(c.core.undo().canUndo());
}

TEST(ChannelOrder, ReportNamesTheChannelsNotMatchedUpToALimit)
{
    OrderReport r;
    // One match and nothing missing checks the singular and the short form, which leaves out the
    // list of names.
    r.matched = 1;
    EXPECT_EQ(toUtf8(orderReportText(r, 2)), "Matched 1 channel; every channel matched.");
    r.matched = 12;
    // With a limit of 2, the first two names are written out and the remaining 3 - 2 = 1 is given
    // as a count.
    r.notMatched = { u"A", u"B", u"C" };
    // gone is still empty at this point, so the sentence ends after the count, and with 1 it uses
    // the singular "is".
    r.rowsUnused = 1;
    EXPECT_EQ(toUtf8(orderReportText(r, 2)),
        "Matched 12 channels; 3 not matched: A, B, ... (1 more).\n1 channel of the order file is not in this database.");
    // The channels of the order file that are gone, by name when the report has them.
    r.rowsUnused = 3;
    // The same limit applies to these names separately: X and Y are shown and Z is the one more.
    r.gone = { u"X", u"Y", u"Z" };
    EXPECT_EQ(toUtf8(orderReportText(r, 2)),
        "Matched 12 channels; 3 not matched: A, B, ... (1 more).\n3 channels of the order file are not in this database: X, "
        "Y, ... (1 more).");
}

} // namespace
} // namespace quillon::test
