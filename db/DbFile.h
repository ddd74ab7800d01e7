// The database file: the magic "QLVX" followed by the 0xB0000-byte image (720,900 bytes).
// Files starting with "KMPW" are the old format, recognised only to be refused.
// Shared by the editor's document and quillon-tool.
#pragma once

#include "UiText.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillon {

inline constexpr char kDbMagic[4] = { 'Q', 'L', 'V', 'X' };
inline constexpr char kOldDbMagic[4] = { 'K', 'M', 'P', 'W' };
inline constexpr std::size_t kDbFileSize = 4 + 0xB0000;
inline constexpr const char* kOldFormatMessage = QUILLON_TR8("Messages", "NO SUPPORT FOR OLD DataBase");

enum class ReadStatus {
    Current, // "QLVX": the image holds the file's bytes (over 0xFF where the file is short)
    OldFormat, // "KMPW": refused, image unchanged
    Unrecognised, // any other start, or under 4 bytes: refused, image unchanged
    IoError, // the file could not be read: image unchanged
};

struct ReadResult {
    ReadStatus status;
    std::string error; // for IoError: what went wrong, for the user
    // For Current: how many image bytes the file lacked (read as erased); 0 for a whole file.
    std::size_t missing = 0;
};

// Fills the image with 0xFF: the erased image of a new database.
void eraseImage(std::uint8_t* image);

// Lays file bytes over image (kImageSize bytes). Only a current-format file changes the
// image: it is erased, then the bytes after the magic are copied in (at most kImageSize of
// them). An old-format or unrecognised file leaves the image as it was.
ReadResult readDatabaseBytes(std::span<const std::uint8_t> file, std::uint8_t* image);

// Reads the database file at path into image (resized to kImageSize bytes when read). The
// image changes only when the result is Current: a refused file or a read error anywhere in
// the file leaves it as it was. The bytes are read into another buffer that is then swapped
// in, so the image's data pointer changes on success.
ReadResult readDatabase(const std::string& path, std::vector<std::uint8_t>& image);

// Saving a database file durably: the magic and the image go to a temporary file beside
// the target, checked, synced and renamed into place, so that a failure (a full disk
// included) leaves the old file as it was. A symbolic link is followed and the file it
// points to replaced; a target that is not a regular file, or is read-only, is refused and
// left alone. The temporary file never outlives the save: it is removed on failure, when
// the save is dropped, and (see removeSaveTemporariesOnSignals) when the process is
// ended by a signal.
class DatabaseSave {
public:
    explicit DatabaseSave(std::string path);
    ~DatabaseSave(); // an uncommitted save removes its temporary file
    DatabaseSave(const DatabaseSave&) = delete;
    DatabaseSave& operator=(const DatabaseSave&) = delete;

    // Checks the target and creates the temporary file, so that a caller learns before any
    // long work whether the file can be written. False with the reason in error.
    bool begin(std::string* error);
    // Writes the image (kImageSize bytes) and renames it into place; begins first when
    // begin was not called. False with the reason in error; the old file stays as it was.
    bool commit(const std::uint8_t* image, std::string* error);
    // The same for any other file (an export): exactly bytes, no magic.
    bool commitBytes(std::span<const std::uint8_t> bytes, std::string* error);
    // Drops the save: the temporary file goes, the target is untouched.
    void cancel();
    // True when the last begin refused the target itself (not a regular file, read-only)
    // rather than failing to write; the error is then a whole sentence.
    bool refused() const { return refused_; }
    // The temporary file while the save is under way, empty otherwise.
    const std::string& temporaryPath() const { return temporary_; }

private:
    bool refuse(std::string* error, const std::string& why);
    bool failWith(std::string* error, const std::string& why);
    bool commitParts(std::span<const std::uint8_t> head, std::span<const std::uint8_t> body, std::string* error);

    std::string path_;
    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    void* slot_ = nullptr;
    bool refused_ = false;
};

// A whole save in one call (DatabaseSave). Returns true on success; refused, when given,
// tells a refusal of the target from a failed write.
bool writeDatabase(const std::string& path, const std::uint8_t* image, std::string* error, bool* refused = nullptr);

// Writes any file (an export) the same durable way: exactly bytes, through a temporary file.
bool writeFileBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error, bool* refused = nullptr);

// Removes the temporary files of the saves under way. Async-signal-safe.
void removeSaveTemporaries() noexcept;
// For command-line programs: SIGINT, SIGTERM, SIGHUP and SIGQUIT remove the temporary files
// of saves under way and then end the process as the signal would; SIGXFSZ is ignored, so
// that a write past the file-size limit fails and the save cleans up after itself.
void removeSaveTemporariesOnSignals();

} // namespace quillon
