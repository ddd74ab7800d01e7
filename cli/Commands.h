// quillon-tool's commands. main.cpp parses the command line into the options below; each
// command prints its output on stdout, one clear line per error on stderr, and returns the
// exit code. Adding a command: declare it here, define it in its own file, add it in main.cpp.
#pragma once

#include "EditorTables.h"
#include "ReceiverHistory.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::cli {

struct ExportOptions {
    std::string file;
    std::string format = "json";
    std::string list; // empty: every list (JSON only)
};

struct TransferOptions {
    std::string file; // upload: the database to send; download: OUT
    std::string port;
    int timeoutSeconds = 30; // give up when no transfer progress arrives for this long
    // upload: read the receiver's database back and compare; download: read it twice.
    bool verify = false;
    bool history = false; // keep a snapshot of the completed transfer in the history
};

struct CheckOptions {
    std::string file;
    std::string format = "text";
};

struct FixOptions {
    std::string in, out;
    std::vector<std::string> kinds; // empty: every fixable kind
    bool releaseUnused = false; // also release the transponders no channel uses
};

struct SortOptions {
    std::string in, out;
    std::string list = "tv"; // tv or radio
    std::string by = "name"; // name, satellite or service-id
    bool reverse = false;
};

struct ApplyOrderOptions {
    std::string in, order, out;
    bool favourites = false; // take over ORDER's favourite lists (a database ORDER only)
    // A database ORDER only: restore the locks, the names, the satellites' order and antenna
    // settings; where new channels go (end, top, delete); the report as text or json.
    bool locks = false;
    bool names = false;
    bool satellites = false;
    std::string newChannels = "end";
    std::string format = "text";
};

struct DiffOptions {
    std::string before, after;
    std::string format = "text";
};

// diff's exit code when a file could not be read (1 means: the files differ).
inline constexpr int kDiffUnreadable = 2;

struct ImportTranspondersOptions {
    std::string in, source, out;
    std::string satellite; // the database satellite's name as the lists show it
    int satelliteRow = 0; // or its row, from 1
    std::string position; // the source's satellite: "19.2E", "5.0W"
    std::string sourceSatellite; // or its name
    bool removeMissing = false;
    bool allowPartial = false; // write OUT even when some rows do not fit
};

// import-transponders' exit code when some rows do not fit and partial results were not allowed.
inline constexpr int kImportPartial = 3;

struct DuplicatesOptions {
    std::string in;
    std::string format = "text";
    std::vector<std::string> kinds; // empty: every kind, or with remove only same-service
    std::string remove; // OUT: write IN without the others of each group
};

// duplicates' exit code when a file could not be read or written (1 means: groups were
// found, or with --remove: nothing to remove).
inline constexpr int kDuplicatesUnreadable = 2;

struct MergeOptions {
    std::string into, from, out;
    std::vector<std::string> satellites; // FROM's satellites, by name; empty: all
    std::string list = "all"; // tv, radio or all
    bool favourites = false; // into the favourite lists of the same number
    bool dryRun = false;
};

// merge's exit code for an unreadable file or wrong arguments (1 means: nothing taken).
inline constexpr int kMergeUnusable = 2;

// check's exit code when the file could not be read (1 means: something to fix).
inline constexpr int kCheckUnreadable = 2;

// history's exit code for an unusable history or OUT (1 means: no snapshot of that number).
inline constexpr int kHistoryUnusable = 2;

int cmdInfo(const std::string& file);
int cmdExport(const ExportOptions& options);
int cmdNormalize(const std::string& in, const std::string& out, bool allowShort);
int cmdNew(const std::string& out);
int cmdUpload(const TransferOptions& options);
int cmdDownload(const TransferOptions& options);
int cmdPorts();
int cmdCheck(const CheckOptions& options);
int cmdFix(const FixOptions& options);
int cmdSort(const SortOptions& options);
int cmdApplyOrder(const ApplyOrderOptions& options);
int cmdDiff(const DiffOptions& options);
int cmdImportTransponders(const ImportTranspondersOptions& options);
int cmdDuplicates(const DuplicatesOptions& options);
int cmdMerge(const MergeOptions& options);
int cmdHistory();
int cmdHistoryExport(int number, const std::string& out);

// With --history, keeps the transfer's database (tables rebuilt as a save writes them) in
// the receiver's history; a snapshot that cannot be written only warns on stderr.
void keepSnapshot(const TransferOptions& options, SnapshotDirection direction, const EditorTables& tables, bool verified);

// The machine names of the kinds that fix can repair, for --kind.
std::vector<std::string> fixableKindNames();

// The machine names of the kinds of duplicates, for --kind.
std::vector<std::string> duplicateKindNames();

// Prints "quillon-tool: <message>" on stderr, control characters escaped, and returns the
// usual failure code (1).
int fail(const std::string& message);

// UTF-8 text with its control characters shown escaped ("\n", "\t", "\x1B", "\u009B"), so
// that a name read from a file can neither break a line of text output nor change the
// terminal. Everything else stays as it is.
std::string escapedControls(std::string_view text);

// Reads and decodes a database file as the editor's Open does. When it cannot (unreadable,
// old format, not a database) it prints why on stderr and returns null.
// missing, when given, receives how many bytes a short file lacked.
std::unique_ptr<EditorTables> openDatabase(const std::string& path, std::size_t* missing = nullptr);

// With allow, a database read from a short file may be written or sent (--allow-short);
// without it openDatabaseToRebuild refuses such a file.
void allowShortFiles(bool allow);
// Whether what a command writes or sends may be built from a file that lacked `missing`
// bytes; when not, prints "PATH is short; give --allow-short to <consequence> (<nothing
// done>)".
bool shortFileAccepted(const std::string& path, std::size_t missing, const std::string& consequence, const char* nothingDone);
// openDatabase for a file whose database a command writes to OUT: refused when short.
std::unique_ptr<EditorTables> openDatabaseToRebuild(const std::string& path, const std::string& out);

// Rebuilds the tables and writes them to path as the editor's Save does; prints why on
// stderr when it cannot. Returns the exit code.
int saveDatabase(const EditorTables& tables, const std::string& path);
// With keep, saveDatabase first copies a file it would replace to NAME.bak (the writing
// commands' --backup); without a backup it writes nothing.
void keepBackupsOfReplacedFiles(bool keep);
// The file the last saveDatabase wrote, empty when none: named when a later error (standard
// output) makes the command fail after it.
const std::string& writtenFile();

} // namespace quillon::cli
