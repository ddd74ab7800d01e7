// Transponder lists from the public sources: reading satellites.xml and .ini lists, the
// merge into one satellite (matched, updated, added, duplicates, DVB-S2, circular, remove
// missing, room), and the satellites.xml export read back changing nothing.
#include "TransponderImport.h"

#include "NameText.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <tuple>

namespace quillon::test {
namespace {

// Copies exactly the characters of the view, with no terminating zero added, so a text that is cut
// off in the middle reaches the parser cut off at that very byte.
std::vector<std::uint8_t> bytesOf(std::string_view text)
{
    return { text.begin(), text.end() };
}

// The byte vector is a temporary that dies when the call returns. The tests read names, rows and
// messages from the result afterwards, so the result has to own its strings rather than point into
// the input.
SourceRead parse(std::string_view text)
{
    return parseTransponderSource(bytesOf(text));
}

// The image has to be in place before loadTables runs, because the tables are filled from it. Each
// call gives an independent set of tables, so a test can change its own without affecting
// another's.
std::unique_ptr<EditorTables> loaded(sample::Kind kind)
{
    auto t = std::make_unique<EditorTables>();
    t->image = sample::image(kind);
    t->loadTables();
    return t;
}

// frequency, polarisation, symbol rate, FEC text: a transponder as the lists show it.
using Tp = std::tuple<int, char, int, std::string>;

// Follows the satellite's own list instead of scanning the transponder table, so the result is in
// the satellite's order. A test comparing it with an expected vector therefore checks the
// positions as well as the values.
std::vector<Tp> satelliteTps(const EditorTables& t, int row)
{
    std::vector<Tp> out;
    for (int j = 0; j < t.sat(row).tpCount(); ++j) {
        // The satellite's list holds slot numbers of the transponder table, hence the two lookups:
        // list position j gives a slot, and the slot gives the record.
        const TpInfoView tp = t.tp(t.sat(row).tpList(j));
        const char* fec[] = { "1/2", "2/3", "3/4", "5/6", "6/7", "7/8", "AUTO" };
        // FEC codes 0 to 6 index the array in this order; a code from 7 upwards shows as "?"
        // instead of reading past the array's end.
        out.emplace_back(tp.frequency(), tp.polarization() ? 'H' : 'V', tp.symbolRate(), tp.fec() < 7 ? fec[tp.fec()] : "?");
    }
    return out;
}

// Appends a transponder no channel uses to satellite row (the demo's five are all in use).
void addUnused(EditorTables& t, int row, int frequency, bool horizontal)
{
    // Takes the first slot that is not in use. The search has no bound of its own, so the tables
    // passed in must still have a free slot.
    int slot = 0;
    while (t.tp(slot).tpState() == TpInfoView::kStateInUse)
        ++slot;
    // TpInfo is a view on the record's bytes: the setters below write straight into the table, and
    // nothing has to be stored back afterwards.
    TpInfo tp = t.tp(slot);
    tp.setSatId(t.sat(row).satId());
    tp.setPolarization(horizontal);
    tp.setFec(kFecCodeAuto);
    tp.setFrequency(static_cast<unsigned>(frequency));
    tp.setSymbolRate(27500);
    tp.setReleasedBit(0);
    // Marking the slot as in use makes a second call pass over it, so two calls in a row fill two
    // different slots.
    tp.setTpState(TpInfoView::kStateInUse);
    SatInfo s = t.sat(row);
    // The entry goes in at index tpCount while the count is still the old one. With five
    // transponders the slot lands at index 5 and the count then becomes 6; raising the count first
    // would put the entry at 6 and leave 5 unset.
    s.setTpList(s.tpCount(), static_cast<unsigned>(slot));
    s.setTpCount(s.tpCount() + 1u);
}

// Everything but the satellite table and the transponder table: channels, lists, favourites.
bool channelsAlike(const EditorTables& a, const EditorTables& b)
{
    // The satellite and transponder tables are left out because an import may change them;
    // otherSatellitesAlike compares those for the satellites that were not the target.
    return a.chLists == b.chLists && a.tvChannels == b.tvChannels && a.radioChannels == b.radioChannels && a.favInfo == b.favInfo;
}

// Compares the raw bytes of each satellite except the one at row, then those of the transponders
// it lists, so a change in a field no accessor reads would show too.
bool otherSatellitesAlike(const EditorTables& a, const EditorTables& b, int row)
{
    for (int r = 0; r < a.satCount; ++r) {
        if (r == row)
            continue;
        if (std::memcmp(a.sat(r).bytes(), b.sat(r).bytes(), kSatRecordSize) != 0)
            return false;
        // Both sides are looked up through a's list. That is sound only because the satellite
        // records were found equal just above, so b's list names the same slots.
        for (int j = 0; j < a.sat(r).tpCount(); ++j)
            if (std::memcmp(a.tp(a.sat(r).tpList(j)).bytes(), b.tp(a.sat(r).tpList(j)).bytes(), kTpRecordSize) != 0)
                return false;
    }
    return true;
}

// The demo's NovaSat 13E holds 10714 V, 10964 H, 11214 V, 11464 H, 11714 V (22000 AUTO on V,
// 27500 3/4 on H), every one used by channels.
constexpr std::string_view kNovaIni = "[SATTYPE]\r\n"
                                      "1=0130\r\n"
                                      "2=NovaSat 13.0E\r\n"
                                      "\r\n"
                                      "[DVB]\r\n"
                                      "0=9\r\n"
                                      "1=10715,V,22000,Auto,DVB-S,QPSK\r\n" // 10714 within 2 MHz: unchanged but for 1 MHz
                                      "2=10964,H,27500,34,DVB-S,QPSK\r\n" // exactly as it is
                                      "3=11214,V,30000,56,DVB-S,QPSK\r\n" // new symbol rate and FEC
                                      "4=11216,V,22000,56,DVB-S,QPSK\r\n" // within 2 MHz of row 3: collapsed
                                      "5=12000,R,27500,78,DVB-S,QPSK\r\n" // circular right: a new V
                                      "6=12100,L,27500,12,DVB-S,QPSK\r\n" // circular left: a new H
                                      "7=12300,H,30000,23,DVB-S2,8PSK\r\n" // DVB-S2: skipped
                                      "8=12400,V,27500,910,DVB-S,QPSK\r\n" // a FEC only DVB-S2 has: skipped
                                      "9=11464,V,27500,34,DVB-S,QPSK\r\n" // 11464 is H: a new V
                                      "[UPDATE]\r\n"
                                      "1=2024-05-01\r\n";

TEST(TransponderSourceTest, ReadsBothFormsIntoTheReceiversUnits)
{
    struct Case {
        const char* what;
        std::string text;
        // A FEC of -1 stands for a rate the receiver has no code for. The row is still read and
        // kept, and is judged later by skip().
        std::vector<std::tuple<int, int, bool, bool, int, bool>> expected; // MHz, kS/s, H, circular, FEC code, DVB-S2
        std::string name;
        // Tenths of a degree, east positive and west negative: 0.8W is -8 and 5.0W is -50.
        int position;
    };
    // The numbers sit on the edges of the conversion. In the XML, 10778500 kHz is 10778.5 MHz and
    // becomes 10779, and 24499800 S/s becomes 24500 kS/s. A row without a system counts as DVB-S,
    // while modulation 2 makes a row DVB-S2 even with system 0. Circular left maps to H and
    // circular right to V. In the .ini text, 3550 is 355.0 degrees counted eastwards, which is 360
    // - 355 = 5.0W, and a row that ends after the FEC is taken as DVB-S.
    const Case cases[] = {
        { "satellites.xml: kHz and S/s rounded, every polarisation, FEC and system",
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n"
            "<sat name=\"Thor 5/6/7 (0.8W)\" flags=\"1\" position=\"-8\">\n"
            "<transponder frequency=\"10778500\" symbol_rate=\"24499800\" polarization=\"0\" fec_inner=\"5\" system=\"0\" "
            "modulation=\"1\" rolloff=\"0\" pilot=\"2\" inversion=\"2\"/>\n"
            "<transponder frequency=\"10872000\" symbol_rate=\"25000000\" polarization=\"1\" fec_inner=\"0\"/>\n"
            "<transponder frequency=\"11216000\" symbol_rate=\"24500000\" polarization=\"2\" fec_inner=\"1\" system=\"0\"/>\n"
            "<transponder frequency=\"11247000\" symbol_rate=\"24500000\" polarization=\"3\" fec_inner=\"4\" system=\"0\"/>\n"
            "<transponder frequency=\"11325000\" symbol_rate=\"30000000\" polarization=\"0\" fec_inner=\"3\" system=\"1\" "
            "modulation=\"2\" is_id=\"0\" pls_mode=\"0\" pls_code=\"1\"/>\n"
            "<transponder frequency=\"11400000\" symbol_rate=\"30000000\" polarization=\"1\" fec_inner=\"9\" system=\"0\"/>\n"
            "<transponder frequency=\"11420000\" symbol_rate=\"30000000\" polarization=\"1\" fec_inner=\"2\" system=\"0\" "
            "modulation=\"2\"/>\n"
            "</sat>\n</satellites>\n",
            { { 10779, 24500, true, false, kFecCode78, false }, { 10872, 25000, false, false, kFecCodeAuto, false },
                { 11216, 24500, true, true, kFecCode12, false }, { 11247, 24500, false, true, kFecCode56, false },
                { 11325, 30000, true, false, kFecCode34, true }, { 11400, 30000, false, false, -1, false },
                { 11420, 30000, false, false, kFecCode23, true } },
            "Thor 5/6/7 (0.8W)", -8 },
        { ".ini with CRLF, comments, west position and short rows",
            "; from a public list\r\n[SATTYPE]\r\n1=3550\r\n2=Borealis 5.0W\r\n[DVB]\r\n0=3\r\n1=10714.6,h,22000,23\r\n"
            "2=10758,L,30000,35,DVB-S2,8PSK\r\n3=10800,V,27500,AUTO,DVB-S,QPSK\r\n",
            { { 10715, 22000, true, false, kFecCode23, false }, { 10758, 30000, true, true, -1, true },
                { 10800, 27500, false, false, kFecCodeAuto, false } },
            "Borealis 5.0W", -50 },
    };
    for (const Case& c : cases) {
        const SourceRead r = parse(c.text);
        // An ASSERT, because the lines below dereference the source. It carries the parser's own
        // message, which is the quickest way to see which line of the text was refused.
        ASSERT_TRUE(r.source) << c.what << ": " << r.error;
        ASSERT_EQ(r.source->satellites.size(), 1u) << c.what;
        const SourceSatellite& s = r.source->satellites[0];
        EXPECT_EQ(s.name, c.name) << c.what;
        EXPECT_EQ(s.position, c.position) << c.what;
        // The rows are gathered into tuples and compared in one go, so a missing, extra or
        // reordered row fails as well as a wrong value.
        std::vector<std::tuple<int, int, bool, bool, int, bool>> got;
        for (const SourceTransponder& t : s.transponders)
            got.emplace_back(t.frequency, t.symbolRate, t.horizontal, t.circular, t.fec, t.dvbS2);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST(TransponderSourceTest, RefusesWhatIsNeitherFormWithTheReason)
{
    const std::pair<std::string, const char*> cases[] = {
        { "", "neither a satellites.xml file nor an .ini transponder list" },
        { "frequency,polarisation\n10714,H\n", "neither a satellites.xml file" },
        { "<html><body>list</body></html>", "neither a satellites.xml file" },
        { "<satellites><sat name=\"A\" position=\"192\">\n<transponder frequency=\"1\"", "line 2: not well-formed XML" },
        { "<satellites></satellites>", "lists no satellite" },
        { "[DVB]\n0=1\n1=10714,H,22000,34\n", "needs [SATTYPE] with 1=position and 2=name" },
        { "[SATTYPE]\n1=0192\n2=A\n[DVB]\n1=10714,X,22000,34\n", "line 5: the polarisation must be H, V, L or R" },
        { "[SATTYPE]\n1=0192\n2=A\n[DVB]\n1=10714,H\n", "line 5: a transponder is frequency" },
        { "[SATTYPE]\n1=4000\n2=A\n[DVB]\n", "line 2: the position must be four digits" },
        // One long line of commas is no list: refused at that line, before it is split.
        { "[SATTYPE]\r1=0192\r2=A\r[DVB]\r1=10714,H,22000,34" + std::string(5000, ',') + "\r",
            "line 5: longer than 4096 bytes; not an .ini transponder list" },
    };
    for (const auto& [text, message] : cases) {
        const SourceRead r = parse(text);
        EXPECT_FALSE(r.source) << text;
        // Looks for the fragment anywhere in the message, so the rest of the wording can change
        // without breaking the test.
        EXPECT_NE(r.error.find(message), std::string::npos) << text << "\n" << r.error;
    }
}

// A list of several satellites: only the chosen one's rows are judged. Another satellite's
// impossible position or unreadable rows stop nothing; the chosen one's rows that the
// receiver cannot use are skipped, each counted under its reason.
TEST(TransponderSourceTest, OnlyTheChosenSatellitesRowsAreJudged)
{
    using Skip = SourceTransponder::Skip;
    // Each row ends in exactly one newline. The line numbers expected further down rely on that.
    const auto row = [](const char* attributes) { return "<transponder " + std::string(attributes) + "/>\n"; };
    struct Row {
        const char* attributes;
        Skip skip;
    };
    // Only the first and last rows are usable. The five DvbS2OrRange rows differ in their cause:
    // system 1, modulation 2, an fec_inner of 7, 51430 kS/s where 45000 is the most, and 99000 MHz
    // where 65000 is the most. An fec_inner of 10 is counted as unknown instead, and polarization
    // 7 makes the whole row unreadable.
    const Row rows[] = {
        { R"(frequency="10714000" symbol_rate="22000000" polarization="0" fec_inner="3" system="0" modulation="1")", Skip::None },
        { R"(frequency="10729000" symbol_rate="22000000" polarization="1" fec_inner="3" system="1" modulation="1")",
            Skip::DvbS2OrRange },
        { R"(frequency="10744000" symbol_rate="22000000" polarization="0" fec_inner="3" system="0" modulation="2")",
            Skip::DvbS2OrRange },
        { R"(frequency="10758000" symbol_rate="22000000" polarization="0" fec_inner="7" system="0")", Skip::DvbS2OrRange },
        { R"(frequency="10773000" symbol_rate="51430000" polarization="0" fec_inner="3" system="0")", Skip::DvbS2OrRange },
        { R"(frequency="99000000" symbol_rate="27500000" polarization="0" fec_inner="3")", Skip::DvbS2OrRange },
        { R"(frequency="10788000" symbol_rate="27500000" polarization="0" fec_inner="10" system="0")", Skip::UnknownFec },
        { R"(frequency="10803000" symbol_rate="27500000" polarization="7")", Skip::Unreadable },
        { R"(frequency="10818000" symbol_rate="27500000" polarization="1" fec_inner="5" system="0")", Skip::None },
    };
    std::string xml = "<?xml version=\"1.0\"?>\n<satellites>\n<sat name=\"Far Away\" position=\"1801\">\n"
        + row("frequency=\"x\" symbol_rate=\"y\"") + row("frequency=\"4000000\" symbol_rate=\"99000000\" polarization=\"0\"")
        + "</sat>\n<sat name=\"Astra 19.2E\" position=\"192\">\n";
    for (const Row& r : rows)
        xml += row(r.attributes);
    xml += "</sat>\n<sat name=\"Dark 13.0E\" position=\"130\">\n"
        + row("frequency=\"11000000\" symbol_rate=\"30000000\" polarization=\"0\" fec_inner=\"2\" system=\"1\"")
        + "</sat>\n</satellites>\n";
    const SourceRead r = parse(xml);
    ASSERT_TRUE(r.source) << r.error;
    const auto& sats = r.source->satellites;
    ASSERT_EQ(sats.size(), 3u);
    EXPECT_FALSE(sats[0].positionKnown);
    EXPECT_TRUE(sats[1].positionKnown);
    EXPECT_EQ(sats[1].line, 7);
    ASSERT_EQ(sats[1].transponders.size(), std::size(rows));
    // Rows that cannot be used stay in the list with their line and reason, so index i here is
    // still row i of the text.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(sats[1].transponders[i].skip(), rows[i].skip) << rows[i].attributes;
        EXPECT_EQ(sats[1].transponders[i].line, 8 + static_cast<int>(i));
    }

    // The impossible position is never found by position, only by name.
    std::string error;
    EXPECT_EQ(pickSourceSatellite(*r.source, 192, "", &error), 1);
    // A lookup at 0.0E must not hit the satellite whose position was impossible, as it would if an
    // unknown position were treated as a plain 0.
    EXPECT_EQ(pickSourceSatellite(*r.source, 0, "", &error), std::nullopt);
    EXPECT_EQ(pickSourceSatellite(*r.source, std::nullopt, "far away", &error), 0);

    auto t = loaded(sample::Kind::Demo);
    // The plan accounts for all nine rows: 2 added, 5 skipped as DVB-S2 or out of range, 1 with an
    // unknown FEC and 1 unreadable.
    const TpImportPlan plan = planTransponderImport(*t, 1, sats[1], false);
    EXPECT_EQ(plan.counts.added, 2);
    EXPECT_EQ(plan.counts.skippedDvbS2, 5);
    EXPECT_EQ(plan.counts.unknownFec, 1);
    EXPECT_EQ(plan.counts.unreadable, 1);
    // The whole sentence is compared, zeros included. Unreadable rows come after the semicolon,
    // apart from the other counts.
    EXPECT_EQ(tpImportSummary(plan.counts),
        "added 2, updated 0, unchanged 0, skipped as DVB-S2 or out of range 5, skipped for unknown FEC 1, removed 0, kept "
        "because channels use them 0, did not fit 0; unreadable rows skipped 1");

    // A satellite without a usable row is refused, with the line it starts at.
    EXPECT_EQ(unusableSourceSatellite(sats[1]).english(), u"");
    EXPECT_EQ(unusableSourceSatellite(sats[2]).englishUtf8(),
        "line 18: the satellite \"Dark 13.0E\" has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to 45000 "
        "kS/s, a known FEC)");
    // This one is refused for its rows and not for its position: the first has no readable
    // numbers, and the second asks for 99000 kS/s, beyond the 45000 limit.
    EXPECT_NE(unusableSourceSatellite(sats[0]).englishUtf8().find("line 3: the satellite \"Far Away\""), std::string::npos);
}

// .ini lines end in LF, CR LF or CR alone; a [DVB] count that disagrees with the rows is
// read with a warning naming both.
TEST(TransponderSourceTest, IniLineEndsAndTheAnnouncedCount)
{
    // The count line announces three transponders but only two rows follow, which gives the
    // warning. It is the fifth line, and the second transponder the seventh.
    const std::string lines[]
        = { "[SATTYPE]", "1=0192", "2=Astra 19.2E", "[DVB]", "0=3", "1=10714,H,22000,34", "2=10729,V,22000,56" };
    for (const char* end : { "\n", "\r\n", "\r" }) {
        std::string text;
        for (const std::string& l : lines)
            text += l + end;
        const SourceRead r = parse(text);
        ASSERT_TRUE(r.source) << r.error;
        const SourceSatellite& s = r.source->satellites[0];
        EXPECT_EQ(s.name, "Astra 19.2E");
        ASSERT_EQ(s.transponders.size(), 2u);
        EXPECT_EQ(s.transponders[1].line, 7);
        // Comparing the whole vector also proves that there is no second warning.
        EXPECT_EQ(r.source->warnings,
            std::vector<std::string> { "line 5: [DVB] 0=3 announces 3 transponders, but the list holds 2; the 2 are read" });
    }
    const SourceRead agreed = parse("[SATTYPE]\n1=0192\n2=A\n[DVB]\n0=1\n1=10714,H,22000,34\n");
    ASSERT_TRUE(agreed.source);
    EXPECT_TRUE(agreed.source->warnings.empty());
}

TEST(TransponderSourceTest, PositionsAndPickingTheSourceSatellite)
{
    struct Pos {
        const char* text;
        std::optional<int> tenths;
    };
    // Whole degrees, surrounding blanks and a lower-case letter are accepted. Refused are a value
    // above 180.0, a second decimal, a missing letter or number, and a minus sign, since the
    // letter alone gives the direction.
    const Pos positions[]
        = { { "19.2E", 192 }, { "5.0W", -50 }, { " 13e ", 130 }, { "0.8w", -8 }, { "180.0E", 1800 }, { "180.1E", std::nullopt },
              { "19.25E", std::nullopt }, { "19.2", std::nullopt }, { "E", std::nullopt }, { "-5W", std::nullopt } };
    for (const Pos& p : positions)
        EXPECT_EQ(parsePosition(p.text), p.tenths) << p.text;
    EXPECT_EQ(positionText(-50), "5.0W");
    // Zero is written with E, so the text form of a position always carries a letter and
    // parsePosition can read it back.
    EXPECT_EQ(positionText(0), "0.0E");
    EXPECT_EQ(positionInName("Astra 19.2E"), 192);
    // The digits of 5/6/7 must not be mistaken for a position; only the number directly before the
    // direction letter counts.
    EXPECT_EQ(positionInName("Thor 5/6/7 (0.8W)"), -8);
    EXPECT_EQ(positionInName("Meridian C"), std::nullopt);
    EXPECT_EQ(positionInName("Sat 11W"), -110);

    TransponderSource src;
    // The last two share 5.0W and the word Eutelsat, so neither the position nor that part of the
    // name is enough to choose between them.
    src.satellites = { { "Astra 1KR/1L/1M/1N (19.2E)", 192, {} }, { "Hot Bird 13B/13C/13E (13.0E)", 130, {} },
        { "Eutelsat 5 West B (5.0W)", -50, {} }, { "Eutelsat 5 West A (5.0W)", -50, {} } };
    std::string error;
    EXPECT_EQ(pickSourceSatellite(src, 130, "", &error), 1);
    // Part of a name is enough as long as a single satellite contains it, and case does not
    // matter.
    EXPECT_EQ(pickSourceSatellite(src, std::nullopt, "hot bird", &error), 1);
    EXPECT_EQ(pickSourceSatellite(src, std::nullopt, "ASTRA 1KR/1L/1M/1N (19.2E)", &error), 0);
    const std::pair<std::optional<int>, const char*> refused[]
        = { { 90, "" }, { -50, "" }, { std::nullopt, "Eutelsat" }, { std::nullopt, "Intelsat" }, { std::nullopt, "" } };
    // Matched with refused by index, so both arrays need the same length and order.
    const char* why[] = { "no satellite at 9.0E", "several satellites of the list fit: \"Eutelsat 5 West B (5.0W)\" (5.0W)",
        "several", "no satellite named \"Intelsat\"", "the list holds 4 satellites" };
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_EQ(pickSourceSatellite(src, refused[i].first, refused[i].second, &error), std::nullopt) << i;
        EXPECT_NE(error.find(why[i]), std::string::npos) << error;
    }
}

TEST(TransponderMergeTest, MatchesUpdatesAddsAndSkipsWithoutTouchingAnythingElse)
{
    auto t = loaded(sample::Kind::Demo);
    addUnused(*t, 0, 12600, true); // not in the list: removable
    addUnused(*t, 0, 12301, true); // within 2 MHz of the list's DVB-S2 12300 H: the list has it
    // Taken after both extra transponders were added, so it is the common starting point for both
    // passes below. NovaSat now lists seven: its own five, then 12600 H and 12301 H.
    const auto before = std::make_unique<EditorTables>(*t);
    const SourceRead r = parse(kNovaIni);
    ASSERT_TRUE(r.source) << r.error;
    const SourceSatellite& src = r.source->satellites[0];

    for (const bool removeMissing : { false, true }) {
        // A fresh copy for each mode; otherwise the second pass would find the first one's
        // additions already present and count them as unchanged.
        auto m = std::make_unique<EditorTables>(*before);
        const TpImportPlan plan = planTransponderImport(*m, 0, src, removeMissing);
        applyTransponderImport(*m, plan);
        // Traced from the nine rows of kNovaIni: added are 12000 V, 12100 H and 11464 V; updated
        // 10714 to 10715 and the new rate and FEC of 11214; unchanged 10964; skipped rows 7 and 8;
        // duplicate row 4. That makes nine, since the two circular rows are also among the added.
        // With remove missing, 12600 H goes, while 11464 H and 11714 V are kept for their
        // channels.
        TpImportCounts counts { .added = 3,
            .updated = 2,
            .unchanged = 1,
            .skippedDvbS2 = 2,
            .removed = removeMissing ? 1 : 0,
            .kept = removeMissing ? 2 : 0,
            .noRoom = 0,
            .duplicates = 1,
            .circular = 2 };
        EXPECT_EQ(plan.counts, counts) << tpImportSummary(plan.counts);
        // Matched transponders are updated where they stand, a removed one closes its gap, and new
        // ones follow at the end in the order of the list.
        std::vector<Tp> expected = { { 10715, 'V', 22000, "AUTO" }, { 10964, 'H', 27500, "3/4" }, { 11214, 'V', 30000, "5/6" },
            { 11464, 'H', 27500, "3/4" }, { 11714, 'V', 22000, "AUTO" } };
        if (!removeMissing)
            expected.push_back({ 12600, 'H', 27500, "AUTO" });
        // Present in both modes: the DVB-S2 row at 12300 H cannot be imported, but it still shows
        // that the list knows this transponder, so it does not count as missing.
        expected.push_back({ 12301, 'H', 27500, "AUTO" });
        for (const Tp& added :
            { Tp { 12000, 'V', 27500, "7/8" }, Tp { 12100, 'H', 27500, "1/2" }, Tp { 11464, 'V', 27500, "3/4" } })
            expected.push_back(added);
        EXPECT_EQ(satelliteTps(*m, 0), expected) << "remove missing " << removeMissing;
        // The transponders channels use (11464 H and 11714 V lack from the list) stay.
        EXPECT_TRUE(channelsAlike(*m, *before));
        EXPECT_TRUE(otherSatellitesAlike(*m, *before, 0));
        // Only bytes 26 to 33 of the satellite's record are compared, because its transponder list
        // and count do change.
        EXPECT_EQ(std::memcmp(m->sat(0).bytes() + 26, before->sat(0).bytes() + 26, 8), 0) << "antenna settings kept";
        // Each new transponder is its satellite's and in use; the removed slot is free again.
        for (int j = 5; j < m->sat(0).tpCount(); ++j)
            EXPECT_EQ(m->tp(m->sat(0).tpList(j)).satId(), m->sat(0).satId());
        if (removeMissing) {
            EXPECT_EQ(plan.entries[2].action, TpImportEntry::Action::Remove);
        }
    }

    // A list of DVB-S2 transponders only changes nothing, even with remove missing.
    const SourceRead s2
        = parse("[SATTYPE]\n1=0130\n2=N\n[DVB]\n1=12600,H,27500,23,DVB-S2,8PSK\n2=10800,V,27500,34,DVB-S2,QPSK\n");
    ASSERT_TRUE(s2.source);
    auto m = std::make_unique<EditorTables>(*before);
    // 12301 H is near neither row of this list and no channel uses it, yet it stays: a list
    // without one usable row must not empty a satellite.
    const TpImportPlan plan = planTransponderImport(*m, 0, s2.source->satellites[0], true);
    applyTransponderImport(*m, plan);
    EXPECT_FALSE(plan.changes());
    EXPECT_EQ(plan.counts.skippedDvbS2, 2);
    EXPECT_EQ(m->satTable, before->satTable);
    EXPECT_EQ(m->tpTable, before->tpTable);
}

TEST(TransponderMergeTest, WhatDoesNotFitIsCounted)
{
    auto t = loaded(sample::Kind::Demo);
    SourceSatellite src { "N", 130, {} };
    // Steps of 5 MHz keep the rows outside each other's 2 MHz tolerance, and 3000 to 3995 MHz is
    // far from the satellite's own frequencies, so nothing matches or collapses.
    for (int k = 0; k < 200; ++k)
        src.transponders.push_back({ .frequency = 3000 + 5 * k, .symbolRate = 27500, .horizontal = true });
    // 200 to a satellite: the five it has leave room for 195.
    TpImportPlan plan = planTransponderImport(*t, 0, src, false);
    applyTransponderImport(*t, plan);
    EXPECT_EQ(plan.counts.added, 195);
    EXPECT_EQ(plan.counts.noRoom, 5);
    EXPECT_EQ(t->sat(0).tpCount(), 200);
    // Rows are taken in list order until the satellite is full, so the last one in is number 194,
    // at 3970 MHz, and the five after it are dropped.
    EXPECT_EQ(std::get<0>(satelliteTps(*t, 0).back()), 3000 + 5 * 194);
    // With remove missing, the transponders no channel uses make room: none here.
    plan = planTransponderImport(*t, 0, src, true);
    EXPECT_EQ(plan.counts.unchanged, 195);
    EXPECT_EQ(plan.counts.kept, 5);
    EXPECT_EQ(plan.counts.noRoom, 5);

    // A full table: nothing can be added to any satellite.
    auto full = loaded(sample::Kind::Demo);
    // Fills each free slot without adding it to a satellite's list. The satellite still has room,
    // so it is the table alone that stops the import.
    for (int x = 0; x < kTpCapacity; ++x)
        full->tp(x).setTpState(TpInfoView::kStateInUse);
    plan = planTransponderImport(*full, 1, src, false);
    EXPECT_EQ(plan.counts.noRoom, 200);
    const auto before = std::make_unique<EditorTables>(*full);
    applyTransponderImport(*full, plan);
    EXPECT_EQ(full->satTable, before->satTable);
}

TEST(TransponderMergeTest, TheSatellitesXmlExportReadBackChangesNothing)
{
    auto t = loaded(sample::Kind::Full);
    const auto before = std::make_unique<EditorTables>(*t);
    // Counts the 6/7 transponders in use, which is the number the export has to report as written
    // with auto FEC.
    int sixSevenths = 0;
    for (int x = 0; x < kTpCapacity; ++x)
        sixSevenths += t->tp(x).tpState() == TpInfoView::kStateInUse && t->tp(x).fec() == kFecCode67;
    int autoFec = 0;
    const std::string xml = exportSatellitesXml(*t, &autoFec);
    EXPECT_EQ(autoFec, sixSevenths);
    // The sample must contain at least one 6/7 transponder, or the special case below would be
    // tested on nothing.
    EXPECT_GT(sixSevenths, 0);
    const SourceRead r = parse(xml);
    ASSERT_TRUE(r.source) << r.error;
    ASSERT_EQ(static_cast<int>(r.source->satellites.size()), t->satCount);
    for (int row = 0; row < t->satCount; ++row) {
        const std::string name = toUtf8(displayName(t->sat(row).satName(), SatInfoView::kSatNameSize));
        std::string error;
        // Picking by the name alone works only while no satellite's name is contained in
        // another's; an ambiguous name would stop the test here with the reason.
        const std::optional<int> picked = pickSourceSatellite(*r.source, std::nullopt, name, &error);
        ASSERT_TRUE(picked) << error;
        const SourceSatellite& sat = r.source->satellites[static_cast<std::size_t>(*picked)];
        // The tables give no position here, so it comes from the name, and a satellite whose name
        // has none is expected at 0.
        EXPECT_EQ(sat.position, positionInName(name).value_or(0)) << name;
        // Remove missing is on, so a transponder the export left out would show up as removed or
        // kept instead of going unnoticed.
        const TpImportPlan plan = planTransponderImport(*t, row, sat, true);
        // None of the counts can be negative, so a sum of zero means that each is zero. Updates
        // are left out of it because a 6/7 may legitimately turn into auto.
        EXPECT_EQ(plan.counts.added + plan.counts.removed + plan.counts.noRoom + plan.counts.skippedDvbS2, 0) << name;
        applyTransponderImport(*t, plan);
    }
    // satellites.xml has no code for 6/7: such a transponder may come back as auto; nothing
    // else changes.
    EXPECT_TRUE(t->satTable == before->satTable);
    for (int x = 0; x < kTpCapacity; ++x) {
        // Works on a copy of the record, so putting 6/7 back for the comparison does not alter the
        // tables that are exported again below.
        std::array<std::uint8_t, kTpRecordSize> record;
        std::memcpy(record.data(), t->tp(x).bytes(), kTpRecordSize);
        const TpInfo tp(record.data());
        // Forgives just this one change, from 6/7 to auto; a different FEC, or an auto where
        // another code was, still fails the comparison.
        if (before->tp(x).fec() == kFecCode67 && tp.fec() == kFecCodeAuto)
            tp.setFec(kFecCode67);
        ASSERT_EQ(std::memcmp(tp.bytes(), before->tp(x).bytes(), kTpRecordSize), 0) << "transponder " << x;
    }
    EXPECT_TRUE(channelsAlike(*t, *before));
    // Again: now nothing at all changes.
    const SourceRead again = parse(exportSatellitesXml(*t));
    ASSERT_TRUE(again.source);
    for (int row = 0; row < t->satCount; ++row)
        EXPECT_FALSE(planTransponderImport(*t, row, again.source->satellites[static_cast<std::size_t>(row)], true).changes());
}

} // namespace
} // namespace quillon::test
