// The comparison of two databases: what the second has that the first lacks, what it lacks,
// what changed and what moved, for satellites, transponders, the TV and radio lists and the
// sixteen favourite lists. Both sides are described by the objects the JSON export writes
// (Export.h), so a report names fields by the export's names.
//
// What counts as the same:
//   - satellites: the same satId and name; else the same name, unique in both files; else
//     the same satId (a rename);
//   - transponders: of paired satellites, with the same polarisation and frequencies within
//     2 MHz (TransponderMatch.h), the nearest frequency first, then the satellite's list order;
//   - channels: on paired satellites, the same polarisation, frequencies within 2 MHz and the
//     same service id (with 0xFFFF, the low 13 bits of the three PIDs too); equal keys pair
//     in list order;
//   - favourite entries: entries of paired channels.
// Moved are the paired rows outside a longest common subsequence of the two orders; of
// several, the one that keeps the rows earliest in the first order.
#pragma once

#include "EditorTables.h"
#include "UiText.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace quillon {

enum class DiffArea { Satellites, Transponders, Channels, Favourites };
enum class DiffKind { Added, Removed, Changed, Moved, Renamed };

// One difference. Rows count from 0: the export's rows of the satellites, the transponders
// (as the export lists them), a channel list, or the entries of a favourite list.
struct DiffItem {
    DiffArea area;
    DiffKind kind;
    int list = -1; // Channels: 0 TV, 1 radio; Favourites: the list, 0..15
    int before = -1; // row in the first database, -1: it has none (Added, Renamed)
    int after = -1; // row in the second, -1: it has none (Removed, Renamed)
    std::vector<std::string> fields; // Changed: the export's names of the changed fields
};

class DatabaseDiff {
public:
    // Compares before with after. Both must outlive this object.
    DatabaseDiff(const EditorTables& before, const EditorTables& after);
    ~DatabaseDiff();
    DatabaseDiff(const DatabaseDiff&) = delete;
    DatabaseDiff& operator=(const DatabaseDiff&) = delete;

    // Grouped by area (satellites, transponders, TV, radio, favourite lists in order), in an
    // area by kind (added, removed, changed, moved, renamed), in a kind by row.
    const std::vector<DiffItem>& items() const;
    bool same() const { return items().empty(); }

    // The export's object of an item's row on one side (after: the second database); for a
    // favourite entry the channel's object. Null where that side has no row.
    nlohmann::ordered_json object(const DiffItem& item, bool after) const;
    // One line for a person: "TV: 'News 24' moved from 3 to 17"; without the area's name
    // ("TV: "), for a view that groups by area.
    std::string line(const DiffItem& item, bool withArea = true) const;
    // The line without the area's name, as marked texts for a front end that translates.
    UiText lineText(const DiffItem& item) const;
    // The whole report as the JSON object quillon-tool diff writes.
    std::string json() const;

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

} // namespace quillon
