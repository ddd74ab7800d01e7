// The serial ports present on this machine, for the connection dialog's port box and
// `quillon-tool ports`: built-in ports, USB and ACM adapters (with their stable
// /dev/serial/by-id/ names where udev made them) on Linux, the COM ports on Windows.
#pragma once

#include <string>
#include <vector>

namespace quillon {

struct SerialPortInfo {
    std::string device; // what to open: /dev/ttyUSB0, COM3
    std::string kind; // "built-in", "USB", "USB ACM", "Bluetooth" or "serial"
    std::string stableName; // /dev/serial/by-id/... where present, else empty
};

// The trees the Linux lookup reads. Tests point them at a tree of their own, as they have
// no serial hardware; QUILLON_DEV_ROOT and QUILLON_SYS_ROOT do the same for a program.
struct PortLookupRoots {
    std::string dev = "/dev";
    std::string sys = "/sys";
};
PortLookupRoots portLookupRoots();

// The ports present, in name order (ttyS2 before ttyS10).
std::vector<SerialPortInfo> listSerialPorts(const PortLookupRoots& roots = portLookupRoots());

} // namespace quillon
