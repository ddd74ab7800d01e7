// A made-up /dev and /sys for the serial-port lookup, as the tests have no serial hardware:
// a built-in port with a UART and one without (the kernel lists both), a USB adapter and an
// ACM one with stable by-id names, a second USB adapter without one, a console (no device)
// and a USB port that sysfs knows but /dev has not made yet.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace quillon::test {

struct FakePortTree {
    std::filesystem::path dev;
    std::filesystem::path sys;

    static constexpr const char* kFtdiById = "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    static constexpr const char* kAcmById = "usb-Arduino_LLC_Leonardo-if00";

    explicit FakePortTree(const std::filesystem::path& root)
        : dev(root / "dev")
        , sys(root / "sys")
    {
        namespace fs = std::filesystem;
        auto tty = [&](const char* name, bool device, const char* type, bool node) {
            const fs::path cls = sys / "class" / "tty" / name;
            fs::create_directories(device ? cls / "device" : cls);
            if (type != nullptr)
                std::ofstream(cls / "type") << type << "\n";
            if (node)
                std::ofstream(dev / name).put('\0');
        };
        fs::create_directories(dev / "serial" / "by-id");
        tty("ttyS0", true, "4", true);
        tty("ttyS1", true, "0", true); // no UART behind it
        tty("ttyUSB0", true, nullptr, true);
        tty("ttyUSB10", true, nullptr, true);
        tty("ttyACM0", true, nullptr, true);
        tty("tty0", false, nullptr, true); // a console
        tty("ttyUSB5", true, nullptr, false); // no device node
        fs::create_symlink("../../ttyUSB0", dev / "serial" / "by-id" / kFtdiById);
        fs::create_symlink("../../ttyACM0", dev / "serial" / "by-id" / kAcmById);
    }

    // What the lookup should find, in its order.
    std::string byId(const char* name) const { return (dev / "serial" / "by-id" / name).string(); }
};

} // namespace quillon::test
