// Channel list sort: one key per row, computed once, then a stable sort of row numbers.
#include "ChannelSort.h"

#include "CaseFold.h"
#include "NameText.h"
#include "TableFacts.h"

#include <algorithm>
#include <climits>

namespace quillon {

namespace {

// Returns the code point at s[i] and moves i past it, by two units for a surrogate pair and by one
// otherwise, so i must be below s.size(). The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
// = 0x1F600; an unpaired surrogate comes back as its own value.
char32_t codePointAt(std::u16string_view s, std::size_t& i)
{
    const char16_t c = s[i++];
    if (c >= 0xD800 && c <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF)
        return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i++] - 0xDC00);
    return c;
}

// INT_MAX stands for a missing value, so it compares greater than any known row, frequency or id.
struct RowKey {
    std::u16string name;
    int satRow = INT_MAX; // position in the satellite list
    int frequency = INT_MAX;
    int serviceId = INT_MAX;
    bool valid = false; // the entry names a record inside the table
};

RowKey keyOf(const EditorTables& t, int list, int row)
{
    RowKey k;
    const int c = t.chList(list).entry(row);
    // The entry must be checked before it is used as a record number below.
    if (c >= EditorTables::channelCapacity(list))
        return k;
    const ChInfoView ch = t.channel(list, c);
    k.valid = true;
    k.name = channelName(t, list, c);
    k.serviceId = ch.serviceId();
    const int tp = ch.tpIndex();
    // The frequency is kept even when no satellite row is found: such channels share satRow
    // INT_MAX and sort among themselves by frequency.
    if (tp < kTpCapacity) {
        k.frequency = t.tp(tp).frequency();
        const int satRow = t.channelSatRow(list, c);
        if (satRow >= 0)
            k.satRow = satRow;
    }
    return k;
}

} // namespace

int compareFolded(std::u16string_view a, std::u16string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = codePointAt(a, i), y = codePointAt(b, j);
        // foldCase takes a single UTF-16 unit, so code points from 0x10000 up compare unfolded.
        const char32_t fx = x < 0x10000 ? foldCase(static_cast<char16_t>(x)) : x;
        const char32_t fy = y < 0x10000 ? foldCase(static_cast<char16_t>(y)) : y;
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    // One name is used up with no difference found, so the longer one is greater: "ab" against
    // "abc" gives -1.
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

std::optional<SortKey> sortKeyFromName(std::string_view name)
{
    if (name == "name")
        return SortKey::Name;
    if (name == "satellite")
        return SortKey::Satellite;
    if (name == "service-id")
        return SortKey::ServiceId;
    return std::nullopt;
}

std::vector<int> sortedRows(
    const EditorTables& t, int list, std::span<const int> rows, const SortRequest& request, const NameCompare& compareNames)
{
    std::vector<RowKey> keys;
    keys.reserve(rows.size());
    for (const int row : rows)
        keys.push_back(keyOf(t, list, row));

    // Three-way comparison of two keys by the requested key.
    auto compare = [&](const RowKey& a, const RowKey& b) {
        switch (request.key) {
        case SortKey::Name:
            return compareNames(a.name, b.name);
        case SortKey::Satellite:
            if (a.satRow != b.satRow)
                return a.satRow < b.satRow ? -1 : 1;
            if (a.frequency != b.frequency)
                return a.frequency < b.frequency ? -1 : 1;
            return compareNames(a.name, b.name);
        case SortKey::ServiceId:
            return a.serviceId == b.serviceId ? 0 : (a.serviceId < b.serviceId ? -1 : 1);
        }
        return 0;
    };

    // Holds indexes into rows, because keys runs parallel to rows, not to the channel list.
    std::vector<int> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const RowKey& a = keys[static_cast<std::size_t>(x)];
        const RowKey& b = keys[static_cast<std::size_t>(y)];
        if (a.valid != b.valid) // entries outside the table go last in either direction
            return a.valid;
        const int c = compare(a, b);
        // Swapping the test, rather than reversing the result, keeps rows with equal keys in their
        // former order when descending too.
        return request.descending ? c > 0 : c < 0;
    });
    // Turns indexes into rows: with rows 4, 7, 9 the order 2, 0, 1 becomes 9, 4, 7.
    for (int& i : order)
        i = rows[static_cast<std::size_t>(i)];
    return order;
}

void applyRowOrder(EditorTables& t, int list, std::span<const int> rows, std::span<const int> order)
{
    // All entries are read before the first is written, since rows and order can name the same
    // positions. order needs at least as many elements as rows.
    std::vector<std::uint16_t> old(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        old[i] = t.chList(list).entry(order[i]);
    for (std::size_t i = 0; i < rows.size(); ++i)
        t.chList(list).setEntry(rows[i], old[i]);
}

} // namespace quillon
