// ports: the serial ports present, one a line: the device, its kind and, where udev keeps
// one, its stable name under /dev/serial/by-id/ (the better --port: it survives a replug).
#include "Commands.h"

#include "SerialPortList.h"

#include <cstdio>

namespace quillon::cli {

int cmdPorts()
{
    const std::vector<SerialPortInfo> ports = listSerialPorts();
    if (ports.empty()) {
        std::fprintf(stderr, "no serial ports found\n");
        return 0;
    }
    for (const SerialPortInfo& port : ports) {
        std::printf("%s\t%s", port.device.c_str(), port.kind.c_str());
        if (!port.stableName.empty())
            std::printf("\t%s", port.stableName.c_str());
        std::printf("\n");
    }
    return 0;
}

} // namespace quillon::cli
