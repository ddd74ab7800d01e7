// sort: the editor's channel sort on one list of a file, written through the durable save.
#include "Commands.h"

#include "ChannelSort.h"
#include "ListRows.h"

#include <numeric>

namespace quillon::cli {

int cmdSort(const SortOptions& options)
{
    const std::optional<SortKey> key = sortKeyFromName(options.by);
    if (!key)
        return fail("unknown sort key '" + options.by + "' (name, satellite or service-id)");
    auto tables = openDatabaseToRebuild(options.in, options.out);
    if (!tables)
        return 1;
    const int list = options.list == "radio" ? 1 : 0;
    const int n = channelRowCount(*tables, list);
    std::vector<int> rows(static_cast<std::size_t>(n));
    std::iota(rows.begin(), rows.end(), 0);
    const SortRequest request { *key, false, options.reverse };
    applyRowOrder(*tables, list, rows, sortedRows(*tables, list, rows, request));
    return saveDatabase(*tables, options.out);
}

} // namespace quillon::cli
