// Opening and saving database files for every command, with the editor's own code.
#include "Commands.h"

#include "Backup.h"
#include "DbFile.h"

#include <cstdio>
#include <vector>

namespace quillon::cli {
namespace {
// Turns a database file into EditorTables and back for the commands. Opening reads the file into
// the tables' image and then decodes it; saving rebuilds a fresh image from the tables and commits
// that. Two switches, for short files and for backups, and the last written path are kept for the
// whole process, so a command must set the switches before it opens or saves.
std::string written;
}

std::string escapedControls(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative, pass the test for less than
        // 0x20 and give a wrong index into kHex.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F)
            out += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
        else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80
            && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080 to U+009F, the C1 controls (CSI among them)
            const auto low = static_cast<unsigned char>(text[++i]);
            out += std::string("\\u00") + kHex[low >> 4] + kHex[low & 15];
        } else
            out += static_cast<char>(c);
    }
    return out;
}

// The fixed result lets a caller print and leave in one step with return fail(...).
int fail(const std::string& message)
{
    std::fprintf(stderr, "quillon-tool: %s\n", escapedControls(message).c_str());
    return 1;
}

std::unique_ptr<EditorTables> openDatabase(const std::string& path, std::size_t* missing)
{
    auto tables = std::make_unique<EditorTables>();
    const ReadResult r = readDatabase(path, tables->image);
    switch (r.status) {
    case ReadStatus::IoError:
        fail("cannot read " + r.error);
        return nullptr;
    case ReadStatus::OldFormat:
        // Printed without fail, so this message carries no "quillon-tool: " prefix of its own.
        std::fprintf(stderr, "%s\n", kOldFormatMessage);
        return nullptr;
    case ReadStatus::Unrecognised:
        fail(path + ": not a database file (it does not start with \"QLVX\")");
        return nullptr;
    case ReadStatus::Current:
        break;
    }
    // Set only once the file is recognised; on a null return the caller's value is untouched.
    if (missing)
        *missing = r.missing;
    // A short file only warns here and still opens, which is enough for commands that just read.
    if (r.missing > 0)
        std::fprintf(stderr,
            "quillon-tool: warning: %s is shorter than a channel database: the last %zu bytes are missing and read as "
            "erased\n",
            path.c_str(), r.missing);
    // Decodes the image filled by readDatabase, so it must come after the status check.
    tables->loadTables();
    return tables;
}

namespace {
bool backupReplaced = false;
bool shortAllowed = false;
} // namespace

void allowShortFiles(bool allow)
{
    shortAllowed = allow;
}

bool shortFileAccepted(const std::string& path, std::size_t missing, const std::string& consequence, const char* nothingDone)
{
    // What is built from it would hold erased bytes where the file has none: only when asked for.
    if (missing == 0 || shortAllowed)
        return true;
    fail(path + " is short; give --allow-short to " + consequence + " (" + nothingDone + ")");
    return false;
}

std::unique_ptr<EditorTables> openDatabaseToRebuild(const std::string& path, const std::string& out)
{
    std::size_t missing = 0;
    auto tables = openDatabase(path, &missing);
    // When the open failed, the reason is already printed and the length is not asked about, so
    // there is one error, not two.
    if (tables && !shortFileAccepted(path, missing, "write " + out + " with the missing tail erased", "nothing was written"))
        return nullptr;
    return tables;
}

void keepBackupsOfReplacedFiles(bool keep)
{
    backupReplaced = keep;
}

// Works in three steps, each of which ends the save on failure: begin checks the target,
// keepBackup copies the old file if asked, commit writes the image.
int saveDatabase(const EditorTables& tables, const std::string& path)
{
    std::vector<std::uint8_t> image(kImageSize);
    tables.rebuildImage(image.data());
    std::string error;
    // The target is checked (and a refusal reported) before any backup is taken.
    DatabaseSave save(path);
    // For a refusal the error is already the whole message; otherwise it only completes "cannot
    // write ".
    if (!save.begin(&error))
        return fail(save.refused() ? error : "cannot write " + error);
    if (backupReplaced && !keepBackup(path, &error))
        return fail("cannot keep a backup of " + path + ", nothing written: " + error);
    if (!save.commit(image.data(), &error))
        return fail("cannot write " + error);
    // Set only after a successful commit, so a failed save leaves the earlier path, or the empty
    // string, in place.
    written = path;
    return 0;
}

const std::string& writtenFile()
{
    return written;
}

} // namespace quillon::cli
