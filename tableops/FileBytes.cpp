#include "FileBytes.h"

#include <filesystem>
#include <fstream>

namespace quillon {

FileBytesStatus readFileBytes(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(st))
        return FileBytesStatus::Missing;
    if (std::filesystem::is_directory(st))
        return FileBytesStatus::Folder;
    if (!std::filesystem::is_regular_file(st))
        return FileBytesStatus::NotRegular;
    // A file past the limit is refused before any of it is read; a smaller one is read into
    // room taken once (it may still grow while read: the limit holds as it is read too).
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > maxBytes)
        return FileBytesStatus::TooLarge;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileBytesStatus::Unreadable;
    if (!ec)
        bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        if (bytes.size() > maxBytes)
            return FileBytesStatus::TooLarge;
    }
    if (in.bad())
        return FileBytesStatus::Unreadable;
    return FileBytesStatus::Read;
}

std::string fileBytesError(FileBytesStatus status, const char* tooLarge)
{
    switch (status) {
    case FileBytesStatus::Missing:
        return "does not exist";
    case FileBytesStatus::Folder:
        return "is a folder, not a file";
    case FileBytesStatus::NotRegular:
        return "not a regular file";
    case FileBytesStatus::Unreadable:
        return "cannot be read";
    case FileBytesStatus::TooLarge:
        return tooLarge;
    case FileBytesStatus::Read:
        break;
    }
    return {};
}

} // namespace quillon
