// Export of a loaded database as JSON or CSV: the decoded content in receiver order (names
// decoded, every field the editor shows, record and transponder indices).
#pragma once

#include "EditorTables.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// The lists, in the order of the JSON object: satellites, transponders, tv, radio, favourites.
const std::vector<std::string>& exportListNames();

// One list (or, with an empty list name, every list as one JSON object) as text.
// CSV takes exactly one list; an unknown list gives an empty CSV.
std::string exportDatabase(const EditorTables& tables, bool json, std::string_view list);

} // namespace quillon
