// Sorting a channel list: the new order of the whole list or of the selected rows within
// their own positions, by name, by satellite (then frequency, then name) or by service id,
// ascending or descending. The sort is stable: channels with equal keys keep their order.
// Only the order list changes; records and favourite lists (which designate records, not
// positions) stay as they are. The editor's commands and quillon-tool share this code.
#pragma once

#include "EditorTables.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quillon {

enum class SortKey { Name, Satellite, ServiceId };

struct SortRequest {
    SortKey key = SortKey::Name;
    bool selectionOnly = false; // sort only the selected rows, within their positions
    bool descending = false;
};

// Three-way comparison of two decoded names: negative, zero or positive.
using NameCompare = std::function<int(std::u16string_view, std::u16string_view)>;

// Names compared by Unicode code point after case folding (CaseFold.h). The editor replaces
// it with the user's locale collation where the platform offers one.
int compareFolded(std::u16string_view a, std::u16string_view b);

// "name", "satellite", "service-id" (the tool's --by values).
std::optional<SortKey> sortKeyFromName(std::string_view name);

// The sorted order of rows (ascending positions of channel list `list`): element i is the
// old row whose entry goes to position rows[i]. Satellites sort in their list order; an entry
// outside its table, or a channel on no known transponder or satellite, sorts after the rest.
std::vector<int> sortedRows(const EditorTables& t, int list, std::span<const int> rows, const SortRequest& request,
    const NameCompare& compareNames = compareFolded);

// Rewrites the order list: position rows[i] takes the entry that old row order[i] held.
void applyRowOrder(EditorTables& t, int list, std::span<const int> rows, std::span<const int> order);

} // namespace quillon
