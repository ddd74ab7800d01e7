// Little-endian field access and bit-field helpers for the byte tables.
// Every record field in the database image is read and written in place through these;
// nothing here allocates or converts a record into another representation.
#pragma once

#include <cstdint>

namespace quillon {

inline std::uint16_t readLe16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t readLe32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) | (static_cast<std::uint32_t>(p[2]) << 16)
        | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline void writeLe16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void writeLe32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

// Bits [shift, shift + width) of a value.
constexpr std::uint32_t getBits(std::uint32_t value, unsigned shift, unsigned width)
{
    return (value >> shift) & ((1u << width) - 1u);
}

// The value with bits [shift, shift + width) replaced by field; the other bits stay.
constexpr std::uint32_t setBits(std::uint32_t value, unsigned shift, unsigned width, std::uint32_t field)
{
    const std::uint32_t mask = ((1u << width) - 1u) << shift;
    return (value & ~mask) | ((field << shift) & mask);
}

} // namespace quillon
