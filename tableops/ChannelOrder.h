// Channel order exchange: a preferred order read from another file (ORDER) and applied to the
// channel lists of a database. ORDER is a channel list exported as CSV (TV or radio) or a
// database file (its TV and radio lists, and its favourite lists).
//
// A database ORDER is a reference the lists are restored from (RestoreLists.h): channels pair
// by the channel identity, with the folded name on the same satellite as the fallback.
//
// A CSV's rows are matched to the channels of a database by their tuning key (satellite
// name, frequency, polarisation, service id) and their name, in four passes, each in
// ORDER's row order and each taking the first channel (in list order) not matched yet:
//   1. tuning key and name alike (so that channels sharing one tuning key keep apart);
//   2. tuning key alike (a renamed channel);
//   3. tuning key alike but for a frequency up to 2 MHz off (another rounding, a small move):
//      the transponder rule of the channel identity (ChannelIdentity.h, nearFrequency);
//   4. name alike, for the rows and channels left (ORDER rows without a tuning key, a channel
//      whose transponder or satellite changed).
// Names compare case-folded without surrounding blanks; empty names never match. Each ORDER
// row matches at most one channel and each channel at most one row. Matched channels take
// ORDER's order at the top of the list; the others follow in their former order.
//
// A CSV names neither list: it is applied to the list in which more of its rows match (as
// many: the one with fewer channels left over; TV on a tie), and the other list is left
// alone. Only the order lists are rewritten, so records,
// favourite lists and every reference to a record stay valid. The editor command and
// quillon-tool apply-order share this code.
#pragma once

#include "EditorTables.h"
#include "UiText.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillon {

// One row of ORDER: what identifies a channel. A field that ORDER leaves empty is missing.
struct OrderRow {
    std::u16string name;
    std::optional<std::u16string> satellite;
    std::optional<int> frequency;
    std::optional<char16_t> polarization; // u'H' or u'V'
    std::optional<int> serviceId;

    bool hasTuningKey() const { return satellite && frequency && polarization && serviceId; }
};

struct ChannelOrder {
    bool fromDatabase = false; // a .cdb: both lists, and favourite lists to take over
    // A CSV's rows in lists[0] (the list it goes to is left open); a database leaves both empty.
    std::array<std::vector<OrderRow>, 2> lists;
    // A database ORDER, loaded: the reference of the restore.
    std::shared_ptr<const EditorTables> reference;
};

struct OrderRead {
    std::optional<ChannelOrder> order;
    std::string error; // when order is empty: why, to follow the file's name and a colon
};

// ORDER from a file's bytes: a database file (by its magic) or a CSV of a channel list as the
// export writes it (a header row naming at least the columns name, serviceId, satellite and
// tuning; fields quoted where they hold commas, quotes or line breaks).
OrderRead parseChannelOrder(std::span<const std::uint8_t> bytes);
// The same from a file; a file that cannot be read, or is larger than any ORDER, is an error.
OrderRead readChannelOrder(const std::string& path);

struct OrderReport {
    int matched = 0;
    std::vector<std::u16string> notMatched; // names of the channels without a row, list order
    int rowsUnused = 0; // ORDER rows that found no channel
    std::vector<std::u16string> gone; // their names (by number when they have none), ORDER's order
    bool favouritesTaken = false;
    int favouritesDropped = 0; // favourite entries that did not fit into their list
};

// The new order of each list of t for order: element p is the old row shown at row p after
// the import. A list that order leaves alone keeps 0, 1, ..., n-1. The report counts both lists.
struct OrderPlan {
    std::array<std::vector<int>, 2> rows;
    // With the favourite lists: the new entries of each list (matched channels from ORDER,
    // then the channels ORDER does not know, which keep their places).
    std::optional<std::array<std::vector<std::uint16_t>, kFavLists>> favourites;
    OrderReport report;
};
OrderPlan planChannelOrder(const EditorTables& t, const ChannelOrder& order, bool favourites);

// Writes a plan's favourite lists (entries, counts, each channel's favourite bits, and the
// names of a database ORDER's lists that are not empty). The order lists are rewritten by the caller (applyRowOrder).
void applyFavouritePlan(EditorTables& t, const ChannelOrder& order, const OrderPlan& plan);

// Plans and applies an import on t (both lists and, when asked, the favourite lists).
OrderReport applyChannelOrder(EditorTables& t, const ChannelOrder& order, bool favourites);

// "Matched 12 channels; 3 not matched: A, B, C": at most maxNames names, then "...".
UiText orderReport(const OrderReport& report, std::size_t maxNames);
// The same in English, for quillon-tool.
std::u16string orderReportText(const OrderReport& report, std::size_t maxNames);

} // namespace quillon
