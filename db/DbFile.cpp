#include "DbFile.h"

#include "ImageLayout.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillon {

void eraseImage(std::uint8_t* image)
{
    std::memset(image, 0xFF, kImageSize);
}

namespace {

// What a file's first bytes (size of them, at most 4 looked at) say it is.
ReadStatus magicStatus(const void* start, std::size_t size)
{
    if (size >= 4 && std::memcmp(start, kOldDbMagic, 4) == 0)
        return ReadStatus::OldFormat;
    if (size < 4 || std::memcmp(start, kDbMagic, 4) != 0)
        return ReadStatus::Unrecognised;
    return ReadStatus::Current;
}

} // namespace

ReadResult readDatabaseBytes(std::span<const std::uint8_t> file, std::uint8_t* image)
{
    if (const ReadStatus status = magicStatus(file.data(), file.size()); status != ReadStatus::Current)
        return { status, {} };
    eraseImage(image);
    const std::size_t n = std::min(file.size() - 4, kImageSize);
    std::memcpy(image, file.data() + 4, n);
    return { ReadStatus::Current, {}, kImageSize - n };
}

ReadResult readDatabase(const std::string& path, std::vector<std::uint8_t>& image)
{
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(st))
        return { ReadStatus::IoError, path + ": is a folder, not a database file" };
    // A FIFO or a device would block or never end: only files are read.
    if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st))
        return { ReadStatus::IoError, path + ": is not a regular file (a device, FIFO or socket)" };
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return { ReadStatus::IoError, path + ": " + std::strerror(errno) };
    // The magic first: a refused file is known before any image byte is read.
    char magic[4] = {};
    in.read(magic, sizeof magic);
    if (in.bad())
        return { ReadStatus::IoError, path + ": read error" };
    if (const ReadStatus status = magicStatus(magic, static_cast<std::size_t>(in.gcount())); status != ReadStatus::Current)
        return { status, {} };
    // The image is read aside, so that a read error halfway leaves the caller's image as it
    // was, then swapped in: the buffer read into becomes the image, and the replaced image
    // is kept for the next read, so opening costs one pass over the bytes and no allocation.
    // Bytes beyond one image are never read.
    thread_local std::vector<std::uint8_t> aside;
    aside.resize(kImageSize);
    in.read(reinterpret_cast<char*>(aside.data()), static_cast<std::streamsize>(kImageSize));
    if (in.bad())
        return { ReadStatus::IoError, path + ": read error" };
    const std::size_t n = static_cast<std::size_t>(in.gcount());
    // A short file reads as erased where it ends.
    std::memset(aside.data() + n, 0xFF, kImageSize - n);
    image.swap(aside);
    return { ReadStatus::Current, {}, kImageSize - n };
}

namespace {

namespace fs = std::filesystem;

// Where a save under way keeps its temporary file, so that a signal handler can remove it.
// A few slots, each claimed with an atomic state and read by the handler only when armed.
struct PendingTemporary {
    std::atomic<int> state { 0 }; // 0 free, 1 being filled or emptied, 2 armed
    char path[4096] = {};
};
PendingTemporary pendingTemporaries[4];
static_assert(std::atomic<int>::is_always_lock_free);

PendingTemporary* registerTemporary(const std::string& path)
{
    if (path.size() >= sizeof(PendingTemporary::path))
        return nullptr;
    for (PendingTemporary& slot : pendingTemporaries) {
        int expected = 0;
        if (slot.state.compare_exchange_strong(expected, 1)) {
            std::memcpy(slot.path, path.c_str(), path.size() + 1);
            slot.state.store(2);
            return &slot;
        }
    }
    return nullptr;
}

void unregisterTemporary(PendingTemporary* slot)
{
    if (slot) {
        slot->state.store(1);
        slot->path[0] = '\0';
        slot->state.store(0);
    }
}

// Follows symbolic links from path to the file that a save replaces. A link to a file that
// does not exist yet names the file to create.
bool followLinks(const std::string& path, fs::path& target, std::string& error)
{
    fs::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        if (ec || !fs::is_symlink(st)) {
            target = p;
            return true;
        }
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) {
            error = path + ": " + ec.message();
            return false;
        }
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    error = path + ": too many levels of symbolic links";
    return false;
}

#ifndef _WIN32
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

constexpr const char* kTemporaryPrefix = ".quillon-save-";

// Removes the temporary files in dir that a save killed outright (SIGKILL, a power cut) left
// behind. A save holds a lock on its temporary file while it writes, so a file whose lock
// can be taken belongs to no live save; a locked one is someone's save under way.
void removeLeftoverTemporaries(const std::string& dir)
{
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return;
    while (const dirent* entry = ::readdir(d)) {
        if (std::strncmp(entry->d_name, kTemporaryPrefix, std::strlen(kTemporaryPrefix)) != 0)
            continue;
        const std::string path = dir + "/" + entry->d_name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st { };
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(d);
}

// Creates and locks a temporary file in dir. A cleaner of another save may remove the file
// between its creation and the lock; then it is made again.
int createLockedTemporary(const std::string& dir, std::string& path)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        path = dir + "/" + kTemporaryPrefix + "XXXXXX";
        const int fd = ::mkstemp(path.data());
        if (fd < 0)
            return -1;
        struct stat st { };
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

// Syncs a folder, so that a rename in it survives a power cut.
void syncFolder(const std::string& dir)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

extern "C" void removeTemporariesAndDie(int sig)
{
    const int savedErrno = errno;
    removeSaveTemporaries();
    errno = savedErrno;
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}
#endif

} // namespace

void removeSaveTemporaries() noexcept
{
    for (PendingTemporary& slot : pendingTemporaries) {
        if (slot.state.load() == 2)
#ifndef _WIN32
            ::unlink(slot.path);
#else
            std::remove(slot.path);
#endif
    }
}

void removeSaveTemporariesOnSignals()
{
#ifndef _WIN32
    struct sigaction action { };
    action.sa_handler = removeTemporariesAndDie;
    sigemptyset(&action.sa_mask);
    for (const int sig : { SIGINT, SIGTERM, SIGHUP, SIGQUIT }) {
        struct sigaction old { };
        // A signal the caller chose to ignore stays ignored.
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        sigaction(sig, &action, nullptr);
    }
    // Past the file-size limit a write then fails (EFBIG) and the save cleans up after
    // itself, instead of the process being killed with its temporary file left behind.
    ::signal(SIGXFSZ, SIG_IGN);
#else
    std::signal(SIGINT, [](int sig) {
        removeSaveTemporaries();
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    });
    std::signal(SIGTERM, [](int sig) {
        removeSaveTemporaries();
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    });
#endif
}

DatabaseSave::DatabaseSave(std::string path)
    : path_(std::move(path))
{
}

DatabaseSave::~DatabaseSave()
{
    cancel();
}

bool DatabaseSave::refuse(std::string* error, const std::string& why)
{
    refused_ = true;
    if (error)
        *error = why;
    return false;
}

bool DatabaseSave::failWith(std::string* error, const std::string& why)
{
    cancel();
    if (error)
        *error = why;
    return false;
}

bool DatabaseSave::begin(std::string* error)
{
    cancel();
    refused_ = false;
    fs::path target;
    std::string why;
    if (!followLinks(path_, target, why))
        return failWith(error, why);

    // Only a regular file that may be written is replaced; anything else is left alone.
    std::error_code ec;
    const fs::file_status st = fs::status(target, ec);
    const bool exists = !ec && st.type() != fs::file_type::not_found;
    if (exists) {
        if (fs::is_directory(st))
            return refuse(error, path_ + " is a folder, not a database file; nothing was written.");
        if (!fs::is_regular_file(st))
            return refuse(error, path_ + " is not a regular file (a device, FIFO or socket); nothing was written.");
        // The mode bits decide, so that a read-only file is refused for every user, the
        // superuser included, for whom the system would allow the write.
        constexpr fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        bool readOnly = (st.permissions() & writable) == fs::perms::none;
#ifndef _WIN32
        if (!readOnly && ::access(target.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
            readOnly = true;
#endif
        if (readOnly)
            return refuse(error, path_ + " is read-only.");
    }
    target_ = target.string();

    // The temporary name is short and fixed in length, so a long target name still fits.
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
#ifndef _WIN32
    removeLeftoverTemporaries(dir.string());
    std::string tmp;
    const int fd = createLockedTemporary(dir.string(), tmp);
    if (fd < 0)
        return failWith(error, path_ + ": " + std::strerror(errno));
    temporary_ = tmp;
    fd_ = fd;
    slot_ = registerTemporary(temporary_);

    // A new file gets the usual mode; a replaced one keeps its mode and, where allowed,
    // its owner.
    struct stat old { };
    if (exists && ::stat(target_.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not allowed for other users' files: the file then belongs to whoever saves.
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
#else
    for (int n = 0;; ++n) {
        const fs::path tmp = dir / (".quillon-save-" + std::to_string(n));
        if (!fs::exists(tmp, ec)) {
            temporary_ = tmp.string();
            break;
        }
        if (n > 1000)
            return failWith(error, path_ + ": no temporary name is free");
    }
    std::ofstream probe(temporary_, std::ios::binary | std::ios::trunc);
    if (!probe)
        return failWith(error, path_ + ": cannot create a file in its folder");
    slot_ = registerTemporary(temporary_);
#endif
    return true;
}

bool DatabaseSave::commit(const std::uint8_t* image, std::string* error)
{
    return commitParts(std::span(reinterpret_cast<const std::uint8_t*>(kDbMagic), 4), std::span(image, kImageSize), error);
}

bool DatabaseSave::commitBytes(std::span<const std::uint8_t> bytes, std::string* error)
{
    return commitParts(bytes, {}, error);
}

bool DatabaseSave::commitParts(std::span<const std::uint8_t> head, std::span<const std::uint8_t> body, std::string* error)
{
    if (temporary_.empty() && !begin(error))
        return false;
#ifndef _WIN32
    const bool written = writeAll(fd_, head.data(), head.size()) && writeAll(fd_, body.data(), body.size()) && ::fsync(fd_) == 0;
    if (!written)
        return failWith(error, path_ + ": " + std::strerror(errno));
    // The file stays open, and so locked, until it has its name: no other save's cleaning
    // can take it for a leftover.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return failWith(error, path_ + ": " + std::strerror(errno));
    ::close(fd_);
    fd_ = -1;
    // The rename is durable only once the folder that holds it is synced.
    const fs::path targetPath(target_);
    syncFolder(targetPath.has_parent_path() ? targetPath.parent_path().string() : std::string("."));
#else
    {
        std::ofstream out(temporary_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
        out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
        out.flush();
        if (!out)
            return failWith(error, path_ + ": write error");
    }
    std::error_code ec;
    fs::rename(temporary_, target_, ec);
    if (ec)
        return failWith(error, path_ + ": " + ec.message());
#endif
    unregisterTemporary(static_cast<PendingTemporary*>(slot_));
    slot_ = nullptr;
    temporary_.clear();
    return true;
}

void DatabaseSave::cancel()
{
#ifndef _WIN32
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
#endif
    if (!temporary_.empty()) {
        std::error_code ec;
        fs::remove(temporary_, ec);
        temporary_.clear();
    }
    unregisterTemporary(static_cast<PendingTemporary*>(slot_));
    slot_ = nullptr;
}

bool writeDatabase(const std::string& path, const std::uint8_t* image, std::string* error, bool* refused)
{
    DatabaseSave save(path);
    const bool ok = save.begin(error) && save.commit(image, error);
    if (refused)
        *refused = save.refused();
    return ok;
}

bool writeFileBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error, bool* refused)
{
    DatabaseSave save(path);
    const bool ok = save.begin(error) && save.commitBytes(bytes, error);
    if (refused)
        *refused = save.refused();
    return ok;
}

} // namespace quillon
