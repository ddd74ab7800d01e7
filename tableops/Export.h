// Export of a loaded database as JSON or CSV: the decoded content in receiver order (names
// decoded, every field the editor shows, record and transponder indices).
#pragma once

#include "EditorTables.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The lists, in the order of the JSON object: satellites, transponders, tv, radio, favourites.
const std::vector<std::string>& exportListNames();

// One list (or, with an empty list name, every list as one JSON object) as text.
// CSV takes exactly one list; an unknown list gives an empty CSV.
std::string exportDatabase(const EditorTables& tables, bool json, std::string_view list);

// One exported record: its fields in the export's order, each a number, a text, a flag or
// null (a reference outside its table).
struct ExportField {
    enum Kind { Number, Text, Flag, Null } kind;
    std::string key;
    std::string text;
    long long number = 0;
    bool operator==(const ExportField&) const = default;
};
using ExportRow = std::vector<ExportField>;

// The rows the export writes for one list, in its order (none for an unknown list name).
std::vector<ExportRow> exportRows(const EditorTables& tables, std::string_view list);
// The row the TV (list 0) or radio (1) export writes for channel record `record` shown at
// `number` (from 1); a number of 0 gives null, for a record no order list shows.
ExportRow exportChannel(const EditorTables& tables, int list, int record, int number);
// A row as the JSON object the export writes for it.
nlohmann::ordered_json exportObject(const ExportRow& row);

} // namespace quillon
