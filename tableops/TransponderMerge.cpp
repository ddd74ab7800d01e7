// Merging a source satellite's transponders into one satellite of the database: the plan
// (what each row and each of the satellite's transponders becomes) and carrying it out.
#include "TransponderImport.h"

#include "TableFacts.h"
#include "TransponderMatch.h"

#include <algorithm>
#include <cstdlib>

namespace quillon {
namespace {

using Action = TpImportEntry::Action;

// How many channels use each transponder: channel records in use, and records an order
// list shows, of both tables. A transponder counted here is never released.
std::vector<int> channelsPerTransponder(const EditorTables& t)
{
    std::vector<int> n(kTpCapacity, 0);
    for (int list = 0; list < 2; ++list) {
        const int capacity = EditorTables::channelCapacity(list);
        // One flag per record, so a record that is in use and also listed, or listed twice, still
        // adds just one to its transponder.
        std::vector<bool> listed(static_cast<std::size_t>(capacity), false);
        const ChListView order = t.chList(list);
        for (int p = 0; p < std::clamp<int>(order.count(), 0, capacity); ++p)
            if (order.entry(p) < capacity)
                listed[order.entry(p)] = true;
        for (int r = 0; r < capacity; ++r) {
            const ChInfoView c = t.channel(list, r);
            if ((c.inUse() || listed[static_cast<std::size_t>(r)]) && c.tpIndex() < kTpCapacity)
                ++n[c.tpIndex()];
        }
    }
    return n;
}

// The satellite's transponders that are real: the rows its list shows that name a slot in
// use. A satellite whose count is damaged shows none (and has no room for more) until the
// check's fix has cut the count.
std::vector<int> satelliteTransponders(const EditorTables& t, int satRow)
{
    const SatInfoView s = t.sat(satRow);
    std::vector<int> out;
    for (int j = 0; j < transponderRows(s); ++j) {
        const int x = s.tpList(j);
        if (tpSlotInUse(t, x))
            out.push_back(x);
    }
    return out;
}

int freeSlots(const EditorTables& t)
{
    int n = 0;
    for (int x = 0; x < kTpCapacity; ++x)
        n += t.tp(x).tpState() != TpInfoView::kStateInUse;
    return n;
}

TpImportEntry entryFor(Action action, const EditorTables& t, int x)
{
    TpImportEntry e;
    e.action = action;
    e.tpIndex = x;
    const TpInfoView tp = t.tp(x);
    e.oldFrequency = tp.frequency();
    e.oldSymbolRate = tp.symbolRate();
    e.oldFec = static_cast<int>(tp.fec());
    e.oldHorizontal = tp.polarization() == 1;
    return e;
}

TpImportEntry entryFor(Action action, const SourceTransponder& row)
{
    TpImportEntry e;
    e.action = action;
    e.row = row;
    return e;
}

// The polarisation must agree and the frequency may differ by 2 MHz: 11000 H pairs with 11002 H,
// but not with 11003 H or 11000 V. A stored polarisation other than 1 counts as vertical.
bool near(const SourceTransponder& row, const TpInfoView& tp)
{
    return row.horizontal == (tp.polarization() == 1) && nearFrequency(row.frequency, tp.frequency());
}

} // namespace

// Only works out the plan and leaves the tables alone. Source rows are given their actions in
// their own order, then the satellite's leftover transponders become Remove or Keep, and last the
// additions are tested against the room that remains. Entries name slots by number, so the tables
// must not change before applyTransponderImport runs.
TpImportPlan planTransponderImport(const EditorTables& t, int satRow, const SourceSatellite& source, bool removeMissing)
{
    TpImportPlan plan;
    plan.satRow = satRow;
    plan.removeMissing = removeMissing;
    if (satRow < 0 || satRow >= t.satCount)
        return plan;
    TpImportCounts& n = plan.counts;
    const std::vector<int> own = satelliteTransponders(t, satRow);
    std::vector<bool> matched(own.size(), false);
    std::vector<SourceTransponder> kept; // the receivable rows that are no duplicates
    std::vector<TpImportEntry> rows;
    for (const SourceTransponder& row : source.transponders) {
        // Counted before the row is judged, so a circular row is counted again under whatever
        // becomes of it.
        n.circular += row.circular;
        if (!row.receivable()) {
            rows.push_back(entryFor(Action::SkipDvbS2, row));
            ++n.skippedDvbS2;
            continue;
        }
        // Rows are compared with the kept rows alone, not with earlier duplicates. With 11000,
        // 11002 and 11004 H, the second is a duplicate of the first, but the third is 4 MHz from
        // 11000 and is kept.
        const bool duplicate = std::any_of(kept.begin(), kept.end(), [&row](const SourceTransponder& k) {
            return k.horizontal == row.horizontal && nearFrequency(k.frequency, row.frequency);
        });
        if (duplicate) {
            rows.push_back(entryFor(Action::Duplicate, row));
            ++n.duplicates;
            continue;
        }
        kept.push_back(row);
        // The nearest of the satellite's unmatched transponders; the first on a tie.
        int best = -1;
        // For a row at 11002 and own transponders at 11000 and 11003, the distances are 2 and 1,
        // so 11003 is taken although 11000 comes first.
        for (std::size_t i = 0; i < own.size(); ++i) {
            const TpInfoView tp = t.tp(own[i]);
            if (matched[i] || !near(row, tp))
                continue;
            if (best < 0 || std::abs(row.frequency - tp.frequency()) < std::abs(row.frequency - t.tp(own[best]).frequency()))
                best = static_cast<int>(i);
        }
        if (best < 0) {
            rows.push_back(entryFor(Action::Add, row));
            continue;
        }
        matched[static_cast<std::size_t>(best)] = true;
        const int x = own[static_cast<std::size_t>(best)];
        const TpInfoView tp = t.tp(x);
        // The polarisation is not compared here because near() has already required it to agree.
        const bool same
            = tp.frequency() == row.frequency && tp.symbolRate() == row.symbolRate && static_cast<int>(tp.fec()) == row.fec;
        TpImportEntry e = entryFor(same ? Action::Unchanged : Action::Update, t, x);
        e.row = row;
        rows.push_back(e);
        ++(same ? n.unchanged : n.updated);
    }

    // What the source lacks: no row of it, receivable or not, is near.
    int listSize = t.sat(satRow).tpCount();
    // Both figures are adjusted below as the plan grows. listSize starts from the stored count,
    // not from own.size(), because listed entries that name no slot in use still take up places.
    int free = freeSlots(t);
    // A source without a single receivable row removes nothing; otherwise an empty list would
    // clear every transponder of the satellite that no channel uses.
    if (removeMissing && !kept.empty()) {
        const std::vector<int> channels = channelsPerTransponder(t);
        for (std::size_t i = 0; i < own.size(); ++i) {
            const TpInfoView tp = t.tp(own[i]);
            // All source rows are searched here, skipped ones and duplicates too. An unmatched
            // transponder near one of these is left as it is and gets no entry in the plan.
            const bool listed = std::any_of(source.transponders.begin(), source.transponders.end(),
                [&tp](const SourceTransponder& row) { return near(row, tp); });
            if (matched[i] || listed)
                continue;
            const int users = channels[static_cast<std::size_t>(own[i])];
            TpImportEntry e = entryFor(users > 0 ? Action::Keep : Action::Remove, t, own[i]);
            e.channels = users;
            plan.entries.push_back(e);
            if (users > 0) {
                ++n.kept;
            } else {
                ++n.removed;
                --listSize;
                ++free;
            }
        }
    }
    // Removals come first, so that their room serves the additions.
    for (TpImportEntry& e : rows) {
        if (e.action != Action::Add)
            continue;
        // Room goes to the earlier rows first. With the list full at kSatTpCapacity and two
        // removals, the first two of three additions fit and the third becomes NoRoom.
        if (listSize < kSatTpCapacity && free > 0) {
            ++listSize;
            --free;
            ++n.added;
        } else {
            e.action = Action::NoRoom;
            ++n.noRoom;
        }
    }
    plan.entries.insert(plan.entries.end(), rows.begin(), rows.end());
    return plan;
}

// Carries out the entries in plan order. An addition's slot is not fixed in the plan but sought
// when its turn comes, so it can be one that an earlier Remove entry has just released.
void applyTransponderImport(EditorTables& t, const TpImportPlan& plan)
{
    if (plan.satRow < 0 || plan.satRow >= t.satCount)
        return;
    SatInfo sat = t.sat(plan.satRow);
    // A slot that another satellite lists too (damaged data) only leaves this list.
    std::vector<int> listings(kTpCapacity, 0);
    // Counts across all satellites, this one included, before anything changes: a slot listed just
    // once, here, stands at 1 and drops to 0 when unlisted.
    for (int r = 0; r < t.satCount; ++r)
        for (int j = 0; j < storedTpEntries(t.sat(r)); ++j)
            if (t.sat(r).tpList(j) < kTpCapacity)
                ++listings[t.sat(r).tpList(j)];
    for (const TpImportEntry& e : plan.entries) {
        switch (e.action) {
        case Action::Remove: {
            const int count = transponderRows(sat);
            int j = 0;
            while (j < count && sat.tpList(j) != e.tpIndex)
                ++j;
            if (j == count)
                break;
            unlistTransponderAt(sat, j);
            // The slot is released only when no listing remains and it carries this satellite's
            // id; one with another satellite's id just leaves the list.
            if (--listings[static_cast<std::size_t>(e.tpIndex)] == 0 && t.tp(e.tpIndex).satId() == sat.satId())
                t.tp(e.tpIndex).release();
            break;
        }
        case Action::Update: {
            TpInfo tp = t.tp(e.tpIndex);
            tp.setFrequency(static_cast<unsigned>(e.row.frequency));
            tp.setSymbolRate(static_cast<unsigned>(e.row.symbolRate));
            tp.setFec(static_cast<unsigned>(e.row.fec));
            break;
        }
        case Action::Add: {
            // Both tests come before takeTpSlot, so that no slot is taken which the satellite's
            // list has no place for.
            const int slot = firstFreeTpSlot(t);
            if (slot < 0 || !satelliteHasTpRoom(sat))
                break;
            TpInfo tp = takeTpSlot(t, slot, sat.satId());
            tp.setPolarization(e.row.horizontal ? 1 : 0);
            tp.setFec(static_cast<unsigned>(e.row.fec));
            tp.setFrequency(static_cast<unsigned>(e.row.frequency));
            tp.setSymbolRate(static_cast<unsigned>(e.row.symbolRate));
            appendTransponder(sat, slot);
            break;
        }
        // The other actions only report and change no table.
        default:
            break;
        }
    }
}

UiText tpImportSummaryText(const TpImportCounts& n)
{
    const auto num = [](int v) { return UiText::number(v); };
    UiText s(QUILLON_TR("Import",
                 "added %1, updated %2, unchanged %3, skipped as DVB-S2 %4, removed %5, kept because channels use them %6, "
                 "did not fit %7"),
        { num(n.added), num(n.updated), num(n.unchanged), num(n.skippedDvbS2), num(n.removed), num(n.kept), num(n.noRoom) });
    std::u16string glue = u"%1";
    std::vector<UiText> parts { std::move(s) };
    if (n.duplicates) {
        parts.push_back(UiText(QUILLON_TR("Import", "; duplicate rows collapsed %1"), { num(n.duplicates) }));
        glue += u"%2";
    }
    if (n.circular) {
        parts.push_back(UiText(QUILLON_TR("Import", "; circular rows (right as V, left as H) %1"), { num(n.circular) }));
        // parts already holds the circular text here: a size of 2 means there were no duplicates
        // and it is argument 2, a size of 3 that it is argument 3.
        glue += parts.size() == 2 ? u"%2" : u"%3";
    }
    if (parts.size() == 1)
        return std::move(parts.front());
    UiText all = UiText::value(glue);
    all.args = std::move(parts);
    return all;
}

std::string tpImportSummary(const TpImportCounts& n)
{
    return tpImportSummaryText(n).englishUtf8();
}

} // namespace quillon
