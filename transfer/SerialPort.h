// SerialPort: one open serial port with the receiver link's fixed settings (115200 baud,
// 8 data bits, no parity, one stop bit, no flow control, DTR and RTS on), whole-buffer
// writes and short, bounded reads. SerialPortPosix.cpp does it with termios and poll(),
// SerialPortWin32.cpp with the Win32 communications calls.
//
// Port names: "COM1".."COM9" as they are on Windows; elsewhere "COMn" means /dev/ttyS(n-1)
// and any other text is a device path (/dev/ttyUSB0, a pseudo-terminal).
//
// The port is held exclusively while open. Closing it puts back the line settings it had
// when it was opened, so other programs find the device as they left it.
//
// The receive thread reads while another thread may write; Open and Close are the owner's
// and happen while no other thread uses the port.
#pragma once

#include "ByteLink.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace quillon {

class SerialPort : public ByteLink {
public:
    SerialPort();
    ~SerialPort() override; // closes the port if it is still open

    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the port by name and configures it; a port that cannot be configured is
    // closed again. False when the port does not exist, is held elsewhere, or refuses the
    // settings.
    bool Open(const std::string& portName);
    // After an Open that failed: whether the system refused the device for lack of
    // permission (the user is not in the group that owns it).
    bool openDenied() const { return openDenied_; }
    // Restores the settings found at Open and closes the port; false when it was not open.
    bool Close();
    bool isOpen() const;

    // Reads wait up to 100 ms for a first byte (plus 1 ms per byte asked for) and end
    // 10 ms after the last byte; a write pass gives up after 100 ms + 1 ms per byte and
    // the next pass goes on with the rest.
    std::size_t Write(const std::uint8_t* buffer, std::size_t length) override;
    bool ReadByte(std::uint8_t& out) override;
    std::size_t Read(std::uint8_t* buffer, std::size_t length) override;

    bool lost() const override { return lost_.load(); }
    // While on, a waiting read or write returns at once with what it has, so the receive
    // thread sees a stop request without waiting for its time-out.
    void setAbort(bool on) override;

    // The device a port name opens: "COM3" gives "/dev/ttyS2" off Windows; "" for "COM0".
    static std::string deviceName(const std::string& portName);

private:
    struct Platform; // the open device and the settings it had before
    std::unique_ptr<Platform> platform_;
    std::atomic<bool> lost_ { false };
    bool openDenied_ = false;
};

// The n of "COMn", or -1 when the name is not of that form.
inline int comPortNumber(const std::string& name)
{
    if (name.size() < 4 || name.compare(0, 3, "COM") != 0)
        return -1;
    int n = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || n > 999)
            return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

} // namespace quillon
