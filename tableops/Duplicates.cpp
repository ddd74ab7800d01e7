/*
 * Finds channels that are listed more than once and merges the ones chosen for removal, treating
 * the TV and the radio list separately. findDuplicates builds one Finder per list, which reduces
 * the order list to candidate rows and groups them first by service, then by folded name.
 * exactCopies narrows same-service groups to records with equal bytes, and removeDuplicates
 * carries groups out. Groups refer to rows of the order list, not to records, so they are valid
 * only until that list changes. For that reason removeDuplicates works through all groups first
 * and compacts the order lists afterwards.
 */
#include "Duplicates.h"

#include "CaseFold.h"
#include "ChannelIdentity.h"
#include "CheckSupport.h"
#include "TableFacts.h"
#include "TransponderMatch.h"
#include "UiText.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

namespace quillon {
namespace {

// The rows must stand in the order of the enum, because duplicateKindInfo uses the enum value as
// an index here. The assertion below checks the number of rows, not their order.
constexpr DuplicateKindInfo kKinds[] = {
    { DuplicateKind::SameService, "same-service", QUILLON_TR("Duplicates", "The same service") },
    { DuplicateKind::SameName, "same-name", QUILLON_TR("Duplicates", "The same name") },
    { DuplicateKind::SdHd, "sd-hd", QUILLON_TR("Duplicates", "SD and HD versions") },
};
static_assert(std::size(kKinds) == kDuplicateKindCount, "every kind has a row");

// A channel row that can take part in a group: the first row of a record in use, on a
// transponder in use (which gives its satellite, polarisation and frequency).
struct Candidate {
    int row;
    int record;
    std::uint64_t service; // satellite id, polarisation, service id and, for 0xFFFF, the PIDs
    int frequency;
    unsigned satId;
    int favLists; // how many favourite lists hold it
};

// The service a channel carries, packed so that equal services compare equal: its
// transponder's satellite id (8 bits) and polarisation (1), its service id (16) and, for
// service id 0xFFFF (what the editor gives new channels), the low 13 bits of its three PIDs
// (channelPidKey, 39 bits).
std::uint64_t serviceOf(ChInfoView c, TpInfoView tp)
{
    // From the top: satellite id in bits 56 to 63, polarisation in bit 55, service id in bits 39
    // to 54, PID key in bits 0 to 38. Satellite 3, polarisation 1, service id 1 and PID key 0 give
    // 0x0380008000000000. The frequency stays out of the key because twins may differ in it.
    return static_cast<std::uint64_t>(tp.satId()) << 56 | static_cast<std::uint64_t>(tp.polarization()) << 55
        | static_cast<std::uint64_t>(c.serviceId()) << 39 | channelPidKey(c);
}

// Holds the candidates of one list and the two searches over them. Groups are passed around as
// indexes into cands_, and add turns them into rows at the end. The tables are held by reference,
// so they must outlive the Finder and stay unchanged while it is used.
class Finder {
public:
    Finder(const EditorTables& t, int list)
        : t_(t)
        , list_(list)
    {
        // Both helpers work over the whole tables, so they are prepared once here rather than for
        // each row.
        const check::ShownRows shown(t);
        const std::vector<std::uint16_t> favLists = favListsOfRecords(t, list);
        const ChListView order = t.chList(list);
        for (int p = 0; p < t.orderCount(list); ++p) {
            if (!check::isChannelRow(t, shown, list, p))
                continue;
            const int e = order.entry(p);
            const ChInfoView c = t.channel(list, e);
            // This test must come before t.tp() below: a channel whose transponder slot is not in
            // use has no satellite or frequency to compare, so it joins no group.
            if (!tpSlotInUse(t, c.tpIndex()))
                continue;
            const TpInfoView tp = t.tp(c.tpIndex());
            // The favourite lists come as a bit mask per record, and the number of set bits is the
            // number of lists: 0b0101 counts as 2. Rows are visited in ascending order, which
            // leaves cands_ in row order.
            cands_.push_back({ p, e, serviceOf(c, tp), tp.frequency(), tp.satId(),
                std::popcount(static_cast<unsigned>(favLists[static_cast<std::size_t>(e)])) });
        }
    }

    // Channels of one service: equal service keys on transponders whose frequencies lie
    // within 2 MHz of the next (a chain of twins counts as one transponder).
    void sameService(std::vector<DuplicateGroup>& out)
    {
        serviceGroup_.assign(cands_.size(), -1);
        std::vector<std::size_t> byService(cands_.size());
        for (std::size_t i = 0; i < byService.size(); ++i)
            byService[i] = i;
        // Sorting by service, then frequency, puts possible twins next to each other, so the loop
        // below need only compare each candidate with the one before it. The row as last key makes
        // the order definite.
        std::sort(byService.begin(), byService.end(), [&](std::size_t a, std::size_t b) {
            return std::tie(cands_[a].service, cands_[a].frequency, cands_[a].row)
                < std::tie(cands_[b].service, cands_[b].frequency, cands_[b].row);
        });
        std::vector<std::vector<std::size_t>> groups;
        for (std::size_t k = 0; k < byService.size(); ++k) {
            const Candidate& c = cands_[byService[k]];
            // The comparison is with the previous member, not with the first of the group.
            // Frequencies 11000, 11002 and 11004 of one service therefore form one group, although
            // the ends are 4 MHz apart.
            const bool joins = k > 0 && cands_[byService[k - 1]].service == c.service
                && nearFrequency(c.frequency, cands_[byService[k - 1]].frequency);
            if (!joins)
                groups.emplace_back();
            groups.back().push_back(byService[k]);
            // A service with a single channel gets a number too, since byName needs one for each
            // candidate to tell services apart. Such groups are just not reported.
            serviceGroup_[byService[k]] = static_cast<int>(groups.size() - 1);
        }
        for (std::vector<std::size_t>& g : groups)
            if (g.size() > 1)
                add(out, DuplicateKind::SameService, g, [](const Candidate&) { return true; });
    }

    // One folded name on one satellite, over more than one service; then a name beside the
    // same name followed by " HD".
    void byName(std::vector<DuplicateGroup>* sameName, std::vector<DuplicateGroup>* sdHd)
    {
        // The name search reads serviceGroup_, so it is filled here if sameService has not run
        // yet. The groups found on the way go to scratch_ and are not used.
        if (serviceGroup_.empty())
            sameService(scratch_);
        std::map<std::pair<unsigned, std::u16string>, std::vector<std::size_t>> byName;
        for (std::size_t i = 0; i < cands_.size(); ++i) {
            // Channels with an empty name are left out, otherwise all unnamed channels of a
            // satellite would form one group.
            std::u16string name = folded(channelName(t_, list_, cands_[i].record));
            if (!name.empty())
                byName[{ cands_[i].satId, std::move(name) }].push_back(i);
        }
        for (const auto& [key, members] : byName) {
            // Comparing each member with the first is enough: if none differs from it, all carry
            // one service, and the group would only repeat a same-service group.
            if (sameName && members.size() > 1 && std::any_of(members.begin(), members.end(), [&](std::size_t i) {
                    return serviceGroup_[i] != serviceGroup_[members.front()];
                }))
                add(*sameName, DuplicateKind::SameName, members, [](const Candidate&) { return true; });
            const std::u16string& name = key.second;
            static constexpr std::u16string_view kHd = u" HD";
            // The size test drops a name that is nothing but the suffix, which would leave an
            // empty name to look up.
            if (!sdHd || name.size() <= kHd.size() || !std::u16string_view(name).ends_with(kHd))
                continue;
            // Cuts off the three characters of the suffix: "SPORT HD" has 8, so the first 5,
            // "SPORT", are looked up on the same satellite.
            const auto sd = byName.find({ key.first, name.substr(0, name.size() - kHd.size()) });
            if (sd == byName.end())
                continue;
            std::vector<std::size_t> both = sd->second;
            both.insert(both.end(), members.begin(), members.end());
            const std::vector<std::size_t>& hd = members;
            // Only the HD members may become the keeper, even if an SD one is in more favourite
            // lists. Rows identify them, as each candidate has its own row.
            add(*sdHd, DuplicateKind::SdHd, both, [&](const Candidate& c) {
                return std::any_of(hd.begin(), hd.end(), [&](std::size_t i) { return cands_[i].row == c.row; });
            });
        }
    }

private:
    // A group of the candidates at members; the keeper is the eligible one in most favourite
    // lists, the first listed on a tie.
    template <class Eligible>
    void add(std::vector<DuplicateGroup>& out, DuplicateKind kind, std::vector<std::size_t> members, Eligible eligible)
    {
        // members is a copy, so sorting it leaves the caller's lists alone. After the sort,
        // positions in members and in g.rows agree, which lets keep index both.
        std::sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) { return cands_[a].row < cands_[b].row; });
        DuplicateGroup g { kind, list_, {}, -1 };
        for (std::size_t k = 0; k < members.size(); ++k) {
            const Candidate& c = cands_[members[k]];
            g.rows.push_back(c.row);
            // keep starts at -1 because the first member may not be eligible. The strict
            // comparison leaves the earlier row in place on a tie: counts 1, 3, 3 give keep 1.
            // Callers must pass at least one eligible member.
            if (eligible(c) && (g.keep < 0 || c.favLists > cands_[members[static_cast<std::size_t>(g.keep)]].favLists))
                g.keep = static_cast<int>(k);
        }
        out.push_back(std::move(g));
    }

    const EditorTables& t_;
    int list_;
    std::vector<Candidate> cands_; // in row order
    std::vector<int> serviceGroup_; // by candidate: which service it carries
    std::vector<DuplicateGroup> scratch_;
};

bool wanted(std::span<const DuplicateKind> kinds, DuplicateKind k)
{
    return kinds.empty() || std::find(kinds.begin(), kinds.end(), k) != kinds.end();
}

// Moves the favourite entries of record from to record to; returns the lists to joined.
unsigned takeFavourites(EditorTables& t, int list, int from, int to)
{
    // TV and radio records are numbered separately, so the entry also has to say which of the two
    // lists the record number belongs to.
    const std::uint16_t fromEntry = makeFavEntry(list == 1, from);
    const std::uint16_t toEntry = makeFavEntry(list == 1, to);
    FavInfo f = t.fav();
    unsigned joined = 0;
    for (int n = 0; n < kFavLists; ++n) {
        bool holds = false;
        for (int k = 0; k < t.favCount(n); ++k)
            holds = holds || f.favEntry(n, k) == toEntry;
        // Runs backwards so that removing an entry does not disturb the positions still to be
        // visited. If the target is already in the list, the entry is dropped; otherwise it is
        // rewritten in place, which keeps the user's order, and any further entry of the same
        // record is then dropped.
        for (int k = t.favCount(n) - 1; k >= 0; --k) {
            if (f.favEntry(n, k) != fromEntry)
                continue;
            if (holds) {
                removeFavEntry(t, n, k);
            } else {
                f.setFavEntry(n, k, toEntry);
                holds = true;
                joined |= 1u << n;
            }
        }
    }
    // The record carries its own favourite bits beside the lists, so they must follow. Joining
    // lists 0 and 2 gives the mask 0b101, added to the bits already set.
    ChInfo keep = t.channel(list, to);
    keep.setFavBits(keep.favBits() | joined);
    return joined;
}

} // namespace

std::span<const DuplicateKindInfo> duplicateKinds()
{
    return kKinds;
}

const DuplicateKindInfo& duplicateKindInfo(DuplicateKind kind)
{
    return kKinds[static_cast<std::size_t>(kind)];
}

std::optional<DuplicateKind> duplicateKindByName(std::string_view name)
{
    // name is a string_view, so this compares the text, exactly and with regard to case.
    for (const DuplicateKindInfo& k : kKinds)
        if (name == k.name)
            return k.kind;
    return std::nullopt;
}

std::vector<DuplicateGroup> findDuplicates(const EditorTables& tables, std::span<const DuplicateKind> kinds)
{
    std::array<std::vector<DuplicateGroup>, kDuplicateKindCount> byKind;
    const bool names = wanted(kinds, DuplicateKind::SameName) || wanted(kinds, DuplicateKind::SdHd);
    for (int list = 0; list < 2; ++list) {
        Finder finder(tables, list);
        std::vector<DuplicateGroup> service;
        // Runs even when same-service groups are not wanted, because byName relies on the service
        // numbers it assigns.
        finder.sameService(service);
        if (wanted(kinds, DuplicateKind::SameService))
            byKind[0].insert(byKind[0].end(), service.begin(), service.end());
        if (!names)
            continue;
        std::vector<DuplicateGroup> sameName, sdHd;
        finder.byName(
            wanted(kinds, DuplicateKind::SameName) ? &sameName : nullptr, wanted(kinds, DuplicateKind::SdHd) ? &sdHd : nullptr);
        byKind[1].insert(byKind[1].end(), sameName.begin(), sameName.end());
        byKind[2].insert(byKind[2].end(), sdHd.begin(), sdHd.end());
    }
    std::vector<DuplicateGroup> out;
    for (std::vector<DuplicateGroup>& groups : byKind) {
        // Groups of one kind can begin with the same row, for example when a channel is the HD
        // version in one group and the SD version in another. The stable sort keeps such groups in
        // the order they were found.
        std::stable_sort(groups.begin(), groups.end(), [](const DuplicateGroup& a, const DuplicateGroup& b) {
            return std::tie(a.list, a.rows.front()) < std::tie(b.list, b.rows.front());
        });
        out.insert(out.end(), groups.begin(), groups.end());
    }
    return out;
}

std::vector<DuplicateGroup> exactCopies(const EditorTables& tables, std::span<const DuplicateGroup> sameService)
{
    std::vector<DuplicateGroup> out;
    if (sameService.empty())
        return out;
    const std::array<std::vector<std::uint16_t>, 2> favBits { favListsOfRecords(tables, 0), favListsOfRecords(tables, 1) };
    // A record's bytes but its favourite bits.
    const auto sameRecord = [&](int list, int a, int b) {
        const std::uint8_t* x = tables.channel(list, a).bytes();
        const std::uint8_t* y = tables.channel(list, b).bytes();
        constexpr std::size_t bits = ChInfoView::kFavBits, after = ChInfoView::kFavBits + 2;
        // Compares the bytes before and after the two favourite bytes. Copies may sit in different
        // favourite lists and still count as equal.
        return std::memcmp(x, y, bits) == 0 && std::memcmp(x + after, y + after, kChRecordSize - after) == 0;
    };
    for (const DuplicateGroup& g : sameService) {
        const ChListView order = tables.chList(g.list);
        std::vector<bool> placed(g.rows.size(), false);
        for (std::size_t i = 0; i < g.rows.size(); ++i) {
            if (placed[i])
                continue;
            // The first row not yet placed serves as the pattern for its set, and equality of
            // bytes carries over, so one pass over the later rows finds the whole set. With rows
            // 4, 9, 12, where 4 and 12 are equal and in 1 and 3 lists, the result is rows 4 and 12
            // with keep 1.
            DuplicateGroup copies { g.kind, g.list, { g.rows[i] }, 0 };
            int keptLists = std::popcount(static_cast<unsigned>(favBits[g.list][order.entry(g.rows[i])]));
            for (std::size_t j = i + 1; j < g.rows.size(); ++j) {
                const int e = order.entry(g.rows[j]);
                if (placed[j] || !sameRecord(g.list, order.entry(g.rows[i]), e))
                    continue;
                placed[j] = true;
                copies.rows.push_back(g.rows[j]);
                if (const int lists = std::popcount(static_cast<unsigned>(favBits[g.list][e])); lists > keptLists) {
                    keptLists = lists;
                    copies.keep = static_cast<int>(copies.rows.size() - 1);
                }
            }
            if (copies.rows.size() > 1)
                out.push_back(std::move(copies));
        }
    }
    return out;
}

std::vector<DuplicateRemoval> removeDuplicates(EditorTables& tables, std::span<const DuplicateGroup> groups)
{
    const check::ShownRows shown(tables);
    // For a removed record, the record that took its place.
    std::array<std::vector<int>, 2> takenBy;
    // -1 means the record is still there.
    for (int list = 0; list < 2; ++list)
        takenBy[list].assign(static_cast<std::size_t>(EditorTables::channelCapacity(list)), -1);
    std::vector<DuplicateRemoval> out;
    for (const DuplicateGroup& g : groups) {
        std::vector<int>& taken = takenBy[static_cast<std::size_t>(g.list)];
        const ChListView order = std::as_const(tables).chList(g.list);
        const auto current = [&](int row) {
            int e = order.entry(row);
            // Follows the replacements to a record that still stands. If one group replaced record
            // 7 by 5 and the next keeps 7 over 9, then 9 is replaced by 5. The walk ends because
            // links are only made between two different records that both still stand, so no
            // circle can form.
            while (taken[static_cast<std::size_t>(e)] >= 0)
                e = taken[static_cast<std::size_t>(e)];
            return e;
        };
        const int keep = current(g.keptRow());
        for (std::size_t i = 0; i < g.rows.size(); ++i) {
            const int e = current(g.rows[i]);
            // Also reached when an earlier group already merged this row into the keeper; there is
            // nothing left to move or report.
            if (e == keep)
                continue;
            DuplicateRemoval r { g.list, shown.of(g.list, e), e, shown.of(g.list, keep), keep, 0, false };
            r.joinedLists = takeFavourites(tables, g.list, e, keep);
            ChInfo kept = tables.channel(g.list, keep);
            // Reads the lock before the removed record is zeroed further down. A lock taken here
            // passes on if the keeper is itself replaced by a later group.
            if (tables.channel(g.list, e).locked() && !kept.locked()) {
                kept.setLocked(true);
                r.lockTaken = true;
            }
            taken[static_cast<std::size_t>(e)] = keep;
            out.push_back(r);
        }
    }
    for (int list = 0; list < 2; ++list) {
        const std::vector<int>& taken = takenBy[static_cast<std::size_t>(list)];
        ChList order = tables.chList(list);
        const int count = tables.orderCount(list);
        int kept = 0;
        for (int p = 0; p < count; ++p) {
            // Closes the gaps in place: kept never runs ahead of p, so no entry is overwritten
            // before it is read. Entries 3, 8, 5 with 8 removed become 3, 5 and a count of 2. Each
            // row that points to a removed record goes, and an entry beyond the capacity is kept
            // without being looked up in taken.
            const int e = order.entry(p);
            if (e < EditorTables::channelCapacity(list) && taken[static_cast<std::size_t>(e)] >= 0)
                continue;
            order.setEntry(kept++, static_cast<unsigned>(e));
        }
        // Nothing was removed from this list, so its count and records stay untouched.
        if (kept == count)
            continue;
        order.setCount(kept);
        for (int e = 0; e < EditorTables::channelCapacity(list); ++e)
            if (taken[static_cast<std::size_t>(e)] >= 0)
                std::memset(tables.channel(list, e).bytes(), 0, kChRecordSize);
    }
    // Removals were collected group by group, so they are put in list and row order for the
    // caller.
    std::sort(out.begin(), out.end(),
        [](const DuplicateRemoval& a, const DuplicateRemoval& b) { return std::tie(a.list, a.row) < std::tie(b.list, b.row); });
    return out;
}

} // namespace quillon
