// SerialPort on pseudo-terminals: names, opening, exclusive use, read time-outs, whole
// writes, a vanished other end.
#include "SerialPort.h"
#include "Elapsed.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quillon {
namespace {

using test::Clock;
using test::msSince;

// A pseudo-terminal whose slave path a SerialPort opens; the test plays the other end.
struct Pty {
    int master = -1;
    int slave = -1;
    std::string path;
    Pty()
    {
        termios raw {};
        cfmakeraw(&raw);
        char name[128] = {};
        if (openpty(&master, &slave, name, &raw, nullptr) == 0)
            path = name;
    }
    ~Pty() { closeAll(); }
    void closeAll()
    {
        if (slave >= 0)
            close(slave);
        if (master >= 0)
            close(master);
        slave = master = -1;
    }
};

TEST(SerialPort, DeviceNames)
{
    EXPECT_EQ(SerialPort::deviceName("COM1"), "/dev/ttyS0");
    EXPECT_EQ(SerialPort::deviceName("COM4"), "/dev/ttyS3");
    EXPECT_EQ(SerialPort::deviceName("COM0"), "");
    EXPECT_EQ(SerialPort::deviceName("/dev/ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(SerialPort::deviceName("COMX"), "COMX");
}

TEST(SerialPort, OpenFailuresLeaveThePortClosed)
{
    SerialPort port;
    EXPECT_FALSE(port.Open("COM0")); // no combo selection
    EXPECT_FALSE(port.Open("/nonexistent/ttyQ9"));
    // A file that is no terminal opens but refuses the line settings: closed again.
    char path[] = "/tmp/quillon-notatty-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_FALSE(port.Open(path));
    EXPECT_FALSE(port.isOpen());
    unlink(path);
}

TEST(SerialPort, PortHeldElsewhereIsRefused)
{
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    SerialPort first;
    SerialPort second;
    ASSERT_TRUE(first.Open(pty.path));
    EXPECT_FALSE(second.Open(pty.path));
    EXPECT_TRUE(first.Close());
    EXPECT_FALSE(first.isOpen());
    EXPECT_TRUE(second.Open(pty.path)) << "a closed port can be opened again";
}

// The port runs raw at 115200 while open and leaves the device as it found it: a line in
// cooked mode at another speed comes back so, whichever way the port is closed.
TEST(SerialPort, CloseRestoresTheSettingsFound)
{
    Pty pty;
    ASSERT_FALSE(pty.path.empty());
    termios cooked {};
    ASSERT_EQ(tcgetattr(pty.slave, &cooked), 0);
    cooked.c_lflag |= ICANON | ECHO;
    cooked.c_iflag |= IXON | ICRNL;
    cfsetispeed(&cooked, B9600);
    cfsetospeed(&cooked, B9600);
    ASSERT_EQ(tcsetattr(pty.slave, TCSANOW, &cooked), 0);
    ASSERT_EQ(tcgetattr(pty.slave, &cooked), 0);

    auto expectSame = [&](const termios& t) {
        EXPECT_EQ(t.c_iflag, cooked.c_iflag);
        EXPECT_EQ(t.c_oflag, cooked.c_oflag);
        EXPECT_EQ(t.c_cflag, cooked.c_cflag);
        EXPECT_EQ(t.c_lflag, cooked.c_lflag);
        EXPECT_EQ(cfgetospeed(&t), B9600);
    };
    for (const bool byDestructor : { false, true }) {
        auto port = std::make_unique<SerialPort>();
        ASSERT_TRUE(port->Open(pty.path));
        termios open {};
        ASSERT_EQ(tcgetattr(pty.slave, &open), 0);
        EXPECT_EQ(open.c_lflag & (ICANON | ECHO), 0u);
        EXPECT_EQ(open.c_iflag & IXON, 0u);
        EXPECT_EQ(cfgetospeed(&open), B115200);
        if (byDestructor)
            port.reset();
        else
            EXPECT_TRUE(port->Close());
        termios after {};
        ASSERT_EQ(tcgetattr(pty.slave, &after), 0);
        expectSame(after);
    }
}

TEST(SerialPort, ReadTimeOuts)
{
    Pty pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path));
    std::vector<std::uint8_t> buffer(5000);

    // A quiet line: the read gives up after its time-out, never sooner; the upper bound
    // only catches a read that waits far longer, so a busy machine does not fail it.
    auto t = Clock::now();
    EXPECT_EQ(port.Read(buffer.data(), 1), 0u);
    EXPECT_GE(msSince(t), 95);
    EXPECT_LT(msSince(t), 1000);
    EXPECT_FALSE(port.lost());

    // A block whose bytes stop arriving comes back with what came, 10 ms after the last,
    // well before the 5.1 s a block of 5000 bytes may wait.
    const std::uint8_t five[] = { 1, 2, 3, 4, 5 };
    ASSERT_EQ(write(pty.master, five, 5), 5);
    t = Clock::now();
    EXPECT_EQ(port.Read(buffer.data(), buffer.size()), 5u);
    EXPECT_LT(msSince(t), 1000);
    EXPECT_EQ(buffer[4], 5);
}

TEST(SerialPort, WriteSendsEveryByteInOrder)
{
    Pty pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path));
    std::vector<std::uint8_t> data(200000);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 13 + (i >> 8));

    // The other end reads slowly, so the line fills and the write goes in many passes.
    std::vector<std::uint8_t> got;
    std::thread reader([&] {
        std::uint8_t chunk[4096];
        while (got.size() < data.size()) {
            pollfd p { pty.master, POLLIN, 0 };
            if (poll(&p, 1, 2000) <= 0)
                break;
            const ssize_t n = read(pty.master, chunk, sizeof chunk);
            if (n <= 0)
                break;
            got.insert(got.end(), chunk, chunk + n);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    EXPECT_EQ(port.Write(data.data(), data.size()), data.size());
    reader.join();
    EXPECT_EQ(got, data);
}

TEST(SerialPort, VanishedOtherEndEndsReadsAtOnce)
{
    Pty pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path));
    pty.closeAll();
    std::uint8_t b = 0;
    EXPECT_FALSE(port.ReadByte(b));
    EXPECT_TRUE(port.lost());
    // A large block, so that waiting for its time-out (5.1 s) would show.
    std::vector<std::uint8_t> buffer(5000);
    const auto t = Clock::now();
    EXPECT_EQ(port.Read(buffer.data(), buffer.size()), 0u);
    EXPECT_LT(msSince(t), 1000);
}

TEST(SerialPort, AbortWakesAWaitingRead)
{
    Pty pty;
    SerialPort port;
    ASSERT_TRUE(port.Open(pty.path));
    std::vector<std::uint8_t> buffer(5000);
    const auto t = Clock::now();
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        port.setAbort(true);
    });
    EXPECT_EQ(port.Read(buffer.data(), buffer.size()), 0u); // would wait 5.1 s
    waker.join();
    EXPECT_LT(msSince(t), 1000);
    port.setAbort(false);
    const std::uint8_t one = 7;
    ASSERT_EQ(write(pty.master, &one, 1), 1);
    EXPECT_EQ(port.Read(buffer.data(), 1), 1u) << "reads work again once the abort is cleared";
}

} // namespace
} // namespace quillon
