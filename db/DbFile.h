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

// Reads the database file at path into image. The image changes only when the result is
// Current: a refused file or a read error anywhere in the file leaves it as it was.
ReadResult readDatabase(const std::string& path, std::uint8_t* image);

// Writes the magic and the image (kImageSize bytes) to path through a temporary file beside
// it, checked, synced and renamed into place: on failure the old file stays as it was and
// the error says why. Returns true on success.
bool writeDatabase(const std::string& path, const std::uint8_t* image, std::string* error);

} // namespace quillon
