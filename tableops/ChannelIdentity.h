// Which satellite, transponder and channel of one database is which of another: the one
// channel identity that the comparison, the order import and the operations that bring
// channels from one database into another share.
//
// Use:
//
//     const ChannelIdentity id(a, b);                      // built once, O(n log n)
//     const int rowB = id.satelliteInB(rowA);              // -1: no partner
//     const int tpB = id.transponderInB(tpIndexA);         // transponder records
//     const int recB = id.channelInB(list, recordA);       // channel records (0 TV, 1 radio)
//     id.satelliteInA(rowB), id.transponderInA(tpIndexB), id.channelInA(list, recordB)
//
//     ChannelIdentity::Options o;
//     o.nameFallback = true;                               // pair by name where keys fail
//     const ChannelIdentity loose(a, b, o);
//
// The rules, each over what the ones before left:
//   satellites   the same satId and name; else the same name, unique in each database;
//                else the same satId (a rename). Names compare as shown (satelliteName).
//   transponders the satellites are paired, the polarisations are equal and the frequencies
//                at most 2 MHz apart (nearFrequency): the nearest pair first, then the first
//                database's row order. A listing outside the table pairs only with a
//                listing of the same index.
//   channels     a channel's satellite (through its transponder's satId) is paired, the
//                polarisations are equal, the frequencies at most 2 MHz apart and the
//                service ids equal; for service id 0xFFFF, which the editor gives new
//                channels, the low 13 bits of the three PIDs too (channelPidKey). Of several
//                such, the first free one in list order. A channel whose transponder lies
//                outside the table (or that lies outside its table) pairs only with one
//                showing exactly the same fields.
//   by name      with nameFallback only: channels still unpaired whose satellites are
//                paired and whose folded names (CaseFold.h) are equal, where that name is
//                unique among the unpaired channels of that satellite in the list, in both
//                databases.
//
// The pairing is row by row (rows of the satellite list, of the satellites' transponder
// lists as transponderRows shows them, and of the order lists), as the comparison reports
// them; the record functions answer through the first row that shows a record. Both
// databases must outlive the object only while it is built: it keeps no reference.
#pragma once

#include "EditorTables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quillon {

// The low 13 bits of a channel's video, audio and PCR PID, packed into one value: what
// tells apart channels of service id 0xFFFF (0 for any other service id).
// Inline: the check's duplicate search computes it for every channel row several times.
inline std::uint64_t channelPidKey(ChInfoView c)
{
    if (c.serviceId() != 0xFFFF)
        return 0;
    return static_cast<std::uint64_t>(c.videoPid() & ChInfoView::kPidMask) << 26
        | static_cast<std::uint64_t>(c.audioPid() & ChInfoView::kPidMask) << 13 | (c.pcrPid() & ChInfoView::kPidMask);
}

// Rows of a first database paired with rows of a second, both ways; -1: no partner.
struct RowPairing {
    std::vector<int> ab, ba;
    RowPairing() = default;
    RowPairing(std::size_t a, std::size_t b)
        : ab(a, -1)
        , ba(b, -1)
    {
    }
    void pair(int a, int b)
    {
        ab[static_cast<std::size_t>(a)] = b;
        ba[static_cast<std::size_t>(b)] = a;
    }
    bool freeA(int a) const { return ab[static_cast<std::size_t>(a)] < 0; }
    bool freeB(int b) const { return ba[static_cast<std::size_t>(b)] < 0; }
};

// A row of the transponder lists: satellite row and position in its list.
struct TpListing {
    int satRow = 0;
    int pos = 0;
};

struct ChannelIdentityOptions {
    bool nameFallback = false; // pair what the keys left by folded name (the rule "by name")
};

class ChannelIdentity {
public:
    using Options = ChannelIdentityOptions;
    ChannelIdentity(const EditorTables& a, const EditorTables& b, Options options = {});

    int satelliteInB(int rowA) const { return at(sats_.ab, rowA); }
    int satelliteInA(int rowB) const { return at(sats_.ba, rowB); }
    int transponderInB(int tpIndexA) const;
    int transponderInA(int tpIndexB) const;
    int channelInB(int list, int recordA) const;
    int channelInA(int list, int recordB) const;

    // The row pairings: satellite rows, transponder listings (in the order of
    // tpListings), order-list positions of list (0 TV, 1 radio).
    const RowPairing& satellites() const { return sats_; }
    const RowPairing& transponders() const { return tps_; }
    const RowPairing& channels(int list) const { return channels_[static_cast<std::size_t>(list)]; }
    const std::vector<TpListing>& tpListingsA() const { return listingsA_; }
    const std::vector<TpListing>& tpListingsB() const { return listingsB_; }

    // Every satellite's transponder rows in satellite order, as the lists and the export
    // show them.
    static std::vector<TpListing> tpListings(const EditorTables& t);

private:
    static int at(const std::vector<int>& v, int i)
    {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : -1;
    }

    RowPairing sats_, tps_;
    std::array<RowPairing, 2> channels_;
    std::vector<TpListing> listingsA_, listingsB_;
    // record -> its first row (-1: none), and listing -> record, per side
    std::array<std::array<std::vector<int>, 2>, 2> firstRow_;
    std::array<std::array<std::vector<int>, 2>, 2> recordOfRow_;
    std::array<std::vector<int>, 2> tpFirstListing_; // transponder record -> first listing
    std::array<std::vector<int>, 2> tpOfListing_;
};

} // namespace quillon
