// The comparison of two databases: the report of a copy with known edits lists exactly
// those, the pairing rules (satellite ids, 2 MHz, service id 0xFFFF), the fewest moves, and
// a database compared with itself on every sample.
#include "DatabaseDiff.h"
#include "Export.h"
#include "NameText.h"
#include "SampleDb.h"
#include "TableEdits.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quillon::test {
namespace {

using Json = nlohmann::ordered_json;

Json report(const EditorTables& a, const EditorTables& b)
{
    return Json::parse(DatabaseDiff(a, b).json());
}

std::vector<std::string> names(const Json& objects, const char* key = "name")
{
    std::vector<std::string> out;
    for (const Json& o : objects)
        out.push_back(o[key].get<std::string>());
    return out;
}

// "name: field field" per changed row.
std::vector<std::string> changes(const Json& changed, const char* key = "name")
{
    std::vector<std::string> out;
    for (const Json& c : changed) {
        std::string line = c["after"][key].get<std::string>() + ":";
        for (const Json& f : c["fields"])
            line += " " + f.get<std::string>();
        out.push_back(line);
    }
    return out;
}

// "name from to" per moved row.
std::vector<std::string> moves(const Json& moved, const char* what = "channel")
{
    std::vector<std::string> out;
    for (const Json& m : moved)
        out.push_back(m[what]["name"].get<std::string>() + " " + std::to_string(m["from"].get<int>()) + " "
            + std::to_string(m["to"].get<int>()));
    return out;
}

using Names = std::vector<std::string>;

std::string textOf(ChInfoView c)
{
    return toUtf8(displayName(c.chName(), ChInfo::kChNameSize));
}

class DatabaseDiffTest : public ::testing::Test {
protected:
    std::unique_ptr<EditorTables> a = loadSample(sample::Kind::Demo);
    std::unique_ptr<EditorTables> b = loadSample(sample::Kind::Demo);
};

TEST_F(DatabaseDiffTest, ReportListsExactlyTheEdits)
{
    removeRow(*b, 0, 1); // "City Lights"
    moveRow(*b, 0, 18, 2); // "Night Talk", now the last row, to number 3
    appendChannel(*b, 0, 20, 3, 300, "Fresh One");
    renameChannel(*b, 0, 4, "Sport Arena HD");
    b->channel(0, 11).setLocked(true); // "Drama One"
    renameSatellite(*b, 2, "Borealis 4.8W"); // its channels' "satellite" changes with it
    b->tp(6).setSymbolRate(27000); // so does the tuning of the channels on it
    appendFavourite(*b, 2, false, 11); // "Drama One" into "Kids"
    renameFavList(*b, 3, "Football");

    const Json r = report(*a, *b);
    EXPECT_FALSE(r["same"]);
    EXPECT_EQ(names(r["satellites"]["added"]), Names {});
    EXPECT_EQ(names(r["satellites"]["removed"]), Names {});
    EXPECT_EQ(changes(r["satellites"]["changed"]), Names { "Borealis 4.8W: name" });
    EXPECT_EQ(r["satellites"]["changed"][0]["before"]["name"], "Borealis 5W");
    EXPECT_EQ(moves(r["satellites"]["moved"]), Names {});

    EXPECT_EQ(r["transponders"]["added"], Json::array());
    EXPECT_EQ(r["transponders"]["removed"], Json::array());
    ASSERT_EQ(r["transponders"]["changed"].size(), 1u);
    const Json& tp = r["transponders"]["changed"][0];
    EXPECT_EQ(tp["fields"], Json::array({ "symbolRate" }));
    EXPECT_EQ(tp["before"]["symbolRate"], 27500);
    EXPECT_EQ(tp["after"]["symbolRate"], 27000);
    EXPECT_EQ(tp["after"]["index"], 6);

    const Json& tv = r["tv"];
    EXPECT_EQ(names(tv["added"]), Names { "Fresh One" });
    EXPECT_EQ(tv["added"][0]["number"], 20);
    EXPECT_EQ(names(tv["removed"]), Names { "City Lights" });
    EXPECT_EQ(changes(tv["changed"]), (Names { "Sport Arena HD: name", "Drama One: locked" }));
    EXPECT_EQ(moves(tv["moved"]), Names { "Night Talk 20 3" });
    EXPECT_EQ(r["radio"], Json::parse(R"({"added": [], "removed": [], "changed": [], "moved": []})"));

    ASSERT_EQ(r["favourites"].size(), 2u);
    const Json& kids = r["favourites"][0];
    EXPECT_EQ(kids["list"], 3);
    EXPECT_EQ(kids["name"], "Kids");
    EXPECT_FALSE(kids["renamed"]);
    // The channel's object of the TV list, as the export writes it.
    const Json tvRows = Json::parse(exportDatabase(*b, true, "tv"));
    const auto drama = std::find_if(tvRows.begin(), tvRows.end(), [](const Json& c) { return c["name"] == "Drama One"; });
    ASSERT_NE(drama, tvRows.end());
    EXPECT_EQ(kids["added"], Json::array({ *drama }));
    EXPECT_EQ(kids["removed"], Json::array());
    EXPECT_EQ(kids["moved"], Json::array());
    EXPECT_EQ(r["favourites"][1],
        Json::parse(R"({"list": 4, "name": "Football", "added": [], "removed": [], "moved": [], "renamed": true})"));

    // The text form: one line per difference.
    const DatabaseDiff diff(*a, *b);
    std::vector<std::string> lines;
    for (const DiffItem& item : diff.items())
        lines.push_back(diff.line(item));
    const Names expected = {
        "Satellites: 'Borealis 4.8W' changed: name 'Borealis 5W' -> 'Borealis 4.8W'",
        "Transponders: 'Hesperia 19E' 10984/H/27000 changed: symbolRate 27500 -> 27000",
        "TV: 'Fresh One' added at 20",
        "TV: 'City Lights' removed from 2",
        "TV: 'Sport Arena HD' changed: name 'Sport Arena' -> 'Sport Arena HD'",
        "TV: 'Drama One' changed: locked false -> true",
        "TV: 'Night Talk' moved from 20 to 3",
        "Favourites 3 'Kids': 'Drama One' added at 2",
        "Favourites 4 'Football': renamed from 'Sport'",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(DatabaseDiffTest, EveryDatabaseEqualsItself)
{
    for (const sample::NamedKind& k : sample::kKinds) {
        const auto t = loadSample(k.kind);
        const DatabaseDiff diff(*t, *t);
        EXPECT_TRUE(diff.same()) << k.name << ": " << (diff.items().empty() ? "" : diff.line(diff.items().front()));
        const Json r = Json::parse(diff.json());
        EXPECT_TRUE(r["same"]) << k.name;
        EXPECT_EQ(r["favourites"], Json::array()) << k.name;
    }
}

TEST_F(DatabaseDiffTest, SatellitesPairByIdAndNameThenUniqueNameThenId)
{
    // Another receiver numbers the satellites differently: the same names, new ids, carried by
    // their transponders too. Nothing differs.
    for (int row = 0; row < b->satCount; ++row)
        b->sat(row).setSatId(static_cast<unsigned>(40 + row));
    for (int x = 0; x < 20; ++x)
        b->tp(x).setSatId(b->tp(x).satId() + 40);
    EXPECT_TRUE(DatabaseDiff(*a, *b).same());

    // Two satellites trade rows: one moves, the other keeps its place (the earliest kept).
    std::swap_ranges(b->sat(0).bytes(), b->sat(0).bytes() + kSatRecordSize, b->sat(1).bytes());
    const Json r = report(*a, *b);
    EXPECT_EQ(moves(r["satellites"]["moved"], "satellite"), Names { "Hesperia 19E 2 1" });
    EXPECT_EQ(r["tv"]["moved"], Json::array());
    EXPECT_EQ(r["tv"]["changed"], Json::array());
}

TEST_F(DatabaseDiffTest, TranspondersAndTheirChannelsPairWithinTwoMegahertz)
{
    // "Morning News" is on transponder 0 (10714 V), "Radio Aurora" too.
    struct Case {
        const char* what;
        int shift;
        Names tpChanged, tvRemoved, tvAdded;
    };
    const Case cases[] = {
        { "2 MHz up: the same transponder", 2, { "frequency" }, {}, {} },
        { "2 MHz down", -2, { "frequency" }, {}, {} },
        { "3 MHz: another transponder", 3, {}, { "Morning News" }, { "Morning News" } },
    };
    for (const Case& c : cases) {
        b = loadSample(sample::Kind::Demo);
        b->tp(0).setFrequency(static_cast<unsigned>(10714 + c.shift));
        const Json r = report(*a, *b);
        Names fields;
        for (const Json& ch : r["transponders"]["changed"])
            for (const Json& f : ch["fields"])
                fields.push_back(f.get<std::string>());
        EXPECT_EQ(fields, c.tpChanged) << c.what;
        EXPECT_EQ(r["transponders"]["removed"].size(), c.tpChanged.empty() ? 1u : 0u) << c.what;
        EXPECT_EQ(names(r["tv"]["removed"]), c.tvRemoved) << c.what;
        EXPECT_EQ(names(r["tv"]["added"]), c.tvAdded) << c.what;
        EXPECT_EQ(r["tv"]["changed"], Json::array()) << c.what << ": the tuning is no channel change";
        EXPECT_EQ(r["tv"]["moved"], Json::array()) << c.what;
    }
}

TEST_F(DatabaseDiffTest, NearestTransponderIsPairedFirst)
{
    // Two transponders of one satellite and polarisation, 2 MHz apart, trade their records:
    // each pairs with its own frequency, not with the record in the same place.
    a->tp(2).setFrequency(10716); // NovaSat 13E V: 10714 and 10716
    b->tp(0).setFrequency(10716);
    b->tp(2).setFrequency(10714);
    const Json r = report(*a, *b);
    EXPECT_EQ(r["transponders"], Json::parse(R"({"added": [], "removed": [], "changed": []})"));
}

TEST_F(DatabaseDiffTest, ServiceIdFFFFComparesThePids)
{
    // Channels the editor added carry service id 0xFFFF: their PIDs tell them apart, so a
    // changed PID is another channel; with a real service id it is a change of the channel.
    for (EditorTables* t : { a.get(), b.get() }) {
        t->channel(0, 0).setServiceId(0xFFFF);
        t->channel(0, 5).setServiceId(0xFFFF);
        t->channel(0, 5).setTpIndex(0); // both on one transponder
    }
    b->channel(0, 0).setVideoPid(0x1FFF);
    b->channel(0, 1).setVideoPid(0x1FFF);
    const Json r = report(*a, *b);
    EXPECT_EQ(names(r["tv"]["removed"]), Names { "Morning News" });
    EXPECT_EQ(names(r["tv"]["added"]), Names { "Morning News" });
    EXPECT_EQ(changes(r["tv"]["changed"]), Names { "City Lights: videoPid" });
    // Its favourite entries follow: a channel of the other file is another entry.
    ASSERT_EQ(r["favourites"].size(), 1u);
    EXPECT_EQ(names(r["favourites"][0]["added"]), Names { "Morning News" });
    EXPECT_EQ(names(r["favourites"][0]["removed"]), Names { "Morning News" });
}

TEST_F(DatabaseDiffTest, MovesAreTheFewestThatExplainTheNewOrder)
{
    struct Case {
        const char* what;
        void (*edit)(EditorTables&);
        Names moved;
    };
    const Case cases[] = {
        { "a deleted and an added channel move nothing",
            [](EditorTables& t) {
                removeRow(t, 0, 3);
                appendChannel(t, 0, 20, 0, 400, "Newcomer");
                moveRow(t, 0, 19, 0);
            },
            {} },
        { "two neighbours swap: the later one of the first order moved", [](EditorTables& t) { moveRow(t, 0, 0, 1); },
            { "City Lights 2 1" } },
        { "the first channel to the end", [](EditorTables& t) { moveRow(t, 0, 0, 19); }, { "Morning News 1 20" } },
        { "three reversed: two moved",
            [](EditorTables& t) {
                moveRow(t, 0, 2, 0);
                moveRow(t, 0, 2, 1);
            },
            { "Cinema Blue 3 1", "City Lights 2 2" } },
    };
    for (const Case& c : cases) {
        b = loadSample(sample::Kind::Demo);
        c.edit(*b);
        EXPECT_EQ(moves(report(*a, *b)["tv"]["moved"]), c.moved) << c.what;
    }
}

// The moves against a search through every subset: the first ten TV channels shuffled, the
// moved ones must be the complement of the longest subset still in order, of several the one
// whose first-order positions come first.
TEST_F(DatabaseDiffTest, MovesMatchASearchThroughEverySubset)
{
    constexpr int n = 10;
    std::mt19937 rng(7);
    for (int round = 0; round < 25; ++round) {
        b = loadSample(sample::Kind::Demo);
        std::array<int, n> order; // order[newRow] = old row
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), rng);
        ChList list = b->chList(0);
        for (int p = 0; p < n; ++p)
            list.setEntry(p, static_cast<unsigned>(order[static_cast<std::size_t>(p)])); // demo: record = row
        std::vector<int> best; // old rows kept, ascending
        for (unsigned mask = 0; mask < 1u << n; ++mask) {
            std::vector<int> kept;
            bool inOrder = true;
            for (int p = 0; p < n; ++p)
                if (mask >> p & 1u) {
                    const int old = order[static_cast<std::size_t>(p)];
                    inOrder = inOrder && (kept.empty() || kept.back() < old);
                    kept.push_back(old);
                }
            if (inOrder && (kept.size() > best.size() || (kept.size() == best.size() && kept < best)))
                best = kept;
        }
        std::set<std::string> expected;
        for (int old = 0; old < n; ++old)
            if (std::find(best.begin(), best.end(), old) == best.end())
                expected.insert(textOf(std::as_const(*a).channel(0, old)));
        std::set<std::string> moved;
        const Json r = report(*a, *b);
        for (const Json& m : r["tv"]["moved"])
            moved.insert(m["channel"]["name"].get<std::string>());
        EXPECT_EQ(moved, expected) << "round " << round;
    }
}

TEST_F(DatabaseDiffTest, FavouriteListsReportAddedRemovedAndMovedEntries)
{
    // "Music": Radio Aurora, Jazz Corner, Classic Wave, Music Box (TV).
    FavInfo f = b->fav();
    f.setFavEntry(4, 0, makeFavEntry(false, 7)); // Music Box first
    f.setFavEntry(4, 1, makeFavEntry(true, 0));
    f.setFavEntry(4, 2, makeFavEntry(true, 1));
    f.setFavEntry(4, 3, makeFavEntry(true, 5)); // Folk Roots instead of Classic Wave
    const Json r = report(*a, *b);
    ASSERT_EQ(r["favourites"].size(), 1u);
    const Json& music = r["favourites"][0];
    EXPECT_EQ(music["list"], 5);
    EXPECT_EQ(names(music["added"]), Names { "Folk Roots" });
    EXPECT_EQ(names(music["removed"]), Names { "Classic Wave" });
    EXPECT_EQ(moves(music["moved"]), Names { "Music Box 4 1" });
    EXPECT_EQ(r["radio"]["changed"], Json::array()) << "favBits are no channel change";
}

} // namespace
} // namespace quillon::test
