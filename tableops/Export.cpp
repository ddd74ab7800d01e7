// The export of a loaded database: each list as rows of named fields, in receiver order,
// written as JSON or CSV. Shared by the editor's File > Export..., quillon-tool export and the
// fuzz target.
#include "Export.h"

#include "NameText.h"
#include "TableFacts.h"
#include "TuningText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quillon {
namespace {

// Keys keep the order of the fields.
using Json = nlohmann::ordered_json;

// Names as everything shows them (TableFacts.h): an erased field is empty.
std::string satName(const EditorTables& t, int row)
{
    return toUtf8(satelliteName(t, row));
}
std::string chName(const EditorTables& t, int list, int index)
{
    return toUtf8(channelName(t, list, index));
}

// The port, the mini DiSEqC setting and the tone burst together pick one entry of kDiseqcTexts, so
// the three settings leave the export as a single text.
std::string diseqcText(SatInfoView s)
{
    return toUtf8(kDiseqcTexts[diseqcChoice(s.diseqcPort(), s.miniDiseqc(), s.toneBurst())]);
}

using Field = ExportField;
using Row = ExportRow;

// These four builders fill just the member their kind uses and leave the other at empty or 0, so
// that fields with the same key and value also compare equal under the defaulted operator== of
// ExportField.
Field num(std::string key, long long v)
{
    return { Field::Number, std::move(key), {}, v };
}
Field text(std::string key, std::string v)
{
    return { Field::Text, std::move(key), std::move(v), 0 };
}
// The bool travels in number as 1 or 0; csvValue and objectOf read it back from there.
Field flag(std::string key, bool v)
{
    return { Field::Flag, std::move(key), {}, v };
}
Field null(std::string key)
{
    return { Field::Null, std::move(key), {}, 0 };
}

std::vector<Row> satelliteRows(const EditorTables& t)
{
    std::vector<Row> rows;
    for (int i = 0; i < t.satRowCount(); ++i) {
        const SatInfoView s = t.sat(i);
        const bool universal = isUniversalLnb(s);
        // Transponder indices joined by single blanks: entries 5, 9 and 12 give "5 9 12", and a
        // satellite without transponders gives an empty text. An index is written as stored, even
        // one outside the transponder table.
        std::string tps;
        for (int j = 0; j < transponderRows(s); ++j)
            tps += (j ? " " : "") + std::to_string(s.tpList(j));
        rows.push_back({ num("row", i), num("satId", s.satId()), text("name", satName(t, i)), num("tpCount", s.tpCount()),
            text("lnbType", universal ? "UNIVERSAL" : "STANDARD"), num("lnbLowFreq", s.lnbLowFreq()),
            num("lnbHighFreq", s.lnbHighFreq()), text("diseqc", diseqcText(s)), flag("tone22k", s.tone22k()),
            flag("switch12v", s.switch12v()), flag("lnbPower", s.lnbPower()), text("tpList", tps) });
    }
    return rows;
}

// Gives one row per transponder entry of each satellite, so a transponder that two satellites list
// appears twice.
std::vector<Row> transponderRows(const EditorTables& t)
{
    std::vector<Row> rows;
    for (int i = 0; i < t.satRowCount(); ++i) {
        const SatInfoView s = t.sat(i);
        for (int j = 0; j < transponderRows(s); ++j) {
            const int index = s.tpList(j);
            Row row { num("satRow", i), num("satId", s.satId()), num("row", j), num("index", index) };
            // An index outside the table has no record to read. The else branch adds the same four
            // keys as nulls, because appendCsv names the columns from the first row alone and
            // needs each later row to line up.
            if (index < kTpCapacity) {
                const TpInfoView tp = t.tp(index);
                row.push_back(num("frequency", tp.frequency()));
                row.push_back(text("polarization", toUtf8(polarizationText(tp.polarization()))));
                row.push_back(num("symbolRate", tp.symbolRate()));
                row.push_back(fecText(tp.fec()).empty() ? null("fec") : text("fec", toUtf8(fecText(tp.fec()))));
            } else {
                for (const char* key : { "frequency", "polarization", "symbolRate", "fec" })
                    row.push_back(null(key));
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// The row of channel record index shown at number (from 1) of a channel list.
Row channelRow(const EditorTables& t, int list, int number, int index)
{
    Row row;
    row.reserve(15); // every field of a channel, without growing: the comparison makes 13,600 of these
    // The number must stay the first field: exportChannel overwrites row[0] when there is no
    // number to show.
    row.push_back(num("number", number));
    row.push_back(num("index", index));
    // The order list may name a record past the end of its table. The row then keeps its number
    // and index, and the other 13 fields become null; their keys must follow the order used below,
    // or the CSV columns would shift.
    if (index >= EditorTables::channelCapacity(list)) {
        for (const char* key : { "name", "scrambled", "locked", "serviceId", "videoPid", "audioPid", "pcrPid", "videoCodec",
                 "audioCodec", "tpIndex", "satellite", "tuning", "favBits" })
            row.push_back(null(key));
        return row;
    }
    const ChInfoView c = t.channel(list, index);
    row.insert(row.end(),
        { text("name", chName(t, list, index)), flag("scrambled", c.scrambled()), flag("locked", c.locked()),
            num("serviceId", c.serviceId()), num("videoPid", c.videoPid() & ChInfo::kPidMask),
            num("audioPid", c.audioPid() & ChInfo::kPidMask), num("pcrPid", c.pcrPid() & ChInfo::kPidMask),
            num("videoCodec", c.videoCodec()), num("audioCodec", c.audioCodec()), num("tpIndex", c.tpIndex()) });
    // Two cases differ here: a tpIndex outside the table gives null for satellite and tuning,
    // while a valid tpIndex without a satellite row (satRow below 0) gives an empty satellite text
    // and still a tuning text.
    if (c.tpIndex() < kTpCapacity) {
        const int satRow = t.channelSatRow(list, index);
        row.push_back(text("satellite", satRow >= 0 ? satName(t, satRow) : ""));
        row.push_back(text("tuning", toUtf8(tuningText(t.tp(c.tpIndex())))));
    } else {
        row.push_back(null("satellite"));
        row.push_back(null("tuning"));
    }
    row.push_back(num("favBits", c.favBits()));
    return row;
}

std::vector<Row> channelRows(const EditorTables& t, int list)
{
    std::vector<Row> rows;
    const ChListView order = t.chList(list);
    for (int p = 0; p < t.orderCount(list); ++p)
        rows.push_back(channelRow(t, list, p + 1, order.entry(p)));
    return rows;
}

std::vector<Row> favouriteRows(const EditorTables& t)
{
    std::vector<Row> rows;
    const FavInfoView f = t.fav();
    for (int n = 0; n < kFavLists; ++n) {
        for (int k = 0; k < t.favCount(n); ++k) {
            // An entry holds both the table (TV or radio) and the record index. An index outside
            // that table nulls the name alone, so the row still tells what the entry refers to.
            const std::uint16_t e = f.favEntry(n, k);
            const int list = favEntryIsRadio(e) ? 1 : 0;
            const int index = favEntryIndex(e);
            rows.push_back({ num("list", n + 1), text("listName", toUtf8(favListName(t, n))), num("number", k + 1),
                text("type", list ? "radio" : "tv"), num("index", index),
                index < EditorTables::channelCapacity(list) ? text("name", chName(t, list, index)) : null("name") });
        }
    }
    return rows;
}

// CSV quotes a field only when it holds a separator, a quote or a line break.
std::string csvString(const std::string& s)
{
    if (s.find_first_of(",\"\n\r") == std::string::npos)
        return s;
    // Quotes inside are doubled: the name Kids "A", 2 is written as "Kids ""A"", 2".
    std::string out = "\"";
    for (const char ch : s)
        out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return out + "\"";
}

std::string csvValue(const Field& f)
{
    switch (f.kind) {
    case Field::Number:
        return std::to_string(f.number);
    case Field::Text:
        return csvString(f.text);
    case Field::Flag:
        return f.number ? "1" : "0";
    // A null leaves the cell empty, exactly as an empty text does; of the two formats, JSON alone
    // tells them apart.
    case Field::Null:
        return {};
    }
    return {};
}

// ordered_json appends a new key at the end, which keeps the fields in row order. The keys of a
// row must differ, since a repeated key would overwrite the earlier value.
Json objectOf(const Row& row)
{
    Json object = Json::object();
    for (const Field& f : row) {
        switch (f.kind) {
        case Field::Number:
            object[f.key] = f.number;
            break;
        case Field::Text:
            object[f.key] = f.text;
            break;
        case Field::Flag:
            object[f.key] = f.number != 0;
            break;
        case Field::Null:
            object[f.key] = nullptr;
            break;
        }
    }
    return object;
}

Json jsonRows(const std::vector<Row>& rows)
{
    Json out = Json::array();
    for (const Row& row : rows)
        out.push_back(objectOf(row));
    return out;
}

// The header comes from the first row, so the rows must share its keys in the same order. An empty
// list writes nothing, not even a header.
void appendCsv(std::string& out, const std::vector<Row>& rows)
{
    if (rows.empty())
        return;
    for (std::size_t i = 0; i < rows[0].size(); ++i)
        out += (i ? "," : "") + rows[0][i].key;
    out += "\n";
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            out += (i ? "," : "") + csvValue(row[i]);
        out += "\n";
    }
}

struct ListKind {
    const char* name;
    std::vector<Row> (*rows)(const EditorTables&);
};
// The order here sets that of the JSON object and of exportListNames. The two lambdas capture
// nothing, so they convert to the plain function pointer, with the table number fixed at 0 or 1.
const ListKind kLists[] = {
    { "satellites", satelliteRows },
    { "transponders", transponderRows },
    { "tv", [](const EditorTables& t) { return channelRows(t, 0); } },
    { "radio", [](const EditorTables& t) { return channelRows(t, 1); } },
    { "favourites", favouriteRows },
};

} // namespace

const std::vector<std::string>& exportListNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const ListKind& k : kLists)
            v.emplace_back(k.name);
        return v;
    }();
    return names;
}

std::vector<ExportRow> exportRows(const EditorTables& tables, std::string_view list)
{
    for (const ListKind& k : kLists)
        if (list == k.name)
            return k.rows(tables);
    return {};
}

ExportRow exportChannel(const EditorTables& tables, int list, int record, int number)
{
    Row row = channelRow(tables, list, number, record);
    if (number <= 0)
        row[0] = null("number");
    return row;
}

nlohmann::ordered_json exportObject(const ExportRow& row)
{
    return objectOf(row);
}

std::string exportDatabase(const EditorTables& tables, bool json, std::string_view list)
{
    if (!json) {
        // An empty list name matches no entry, so CSV without a list gives an empty text.
        std::string out;
        for (const ListKind& k : kLists)
            if (list == k.name)
                appendCsv(out, k.rows(tables));
        return out;
    }
    // The document starts as an object and gets one key per list when no name is given. A named
    // list replaces it with a bare array, and an unknown name leaves the empty object, written as
    // {}.
    Json doc = Json::object();
    for (const ListKind& k : kLists) {
        if (list.empty())
            doc[k.name] = jsonRows(k.rows(tables));
        else if (list == k.name)
            doc = jsonRows(k.rows(tables));
    }
    // Names decode to valid UTF-8; should one not, it is replaced rather than aborting the export.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace quillon
