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

} // namespace quillon
