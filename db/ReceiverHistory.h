// The receiver's history: a snapshot of every database that went to or came from the
// receiver, kept in one folder that the editor and quillon-tool find the same way.
//
// Each snapshot is two files named after it ("20261218-102530-1"): NAME.cdb, the database
// file exactly as a save writes it ("QLVX" and the image), and NAME.facts, a few lines of
// text with when, which way, which port, the counts and whether it was verified or pinned.
// The facts file is written after the database, so a snapshot cut short has no facts and
// is not listed; a facts file that cannot be read or parsed, or whose database is missing,
// is skipped. Both go through the durable save. No index file: nothing shared can be
// damaged.
//
// At most kHistoryLimit snapshots stay: after each new one the oldest go, except the
// pinned ones, the latest upload (the receiver holds it) and the new one itself.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillon {

inline constexpr std::size_t kHistoryLimit = 100;

enum class SnapshotDirection { Download, Upload };

struct SnapshotFacts {
    std::int64_t time = 0; // seconds since 1970-01-01 00:00 UTC
    SnapshotDirection direction = SnapshotDirection::Download;
    std::string port;
    int tvCount = 0;
    int radioCount = 0;
    bool verified = false;
    bool pinned = false;
};

struct Snapshot {
    std::string name; // the files' common name, unique in the folder
    SnapshotFacts facts;
    std::string databasePath; // NAME.cdb
};

// The history folder: $QUILLON_HISTORY_DIR, else $XDG_DATA_HOME/quillon/history, else
// ~/.local/share/quillon/history (%APPDATA%\quillon\history on Windows). Empty when none
// of these can be found (no home folder).
std::string historyFolder();

// "2026-12-18 10:25:30" of a UTC time.
std::string utcDateTime(std::int64_t time);
// The time now, in seconds since 1970 UTC.
std::int64_t utcNow();

class ReceiverHistory {
public:
    explicit ReceiverHistory(std::string folder);

    const std::string& folder() const { return folder_; }

    // The snapshots, newest first. A missing folder is an empty history.
    std::vector<Snapshot> list() const;

    // Keeps image (kImageSize bytes) with its facts, then trims the history to its limit.
    // False with the reason in error when the snapshot could not be written; a failed trim
    // is not an error (the snapshot is kept).
    bool keep(const SnapshotFacts& facts, std::span<const std::uint8_t> image, std::string* error);

    // Pins or unpins the snapshot called name. False with the reason in error.
    bool setPinned(const std::string& name, bool pinned, std::string* error) const;

    // Removes the snapshot called name (its facts first, so that a half-removed snapshot is
    // not listed). False with the reason in error.
    bool remove(const std::string& name, std::string* error) const;

private:
    void trim(const std::string& kept) const;
    bool writeFacts(const std::string& name, const SnapshotFacts& facts, std::string* error) const;
    std::string pathOf(const std::string& name, const char* extension) const;

    std::string folder_;
};

} // namespace quillon
