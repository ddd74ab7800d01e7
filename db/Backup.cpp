#include "Backup.h"

#include "DbFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace quillon {

std::string backupPath(const std::string& path)
{
    return path + ".bak";
}

bool keepBackup(const std::string& path, std::string* error)
{
    // Only a regular file (a link's target included) has anything to keep; a save refuses
    // the other kinds of target itself.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return true;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (in)
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        if (error)
            *error = path + ": " + std::strerror(errno);
        return false;
    }
    return writeFileBytes(backupPath(path), bytes, error);
}

} // namespace quillon
