// diff: what differs between two database files (DatabaseDiff.h), as lines for a person or
// as JSON for scripts.
#include "Commands.h"

#include "DatabaseDiff.h"

#include <cstdio>
#include <string>

namespace quillon::cli {

int cmdDiff(const DiffOptions& options)
{
    const auto before = openDatabase(options.before);
    if (!before)
        return kDiffUnreadable;
    const auto after = openDatabase(options.after);
    if (!after)
        return kDiffUnreadable;
    const DatabaseDiff diff(*before, *after);
    if (options.format == "json") {
        const std::string text = diff.json();
        std::fwrite(text.data(), 1, text.size(), stdout);
    } else {
        for (const DiffItem& item : diff.items())
            std::printf("%s\n", escapedControls(diff.line(item)).c_str());
        const std::size_t n = diff.items().size();
        if (n == 0)
            std::printf("no differences\n");
        else
            std::printf("%zu difference%s\n", n, n == 1 ? "" : "s");
    }
    return diff.same() ? 0 : 1;
}

} // namespace quillon::cli
