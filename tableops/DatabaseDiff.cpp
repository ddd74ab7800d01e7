// Pairs the rows of two databases and lists what differs (DatabaseDiff.h). The pairing reads
// the tables for the keys and the export's objects for everything shown.
#include "DatabaseDiff.h"

#include "ChannelIdentity.h"
#include "Export.h"
#include "NameText.h"
#include "TableFacts.h"
#include "TuningText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

namespace quillon {
namespace {

using Json = nlohmann::ordered_json;

// Fields that do not make a change: positions and record slots, and what only follows from
// the satellite or transponder (their own sections show those changes).
const std::vector<std::string> kSatelliteIgnored = { "row", "satId", "tpCount", "tpList" };
const std::vector<std::string> kTransponderIgnored = { "satRow", "satId", "row", "index" };
const std::vector<std::string> kChannelIgnored = { "number", "index", "tpIndex", "satellite", "tuning", "favBits" };

using Rows = std::vector<ExportRow>;

// The names of the fields whose values differ; both rows come from the export of one list and
// hold the same keys in the same order.
std::vector<std::string> changedFields(const ExportRow& x, const ExportRow& y, const std::vector<std::string>& ignored)
{
    std::vector<std::string> fields;
    for (std::size_t k = 0; k < x.size() && k < y.size(); ++k)
        if (!(x[k] == y[k]) && std::find(ignored.begin(), ignored.end(), x[k].key) == ignored.end())
            fields.push_back(x[k].key);
    return fields;
}

// Which of the values (distinct rows of the first order, listed in the second order) stay in
// place: a longest increasing subsequence, of several the lexicographically smallest, that
// is the one keeping the rows earliest in the first order. O(n log n).
std::vector<bool> keptInOrder(const std::vector<int>& v)
{
    const std::size_t n = v.size();
    // Longest increasing run starting at each position, found from the right as the longest
    // decreasing run ending there.
    std::vector<int> from(n);
    std::vector<int> tails; // tails[k]: the largest first value of a run of length k + 1
    for (std::size_t i = n; i-- > 0;) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), v[i], std::greater<int>());
        from[i] = static_cast<int>(at - tails.begin()) + 1;
        if (at == tails.end())
            tails.push_back(v[i]);
        else
            *at = v[i];
    }
    // Positions with the same run length have values falling as the position grows: the
    // smallest value above the last one taken is the last such position.
    const int length = static_cast<int>(tails.size());
    std::vector<std::vector<std::size_t>> byLength(static_cast<std::size_t>(length) + 1);
    for (std::size_t i = 0; i < n; ++i)
        byLength[static_cast<std::size_t>(from[i])].push_back(i);
    std::vector<bool> kept(n, false);
    int last = -1;
    for (int k = length; k >= 1; --k) {
        const std::vector<std::size_t>& group = byLength[static_cast<std::size_t>(k)];
        const auto end = std::partition_point(group.begin(), group.end(), [&](std::size_t i) { return v[i] > last; });
        const std::size_t i = *(end - 1);
        kept[i] = true;
        last = v[i];
    }
    return kept;
}

std::string text(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// One database as the comparison sees it: the export's objects and the rows that show each
// channel record.
struct Side {
    explicit Side(const EditorTables& tables)
        : t(tables)
        , sats(exportRows(tables, "satellites"))
        , tps(exportRows(tables, "transponders"))
        , ch { exportRows(tables, "tv"), exportRows(tables, "radio") }
    {
        for (int list = 0; list < 2; ++list) {
            shown[list].assign(static_cast<std::size_t>(EditorTables::channelCapacity(list)), -1);
            const ChListView order = t.chList(list);
            for (int p = order.count(); p-- > 0;)
                if (order.entry(p) < EditorTables::channelCapacity(list))
                    shown[list][order.entry(p)] = p;
        }
    }
    const EditorTables& t;
    Rows sats, tps;
    std::array<Rows, 2> ch;
    std::array<std::vector<int>, 2> shown; // record -> its first row, -1: none
};

using Pairing = RowPairing;

std::string favName(const EditorTables& t, int n)
{
    return toUtf8(favListName(t, n));
}

} // namespace

struct DatabaseDiff::Data {
    Data(const EditorTables& before, const EditorTables& after)
        : a(before)
        , b(after)
    {
    }
    Side a, b;
    std::vector<DiffItem> items;

    void add(DiffArea area, DiffKind kind, int list, int before, int after, std::vector<std::string> fields = {})
    {
        items.push_back({ area, kind, list, before, after, std::move(fields) });
    }
    // Added, removed and changed rows of one area (changes only where objects are given),
    // then, with moves, the rows that moved.
    void report(DiffArea area, int list, const Pairing& p, const Rows* x, const Rows* y, const std::vector<std::string>& ignored,
        bool moves);
    Pairing compareChannels(int list, const ChannelIdentity& identity);
    void compareFavourites(int n, const std::array<Pairing, 2>& channels);
    const Side& side(bool after) const { return after ? b : a; }
    ExportRow favouriteRow(const Side& s, int n, int k) const;
};

void DatabaseDiff::Data::report(
    DiffArea area, int list, const Pairing& p, const Rows* x, const Rows* y, const std::vector<std::string>& ignored, bool moves)
{
    for (int j = 0; j < static_cast<int>(p.ba.size()); ++j)
        if (p.freeB(j))
            add(area, DiffKind::Added, list, -1, j);
    for (int i = 0; i < static_cast<int>(p.ab.size()); ++i)
        if (p.freeA(i))
            add(area, DiffKind::Removed, list, i, -1);
    std::vector<int> order; // paired rows of the first side, in the second side's order
    std::vector<int> rows; // the second side's rows of order
    for (int j = 0; j < static_cast<int>(p.ba.size()); ++j) {
        const int i = p.ba[static_cast<std::size_t>(j)];
        if (i < 0)
            continue;
        order.push_back(i);
        rows.push_back(j);
        if (x) {
            std::vector<std::string> fields
                = changedFields((*x)[static_cast<std::size_t>(i)], (*y)[static_cast<std::size_t>(j)], ignored);
            if (!fields.empty())
                add(area, DiffKind::Changed, list, i, j, std::move(fields));
        }
    }
    if (!moves)
        return;
    const std::vector<bool> kept = keptInOrder(order);
    for (std::size_t k = 0; k < order.size(); ++k)
        if (!kept[k])
            add(area, DiffKind::Moved, list, order[k], rows[k]);
}

Pairing DatabaseDiff::Data::compareChannels(int list, const ChannelIdentity& identity)
{
    const Pairing& p = identity.channels(list);
    report(DiffArea::Channels, list, p, &a.ch[static_cast<std::size_t>(list)], &b.ch[static_cast<std::size_t>(list)],
        kChannelIgnored, true);
    return p;
}

void DatabaseDiff::Data::compareFavourites(int n, const std::array<Pairing, 2>& channels)
{
    // An entry is known by its channel: a paired channel by the first side's row, a channel
    // no order list shows by its record (on both sides alike), an unpaired one not at all.
    using EntryKey = std::tuple<int, int, int>; // list, row of the first side, record
    const auto keyOf = [&](const Side& s, bool second, int k) {
        const std::uint16_t e = s.t.fav().favEntry(n, k);
        const int list = favEntryIsRadio(e) ? 1 : 0;
        const int record = favEntryIndex(e);
        const int row = record < EditorTables::channelCapacity(list) ? s.shown[static_cast<std::size_t>(list)][record] : -1;
        if (row < 0)
            return EntryKey { list, -1, record };
        const Pairing& p = channels[static_cast<std::size_t>(list)];
        const int first = second ? p.ba[static_cast<std::size_t>(row)] : row;
        const bool paired = second ? first >= 0 : !p.freeA(row);
        return paired ? EntryKey { list, first, -1 } : EntryKey { list, -2 - static_cast<int>(second), row };
    };
    const int countA = a.t.fav().favCount(n), countB = b.t.fav().favCount(n);
    std::map<EntryKey, std::vector<int>> entriesByKey;
    for (int k = 0; k < countA; ++k)
        entriesByKey[keyOf(a, false, k)].push_back(k);
    Pairing p(static_cast<std::size_t>(countA), static_cast<std::size_t>(countB));
    for (int k = 0; k < countB; ++k) {
        const auto found = entriesByKey.find(keyOf(b, true, k));
        if (found == entriesByKey.end())
            continue;
        for (const int i : found->second)
            if (p.freeA(i)) {
                p.pair(i, k);
                break;
            }
    }
    report(DiffArea::Favourites, n, p, nullptr, nullptr, {}, true);
    if (favName(a.t, n) != favName(b.t, n))
        add(DiffArea::Favourites, DiffKind::Renamed, n, -1, -1);
}

ExportRow DatabaseDiff::Data::favouriteRow(const Side& s, int n, int k) const
{
    const std::uint16_t e = s.t.fav().favEntry(n, k);
    const int list = favEntryIsRadio(e) ? 1 : 0;
    const int record = favEntryIndex(e);
    const int row = record < EditorTables::channelCapacity(list) ? s.shown[static_cast<std::size_t>(list)][record] : -1;
    return row >= 0 ? s.ch[static_cast<std::size_t>(list)][static_cast<std::size_t>(row)] : exportChannel(s.t, list, record, 0);
}

DatabaseDiff::DatabaseDiff(const EditorTables& before, const EditorTables& after)
    : d_(std::make_unique<Data>(before, after))
{
    Data& d = *d_;
    const ChannelIdentity identity(before, after);
    d.report(DiffArea::Satellites, -1, identity.satellites(), &d.a.sats, &d.b.sats, kSatelliteIgnored, true);
    d.report(DiffArea::Transponders, -1, identity.transponders(), &d.a.tps, &d.b.tps, kTransponderIgnored, false);
    const std::array<Pairing, 2> channels { d.compareChannels(0, identity), d.compareChannels(1, identity) };
    for (int n = 0; n < kFavLists; ++n)
        d.compareFavourites(n, channels);
}

DatabaseDiff::~DatabaseDiff() = default;

const std::vector<DiffItem>& DatabaseDiff::items() const
{
    return d_->items;
}

Json DatabaseDiff::object(const DiffItem& item, bool after) const
{
    const Side& s = d_->side(after);
    const int row = after ? item.after : item.before;
    if (row < 0)
        return nullptr;
    const auto at = static_cast<std::size_t>(row);
    switch (item.area) {
    case DiffArea::Satellites:
        return exportObject(s.sats[at]);
    case DiffArea::Transponders:
        return exportObject(s.tps[at]);
    case DiffArea::Channels:
        return exportObject(s.ch[static_cast<std::size_t>(item.list)][at]);
    case DiffArea::Favourites:
        return exportObject(d_->favouriteRow(s, item.list, row));
    }
    return nullptr;
}

namespace {

// A value as a person reads it: texts in single quotes, the rest as JSON writes it.
std::string shown(const Json& value)
{
    return value.is_string() ? "'" + value.get<std::string>() + "'" : value.dump();
}

// How a line names a row: a satellite or channel by its name, a transponder by its
// satellite's name and its tuning.
UiText subject(DiffArea area, const Json& object, const Rows& satellites)
{
    if (area == DiffArea::Transponders) {
        const Json sat = exportObject(satellites[object["satRow"].get<std::size_t>()]);
        if (object["frequency"].is_null())
            return UiText(QUILLON_TR("Compare", "%1 record %2"),
                { UiText::utf8Value(shown(sat["name"])), UiText::utf8Value(text(object["index"])) });
        return UiText::utf8Value(shown(sat["name"]) + " "
            + toUtf8(tuningText(object["frequency"].get<unsigned>(), object["polarization"].get<std::string>() == "H" ? 1u : 0u,
                object["symbolRate"].get<unsigned>())));
    }
    if (object["name"].is_null())
        return UiText(QUILLON_TR("Compare", "record %1"), { UiText::utf8Value(text(object["index"])) });
    return UiText::utf8Value(shown(object["name"]));
}

} // namespace

UiText DatabaseDiff::lineText(const DiffItem& item) const
{
    const Data& d = *d_;
    const auto number = [](int n) { return UiText::number(n + 1); };
    if (item.kind == DiffKind::Renamed)
        return UiText(QUILLON_TR("Compare", "renamed from '%1'"), { UiText::utf8Value(favName(d.a.t, item.list)) });
    const bool after = item.after >= 0;
    const Json object = this->object(item, after);
    UiText what = subject(item.area, object, d.side(after).sats);
    const bool numbered = item.area == DiffArea::Channels || item.area == DiffArea::Favourites;
    switch (item.kind) {
    case DiffKind::Added:
        return numbered ? UiText(QUILLON_TR("Compare", "%1 added at %2"), { what, number(item.after) })
                        : UiText(QUILLON_TR("Compare", "%1 added"), { what });
    case DiffKind::Removed:
        return numbered ? UiText(QUILLON_TR("Compare", "%1 removed from %2"), { what, number(item.before) })
                        : UiText(QUILLON_TR("Compare", "%1 removed"), { what });
    case DiffKind::Moved:
        return UiText(QUILLON_TR("Compare", "%1 moved from %2 to %3"), { what, number(item.before), number(item.after) });
    case DiffKind::Changed: {
        // The fields by the export's names, which are data: they stay as they are.
        const Json before = this->object(item, false);
        std::string fields;
        for (std::size_t k = 0; k < item.fields.size(); ++k) {
            const std::string& f = item.fields[k];
            fields += (k ? ", " : "") + f + " " + shown(before[f]) + " -> " + shown(object[f]);
        }
        return UiText(QUILLON_TR("Compare", "%1 changed: %2"), { what, UiText::utf8Value(fields) });
    }
    case DiffKind::Renamed:
        break;
    }
    return what;
}

std::string DatabaseDiff::line(const DiffItem& item, bool withArea) const
{
    std::string head;
    if (withArea) {
        switch (item.area) {
        case DiffArea::Satellites:
            head = "Satellites: ";
            break;
        case DiffArea::Transponders:
            head = "Transponders: ";
            break;
        case DiffArea::Channels:
            head = item.list == 0 ? "TV: " : "Radio: ";
            break;
        case DiffArea::Favourites:
            head = "Favourites " + std::to_string(item.list + 1) + " '" + favName(d_->b.t, item.list) + "': ";
            break;
        }
    }
    return head + lineText(item).englishUtf8();
}

std::string DatabaseDiff::json() const
{
    const auto section = [](bool moves) {
        Json s = Json::object();
        s["added"] = Json::array();
        s["removed"] = Json::array();
        s["changed"] = Json::array();
        if (moves)
            s["moved"] = Json::array();
        return s;
    };
    Json doc = Json::object();
    doc["same"] = same();
    doc["satellites"] = section(true);
    doc["transponders"] = section(false);
    doc["tv"] = section(true);
    doc["radio"] = section(true);
    doc["favourites"] = Json::array();
    std::array<Json, kFavLists> lists;
    for (const DiffItem& item : items()) {
        Json* s = nullptr;
        const char* moved = "channel";
        switch (item.area) {
        case DiffArea::Satellites:
            s = &doc["satellites"];
            moved = "satellite";
            break;
        case DiffArea::Transponders:
            s = &doc["transponders"];
            break;
        case DiffArea::Channels:
            s = &doc[item.list == 0 ? "tv" : "radio"];
            break;
        case DiffArea::Favourites: {
            Json& list = lists[static_cast<std::size_t>(item.list)];
            if (list.is_null()) {
                list = Json::object();
                list["list"] = item.list + 1;
                list["name"] = favName(d_->b.t, item.list);
                list["added"] = Json::array();
                list["removed"] = Json::array();
                list["moved"] = Json::array();
                list["renamed"] = false;
            }
            s = &list;
            break;
        }
        }
        switch (item.kind) {
        case DiffKind::Added:
            (*s)["added"].push_back(object(item, true));
            break;
        case DiffKind::Removed:
            (*s)["removed"].push_back(object(item, false));
            break;
        case DiffKind::Changed:
            (*s)["changed"].push_back(
                { { "before", object(item, false) }, { "after", object(item, true) }, { "fields", item.fields } });
            break;
        case DiffKind::Moved:
            (*s)["moved"].push_back({ { moved, object(item, true) }, { "from", item.before + 1 }, { "to", item.after + 1 } });
            break;
        case DiffKind::Renamed:
            (*s)["renamed"] = true;
            break;
        }
    }
    for (Json& list : lists)
        if (!list.is_null())
            doc["favourites"].push_back(std::move(list));
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace quillon
