// Reading a whole input file (a channel order, a transponder list) that the user names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

enum class FileBytesStatus { Read, Missing, Folder, NotRegular, Unreadable, TooLarge };

// Reads the regular file at path into bytes, at most maxBytes of it. A FIFO or a device
// would block or never end, so only regular files are read.
FileBytesStatus readFileBytes(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes);

// Why a file was not read, for the user: "does not exist", "is a folder, not a file", "not a
// regular file", "cannot be read", or tooLarge (what the caller says of a file past its limit).
std::string fileBytesError(FileBytesStatus status, const char* tooLarge);

} // namespace quillon
