// One frame of the receiver link, and the block arithmetic of the six image regions.
//
// On the wire: 0x22 0x23 0x24, command, then block, blockCount, length and checksum as
// big-endian 16-bit values, then `length` payload bytes (at most 512). Even commands ask
// for a block of a region, the odd command after them carries it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillon {

inline constexpr std::uint8_t kFrameSync[3] = { 0x22, 0x23, 0x24 };
inline constexpr std::size_t kFrameHeaderSize = 12;
inline constexpr std::size_t kMaxPayload = 512;
inline constexpr std::size_t kMaxFrameSize = kFrameHeaderSize + kMaxPayload; // 524
inline constexpr std::size_t kBlockSize = 512;
inline constexpr int kLastCommand = 11;
inline constexpr int kRegionCount = 6;
// The single byte written after the port is opened, before any frame.
inline constexpr std::uint8_t kConnectByte = 0x13;

using TransferFrame = std::array<std::uint8_t, kMaxFrameSize>;

struct FrameHeader {
    int command = 0;
    int block = 0;
    int blockCount = 0;
    int length = 0;
    std::uint16_t checksum = 0;
};

// Sum of the bytes modulo 65536.
std::uint16_t frameChecksum(const std::uint8_t* data, std::size_t length);

// Fills out (at least 12 + length bytes when data is given) with a frame and returns its
// size: 12 + length with data, 12 without (the header still carries the given length).
// Values are cut to their low 16 bits.
std::size_t buildFrame(std::uint8_t* out, int command, int block, int blockCount, int length, const std::uint8_t* data);

bool hasFrameSync(const std::uint8_t* frame);
FrameHeader parseFrameHeader(const std::uint8_t* frame);

// How the sending side cuts a region of `regionLength` bytes: blockCount blocks of
// `length` bytes each (the last one too; it runs past the region's end).
struct BlockPlan {
    int blockCount = 0;
    int length = 0;
};
BlockPlan blockPlan(std::size_t regionLength);

// Region k (0 to 5) is carried by request 2k and data 2k + 1.
inline int regionOfCommand(int command)
{
    return command / 2;
}
std::size_t regionOffset(int region);
// The length a sender gives region k of image: the fixed region sizes, and for the TV and
// radio channel records the first `count` slots of their order list (count clamped to the
// table's capacity).
std::size_t regionSendLength(int region, const std::uint8_t* image);

} // namespace quillon
