/*
 * Builds the list of serial ports as entries of device, kind and stable name, sorted by name. On
 * Windows it filters the DOS device names for COM ports. Elsewhere it walks class/tty under
 * roots.sys, keeps the entries that have both a device link and a node under roots.dev, and looks
 * up their by-id names. Where that directory is missing it takes the cu. nodes of roots.dev
 * instead.
 */
#include "SerialPortList.h"

#include "UiText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quillon {

namespace {

namespace fs = std::filesystem;

// "ttyUSB10" as ("ttyUSB", 10), so that names sort by their number.
std::tuple<std::string, long, std::string> nameOrder(const std::string& name)
{
    std::size_t digits = name.size();
    // The cast matters: isdigit is undefined for a negative char.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    // A name without trailing digits gets -1, so "ttyS" sorts before "ttyS0". The whole name comes
    // last to settle ties such as "ttyS1" and "ttyS01".
    const long number = digits < name.size() ? std::strtol(name.c_str() + digits, nullptr, 10) : -1;
    return { name.substr(0, digits), number, name };
}

bool startsWith(const std::string& s, const char* prefix)
{
    // Searching backwards from position 0 can match only at the start, so the rest of the string
    // is not scanned.
    return s.rfind(prefix, 0) == 0;
}

#ifndef _WIN32
std::string kindOf(const std::string& name)
{
    if (startsWith(name, "ttyUSB"))
        return "USB";
    if (startsWith(name, "ttyACM"))
        return "USB ACM";
    if (startsWith(name, "rfcomm"))
        return QUILLON_TR8("Transfer", "Bluetooth");
    if (startsWith(name, "ttyS") || startsWith(name, "ttyAMA"))
        return QUILLON_TR8("Transfer", "built-in");
    return QUILLON_TR8("Transfer", "serial");
}

// The kernel lists ttyS0 to ttyS3 (and more) whether or not a UART answers behind them;
// a port without one has the type 0.
bool uartPresent(const fs::path& ttyClass)
{
    std::ifstream in(ttyClass / "type");
    int type = -1;
    // Only a type that reads as 0 hides a port; a missing or unreadable file counts as present.
    // The read is tested first because a failed parse stores 0 in type.
    return !(in >> type) || type != 0;
}

// The stable names udev keeps for adapters, by the device they point to.
std::map<std::string, std::string> stableNames(const fs::path& dev)
{
    std::map<std::string, std::string> names;
    std::error_code ec;
    const fs::path byId = dev / "serial" / "by-id";
    // With ec passed, a missing by-id directory gives an empty loop and so an empty map.
    for (const auto& entry : fs::directory_iterator(byId, ec)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(entry.path(), linkError);
        // Only the last part of the link target is the key: "../../ttyUSB0" is filed under
        // "ttyUSB0". When two links point to one device, emplace keeps the first one met.
        if (!linkError)
            names.emplace(target.filename().string(), entry.path().string());
    }
    return names;
}
#endif

} // namespace

PortLookupRoots portLookupRoots()
{
    PortLookupRoots roots;
    // A variable that is set but empty counts as unset, so the default root stays.
    if (const char* dev = std::getenv("QUILLON_DEV_ROOT"); dev != nullptr && dev[0] != '\0')
        roots.dev = dev;
    if (const char* sys = std::getenv("QUILLON_SYS_ROOT"); sys != nullptr && sys[0] != '\0')
        roots.sys = sys;
    return roots;
}

std::vector<SerialPortInfo> listSerialPorts(const PortLookupRoots& roots)
{
    std::vector<SerialPortInfo> ports;
#ifdef _WIN32
    (void)roots;
    // Every DOS device name; the COM ports among them are the serial ports present.
    std::vector<char> names(1 << 16);
    DWORD length = 0;
    // A result of 0 with this error means the buffer was too small, so it doubles from 64 KiB up
    // to 16 MiB. After any other failure length stays 0 and the loop below adds nothing.
    while ((length = QueryDosDeviceA(nullptr, names.data(), static_cast<DWORD>(names.size()))) == 0
        && GetLastError() == ERROR_INSUFFICIENT_BUFFER && names.size() < (1u << 24))
        names.resize(names.size() * 2);
    for (const char* p = names.data(); p < names.data() + length && *p != '\0'; p += std::char_traits<char>::length(p) + 1) {
        const std::string name = p;
        // The size test keeps out a bare "COM", for which all_of over no characters would be true.
        if (name.size() > 3 && startsWith(name, "COM")
            && std::all_of(name.begin() + 3, name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            ports.push_back({ name, QUILLON_TR8("Transfer", "serial"), {} });
    }
#else
    const fs::path dev(roots.dev);
    std::error_code ec;
    const fs::path ttyClass = fs::path(roots.sys) / "class" / "tty";
    if (fs::is_directory(ttyClass, ec)) {
        // Linux: a tty with a device behind it is a port; consoles and pseudo-terminals have none.
        const std::map<std::string, std::string> stable = stableNames(dev);
        for (const auto& entry : fs::directory_iterator(ttyClass, ec)) {
            const std::string name = entry.path().filename().string();
            std::error_code e;
            // The sysfs entry alone is not enough: without a node under dev there would be nothing
            // to open.
            if (!fs::exists(entry.path() / "device", e) || !fs::exists(dev / name, e))
                continue;
            if (startsWith(name, "ttyS") && !uartPresent(entry.path()))
                continue;
            const auto found = stable.find(name);
            ports.push_back({ (dev / name).string(), kindOf(name), found != stable.end() ? found->second : std::string() });
        }
    } else {
        // Without sysfs (macOS): the call-out devices.
        for (const auto& entry : fs::directory_iterator(dev, ec)) {
            const std::string name = entry.path().filename().string();
            if (startsWith(name, "cu."))
                ports.push_back({ entry.path().string(), QUILLON_TR8("Transfer", "serial"), {} });
        }
    }
#endif
    // File names are compared, not paths. As plain text "ttyS10" would come before "ttyS2"; as
    // ("ttyS", 10) and ("ttyS", 2) they sort by number.
    std::sort(ports.begin(), ports.end(), [](const SerialPortInfo& a, const SerialPortInfo& b) {
        return nameOrder(fs::path(a.device).filename().string()) < nameOrder(fs::path(b.device).filename().string());
    });
    return ports;
}

} // namespace quillon
