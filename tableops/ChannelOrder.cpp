// Channel order import: reading ORDER (a CSV of ours or a database), matching its rows to the
// channels of a database, and the new order lists and favourite lists that follow.
#include "ChannelOrder.h"

#include "CaseFold.h"
#include "ChannelSort.h"
#include "DbFile.h"
#include "FileBytes.h"
#include "ListRows.h"
#include "NameText.h"
#include "RestoreLists.h"
#include "TransponderMatch.h"
#include "TuningText.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>

namespace quillon {

namespace {

// No ORDER comes near this: a full database is 720,900 bytes, its CSV export about 1 MB.
constexpr std::size_t kMaxOrderBytes = 16u << 20;

std::u16string trimmed(std::u16string_view s)
{
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return std::u16string(s.substr(b, e - b));
}

// Row p of a database's list, with the fields a CSV export shows for it.
OrderRow rowOf(const EditorTables& t, int list, int p)
{
    OrderRow row;
    const int c = t.chList(list).entry(p);
    if (c >= EditorTables::channelCapacity(list))
        return row;
    const ChInfoView ch = t.channel(list, c);
    row.name = channelName(t, list, c);
    row.serviceId = static_cast<int>(ch.serviceId());
    if (ch.tpIndex() < kTpCapacity) {
        const TpInfoView tp = t.tp(ch.tpIndex());
        row.frequency = static_cast<int>(tp.frequency());
        row.polarization = polarizationText(tp.polarization())[0];
        const int satRow = t.channelSatRow(list, c);
        row.satellite = satRow >= 0 ? satelliteName(t, satRow) : u"";
    }
    return row;
}

// ----- Reading ORDER

OrderRead failure(std::string why)
{
    return { std::nullopt, std::move(why) };
}

constexpr const char* kNotOrder = "not a channel database, nor a channel list exported as CSV";

// What a channel list exported as CSV can hold: its header and 5600 rows, each line a few
// hundred bytes at most. Beyond that the text is no such list, and reading stops at once.
constexpr std::size_t kMaxCsvRows = 1 + kTvCapacity;
constexpr std::size_t kMaxCsvLine = 512;

// Splits CSV text into rows of fields: fields are separated by commas, rows by line ends
// (line feed, carriage return and line feed, or a carriage return alone); a quoted field may
// hold commas, line breaks and doubled quotes. Empty lines are skipped. Returns what is wrong
// (empty when nothing): a quote left open or stray, too many rows, or a line too long.
std::string splitCsv(std::string_view text, std::vector<std::vector<std::string>>& rows, std::vector<int>& lines)
{
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, wasQuoted = false;
    int line = 1, rowLine = 1;
    std::size_t lineStart = 0;
    const auto where = [&] { return "line " + std::to_string(line) + ": "; };
    const auto endRow = [&] {
        row.push_back(std::move(field));
        field.clear();
        if (row.size() > 1 || !row[0].empty() || wasQuoted) {
            rows.push_back(std::move(row));
            lines.push_back(rowLine);
        }
        row.clear();
        wasQuoted = false;
    };
    // A line end at i: "\r\n" counts once. Returns the index of its last character.
    const auto lineEnd = [&](std::size_t i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        ++line;
        lineStart = i + 1;
        return i;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i - lineStart > kMaxCsvLine)
            return where() + "longer than " + std::to_string(kMaxCsvLine) + " bytes; not a channel list exported as CSV";
        const char c = text[i];
        const bool isLineEnd = c == '\n' || c == '\r';
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
                // Only a separator or the end of the row may follow a closing quote.
                if (i + 1 < text.size() && text[i + 1] != ',' && text[i + 1] != '\n' && text[i + 1] != '\r')
                    return kNotOrder;
            } else if (isLineEnd) {
                const std::size_t last = lineEnd(i);
                field.append(text.substr(i, last - i + 1));
                i = last;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            if (!field.empty())
                return kNotOrder;
            quoted = wasQuoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (isLineEnd) {
            endRow();
            i = lineEnd(i);
            rowLine = line;
            if (rows.size() > kMaxCsvRows)
                return "line " + std::to_string(lines.back()) + ": more rows than a channel list holds ("
                    + std::to_string(kTvCapacity) + ")";
        } else {
            field += c;
        }
    }
    if (quoted)
        return kNotOrder;
    if (!field.empty() || !row.empty() || wasQuoted)
        endRow();
    if (rows.size() > kMaxCsvRows)
        return "line " + std::to_string(lines.back()) + ": more rows than a channel list holds (" + std::to_string(kTvCapacity)
            + ")";
    return {};
}

std::optional<int> number(std::string_view s)
{
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

OrderRead parseCsv(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) // a byte-order mark a spreadsheet may have added
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;
    if (std::string why = splitCsv(text, rows, lines); !why.empty())
        return failure(std::move(why));
    if (rows.empty())
        return failure(kNotOrder);
    const std::vector<std::string>& header = rows[0];
    const auto column = [&](std::string_view key) {
        const auto it = std::find(header.begin(), header.end(), key);
        return it == header.end() ? -1 : static_cast<int>(it - header.begin());
    };
    const int name = column("name"), serviceId = column("serviceId"), satellite = column("satellite"), tuning = column("tuning");
    if (name < 0 || serviceId < 0 || satellite < 0 || tuning < 0)
        return failure(kNotOrder);

    ChannelOrder order;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string>& f = rows[i];
        const std::string where = "line " + std::to_string(lines[i]) + ": ";
        if (f.size() != header.size())
            return failure(
                where + std::to_string(f.size()) + " fields where the first line names " + std::to_string(header.size()));
        OrderRow row;
        row.name = fromUtf8(f[static_cast<std::size_t>(name)]);
        if (const std::string& s = f[static_cast<std::size_t>(serviceId)]; !s.empty()) {
            row.serviceId = number(s);
            if (!row.serviceId)
                return failure(where + "the service id \"" + s + "\" is not a number");
        }
        // The tuning text is "frequency/polarisation/symbol rate", as the lists show it.
        if (const std::string& s = f[static_cast<std::size_t>(tuning)]; !s.empty()) {
            const std::optional<ParsedTuning> parsed = parseTuningText(s);
            if (!parsed)
                return failure(where + "the tuning \"" + s + "\" is not frequency/polarisation/symbol rate");
            row.frequency = parsed->frequency;
            row.polarization = parsed->polarization;
            // The satellite column is empty both for a transponder on no known satellite and
            // for a reference outside the table; with a tuning text it is the former.
            row.satellite = fromUtf8(f[static_cast<std::size_t>(satellite)]);
        }
        order.lists[0].push_back(std::move(row));
    }
    if (order.lists[0].empty())
        return failure("lists no channels");
    return { std::move(order), {} };
}

OrderRead parseDatabase(std::span<const std::uint8_t> bytes)
{
    auto t = std::make_shared<EditorTables>();
    const ReadResult r = readDatabaseBytes(bytes, t->image.data());
    if (r.status == ReadStatus::OldFormat)
        return failure(kOldFormatMessage);
    if (r.status != ReadStatus::Current)
        return failure(kNotOrder);
    t->loadTables();
    if (t->orderCount(0) == 0 && t->orderCount(1) == 0)
        return failure("holds no channels");
    ChannelOrder order;
    order.fromDatabase = true;
    order.reference = std::move(t);
    return { std::move(order), {} };
}

// ----- Matching

// The keys of one pass: a row's key, or nothing when the row takes no part in the pass.
using KeyOf = std::optional<std::u16string> (*)(const OrderRow&);

std::u16string nameKey(const OrderRow& r)
{
    return folded(trimmed(r.name));
}

std::optional<std::u16string> tuningKey(const OrderRow& r)
{
    if (!r.hasTuningKey())
        return std::nullopt;
    return trimmed(*r.satellite) + u'\x1F' + fromUtf8(std::to_string(*r.frequency)) + *r.polarization + u'\x1F'
        + fromUtf8(std::to_string(*r.serviceId));
}

std::optional<std::u16string> tuningAndNameKey(const OrderRow& r)
{
    std::optional<std::u16string> key = tuningKey(r);
    const std::u16string name = nameKey(r);
    if (!key || name.empty())
        return std::nullopt;
    return *key + u'\x1F' + name;
}

std::optional<std::u16string> nameOnlyKey(const OrderRow& r)
{
    std::u16string name = nameKey(r);
    if (name.empty())
        return std::nullopt;
    return name;
}

// The transponder without its frequency: the key of the pass that allows a frequency a few
// MHz off (a transponder listed with another rounding, or moved slightly).
std::optional<std::u16string> nearTuningKey(const OrderRow& r)
{
    if (!r.hasTuningKey())
        return std::nullopt;
    return trimmed(*r.satellite) + u'\x1F' + *r.polarization + u'\x1F' + fromUtf8(std::to_string(*r.serviceId));
}

// Matches ORDER's rows to the channels of one list: element i is the channel row that ORDER
// row i matched, or -1.
std::vector<int> matchRows(const std::vector<OrderRow>& channels, const std::vector<OrderRow>& rows)
{
    std::vector<int> match(rows.size(), -1);
    std::vector<char> taken(channels.size(), 0);
    struct Pass {
        KeyOf key;
        bool near; // the frequencies may differ as one transponder's do (TransponderMatch.h)
    };
    const Pass passes[] = { { tuningAndNameKey, false }, { tuningKey, false }, { nearTuningKey, true }, { nameOnlyKey, false } };
    for (const Pass& pass : passes) {
        // The channels not matched yet, by key, each bucket in list order.
        std::unordered_map<std::u16string, std::vector<int>> buckets;
        for (std::size_t p = 0; p < channels.size(); ++p)
            if (!taken[p])
                if (const auto k = pass.key(channels[p]))
                    buckets[*k].push_back(static_cast<int>(p));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (match[i] >= 0)
                continue;
            const auto k = pass.key(rows[i]);
            if (!k)
                continue;
            const auto bucket = buckets.find(*k);
            if (bucket == buckets.end())
                continue;
            // Taken channels leave the front of their bucket, so an exact pass takes the front.
            std::vector<int>& candidates = bucket->second;
            const auto fits = [&](int p) {
                // In 64 bits: ORDER's frequency may be any int.
                return !taken[static_cast<std::size_t>(p)]
                    && (!pass.near
                        || std::abs(static_cast<long long>(*channels[static_cast<std::size_t>(p)].frequency)
                               - static_cast<long long>(*rows[i].frequency))
                            <= kSameTransponderMHz);
            };
            const auto it = std::find_if(candidates.begin(), candidates.end(), fits);
            if (it == candidates.end())
                continue;
            match[i] = *it;
            taken[static_cast<std::size_t>(*it)] = 1;
            if (it == candidates.begin()) {
                // Drop the taken channels at the front so that the next row starts after them.
                auto first = candidates.begin();
                while (first != candidates.end() && taken[static_cast<std::size_t>(*first)])
                    ++first;
                candidates.erase(candidates.begin(), first);
            }
        }
    }
    return match;
}

std::vector<OrderRow> channelRows(const EditorTables& t, int list)
{
    std::vector<OrderRow> out;
    const int n = t.orderCount(list);
    out.reserve(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p)
        out.push_back(rowOf(t, list, p));
    return out;
}

int matchedCount(const std::vector<int>& match)
{
    return static_cast<int>(std::count_if(match.begin(), match.end(), [](int p) { return p >= 0; }));
}

// A channel or row in the report: its name, or its number (from 1) when it has none.
std::u16string shownName(std::u16string_view name, std::size_t index)
{
    std::u16string shown = trimmed(name);
    return shown.empty() ? u"#" + fromUtf8(std::to_string(index + 1)) : shown;
}

} // namespace

OrderRead parseChannelOrder(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() >= 4 && (std::memcmp(bytes.data(), kDbMagic, 4) == 0 || std::memcmp(bytes.data(), kOldDbMagic, 4) == 0))
        return parseDatabase(bytes);
    return parseCsv(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

OrderRead readChannelOrder(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    const FileBytesStatus status = readFileBytes(path, kMaxOrderBytes, bytes);
    if (status != FileBytesStatus::Read)
        return failure(fileBytesError(status,
            ("too large: more than " + std::to_string(kMaxOrderBytes >> 20) + " MB, the most a channel order file may hold")
                .c_str()));
    return parseChannelOrder(bytes);
}

OrderPlan planChannelOrder(const EditorTables& t, const ChannelOrder& order, bool favourites)
{
    if (order.fromDatabase) {
        // A database ORDER is a restore of the order (and the favourite lists) by the channel
        // identity; new channels follow the matched ones.
        const RestorePreview preview = previewRestore(t, *order.reference);
        OrderPlan plan;
        plan.rows = restoredRows(t, preview, NewChannels::End);
        plan.report = restoreReport(t, *order.reference, preview);
        if (favourites) {
            RestoredFavourites lists = restoredFavourites(t, *order.reference, preview, {});
            plan.favourites = std::move(lists.lists);
            plan.report.favouritesTaken = true;
            plan.report.favouritesDropped = lists.dropped;
        }
        return plan;
    }
    OrderPlan plan;
    std::array<std::vector<OrderRow>, 2> channels { channelRows(t, 0), channelRows(t, 1) };
    std::array<std::vector<int>, 2> match;
    std::array<bool, 2> applied { true, true };
    // A CSV goes to the list it fits better: more rows matched, or as many but fewer
    // channels left over (a radio list whose channels are also on TV).
    std::array<std::vector<int>, 2> tried { matchRows(channels[0], order.lists[0]), matchRows(channels[1], order.lists[0]) };
    const auto fit = [&](std::size_t l) {
        const int m = matchedCount(tried[l]);
        return std::pair(m, m - static_cast<int>(channels[l].size()));
    };
    const int chosen = fit(1) > fit(0) ? 1 : 0;
    match[static_cast<std::size_t>(chosen)] = std::move(tried[static_cast<std::size_t>(chosen)]);
    applied[static_cast<std::size_t>(1 - chosen)] = false;

    std::array<std::vector<char>, 2> isMatched;
    for (std::size_t list = 0; list < 2; ++list) {
        const std::vector<OrderRow>& ch = channels[list];
        std::vector<int>& rows = plan.rows[list];
        isMatched[list].assign(ch.size(), 0);
        if (!applied[list]) {
            for (std::size_t p = 0; p < ch.size(); ++p)
                rows.push_back(static_cast<int>(p));
            continue;
        }
        for (std::size_t i = 0; i < match[list].size(); ++i) {
            const int p = match[list][i];
            if (p >= 0) {
                rows.push_back(p);
                isMatched[list][static_cast<std::size_t>(p)] = 1;
            } else {
                ++plan.report.rowsUnused;
                plan.report.gone.push_back(shownName(order.lists[0][i].name, i));
            }
        }
        for (std::size_t p = 0; p < ch.size(); ++p) {
            if (isMatched[list][p])
                continue;
            rows.push_back(static_cast<int>(p));
            // A channel without a name (or an entry outside the table) is named by its number.
            plan.report.notMatched.push_back(shownName(ch[p].name, p));
        }
        plan.report.matched += matchedCount(match[list]);
    }
    return plan;
}

void applyFavouritePlan(EditorTables& t, const ChannelOrder& order, const OrderPlan& plan)
{
    if (plan.favourites && order.reference)
        writeFavouriteLists(t, *plan.favourites, *order.reference);
}

OrderReport applyChannelOrder(EditorTables& t, const ChannelOrder& order, bool favourites)
{
    OrderPlan plan = planChannelOrder(t, order, favourites);
    for (int list = 0; list < 2; ++list) {
        const std::vector<int>& rows = plan.rows[static_cast<std::size_t>(list)];
        std::vector<int> all(rows.size());
        for (std::size_t p = 0; p < all.size(); ++p)
            all[p] = static_cast<int>(p);
        applyRowOrder(t, list, all, rows);
    }
    applyFavouritePlan(t, order, plan);
    return plan.report;
}

UiText orderReport(const OrderReport& report, std::size_t maxNames)
{
    const auto num = [](std::size_t n) { return UiText::number(static_cast<long long>(n)); };
    const bool one = report.matched == 1;
    // At most maxNames names, then how many more.
    const auto namesText = [&](const std::vector<std::u16string>& all) {
        std::u16string names;
        for (std::size_t i = 0; i < std::min(maxNames, all.size()); ++i)
            names += (i ? u", " : u"") + all[i];
        UiText listed = UiText::value(names);
        if (all.size() > maxNames)
            listed = UiText(QUILLON_TR("Import", "%1, ... (%2 more)"), { listed, num(all.size() - maxNames) });
        return listed;
    };
    std::vector<UiText> lines;
    if (report.notMatched.empty()) {
        lines.push_back(UiText(one ? QUILLON_TR("Import", "Matched %1 channel; every channel matched.")
                                   : QUILLON_TR("Import", "Matched %1 channels; every channel matched."),
            { num(static_cast<std::size_t>(report.matched)) }));
    } else {
        const UiText listed = namesText(report.notMatched);
        lines.push_back(UiText(one ? QUILLON_TR("Import", "Matched %1 channel; %2 not matched: %3.")
                                   : QUILLON_TR("Import", "Matched %1 channels; %2 not matched: %3."),
            { num(static_cast<std::size_t>(report.matched)), num(report.notMatched.size()), listed }));
    }
    if (report.rowsUnused > 0 && report.gone.empty())
        lines.push_back(
            UiText(report.rowsUnused == 1 ? QUILLON_TR("Import", "%1 channel of the order file is not in this database.")
                                          : QUILLON_TR("Import", "%1 channels of the order file are not in this database."),
                { num(static_cast<std::size_t>(report.rowsUnused)) }));
    else if (report.rowsUnused > 0)
        lines.push_back(
            UiText(report.rowsUnused == 1 ? QUILLON_TR("Import", "%1 channel of the order file is not in this database: %2.")
                                          : QUILLON_TR("Import", "%1 channels of the order file are not in this database: %2."),
                { num(static_cast<std::size_t>(report.rowsUnused)), namesText(report.gone) }));
    if (report.favouritesTaken)
        lines.push_back(UiText(QUILLON_TR("Import", "The favourite lists were taken over for the matched channels.")));
    if (report.favouritesDropped > 0)
        lines.push_back(
            UiText(QUILLON_TR("Import", "%1 favourite entries did not fit: a favourite list holds at most 150 channels."),
                { num(static_cast<std::size_t>(report.favouritesDropped)) }));
    return joinLines(std::move(lines));
}

std::u16string orderReportText(const OrderReport& report, std::size_t maxNames)
{
    return orderReport(report, maxNames).english();
}

} // namespace quillon
