/*
 * Opens a serial device at 115200 baud, 8N1, and moves bytes over it with timed waits, once with
 * Win32 calls and once with POSIX ones. Open turns the port name into a device path, claims the
 * port exclusively and runs Configure, which finishes by setting the timeouts; if a step fails,
 * the port ends up closed. On Windows the driver applies those timeouts, while on POSIX poll()
 * works from totalMs_ over a non-blocking descriptor. The POSIX half also polls a pipe beside the
 * port, so that setAbort can wake a waiting Read or Write, and it records a vanished line in
 * lost_.
 */
#include "SerialPort.h"

#include <cctype>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace quillon {

namespace {

// Once data has started, a silence this long ends a read: the driver's interval time-out on
// Windows, the cap on each later poll on POSIX.
constexpr int kInterByteMs = 10;

// The n of "COMn", or -1 when the name is not of that form.
int comNumber(const std::string& name)
{
    if (name.size() < 4 || name.compare(0, 3, "COM") != 0)
        return -1;
    int n = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        // The bound is tested before the next digit goes in, so n stays at 9999 or below and
        // cannot overflow: "COM1000" gives 1000, and a fifth significant digit gives -1.
        if (!std::isdigit(static_cast<unsigned char>(name[i])) || n > 999)
            return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

} // namespace

std::string SerialPort::deviceName(const std::string& portName)
{
    const int n = comNumber(portName);
#ifdef _WIN32
    // Windows needs the device prefix to open COM10 and above; it works for the lower numbers too.
    return n > 0 ? "\\\\.\\" + portName : portName;
#else
    if (n == 0)
        return {}; // "COM0" names no port
    // COM ports count from 1 and ttyS devices from 0, so "COM1" becomes /dev/ttyS0. Names of
    // another form, such as a pseudo-terminal's path, pass through unchanged.
    return n > 0 ? "/dev/ttyS" + std::to_string(n - 1) : portName;
#endif
}

bool SerialPort::WriteByte(std::uint8_t value)
{
    return Write(&value, 1) == 1;
}

SerialPort::~SerialPort()
{
    if (isOpen())
        Close();
}

#ifdef _WIN32

bool SerialPort::Open(const std::string& portName)
{
    const std::string device = deviceName(portName);
    if (device.empty())
        return false;
    // Share mode 0 makes the open fail while another handle holds the port.
    handle_ = CreateFileA(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE)
        return false;
    lost_ = false;
    if (!Configure(false)) {
        Close();
        return false;
    }
    return true;
}

bool SerialPort::Configure(bool hardwareFlow)
{
    DCB dcb {};
    dcb.DCBlength = sizeof dcb;
    // Starts from the driver's current settings, so fields not assigned below keep their values.
    if (!GetCommState(handle_, &dcb))
        return false;
    dcb.BaudRate = 115200;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = 1;
    dcb.fParity = 0;
    dcb.fOutxCtsFlow = hardwareFlow ? 1 : 0;
    dcb.fOutxDsrFlow = 0;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = 0;
    dcb.fTXContinueOnXoff = 0;
    dcb.fOutX = 0;
    dcb.fInX = 0;
    dcb.fErrorChar = 0;
    dcb.fNull = 0;
    dcb.fRtsControl = hardwareFlow ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    // With this set, a line error would block further reads and writes until ClearCommError is
    // called, which nothing here does.
    dcb.fAbortOnError = 0;
    return SetCommState(handle_, &dcb) && SetupComm(handle_, 64, 1200) && SetTimeouts(100);
}

bool SerialPort::SetTimeouts(int total)
{
    totalMs_ = total;
    COMMTIMEOUTS t {};
    t.ReadIntervalTimeout = kInterByteMs;
    // The driver adds 1 ms per requested byte to the constant: with total 100, a 512-byte read
    // ends after 612 ms at the latest.
    t.ReadTotalTimeoutMultiplier = 1;
    t.ReadTotalTimeoutConstant = static_cast<DWORD>(total);
    t.WriteTotalTimeoutMultiplier = 1;
    t.WriteTotalTimeoutConstant = static_cast<DWORD>(total);
    return SetCommTimeouts(handle_, &t) != 0;
}

std::size_t SerialPort::Write(const std::uint8_t* buffer, std::size_t length)
{
    std::size_t total = 0;
    while (total < length) {
        DWORD written = 0;
        // A write that times out still succeeds with a short count, so the loop offers the rest
        // again; only a real error returns 0.
        if (!WriteFile(handle_, buffer + total, static_cast<DWORD>(length - total), &written, nullptr))
            return 0;
        total += written;
        if (total < length && abortRequested.load())
            break;
    }
    return total;
}

bool SerialPort::ReadByte(std::uint8_t& out)
{
    DWORD read = 0;
    // A time-out is also a successful ReadFile, with no bytes, hence the check of the count.
    return ReadFile(handle_, &out, 1, &read, nullptr) && read == 1;
}

std::size_t SerialPort::Read(std::uint8_t* buffer, std::size_t length)
{
    DWORD read = 0;
    if (!ReadFile(handle_, buffer, static_cast<DWORD>(length), &read, nullptr))
        return 0;
    return read;
}

bool SerialPort::Close()
{
    const bool ok = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return ok;
}

bool SerialPort::isOpen() const
{
    return handle_ != INVALID_HANDLE_VALUE;
}

void SerialPort::setAbort(bool on)
{
    abortRequested = on;
}

#else

namespace {

using Clock = std::chrono::steady_clock;

int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Clamped at 0 because poll() takes a negative time-out as "wait forever".
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

bool SerialPort::Open(const std::string& portName)
{
    const std::string device = deviceName(portName);
    if (device.empty())
        return false;
    // Non-blocking, so that neither open nor a read waits on modem lines; poll() times
    // every wait instead.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // No sharing: a port that another program (or this one) holds is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The wake pipe: setAbort puts a byte in it, which ends a poll() that would otherwise sleep
    // until its time-out.
    int wake[2];
    if (::pipe(wake) != 0) {
        ::close(fd);
        return false;
    }
    // Non-blocking matters at both ends: setAbort drains until a read finds nothing, and its write
    // must not hang on a full pipe.
    for (const int end : wake) {
        ::fcntl(end, F_SETFL, O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    // Stored before Configure, which reads fd_, and so that Close can release the port and both
    // pipe ends if Configure fails.
    fd_ = fd;
    lost_ = false;
    if (!Configure(false)) {
        Close();
        return false;
    }
    return true;
}

bool SerialPort::Configure(bool hardwareFlow)
{
    const int fd = fd_.load();
    termios tio {};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem status lines, so a cable without carrier detect still works.
    tio.c_cflag |= CS8 | CREAD | CLOCAL;
    if (hardwareFlow)
        tio.c_cflag |= CRTSCTS;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // With both at 0 the terminal layer adds no waiting of its own; the time limits come from
    // poll().
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, B115200) != 0 || ::cfsetospeed(&tio, B115200) != 0)
        return false;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        return false;
    // DTR and RTS on. A pseudo-terminal has no modem lines and refuses this; that is fine.
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)::ioctl(fd, TIOCMBIS, &lines);
    return SetTimeouts(100);
}

bool SerialPort::SetTimeouts(int total)
{
    totalMs_ = total;
    return true;
}

std::size_t SerialPort::Write(const std::uint8_t* buffer, std::size_t length)
{
    const int fd = fd_.load();
    std::size_t total = 0;
    while (total < length) {
        // One pass: wait up to total + 1 ms per byte for room, then write what fits.
        pollfd p[2] = { { fd, POLLOUT, 0 }, { wakeRead_, POLLIN, 0 } };
        // The wait is per pass and shrinks with what is left: 1200 bytes at total 100 wait up to
        // 1300 ms. A pass that times out is followed by another, so a stalled but intact line
        // holds Write until setAbort(true).
        const int ready = ::poll(p, 2, totalMs_ + static_cast<int>(length - total));
        if (ready < 0 && errno != EINTR)
            return 0;
        // Gives the count written so far, unlike the failures below, which return 0 even when
        // earlier bytes went out.
        if (p[1].revents & POLLIN)
            break; // asked to give up
        if (ready > 0) {
            const short revents = p[0].revents;
            if (revents & (POLLERR | POLLHUP | POLLNVAL)) {
                lost_ = true;
                return 0;
            }
            const ssize_t n = ::write(fd, buffer + total, length - total);
            // EAGAIN and EINTR only mean nothing was taken this time; the next pass polls again.
            if (n < 0 && errno != EAGAIN && errno != EINTR) {
                if (errno == EIO)
                    lost_ = true;
                return 0;
            }
            if (n > 0)
                total += static_cast<std::size_t>(n);
        }
        if (total < length && abortRequested.load())
            break;
    }
    return total;
}

bool SerialPort::ReadByte(std::uint8_t& out)
{
    return Read(&out, 1) == 1;
}

std::size_t SerialPort::Read(std::uint8_t* buffer, std::size_t length)
{
    const int fd = fd_.load();
    if (fd < 0 || length == 0)
        return 0;
    // Up to total + 1 ms per byte for the first byte, then 10 ms for each further chunk.
    const auto deadline = Clock::now() + std::chrono::milliseconds(totalMs_ + static_cast<int>(length));
    std::size_t got = 0;
    while (got < length) {
        // Later waits are capped by the deadline as well, so a steady trickle cannot stretch the
        // read. A 12-byte read at total 100 has 112 ms in all.
        const int wait = got == 0 ? msUntil(deadline) : std::min(kInterByteMs, msUntil(deadline));
        pollfd p[2] = { { fd, POLLIN, 0 }, { wakeRead_, POLLIN, 0 } };
        const int ready = ::poll(p, 2, wait);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // The wake byte is left in the pipe, so reads keep returning early until setAbort(false)
        // drains it.
        if (ready == 0 || (p[1].revents & POLLIN))
            break; // quiet for the whole wait, or asked to stop waiting
        // POLLIN is looked at before any hang-up, so bytes that arrived before the other end
        // closed are still delivered.
        if (!(p[0].revents & POLLIN)) {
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

bool SerialPort::Close()
{
    // The exchange lets just one caller get the descriptor, so a repeated Close returns false and
    // closes nothing twice.
    const int fd = fd_.exchange(-1);
    if (fd < 0)
        return false;
    ::close(wakeRead_);
    ::close(wakeWrite_);
    wakeRead_ = wakeWrite_ = -1;
    return ::close(fd) == 0;
}

void SerialPort::setAbort(bool on)
{
    // The flag is set before the wake byte, and without an open pipe it is all that changes.
    abortRequested = on;
    if (wakeWrite_ < 0)
        return;
    if (on) {
        const std::uint8_t b = 1;
        (void)!::write(wakeWrite_, &b, 1);
    } else {
        std::uint8_t drain[16];
        // Repeated setAbort(true) calls each leave a byte, so this reads until the pipe is empty;
        // one left over would end the next wait at once.
        while (::read(wakeRead_, drain, sizeof drain) > 0) { }
    }
}

bool SerialPort::isOpen() const
{
    return fd_.load() >= 0;
}

#endif

} // namespace quillon
