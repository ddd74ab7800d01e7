// Restoring a user's lists from a reference database: the preview by the channel identity,
// and the order lists, favourite lists, locks, names and satellites that follow from it.
#include "RestoreLists.h"

#include "ChannelIdentity.h"
#include "ListRows.h"
#include "TableFacts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace quillon {

namespace {

// Turns a row of an order list into the record number stored there. The number comes back as
// stored, so callers test it with inTable before they index a record or a per-record table with
// it.
int recordAt(const EditorTables& t, int list, int row)
{
    return t.chList(list).entry(row);
}

// The bound is the capacity of the given list, so a record number must be tested with the list it
// came from: TV and radio may differ.
bool inTable(int list, int record)
{
    return record >= 0 && record < EditorTables::channelCapacity(list);
}

// A row whose record lies outside the table reads as an empty name instead of reaching past the
// records. In previewRestore two such rows therefore compare equal and do not count as renamed.
std::u16string nameAt(const EditorTables& t, int list, int row)
{
    const int c = recordAt(t, list, row);
    return inTable(list, c) ? channelName(t, list, c) : std::u16string();
}

// A channel named in a report: its name, or its number when it has none.
std::u16string shownName(const EditorTables& t, int list, int row)
{
    // Trailing blanks go first, so a name made only of blanks is already empty when the leading
    // ones are looked for, and it falls through to the number below.
    std::u16string name = nameAt(t, list, row);
    const auto blank = [](char16_t ch) { return ch == u' ' || ch == u'\t'; };
    while (!name.empty() && blank(name.back()))
        name.pop_back();
    name.erase(name.begin(), std::find_if_not(name.begin(), name.end(), blank));
    // Rows count from 0 and the report counts from 1: an unnamed channel at row 0 shows as #1.
    if (name.empty())
        return u"#" + decimalText16(row + 1);
    return name;
}

// The paired satellites in the reference's order at the top of the list, the others after
// them in their order. Channels and transponders name satellites by id, so moving the
// records is all it takes.
void restoreSatellites(EditorTables& t, const EditorTables& reference, const RestorePreview& preview)
{
    // Builds the full new order in rows (rows[p] is the old row that ends at p), then moves whole
    // records. The preview's rows index placed directly, so the preview must belong to this table.
    // With 4 satellites and paired rows 2 and 0, rows becomes 2, 0, 1, 3.
    const int n = t.satRowCount();
    std::vector<int> rows;
    std::vector<char> placed(static_cast<std::size_t>(n), 0);
    for (const auto& [row, referenceRow] : preview.satellites) {
        // The settings are written while each record is still at its old row. The copy of the
        // table below is taken afterwards, so they travel with the record.
        copyAntennaSettings(t.sat(row), reference.sat(referenceRow));
        rows.push_back(row);
        placed[static_cast<std::size_t>(row)] = 1;
    }
    for (int row = 0; row < n; ++row)
        if (!placed[static_cast<std::size_t>(row)])
            rows.push_back(row);
    // Records are read from the table as it stood before the moves. With the order 2, 0, 1, place
    // 0 is overwritten by record 2 before place 1 needs record 0.
    const auto old = t.satTable;
    for (std::size_t p = 0; p < rows.size(); ++p)
        std::memcpy(t.satTable.data() + kSatRecordSize * p, old.data() + kSatRecordSize * static_cast<std::size_t>(rows[p]),
            kSatRecordSize);
}

} // namespace

RestorePreview previewRestore(const EditorTables& tables, const EditorTables& reference)
{
    // The open database is side A of the identity and the reference side B. So ba is indexed by
    // reference row and ab by open row, and a negative value in either means no partner.
    ChannelIdentity::Options options;
    options.nameFallback = true;
    const ChannelIdentity id(tables, reference, options);
    RestorePreview preview;
    for (int list = 0; list < 2; ++list) {
        const auto l = static_cast<std::size_t>(list);
        const RowPairing& rows = id.channels(list);
        // Walking the reference's rows puts the matched pairs in the reference's order.
        // restoredRows relies on that and does no sorting of its own.
        for (std::size_t r = 0; r < rows.ba.size(); ++r) {
            const int row = rows.ba[r];
            const int referenceRow = static_cast<int>(r);
            if (row < 0) {
                preview.gone[l].push_back(referenceRow);
                continue;
            }
            preview.matched[l].push_back({ row, referenceRow });
            // The names are compared without the trimming that shownName does, so a difference in
            // blanks alone makes a pair renamed.
            if (nameAt(tables, list, row) != nameAt(reference, list, referenceRow))
                preview.renamed[l].push_back({ row, referenceRow });
        }
        for (std::size_t row = 0; row < rows.ab.size(); ++row)
            if (rows.ab[row] < 0)
                preview.added[l].push_back(static_cast<int>(row));
    }
    // Going by reference row again gives the order that restoreSatellites later lays down at the
    // top of the table.
    for (int referenceRow = 0; referenceRow < reference.satRowCount(); ++referenceRow)
        if (const int row = id.satelliteInA(referenceRow); row >= 0)
            preview.satellites.emplace_back(row, referenceRow);
    return preview;
}

// With matched rows 3, 0, 4 and new rows 1, 2, End gives 3, 0, 4, 1, 2, Top gives 1, 2, 3, 0, 4
// and Delete gives 3, 0, 4. Only Delete makes the result shorter than the preview's rows, and
// applyRestore takes the new list length from it.
std::array<std::vector<int>, 2> restoredRows(const EditorTables& tables, const RestorePreview& preview, NewChannels place)
{
    std::array<std::vector<int>, 2> out;
    for (std::size_t list = 0; list < 2; ++list) {
        std::vector<int>& rows = out[list];
        rows.reserve(static_cast<std::size_t>(tables.orderCount(static_cast<int>(list))));
        if (place == NewChannels::Top)
            rows = preview.added[list];
        for (const RestorePreview::Pair& m : preview.matched[list])
            rows.push_back(m.row);
        if (place == NewChannels::End)
            rows.insert(rows.end(), preview.added[list].begin(), preview.added[list].end());
    }
    return out;
}

// Works out the lists without writing anything. The preview's rows are looked up in the order
// lists, so this must run before applyRestore rewrites them. Example: reference entries 7 and 9,
// where 7 pairs with our record 2 and 9 with none, and our own list holding 2 and the new record
// 5, give 2, 5.
RestoredFavourites restoredFavourites(const EditorTables& tables, const EditorTables& reference, const RestorePreview& preview,
    const std::array<std::vector<char>, 2>& deleted)
{
    // The reference's records to this database's, for the matched channels; and which of
    // this database's records are matched.
    std::array<std::vector<int>, 2> recordOf;
    // matched is indexed by this database's records, while recordOf is indexed by the reference's.
    std::array<std::vector<char>, 2> matched;
    for (int list = 0; list < 2; ++list) {
        const auto l = static_cast<std::size_t>(list);
        recordOf[l].assign(static_cast<std::size_t>(EditorTables::channelCapacity(list)), -1);
        matched[l].assign(static_cast<std::size_t>(EditorTables::channelCapacity(list)), 0);
        for (const RestorePreview::Pair& m : preview.matched[l]) {
            const int ours = recordAt(tables, list, m.row), theirs = recordAt(reference, list, m.referenceRow);
            if (!inTable(list, ours) || !inTable(list, theirs))
                continue;
            // A record shown twice keeps its first partner.
            if (recordOf[l][static_cast<std::size_t>(theirs)] < 0)
                recordOf[l][static_cast<std::size_t>(theirs)] = ours;
            matched[l][static_cast<std::size_t>(ours)] = 1;
        }
    }
    // An empty vector means that nothing is deleted, and a record outside the table is never
    // deleted. Both tests come before the indexing they guard.
    const auto isDeleted = [&](std::size_t list, int c) {
        return !deleted[list].empty() && inTable(static_cast<int>(list), c) && deleted[list][static_cast<std::size_t>(c)];
    };
    RestoredFavourites out;
    const FavInfoView theirs = reference.fav();
    const FavInfoView ours = tables.fav();
    for (int n = 0; n < kFavLists; ++n) {
        std::vector<std::uint16_t>& entries = out.lists[static_cast<std::size_t>(n)];
        // The duplicate test comes before the capacity test, so an entry that is already in a full
        // list is not counted as dropped.
        const auto add = [&](std::uint16_t e) {
            if (std::find(entries.begin(), entries.end(), e) != entries.end())
                return;
            if (entries.size() >= static_cast<std::size_t>(kFavCapacity))
                ++out.dropped;
            else
                entries.push_back(e);
        };
        // Reference entries are translated to this database's record numbers. Those without a
        // partner are skipped and do not count in dropped, which counts only entries that found
        // the list full.
        for (int k = 0; k < reference.favCount(n); ++k) {
            const std::uint16_t e = theirs.favEntry(n, k);
            const std::size_t list = favEntryIsRadio(e) ? 1 : 0;
            const int c = favEntryIndex(e);
            if (inTable(static_cast<int>(list), c))
                if (const int partner = recordOf[list][static_cast<std::size_t>(c)]; partner >= 0)
                    add(makeFavEntry(list == 1, partner));
        }
        // This database's entries of channels the reference does not know stay, after them.
        for (int k = 0; k < tables.favCount(n); ++k) {
            const std::uint16_t e = ours.favEntry(n, k);
            const std::size_t list = favEntryIsRadio(e) ? 1 : 0;
            const int c = favEntryIndex(e);
            // An entry pointing outside the table is kept as it is, since nothing shows that it is
            // matched or deleted. The range test also keeps matched from being indexed with it.
            if ((!inTable(static_cast<int>(list), c) || !matched[list][static_cast<std::size_t>(c)]) && !isDeleted(list, c))
                add(e);
        }
    }
    return out;
}

void writeFavouriteLists(
    EditorTables& t, const std::array<std::vector<std::uint16_t>, kFavLists>& lists, const EditorTables& reference)
{
    FavInfo f = t.fav();
    for (int n = 0; n < kFavLists; ++n) {
        // Every listed channel leaves list n by its bit (so the bits end as the lists say);
        // the new members join by entry and bit.
        const int oldCount = t.favCount(n);
        // The old entries are read here, before the loop below overwrites them. This pass reaches
        // listed channels that no order list shows; the next one reaches shown channels whose bit
        // is set without an entry.
        for (int k = 0; k < oldCount; ++k)
            setFavBit(t, f.favEntry(n, k), n, false);
        for (int list = 0; list < 2; ++list)
            for (int p = 0; p < t.orderCount(list); ++p)
                setFavBit(t, makeFavEntry(list == 1, t.chList(list).entry(p)), n, false);
        const std::vector<std::uint16_t>& entries = lists[static_cast<std::size_t>(n)];
        // Slots the list no longer uses read 0xFFFF, as after a removal; the others stay.
        const int count = static_cast<int>(entries.size());
        // Running to the larger count covers both directions. Going from 5 entries to 3 writes
        // three entries and two 0xFFFF; going from 3 to 5 writes five entries.
        for (int k = 0; k < std::max(count, oldCount); ++k)
            f.setFavEntry(n, k, k < count ? entries[static_cast<std::size_t>(k)] : 0xFFFF);
        f.setFavCount(n, count);
        // The bits are set only after both clearing passes, which would otherwise take them away
        // again from channels that stay in the list.
        for (const std::uint16_t e : entries)
            setFavBit(t, e, n, true);
        // A list's name follows the reference unless the reference left it empty.
        if (!favListName(reference, n).empty())
            std::memcpy(f.favName(n), reference.fav().favName(n), kFavNameSize);
    }
}

// Names are found through the order lists, new channels in the open database and gone ones in the
// reference. It must therefore see tables before applyRestore reorders them.
OrderReport restoreReport(const EditorTables& tables, const EditorTables& reference, const RestorePreview& preview)
{
    OrderReport report;
    report.matched = preview.matchedCount();
    for (int list = 0; list < 2; ++list) {
        const auto l = static_cast<std::size_t>(list);
        for (const int row : preview.added[l])
            report.notMatched.push_back(shownName(tables, list, row));
        for (const int row : preview.gone[l])
            report.gone.push_back(shownName(reference, list, row));
    }
    report.rowsUnused = preview.goneCount();
    return report;
}

// The preview speaks in rows of the old order, so every step that turns a row into a record comes
// before the order lists are rewritten. Deleted records are blanked after the favourites and the
// order have let go of them.
OrderReport applyRestore(
    EditorTables& t, const EditorTables& reference, const RestorePreview& preview, const RestoreOptions& options)
{
    OrderReport report = restoreReport(t, reference, preview);

    // The records the restore deletes: new channels, when asked.
    std::array<std::vector<char>, 2> deleted;
    // Without Delete both vectors stay empty, which restoredFavourites and the blanking step below
    // read as nothing to delete.
    if (options.newChannels == NewChannels::Delete) {
        for (int list = 0; list < 2; ++list) {
            const auto l = static_cast<std::size_t>(list);
            deleted[l].assign(static_cast<std::size_t>(EditorTables::channelCapacity(list)), 0);
            for (const int row : preview.added[l])
                if (const int c = recordAt(t, list, row); inTable(list, c))
                    deleted[l][static_cast<std::size_t>(c)] = 1;
        }
    }

    for (int list = 0; list < 2; ++list) {
        for (const RestorePreview::Pair& m : preview.matched[static_cast<std::size_t>(list)]) {
            const int ours = recordAt(t, list, m.row), theirs = recordAt(reference, list, m.referenceRow);
            if (!inTable(list, ours) || !inTable(list, theirs))
                continue;
            // Only the lock and the name bytes are taken over; the rest of the matched record
            // stays as the open database has it.
            const ChInfoView from = reference.channel(list, theirs);
            ChInfo into = t.channel(list, ours);
            if (options.locks)
                into.setLocked(from.locked());
            if (options.names)
                std::memcpy(into.chName(), from.chName(), ChInfoView::kChNameSize);
        }
    }

    if (options.favourites) {
        const RestoredFavourites favourites = restoredFavourites(t, reference, preview, deleted);
        writeFavouriteLists(t, favourites.lists, reference);
        report.favouritesTaken = true;
        report.favouritesDropped = favourites.dropped;
    } else if (options.newChannels == NewChannels::Delete) {
        // The deleted channels leave the favourite lists they were in.
        for (int n = 0; n < kFavLists; ++n) {
            // k advances only when the entry stays, so after a removal the entry now at k is
            // tested too. The count is read afresh each time because removals change it.
            for (int k = 0; k < t.favCount(n);) {
                const std::uint16_t e = t.fav().favEntry(n, k);
                const std::size_t list = favEntryIsRadio(e) ? 1 : 0;
                const int c = favEntryIndex(e);
                // This branch runs only with Delete, so the vectors have been sized and need no
                // test for emptiness.
                if (inTable(static_cast<int>(list), c) && deleted[list][static_cast<std::size_t>(c)])
                    removeFavEntry(t, n, k);
                else
                    ++k;
            }
        }
    }

    const std::array<std::vector<int>, 2> rows = restoredRows(t, preview, options.newChannels);
    for (int list = 0; list < 2; ++list) {
        const auto l = static_cast<std::size_t>(list);
        ChList order = t.chList(list);
        const int count = t.orderCount(list);
        // All record numbers are collected before the first write. With entries 10, 11, 12 and
        // rows 2, 0, 1 the result is 12, 10, 11; written in place, position 1 would read the 12
        // just put at position 0.
        std::vector<int> records;
        records.reserve(rows[l].size());
        for (const int row : rows[l])
            records.push_back(order.entry(row));
        for (std::size_t p = 0; p < records.size(); ++p)
            order.setEntry(static_cast<int>(p), static_cast<unsigned>(records[p]));
        // Positions the deleted channels left read 0, as after a deletion.
        for (int p = static_cast<int>(records.size()); p < count; ++p)
            order.setEntry(p, 0);
        // The count is set from the records written, so it shrinks only when channels are deleted.
        // The old count was taken earlier because the zeroing above needs it.
        order.setCount(static_cast<int>(records.size()));
        // The whole record is zeroed, favourite bits included, so this follows the favourite step,
        // which still writes bits in these records.
        if (!deleted[l].empty())
            for (int c = 0; c < EditorTables::channelCapacity(list); ++c)
                if (deleted[l][static_cast<std::size_t>(c)])
                    std::memset(t.channel(list, c).bytes(), 0, kChRecordSize);
    }

    if (options.satellites)
        restoreSatellites(t, reference, preview);
    return report;
}

} // namespace quillon
