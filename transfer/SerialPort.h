// SerialPort: one open serial port with the receiver link's fixed settings (115200 baud,
// 8 data bits, no parity, one stop bit, no flow control, DTR and RTS on), whole-buffer
// writes and short, bounded reads. POSIX termios + poll() off Windows, the Win32
// communications calls on Windows.
//
// Port names: "COM1".."COM9" as they are on Windows; elsewhere "COMn" means /dev/ttyS(n-1)
// and any other text is a device path (/dev/ttyUSB0, a pseudo-terminal).
//
// The receive thread reads while another thread may write; Open and Close are the owner's
// and happen while no other thread uses the port.
#pragma once

#include "ByteLink.h"

#include <atomic>
#include <string>

namespace quillon {

class SerialPort : public ByteLink {
public:
    SerialPort() = default;
    ~SerialPort() override; // closes the port if it is still open

    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the port by name and configures it; a port that cannot be configured is
    // closed again. False when the port does not exist, is held elsewhere, or refuses the
    // settings.
    bool Open(const std::string& portName);
    // The dialog's form: port number n is "COMn" (0 names no port and fails).
    bool Open(int portNumber) { return Open("COM" + std::to_string(portNumber)); }
    bool Configure(bool hardwareFlow);
    // Reads wait up to `total` ms for a first byte (plus 1 ms per byte asked for) and end
    // 10 ms after the last byte; writes give up a pass after total + 1 ms per byte.
    bool SetTimeouts(int total);
    bool WriteByte(std::uint8_t value);
    std::size_t Write(const std::uint8_t* buffer, std::size_t length) override;
    bool ReadByte(std::uint8_t& out) override;
    std::size_t Read(std::uint8_t* buffer, std::size_t length) override;
    bool Close();

    bool isOpen() const;
    bool lost() const override { return lost_.load(); }
    // Also wakes a read or write that is waiting on the line, so a stop is seen at once.
    void setAbort(bool on) override;

    // The device a port name opens: "COM3" gives "/dev/ttyS2" off Windows.
    static std::string deviceName(const std::string& portName);

    // When set, Write and WriteByte stop retrying.
    std::atomic<bool> abortRequested { false };

private:
#ifdef _WIN32
    void* handle_ = reinterpret_cast<void*>(-1);
#else
    std::atomic<int> fd_ { -1 };
    int wakeRead_ = -1; // self-pipe that setAbort(true) makes readable
    int wakeWrite_ = -1;
#endif
    int totalMs_ = 100;
    std::atomic<bool> lost_ { false };
};

} // namespace quillon
