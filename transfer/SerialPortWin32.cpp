// SerialPort on Windows: the Win32 communications calls on a synchronous handle. The
// communications time-outs bound every read and write pass, so an abort is seen between
// passes.
#include "SerialPort.h"

#include <windows.h>

namespace quillon {

namespace {

constexpr DWORD kTotalMs = 100;
constexpr DWORD kInterByteMs = 10;

// The receiver link: 115200 baud, 8N1, DTR and RTS held on, no handshake of any kind
// (XON and XOFF pass as data). Every other field stays as found.
bool applyLineSettings(HANDLE handle, DCB dcb)
{
    dcb.BaudRate = 115200;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = 1;
    dcb.fParity = 0;
    dcb.fOutxCtsFlow = 0;
    dcb.fOutxDsrFlow = 0;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fDsrSensitivity = 0;
    dcb.fTXContinueOnXoff = 0;
    dcb.fOutX = 0;
    dcb.fInX = 0;
    dcb.fErrorChar = 0;
    dcb.fNull = 0;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fAbortOnError = 0;

    // A read ends after 100 ms + 1 ms per byte, or 10 ms after the last byte; a write
    // gives up a pass after 100 ms + 1 ms per byte.
    COMMTIMEOUTS t {};
    t.ReadIntervalTimeout = kInterByteMs;
    t.ReadTotalTimeoutMultiplier = 1;
    t.ReadTotalTimeoutConstant = kTotalMs;
    t.WriteTotalTimeoutMultiplier = 1;
    t.WriteTotalTimeoutConstant = kTotalMs;
    return SetCommState(handle, &dcb) && SetupComm(handle, 64, 1200) && SetCommTimeouts(handle, &t);
}

} // namespace

struct SerialPort::Platform {
    HANDLE handle = INVALID_HANDLE_VALUE;
    std::atomic<bool> abort { false };
    DCB foundState {}; // the settings the port had when it was opened
    COMMTIMEOUTS foundTimeouts {};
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
    return n > 0 ? "\\\\.\\" + portName : portName;
}

bool SerialPort::Open(const std::string& portName)
{
    Platform& p = *platform_;
    const std::string device = deviceName(portName);
    if (device.empty() || isOpen())
        return false;
    // No sharing: a port that another program holds cannot be opened.
    const HANDLE handle = CreateFileA(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    openDenied_ = false; // a COM port held elsewhere is refused as "access denied" too: not a group's matter
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    p.foundState = DCB {};
    p.foundState.DCBlength = sizeof(DCB);
    if (!GetCommState(handle, &p.foundState) || !GetCommTimeouts(handle, &p.foundTimeouts)) {
        CloseHandle(handle);
        return false;
    }
    p.handle = handle;
    lost_ = false;
    if (!applyLineSettings(handle, p.foundState)) {
        Close();
        return false;
    }
    return true;
}

bool SerialPort::Close()
{
    Platform& p = *platform_;
    if (p.handle == INVALID_HANDLE_VALUE)
        return false;
    SetCommState(p.handle, &p.foundState);
    SetCommTimeouts(p.handle, &p.foundTimeouts);
    const bool ok = CloseHandle(p.handle) != 0;
    p.handle = INVALID_HANDLE_VALUE;
    return ok;
}

bool SerialPort::isOpen() const
{
    return platform_->handle != INVALID_HANDLE_VALUE;
}

std::size_t SerialPort::Write(const std::uint8_t* buffer, std::size_t length)
{
    Platform& p = *platform_;
    std::size_t total = 0;
    while (total < length && !p.abort.load()) {
        DWORD written = 0;
        if (!WriteFile(p.handle, buffer + total, static_cast<DWORD>(length - total), &written, nullptr))
            return 0;
        total += written;
    }
    return total;
}

bool SerialPort::ReadByte(std::uint8_t& out)
{
    return Read(&out, 1) == 1;
}

std::size_t SerialPort::Read(std::uint8_t* buffer, std::size_t length)
{
    Platform& p = *platform_;
    if (p.abort.load())
        return 0;
    DWORD read = 0;
    if (!ReadFile(p.handle, buffer, static_cast<DWORD>(length), &read, nullptr))
        return 0;
    return read;
}

void SerialPort::setAbort(bool on)
{
    platform_->abort = on;
}

} // namespace quillon
