// apply-order: the editor's channel order import on a file, written through the durable save.
#include "Commands.h"

#include "ChannelOrder.h"
#include "DbFile.h"
#include "NameText.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>

namespace quillon::cli {

int cmdApplyOrder(const ApplyOrderOptions& options)
{
    auto tables = openDatabaseToRebuild(options.in, options.out);
    if (!tables)
        return 1;
    const OrderRead read = readChannelOrder(options.order);
    if (!read.order)
        return fail(options.order + ": " + read.error);
    // A short ORDER is only read: its channels are taken as they are, with a warning.
    std::error_code error;
    const auto size = std::filesystem::file_size(options.order, error);
    if (read.order->fromDatabase && !error && size < kDbFileSize)
        std::fprintf(stderr,
            "quillon-tool: warning: %s is shorter than a channel database: the last %zu bytes are missing and read as "
            "erased\n",
            options.order.c_str(), static_cast<std::size_t>(kDbFileSize - size));
    if (options.favourites && !read.order->fromDatabase)
        return fail(options.order + ": --favourites takes the favourite lists of a database; a CSV has none");
    const OrderReport report = applyChannelOrder(*tables, *read.order, options.favourites);
    // An order that matched nothing changed nothing a script wanted: a failure, and no OUT.
    if (report.matched == 0)
        return fail(options.order + ": matched no channel of " + options.in + "; nothing was written");
    if (const int code = saveDatabase(*tables, options.out); code != 0)
        return code;
    // Every name that did not match, for the user to look at; a name cannot break the lines.
    OrderReport shown = report;
    for (std::u16string& name : shown.notMatched)
        name = fromUtf8(escapedControls(toUtf8(name)));
    std::printf("%s\n", toUtf8(orderReportText(shown, static_cast<std::size_t>(-1))).c_str());
    return 0;
}

} // namespace quillon::cli
