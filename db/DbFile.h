// The database file: the magic "QLVX" followed by the 0xB0000-byte image (720,900 bytes).
// Files starting with "KMPW" are the old format, recognised only to be refused.
// Shared by the editor's document and quillon-tool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quillon {

inline constexpr char kDbMagic[4] = { 'Q', 'L', 'V', 'X' };
inline constexpr char kOldDbMagic[4] = { 'K', 'M', 'P', 'W' };
inline constexpr std::size_t kDbFileSize = 4 + 0xB0000;
inline constexpr const char* kOldFormatMessage = "NO SUPPORT FOR OLD DataBase";

enum class ReadStatus {
    Current, // "QLVX": the image holds the file's bytes (over 0xFF where the file is short)
    OldFormat, // "KMPW": image erased
    Unrecognised, // any other start, or under 4 bytes: image erased
    IoError, // the file could not be read: image unchanged
};

struct ReadResult {
    ReadStatus status;
    std::string error; // for IoError: what went wrong, for the user
};

// Fills the image with 0xFF: the erased image of a new database.
void eraseImage(std::uint8_t* image);

// Lays file bytes over image (kImageSize bytes): the image is erased first, then, for the
// current format, the bytes after the magic are copied in (at most kImageSize of them).
ReadStatus readDatabaseBytes(std::span<const std::uint8_t> file, std::uint8_t* image);

// Reads the database file at path into image. When the file cannot be opened the image is
// left as it was; a read error in the middle of the file may leave it partly overwritten.
ReadResult readDatabase(const std::string& path, std::uint8_t* image);

// Writes the magic and the image (kImageSize bytes) to path through a temporary file beside
// it, checked, synced and renamed into place: on failure the old file stays as it was and
// the error says why. Returns true on success.
bool writeDatabase(const std::string& path, const std::uint8_t* image, std::string* error);

} // namespace quillon
