// history: the snapshots of the databases that went to or came from the receiver (download
// and upload keep one with --history), newest first, and export of one of them.
#include "Commands.h"

#include "DbFile.h"
#include "FileBytes.h"
#include "ReceiverHistory.h"

#include <cstdio>

namespace quillon::cli {

namespace {

// The history folder, or null after saying that there is none.
const char* historyFolderOrFail(const std::string& folder)
{
    if (folder.empty())
        fail("no folder for the history: set QUILLON_HISTORY_DIR, XDG_DATA_HOME or HOME");
    return folder.empty() ? nullptr : folder.c_str();
}

} // namespace

void keepSnapshot(const TransferOptions& options, SnapshotDirection direction, const EditorTables& tables, bool verified)
{
    if (!options.history)
        return;
    std::vector<std::uint8_t> image(kImageSize);
    tables.rebuildImage(image.data());
    SnapshotFacts facts;
    facts.time = utcNow();
    facts.direction = direction;
    facts.port = options.port;
    facts.tvCount = tables.orderCount(0);
    facts.radioCount = tables.orderCount(1);
    facts.verified = verified;
    const std::string folder = historyFolder();
    std::string error = "no folder for the history (set QUILLON_HISTORY_DIR, XDG_DATA_HOME or HOME)";
    if (!folder.empty() && ReceiverHistory(folder).keep(facts, image, &error))
        return;
    // The transfer itself completed: its exit code stays as it is.
    std::fprintf(stderr, "quillon-tool: warning: the transfer was not kept in the history: %s\n", escapedControls(error).c_str());
}

int cmdHistory()
{
    const std::string folder = historyFolder();
    if (!historyFolderOrFail(folder))
        return kHistoryUnusable;
    const std::vector<Snapshot> snapshots = ReceiverHistory(folder).list();
    if (snapshots.empty()) {
        std::fprintf(stderr, "the history is empty (%s)\n", escapedControls(folder).c_str());
        return 0;
    }
    int number = 0;
    for (const Snapshot& s : snapshots) {
        const SnapshotFacts& f = s.facts;
        std::printf("%d\t%s UTC\t%s\t%s\t%d TV, %d radio\t%s\n", ++number, utcDateTime(f.time).c_str(),
            f.direction == SnapshotDirection::Upload ? "Upload" : "Download", escapedControls(f.port).c_str(), f.tvCount,
            f.radioCount, f.verified ? "verified" : "not verified");
    }
    return 0;
}

int cmdHistoryExport(int number, const std::string& out)
{
    const std::string folder = historyFolder();
    if (!historyFolderOrFail(folder))
        return kHistoryUnusable;
    const std::vector<Snapshot> snapshots = ReceiverHistory(folder).list();
    if (number < 1 || static_cast<std::size_t>(number) > snapshots.size()) {
        fail("no snapshot " + std::to_string(number) + " in the history (it holds " + std::to_string(snapshots.size()) + ")");
        return 1;
    }
    // The snapshot is already the database file a save writes: copied as it is.
    const std::string& path = snapshots[static_cast<std::size_t>(number - 1)].databasePath;
    std::vector<std::uint8_t> bytes;
    const FileBytesStatus read = readFileBytes(path, kDbFileSize, bytes);
    if (read != FileBytesStatus::Read) {
        fail(path + ": " + fileBytesError(read, "is larger than a database file"));
        return kHistoryUnusable;
    }
    std::string error;
    bool refused = false;
    if (!writeFileBytes(out, bytes, &error, &refused)) {
        fail(refused ? error : "cannot write " + error);
        return kHistoryUnusable;
    }
    return 0;
}

} // namespace quillon::cli
