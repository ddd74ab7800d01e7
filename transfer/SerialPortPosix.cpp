// SerialPort off Windows: termios for the line settings, poll() for every wait. Termios
// VMIN/VTIME cannot say "100 ms for the first byte, then 10 ms after the last", so the
// descriptor is non-blocking and poll() times each wait. A self-pipe beside the device
// lets setAbort wake a read or write that is waiting in poll().
#include "SerialPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace quillon {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstByteMs = 100;
constexpr int kInterByteMs = 10;

int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The receiver link: raw bytes at 115200 baud, 8N1, no handshake of any kind (XON and
// XOFF pass as data), reads that never block (poll() does the waiting).
bool applyLineSettings(int fd, const termios& found)
{
    termios tio = found;
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CREAD | CLOCAL;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, B115200) != 0 || ::cfsetospeed(&tio, B115200) != 0)
        return false;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        return false;
    // DTR and RTS on. A pseudo-terminal has no modem lines and refuses this; that is fine.
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)::ioctl(fd, TIOCMBIS, &lines);
    return true;
}

} // namespace

struct SerialPort::Platform {
    std::atomic<int> fd { -1 };
    int wakeRead = -1; // readable while an abort is on
    int wakeWrite = -1;
    termios found {}; // the settings the device had when it was opened
};

SerialPort::SerialPort()
    : platform_(std::make_unique<Platform>())
{
}

SerialPort::~SerialPort()
{
    if (isOpen())
        Close();
}

std::string SerialPort::deviceName(const std::string& portName)
{
    const int n = comPortNumber(portName);
    if (n == 0)
        return {}; // "COM0" names no port
    return n > 0 ? "/dev/ttyS" + std::to_string(n - 1) : portName;
}

bool SerialPort::Open(const std::string& portName)
{
    Platform& p = *platform_;
    const std::string device = deviceName(portName);
    openDenied_ = false;
    if (device.empty() || isOpen())
        return false;
    // Non-blocking, so that neither open nor a read waits on modem lines.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    openDenied_ = fd < 0 && (errno == EACCES || errno == EPERM);
    if (fd < 0)
        return false;
    // No sharing: a port that another program (or this one) holds is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::tcgetattr(fd, &p.found) != 0) {
        ::close(fd);
        return false;
    }
    int wake[2];
    if (::pipe(wake) != 0) {
        ::close(fd);
        return false;
    }
    for (const int end : wake) {
        ::fcntl(end, F_SETFL, O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    p.wakeRead = wake[0];
    p.wakeWrite = wake[1];
    p.fd = fd;
    lost_ = false;
    if (!applyLineSettings(fd, p.found)) {
        Close();
        return false;
    }
    return true;
}

bool SerialPort::Close()
{
    Platform& p = *platform_;
    const int fd = p.fd.exchange(-1);
    if (fd < 0)
        return false;
    // Put back what we found; a line that has gone away refuses it, which does not matter.
    (void)::tcsetattr(fd, TCSANOW, &p.found);
    ::close(p.wakeRead);
    ::close(p.wakeWrite);
    p.wakeRead = p.wakeWrite = -1;
    return ::close(fd) == 0;
}

bool SerialPort::isOpen() const
{
    return platform_->fd.load() >= 0;
}

std::size_t SerialPort::Write(const std::uint8_t* buffer, std::size_t length)
{
    const Platform& p = *platform_;
    const int fd = p.fd.load();
    if (fd < 0)
        return 0;
    std::size_t total = 0;
    while (total < length) {
        // One pass: wait up to 100 ms + 1 ms per byte for room, then write what fits.
        pollfd fds[2] = { { fd, POLLOUT, 0 }, { p.wakeRead, POLLIN, 0 } };
        const int ready = ::poll(fds, 2, kFirstByteMs + static_cast<int>(length - total));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return 0;
        }
        if (fds[1].revents & POLLIN)
            break; // asked to give up
        if (ready == 0)
            continue; // the line is still full: another pass
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            lost_ = true;
            return 0;
        }
        const ssize_t n = ::write(fd, buffer + total, length - total);
        if (n > 0) {
            total += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            if (errno == EIO)
                lost_ = true;
            return 0;
        }
    }
    return total;
}

bool SerialPort::ReadByte(std::uint8_t& out)
{
    return Read(&out, 1) == 1;
}

std::size_t SerialPort::Read(std::uint8_t* buffer, std::size_t length)
{
    const Platform& p = *platform_;
    const int fd = p.fd.load();
    if (fd < 0 || length == 0)
        return 0;
    // Up to 100 ms + 1 ms per byte for the first byte, then 10 ms for each further chunk.
    const auto deadline = Clock::now() + std::chrono::milliseconds(kFirstByteMs + static_cast<int>(length));
    std::size_t got = 0;
    while (got < length) {
        const int wait = got == 0 ? msUntil(deadline) : std::min(kInterByteMs, msUntil(deadline));
        pollfd fds[2] = { { fd, POLLIN, 0 }, { p.wakeRead, POLLIN, 0 } };
        const int ready = ::poll(fds, 2, wait);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (ready == 0 || (fds[1].revents & POLLIN))
            break; // quiet for the whole wait, or asked to stop waiting
        if (!(fds[0].revents & POLLIN)) {
            // Hang-up or error with nothing to read: the other end is gone.
            lost_ = true;
            break;
        }
        const ssize_t n = ::read(fd, buffer + got, length - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            lost_ = true; // EOF or EIO: the other end closed
            break;
        }
    }
    return got;
}

void SerialPort::setAbort(bool on)
{
    const Platform& p = *platform_;
    if (p.wakeWrite < 0)
        return;
    if (on) {
        const std::uint8_t b = 1;
        (void)!::write(p.wakeWrite, &b, 1);
    } else {
        std::uint8_t drain[16];
        while (::read(p.wakeRead, drain, sizeof drain) > 0) { }
    }
}

} // namespace quillon
