/*
 * Computes the satellite table's checksum one byte at a time, using a lookup table built on the
 * first call.
 */
#include "ImageLayout.h"

#include <array>

namespace quillon {

std::uint16_t satCrc(const std::uint8_t* data, std::size_t length)
{
    static const auto table = [] {
        std::array<std::uint16_t, 256> t {};
        for (unsigned i = 0; i < 256; ++i) {
            unsigned r = i;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 1) ? (r >> 1) ^ 0xA001 : r >> 1;
            t[i] = static_cast<std::uint16_t>(r);
        }
        return t;
    }();
    std::uint16_t crc = 0;
    // A single byte 0x01 picks entry 1 and gives 0xC0C1; empty input gives 0.
    for (std::size_t i = 0; i < length; ++i)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ table[(crc ^ data[i]) & 0xFF]);
    return crc;
}

} // namespace quillon
