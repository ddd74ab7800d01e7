// Restoring a user's lists from a reference database (the list they had) onto the open one
// (typically a fresh scan of the receiver): the order of both channel lists, the favourite
// lists with their names, the locks, and when asked the channel names and the satellites'
// order and antenna settings.
//
// Channels pair by the channel identity (ChannelIdentity.h) with its folded-name fallback:
// a channel whose transponder drifted by up to 2 MHz still pairs, and so does one moved to
// another transponder of the same satellite when its name is unique on that satellite in
// both databases. What pairs is "matched"; the open database's channels without a partner
// are "new", the reference's are "gone"; matched channels whose names differ are "renamed".
//
// Use:
//
//     const RestorePreview preview = previewRestore(scan, reference);   // changes nothing
//     ... show preview ...
//     const OrderReport report = applyRestore(scan, reference, preview, options);
//
// The preview is computed once (one identity of the two databases) and the apply reuses it,
// so the whole restore costs about one comparison of the two files.
//
// The rules of the apply:
//   order      each list takes the reference's order of its matched channels; the new ones
//              go at the end (or the top, in their order), or are deleted with their
//              favourite entries.
//   favourites each favourite list holds the reference's entries of matched channels, in
//              its order, then the open database's entries of new channels; a list's name
//              follows the reference unless the reference's is empty.
//   locks      a matched channel is locked exactly when the reference's is (the user's
//              choice wins over the scan's).
//   names      (off by default) a matched channel takes the reference's name bytes.
//   satellites (off by default) paired satellites take the reference's order at the top of
//              the list and its antenna settings (LNB frequencies, power, 22 kHz, 12 V, tone
//              burst, DiSEqC); the others follow in their order.
#pragma once

#include "ChannelOrder.h"
#include "EditorTables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quillon {

// Where the channels the reference does not know go.
enum class NewChannels { End, Top, Delete };

struct RestoreOptions {
    bool favourites = true;
    bool locks = true;
    bool names = false;
    bool satellites = false;
    NewChannels newChannels = NewChannels::End;
};

// What a restore would do, by rows of the order lists (0 TV, 1 radio) of the open database
// ("rows") and of the reference ("reference rows").
struct RestorePreview {
    struct Pair {
        int row = 0; // the open database's row
        int referenceRow = 0;
    };
    std::array<std::vector<Pair>, 2> matched; // in the reference's order
    std::array<std::vector<int>, 2> added; // new channels: rows, in list order
    std::array<std::vector<int>, 2> gone; // reference rows, in its order
    std::array<std::vector<Pair>, 2> renamed; // matched pairs whose names differ, reference order
    // Paired satellites, in the reference's order: (open database's row, reference row).
    std::vector<std::pair<int, int>> satellites;

    int matchedCount() const { return static_cast<int>(matched[0].size() + matched[1].size()); }
    int addedCount() const { return static_cast<int>(added[0].size() + added[1].size()); }
    int goneCount() const { return static_cast<int>(gone[0].size() + gone[1].size()); }
    int renamedCount() const { return static_cast<int>(renamed[0].size() + renamed[1].size()); }
};

RestorePreview previewRestore(const EditorTables& tables, const EditorTables& reference);

// Each list's new order as old rows (element p: the old row shown at p after the restore);
// with NewChannels::Delete the new channels' rows are left out.
std::array<std::vector<int>, 2> restoredRows(const EditorTables& tables, const RestorePreview& preview, NewChannels place);

// The favourite lists after a restore: the entries of each, and how many did not fit.
struct RestoredFavourites {
    std::array<std::vector<std::uint16_t>, kFavLists> lists;
    int dropped = 0;
};
// deleted: records per list that the restore deletes (may be empty for none).
RestoredFavourites restoredFavourites(const EditorTables& tables, const EditorTables& reference, const RestorePreview& preview,
    const std::array<std::vector<char>, 2>& deleted);

// The order import's report of a preview: matched, the new channels' names (list order), the
// gone channels' names (the reference's order); a channel without a name by its number.
OrderReport restoreReport(const EditorTables& tables, const EditorTables& reference, const RestorePreview& preview);

// Writes the favourite lists (entries, counts and each channel's favourite bits); each list's
// name is the reference's unless that one is empty.
void writeFavouriteLists(
    EditorTables& tables, const std::array<std::vector<std::uint16_t>, kFavLists>& lists, const EditorTables& reference);

// Carries the preview out on tables (which it was computed for). The order lists, records,
// favourite block and satellite table change; transponders never do. Returns the report the
// order import gives (matched, new channels' names, gone channels' names, favourites).
OrderReport applyRestore(
    EditorTables& tables, const EditorTables& reference, const RestorePreview& preview, const RestoreOptions& options);

} // namespace quillon
