#include "DbFile.h"

#include "ImageLayout.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillon {

void eraseImage(std::uint8_t* image)
{
    std::memset(image, 0xFF, kImageSize);
}

ReadResult readDatabaseBytes(std::span<const std::uint8_t> file, std::uint8_t* image)
{
    if (file.size() >= 4 && std::memcmp(file.data(), kOldDbMagic, 4) == 0)
        return { ReadStatus::OldFormat, {} };
    if (file.size() < 4 || std::memcmp(file.data(), kDbMagic, 4) != 0)
        return { ReadStatus::Unrecognised, {} };
    eraseImage(image);
    const std::size_t n = std::min(file.size() - 4, kImageSize);
    std::memcpy(image, file.data() + 4, n);
    return { ReadStatus::Current, {}, kImageSize - n };
}

ReadResult readDatabase(const std::string& path, std::uint8_t* image)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return { ReadStatus::IoError, path + ": is a folder, not a database file" };
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return { ReadStatus::IoError, path + ": " + std::strerror(errno) };
    // The whole file is read aside first, so that a refusal or a read error halfway
    // leaves the caller's image untouched. Bytes beyond one image are never read.
    std::vector<std::uint8_t> bytes(kDbFileSize);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return { ReadStatus::IoError, path + ": read error" };
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return readDatabaseBytes(bytes, image);
}

#ifndef _WIN32
namespace {

bool writeAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool writeDatabase(const std::string& path, const std::uint8_t* image, std::string* error)
{
    auto fail = [&](const std::string& what) {
        if (error)
            *error = path + ": " + what;
        return false;
    };
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        return fail(std::strerror(errno));

    // A new file gets the usual mode; a replaced one keeps its own.
    struct stat st { };
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    const bool written
        = writeAll(fd, reinterpret_cast<const std::uint8_t*>(kDbMagic), 4) && writeAll(fd, image, kImageSize) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(tmp.c_str());
        return fail(std::strerror(written ? errno : writeErrno));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        return fail(std::strerror(e));
    }
    return true;
}
#else
bool writeDatabase(const std::string& path, const std::uint8_t* image, std::string* error)
{
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(kDbMagic, 4);
        out.write(reinterpret_cast<const char*>(image), static_cast<std::streamsize>(kImageSize));
        out.flush();
        if (!out) {
            out.close();
            std::remove(tmp.c_str());
            if (error)
                *error = path + ": write error";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::remove(tmp.c_str());
        if (error)
            *error = path + ": " + ec.message();
        return false;
    }
    return true;
}
#endif

} // namespace quillon
