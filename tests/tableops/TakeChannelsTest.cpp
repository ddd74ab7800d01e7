// Taking channels from another database: what a taken channel brings along (satellite,
// transponder), what is never taken twice, the order, locks and favourites, and the limits
// and names that refuse a take before anything changes.
#include "TakeChannels.h"
#include "DbFile.h"
#include "Export.h"
#include "NameText.h"
#include "SampleDb.h"
#include "TableEdits.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace quillon::test {
namespace {

using Json = nlohmann::ordered_json;

// A channel as a user compares it: the export's object without its places in the tables.
Json shown(const ExportRow& row)
{
    Json o = exportObject(row);
    // These values depend on the slots, rows and favourite lists a database happens to use, so one
    // channel would differ in them between two databases. Favourites are checked by themselves
    // where a test needs them.
    for (const char* key : { "number", "index", "tpIndex", "favBits" })
        o.erase(key);
    return o;
}

std::vector<Json> channels(const EditorTables& t, int list)
{
    std::vector<Json> out;
    for (const ExportRow& row : exportRows(t, list == 0 ? "tv" : "radio"))
        out.push_back(shown(row));
    return out;
}

// Joins all regions into one byte string, so that comparing two results shows a change anywhere in
// them. State kept outside regions() is not covered.
std::vector<std::uint8_t> bytesOf(const EditorTables& t)
{
    std::vector<std::uint8_t> out;
    for (const auto region : t.regions())
        out.insert(out.end(), region.begin(), region.end());
    return out;
}

// Returns the first row whose decoded name matches exactly, or -1. Some callers pass the result
// straight to sat(), so there the name has to exist.
int satRow(const EditorTables& t, const char* name)
{
    for (int row = 0; row < t.satCount; ++row)
        if (toUtf8(displayName(t.sat(row).satName(), 16)) == name)
            return row;
    return -1;
}

// Takes the rows of a satellite's channels out of both lists.
void dropChannelsOf(EditorTables& t, int row)
{
    for (int list = 0; list < 2; ++list)
        for (int p = t.orderCount(list); p-- > 0;)
            if (t.channelSatRow(list, t.chList(list).entry(p)) == row) {
                // The record is released first, while entry p still names it; once the row is
                // removed, p no longer leads to this channel.
                t.channel(list, t.chList(list).entry(p)).setSlotState(0);
                removeRow(t, list, p);
            }
}

// Deletes a satellite with its transponders and channels.
void dropSatellite(EditorTables& t, int row)
{
    // The channels go first, because finding them needs channelSatRow() to lead from a channel to
    // this satellite's row.
    dropChannelsOf(t, row);
    const SatInfo s = t.sat(row);
    for (int j = 0; j < s.tpCount(); ++j)
        t.tp(s.tpList(j)).release();
    // The id is read through s before the records move; afterwards this row holds the next
    // satellite.
    t.releaseSatId(s.satId());
    // Closes the gap by moving the later records up one row. With 4 satellites and row 1, two
    // records move, from rows 2 and 3 to rows 1 and 2. Source and target overlap, hence memmove.
    std::memmove(t.sat(row).bytes(), t.sat(row + 1).bytes(), kSatRecordSize * static_cast<std::size_t>(t.satCount - 1 - row));
    // Row 3 of that example is now a leftover copy and is cleared. This still needs the old count,
    // so satCount is lowered last.
    std::memset(t.sat(t.satCount - 1).bytes(), 0, kSatRecordSize);
    --t.satCount;
}

// The image is erased before loadTables(), so that the tables are set up from an erased image.
std::unique_ptr<EditorTables> emptyDatabase()
{
    auto t = std::make_unique<EditorTables>();
    eraseImage(t->image.data());
    t->loadTables();
    return t;
}

// Plans and applies a take in one go. The satellites are rows of `from`, not of `into`, and an
// empty list stands for all of them. The plan is applied even when it carries a refusal, which
// lets the refusal tests check that applying such a plan leaves the tables alone.
TakePlan take(EditorTables& into, const EditorTables& from, const std::vector<int>& satellites, bool favourites = false)
{
    const TakeSource source(into, from);
    TakeChoice choice;
    choice.favourites = favourites;
    for (int list = 0; list < 2; ++list)
        choice.channels[static_cast<std::size_t>(list)] = takeChannelRows(source, list, satellites);
    TakePlan plan = source.plan(choice);
    applyTake(into, from, plan);
    return plan;
}

// The channels of the satellite, in list order.
std::vector<Json> channelsOn(const EditorTables& t, int list, const char* satellite)
{
    std::vector<Json> out;
    for (const Json& c : channels(t, list))
        if (c["satellite"] == satellite)
            out.push_back(c);
    return out;
}

// Runs twice: once with only the channels gone, so that they must attach to the satellite and
// transponders still there, and once with the satellite gone too, so that everything has to be
// created.
TEST(TakeChannels, ASatellitesChannelsAreAppendedInTheOthersOrderWithWhatTheyNeed)
{
    const auto from = loadSample(sample::Kind::Demo);
    const char* name = "Hesperia 19E";
    const int fromRow = satRow(*from, name);
    for (const bool lacksSatellite : { false, true }) {
        SCOPED_TRACE(lacksSatellite ? "the satellite and its transponders missing" : "its channels missing");
        auto into = loadSample(sample::Kind::Demo);
        // The open database's satellite has its own antenna settings, which it keeps.
        into->sat(satRow(*into, name)).setLnbLowFreq(5150);
        if (lacksSatellite)
            dropSatellite(*into, satRow(*into, name));
        else
            dropChannelsOf(*into, satRow(*into, name));
        // Recorded after the removal, so these are the channels that must stay as they are and in
        // front of the taken ones.
        const std::array<std::vector<Json>, 2> before { channels(*into, 0), channels(*into, 1) };
        const int tpsBefore = static_cast<int>(exportRows(*into, "transponders").size());

        const TakePlan plan = take(*into, *from, { fromRow });
        ASSERT_FALSE(plan.refusal);
        for (int list = 0; list < 2; ++list) {
            // The rest untouched, the satellite's channels after it in the other's order.
            std::vector<Json> expected = before[static_cast<std::size_t>(list)];
            const std::vector<Json> taken = channelsOn(*from, list, name);
            expected.insert(expected.end(), taken.begin(), taken.end());
            EXPECT_EQ(channels(*into, list), expected) << "list " << list;
            EXPECT_EQ(plan.channelsAdded[static_cast<std::size_t>(list)], static_cast<int>(taken.size()));
        }
        // The plan names the satellite in both cases, also when it is merely paired;
        // satellitesAdded tells the two apart.
        ASSERT_EQ(plan.satellites.size(), 1u);
        EXPECT_EQ(toUtf8(plan.satellites[0].name), name);
        const int row = satRow(*into, name);
        ASSERT_GE(row, 0);
        // The demo has 4 satellites. The count goes from 4 to 3 and back when the satellite was
        // dropped, and stays at 4 when it was paired.
        EXPECT_EQ(into->satCount, 4) << "the satellite present once";
        if (lacksSatellite) {
            EXPECT_EQ(plan.satellitesAdded, 1);
            EXPECT_EQ(row, into->satCount - 1) << "added at the end";
            EXPECT_EQ(into->sat(row).lnbLowFreq(), from->sat(fromRow).lnbLowFreq());
            EXPECT_EQ(into->sat(row).diseqcPort(), from->sat(fromRow).diseqcPort());
            EXPECT_EQ(into->sat(row).lnbPower(), from->sat(fromRow).lnbPower());
            EXPECT_EQ(plan.transpondersAdded, 5);
            EXPECT_EQ(static_cast<int>(exportRows(*into, "transponders").size()), tpsBefore + 5);
        } else {
            EXPECT_EQ(plan.satellitesAdded, 0);
            EXPECT_EQ(plan.transpondersAdded, 0);
            EXPECT_EQ(into->sat(row).lnbLowFreq(), 5150) << "a paired satellite keeps its antenna settings";
        }
        // Taken again, nothing more comes.
        const auto after = bytesOf(*into);
        const TakePlan again = take(*into, *from, { fromRow });
        EXPECT_FALSE(again.changes());
        EXPECT_EQ(again.alreadyThere, plan.channelsAdded[0] + plan.channelsAdded[1]);
        EXPECT_EQ(bytesOf(*into), after);
    }
}

TEST(TakeChannels, EveryChannelOfAFullDatabaseIntoAnEmptyOneMakesTheSameLists)
{
    const auto from = loadSample(sample::Kind::Full);
    auto into = emptyDatabase();
    // No satellite rows means every channel, and favourites are asked for so that the lists can be
    // compared below.
    const TakePlan plan = take(*into, *from, {}, true);
    ASSERT_FALSE(plan.refusal);
    EXPECT_EQ(plan.satellitesAdded, kSatCapacity);
    EXPECT_EQ(plan.transpondersAdded, kTpCapacity);
    for (int list = 0; list < 2; ++list)
        EXPECT_EQ(channels(*into, list), channels(*from, list));
    // Satellites and transponders the same but for their ids and slots, which the open
    // database hands out.
    for (const char* list : { "satellites", "transponders" }) {
        const auto objects = [&](const EditorTables& t) {
            std::vector<Json> out;
            for (const ExportRow& r : exportRows(t, list)) {
                Json o = exportObject(r);
                // One set of keys serves both kinds of object, as erasing a key that an object
                // lacks does nothing.
                for (const char* key : { "satId", "tpList", "index" })
                    o.erase(key);
                out.push_back(o);
            }
            return out;
        };
        // Comparing inside EXPECT_TRUE reports just the list's name on failure; EXPECT_EQ would
        // print both whole tables.
        EXPECT_TRUE(objects(*into) == objects(*from)) << list;
    }
    // The favourite lists hold the same channels in the same order.
    for (int n = 0; n < kFavLists; ++n) {
        const auto entries = [n](const EditorTables& t) {
            std::vector<Json> out;
            for (int k = 0; k < t.favCount(n); ++k) {
                // An entry holds a radio flag and a slot index. Slots may differ between the two
                // databases, so each entry is resolved to its channel and compared by content.
                const std::uint16_t e = t.fav().favEntry(n, k);
                out.push_back(shown(exportChannel(t, favEntryIsRadio(e) ? 1 : 0, favEntryIndex(e), 1)));
            }
            return out;
        };
        EXPECT_TRUE(entries(*into) == entries(*from)) << "favourite list " << n;
    }
    // A database taken from itself: nothing.
    const TakePlan same = take(*into, *into, {});
    EXPECT_FALSE(same.changes());
    EXPECT_EQ(same.alreadyThere, kTvCapacity + kRadioCapacity);
}

// What makes a channel the same: the folded satellite name, a transponder within 2 MHz of the
// same polarisation, the service id; never the name alone.
TEST(TakeChannels, TheSameChannelByIdentityNotByName)
{
    const auto base = loadSample(sample::Kind::Demo);
    struct Case {
        const char* what;
        void (*edit)(EditorTables& into);
        int taken; // channels of the demo
        int transponders;
    };
    // Each edit changes one thing in the open database before the whole demo is taken into it, so
    // `taken` counts the demo channels that no longer find a match. Transponder 0 carries two
    // channels: moved by 3 MHz it stops matching, and 2 channels come with 1 new transponder. A
    // changed service id leaves the transponder matching, so 1 channel comes with none.
    const Case cases[] = {
        { "the same database", [](EditorTables&) {}, 0, 0 },
        { "satellite names differ in case", [](EditorTables& t) { renameSatellite(t, 0, "NOVASAT 13e"); }, 0, 0 },
        { "a transponder 2 MHz off", [](EditorTables& t) { t.tp(0).setFrequency(t.tp(0).frequency() + 2); }, 0, 0 },
        { "a transponder 3 MHz off", [](EditorTables& t) { t.tp(0).setFrequency(t.tp(0).frequency() + 3); }, 2, 1 },
        { "another polarisation", [](EditorTables& t) { t.tp(0).setPolarization(1 - t.tp(0).polarization()); }, 2, 1 },
        { "another service id, the same name", [](EditorTables& t) { t.channel(0, 0).setServiceId(999); }, 1, 0 },
        { "a renamed channel", [](EditorTables& t) { renameChannel(t, 0, 0, "Another Name"); }, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto into = loadSample(sample::Kind::Demo);
        c.edit(*into);
        const TakePlan plan = take(*into, *base, {});
        EXPECT_EQ(plan.channelsAdded[0] + plan.channelsAdded[1], c.taken);
        EXPECT_EQ(plan.transpondersAdded, c.transponders);
        // Holds for every case, the one with different case included: the satellite itself is
        // always paired.
        EXPECT_EQ(plan.satellitesAdded, 0);
    }
}

// Every channel of the demo taken back into it after they were all taken out, with favourite
// list 1 one place short of full.
TEST(TakeChannels, LockAsInTheOtherFavouritesOnlyWhenAskedAsFarAsTheListsHaveRoom)
{
    const auto from = loadSample(sample::Kind::Demo);
    for (const bool favourites : { false, true }) {
        SCOPED_TRACE(favourites ? "with favourites" : "without");
        auto into = loadSample(sample::Kind::Demo);
        for (int row = 0; row < into->satCount; ++row)
            dropChannelsOf(*into, row);
        // Setting the counts to 0 empties the lists, so whatever they hold afterwards was put
        // there by this test or by the take.
        for (int n = 0; n < kFavLists; ++n)
            into->fav().setFavCount(n, 0);
        // Filler entries: only their number matters, as they leave exactly one place free in the
        // first list.
        for (int k = 0; k < kFavCapacity - 1; ++k)
            into->fav().setFavEntry(0, k, 0);
        into->fav().setFavCount(0, kFavCapacity - 1);
        const TakePlan plan = take(*into, *from, {}, favourites);
        ASSERT_FALSE(plan.refusal);
        int placesWanted0 = 0;
        for (int list = 0; list < 2; ++list) {
            // With equal counts, row p of one database can be compared with row p of the other,
            // although their slots may differ.
            ASSERT_EQ(into->orderCount(list), from->orderCount(list));
            for (int p = 0; p < from->orderCount(list); ++p) {
                const ChInfoView c = std::as_const(*into).channel(list, into->chList(list).entry(p));
                const ChInfoView f = std::as_const(*from).channel(list, from->chList(list).entry(p));
                EXPECT_EQ(c.locked(), f.locked());
                // Bit 0 belongs to the list that runs out of room, so it cannot match for every
                // channel. It is masked out here and checked through the counts below.
                EXPECT_EQ(c.favBits() & ~1u, favourites ? f.favBits() & ~1u : 0u) << "list " << list << " row " << p;
                placesWanted0 += (f.favBits() & 1) != 0;
            }
        }
        // At least two are needed, since one finds the free place and a second must be left out.
        ASSERT_GE(placesWanted0, 2) << "the demo has several channels in favourite list 1";
        EXPECT_EQ(into->favCount(0), favourites ? kFavCapacity : kFavCapacity - 1);
        // If three channels want the first list, one fills the free place and two are left out,
        // which is 3 - 1.
        EXPECT_EQ(plan.favouritesLeftOut, favourites ? placesWanted0 - 1 : 0);
        for (int n = 1; n < kFavLists; ++n) {
            ASSERT_EQ(into->favCount(n), favourites ? from->favCount(n) : 0) << "list " << n + 1;
            for (int k = 0; favourites && k < from->favCount(n); ++k) {
                const std::uint16_t e = into->fav().favEntry(n, k), f = from->fav().favEntry(n, k);
                const int list = favEntryIsRadio(e) ? 1 : 0;
                EXPECT_EQ(list, favEntryIsRadio(f) ? 1 : 0);
                // Slot indexes may differ between the databases, so the entries are compared by
                // the service id of the channel they lead to.
                EXPECT_EQ(std::as_const(*into).channel(list, favEntryIndex(e)).serviceId(),
                    std::as_const(*from).channel(list, favEntryIndex(f)).serviceId())
                    << "the other's favourite order";
            }
        }
    }
}

// The demo (4 satellites, 20 transponders, 20 TV and 6 radio channels) into an empty
// database with one limit made tight.
TEST(TakeChannels, WhatDoesNotFitIsRefusedBeforeAnythingChanges)
{
    const auto from = loadSample(sample::Kind::Demo);
    struct Case {
        const char* what;
        void (*edit)(EditorTables& into);
        const char* message;
    };
    const Case cases[] = {
        { "the radio list",
            [](EditorTables& t) {
                // Fills order rows and records alike, so that rows and records both have 2 places
                // left for the demo's 6 radio channels.
                for (int r = 0; r < kRadioCapacity - 2; ++r) {
                    t.chList(1).setEntry(r, static_cast<unsigned>(r));
                    t.channel(1, r).setSlotState(ChInfoView::kSlotInUse);
                }
                t.chList(1).setCount(kRadioCapacity - 2);
            },
            "6 channels chosen, 2 places left in the radio list" },
        { "the TV list's free records",
            [](EditorTables& t) {
                // The order list stays empty and only records are marked as used, so the 19 places
                // left can come only from counting free records.
                for (int r = 0; r < kTvCapacity - 19; ++r)
                    t.channel(0, r).setSlotState(ChInfoView::kSlotInUse);
            },
            "20 channels chosen, 19 places left in the TV list" },
        { "the satellite list",
            [](EditorTables& t) {
                // Three rows are free but only ids 7 and 9 are, so the smaller number, 2, has to
                // be the one reported.
                t.satCount = kSatCapacity - 3;
                t.satIdUsed.fill(1);
                t.satIdUsed[7] = t.satIdUsed[9] = 0;
            },
            "4 satellites to add, 2 places left in the satellite list" },
        { "the transponder table",
            [](EditorTables& t) {
                // Ten free transponders against the demo's 20, while the satellite and channel
                // tables still have room.
                for (int x = 0; x < kTpCapacity - 10; ++x)
                    t.tp(x).setTpState(TpInfoView::kStateInUse);
            },
            "20 transponders to add, 10 places left in the transponder table" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto into = emptyDatabase();
        c.edit(*into);
        // Taken after the edit, so that only a change made by the take itself can show up.
        const auto before = bytesOf(*into);
        const TakePlan plan = take(*into, *from, {});
        ASSERT_TRUE(plan.refusal);
        EXPECT_EQ(plan.refusal->englishUtf8(), c.message);
        EXPECT_FALSE(plan.changes());
        EXPECT_EQ(bytesOf(*into), before);
    }
}

TEST(TakeChannels, ASatelliteListFullAndANameTheCodePageCannotHoldAreRefused)
{
    auto from = loadSample(sample::Kind::Demo);
    // 200 transponders on the open satellite, the other's with one more.
    auto into = loadSample(sample::Kind::Demo);
    // Only the count is raised; the list's further entries are not filled in, as the count alone
    // makes it full.
    into->sat(0).setTpCount(kSatTpCapacity);
    // 50 MHz is far beyond the 2 MHz within which transponders match, so this one has to be added
    // to the paired satellite.
    from->tp(0).setFrequency(from->tp(0).frequency() + 50);
    auto before = bytesOf(*into);
    TakePlan plan = take(*into, *from, { 0 });
    ASSERT_TRUE(plan.refusal);
    EXPECT_EQ(plan.refusal->englishUtf8(), "1 transponders to add to 'NovaSat 13E', 0 places left in its list");
    EXPECT_EQ(bytesOf(*into), before);

    // A name in the two-byte form with a letter CP1252 has no byte for.
    std::uint8_t* field = from->sat(1).satName();
    std::memset(field, 0, 16);
    const std::u16string cyrillic = u"\u0416ar";
    field[0] = 0x11;
    // Writes the high byte first, two bytes per letter after the marker: 0x0416 becomes 04 16, and
    // the field reads 11 04 16 00 61 00 72. That is 7 of the 16 bytes; the rest stay zero.
    for (std::size_t i = 0; i < cyrillic.size(); ++i) {
        field[1 + 2 * i] = static_cast<std::uint8_t>(cyrillic[i] >> 8);
        field[2 + 2 * i] = static_cast<std::uint8_t>(cyrillic[i] & 0xFF);
    }
    // A fresh copy, because the first one still has its satellite list marked as full.
    into = loadSample(sample::Kind::Demo);
    before = bytesOf(*into);
    // No satellite in the open database has this name, so it would have to be added, and that is
    // where the name is refused.
    plan = take(*into, *from, { 1 });
    ASSERT_TRUE(plan.refusal);
    const std::string message = plan.refusal->englishUtf8();
    EXPECT_NE(message.find("satellite '" + toUtf8(cyrillic) + "'"), std::string::npos) << message;
    EXPECT_EQ(bytesOf(*into), before);
}

} // namespace
} // namespace quillon::test
