#include "FileBytes.h"

#include <filesystem>
#include <fstream>

namespace quillon {

FileBytesStatus readFileBytes(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        return FileBytesStatus::NotRegular;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return FileBytesStatus::Unreadable;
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
