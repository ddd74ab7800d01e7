// apply-order: the editor's channel order import on a file, written through the durable save.
// A database ORDER is a restore of the lists (RestoreLists.h), reported as text or JSON.
#include "Commands.h"

#include "ChannelOrder.h"
#include "DbFile.h"
#include "Export.h"
#include "NameText.h"
#include "RestoreLists.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdio>
#include <filesystem>

namespace quillon::cli {

namespace {

using Json = nlohmann::ordered_json;

// The restore's report for scripts: the channels as the export writes them, new ones and the
// "after" of a rename as IN has them, gone ones and the "before" as ORDER has them; TV
// channels first, then radio.
std::string restoreJson(const EditorTables& in, const EditorTables& order, const RestorePreview& preview)
{
    const auto channel = [](const EditorTables& t, int list, int row) {
        return exportObject(exportChannel(t, list, t.chList(list).entry(row), row + 1));
    };
    Json added = Json::array(), gone = Json::array(), renamed = Json::array();
    for (int list = 0; list < 2; ++list) {
        const auto l = static_cast<std::size_t>(list);
        for (const int row : preview.added[l])
            added.push_back(channel(in, list, row));
        for (const int row : preview.gone[l])
            gone.push_back(channel(order, list, row));
        for (const RestorePreview::Pair& p : preview.renamed[l]) {
            Json pair;
            pair["before"] = channel(order, list, p.referenceRow);
            pair["after"] = channel(in, list, p.row);
            renamed.push_back(std::move(pair));
        }
    }
    Json out;
    out["matched"] = preview.matchedCount();
    out["new"] = std::move(added);
    out["gone"] = std::move(gone);
    out["renamed"] = std::move(renamed);
    return out.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

NewChannels newChannelsOf(const std::string& name)
{
    return name == "top" ? NewChannels::Top : name == "delete" ? NewChannels::Delete : NewChannels::End;
}

} // namespace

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
    if (!read.order->fromDatabase) {
        if (options.favourites)
            return fail(options.order + ": --favourites takes the favourite lists of a database; a CSV has none");
        for (const auto& [used, flag] : { std::pair(options.locks, "--locks"), std::pair(options.names, "--names"),
                 std::pair(options.satellites, "--satellites"), std::pair(options.newChannels != "end", "--new"),
                 std::pair(options.format == "json", "--format json") })
            if (used)
                return fail(options.order + ": " + flag + " restores from a database; a CSV ORDER takes only its order");
    }

    OrderReport report;
    std::string json;
    if (read.order->fromDatabase) {
        const EditorTables& reference = *read.order->reference;
        const RestorePreview preview = previewRestore(*tables, reference);
        if (options.format == "json")
            json = restoreJson(*tables, reference, preview);
        RestoreOptions restore;
        restore.favourites = options.favourites;
        restore.locks = options.locks;
        restore.names = options.names;
        restore.satellites = options.satellites;
        restore.newChannels = newChannelsOf(options.newChannels);
        report = applyRestore(*tables, reference, preview, restore);
    } else {
        report = applyChannelOrder(*tables, *read.order, false);
    }
    // An order that matched nothing changed nothing a script wanted: a failure, and no OUT.
    if (report.matched == 0)
        return fail(options.order + ": matched no channel of " + options.in + "; nothing was written");
    if (const int code = saveDatabase(*tables, options.out); code != 0)
        return code;
    if (!json.empty()) {
        std::fwrite(json.data(), 1, json.size(), stdout);
        return 0;
    }
    // Every name that did not match, for the user to look at; a name cannot break the lines.
    for (std::vector<std::u16string>* names : { &report.notMatched, &report.gone })
        for (std::u16string& name : *names)
            name = fromUtf8(escapedControls(toUtf8(name)));
    std::printf("%s\n", toUtf8(orderReportText(report, static_cast<std::size_t>(-1))).c_str());
    return 0;
}

} // namespace quillon::cli
