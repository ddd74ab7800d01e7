// The database check: what is inconsistent in the working tables, and which of it can be
// fixed without guessing (the fixes are in DatabaseFix.h). Shared by the editor and
// quillon-tool; no GUI.
//
// The check reads the tables and also the image they were loaded from (EditorTables::image):
// counts and favourite entries that the load had to clamp, and the stored satellite CRC,
// exist only there. The fixes of those image-only kinds bring the loaded image in line
// with what a save writes, so that a later check agrees and the document counts as changed.
//
// Every kind has a stable machine name (for `quillon-tool fix --kind` and JSON output).
// A fixable kind is repaired by fixDatabase; the other kinds need the user (a duplicate
// satellite id, a channel on a missing transponder), or are information only (a
// transponder no channel uses) and never change anything.
#pragma once

#include "EditorTables.h"
#include "UiText.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

enum class CheckKind {
    DuplicateChannel,
    SameService,
    OrderEntryOutOfTable,
    OrderEntryFree,
    OrderEntryRepeated,
    UnlistedChannel,
    ChannelTpOutOfTable,
    ChannelTpFree,
    ChannelTpNoSatellite,
    UnlistedTransponder,
    UnlistedTransponderNoHome,
    SatTpCountOutOfRange,
    SatTpOutOfTable,
    SatTpFree,
    SatTpRepeated,
    UnusedTransponder,
    DuplicateSatId,
    SatIdOutOfRange,
    SatIdFlags,
    SatCrcMismatch,
    FavEntryUnlisted,
    FavEntryRepeated,
    FavBits,
    ClampedCount,
    ClampedFavEntry,
};
// How many kinds there are: one past the last above.
inline constexpr std::size_t kCheckKindCount = static_cast<std::size_t>(CheckKind::ClampedFavEntry) + 1;

enum class CheckRepair {
    Fix, // fixDatabase repairs it
    Manual, // a fault that needs the user
    Info, // information only
};

struct CheckKindInfo {
    CheckKind kind;
    const char* name; // machine name, e.g. "duplicate-channel"
    CheckRepair repair;
    const char* title; // heading for a group of findings
};

// Every kind, in the order findings are reported.
std::span<const CheckKindInfo> checkKinds();
const CheckKindInfo& checkKindInfo(CheckKind kind);
std::optional<CheckKind> checkKindByName(std::string_view name);
inline bool isFixable(CheckKind kind)
{
    return checkKindInfo(kind).repair == CheckRepair::Fix;
}

// Where a finding lies.
enum class CheckArea {
    Channels, // list: 0 TV, 1 radio; row: order position (-1: the record is in no row)
    Favourites, // list: favourite list 0..15; row: entry position
    Satellites, // row: satellite row in satTable
    Transponders, // list: satellite row whose tpList holds it (-1: none); row: position there
    Image, // the loaded image as a whole (stored CRC, clamped counts)
};

struct CheckFinding {
    CheckKind kind;
    CheckArea area;
    int list = -1;
    int row = -1;
    int record = -1; // channel or transponder record index, satellite id; -1: none
    std::string text; // one line, in English (quillon-tool)
    UiText message; // the same line as marked texts, for a front end that translates
};

// Finds everything inconsistent, grouped by kind in the order of checkKinds(), inside a
// kind in list and row order.
std::vector<CheckFinding> checkDatabase(const EditorTables& tables);

// How many channel records in use of a list (0 TV, 1 radio) no order list shows: what a
// damaged count hid, and what the fix lists again.
int unlistedChannelCount(const EditorTables& tables, int list);

} // namespace quillon
