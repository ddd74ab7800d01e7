// Cross-checks load + rebuild against a second, deliberately plain model written from raw
// offsets (no record views), over every sample kind and random damage to them.
#include "EditorTables.h"
#include "SampleDb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace quillon;

namespace {

// The offset must leave three more bytes inside the vector, since nothing checks it. The top byte
// is widened before its shift because a byte promotes to signed int, where 0x80 << 24 does not
// fit.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::vector<std::uint8_t> modelNormalize(const std::vector<std::uint8_t>& in)
{
    // The buffer starts as zeros, so every byte between the copied regions is expected to be zero
    // in the rebuilt image, whatever the input held there. The vector comparison in the tests also
    // checks the length.
    std::vector<std::uint8_t> out(0xB0000, 0);
    auto copy = [&](std::size_t at, std::size_t n) { std::memcpy(out.data() + at, in.data() + at, n); };
    copy(0x00000, 358400);
    copy(0x57800, 76800);
    copy(0x70000, 22408);
    copy(0x75788, 5124);
    copy(0x90000, 32000);
    copy(0xA0000, 5102);
    // Satellites in use (code exactly 1) move up in order; the rest of the table is zero.
    std::size_t dst = 0x80004;
    // Codes 0, 2 and 3 drop the record. With only slots 0 and 5 in use, slot 5 lands at 0x80004 +
    // 436 and everything after it stays zero.
    for (int i = 0; i < 128; ++i) {
        const std::size_t src = 0x80004 + 436 * static_cast<std::size_t>(i);
        if ((in[src + 30] & 3) == 1) {
            std::memcpy(out.data() + dst, in.data() + src, 436);
            dst += 436;
        }
    }
    // The sum covers the table as compacted, 128 * 436 = 55808 bytes, so it has to follow the move
    // above. It is stored high byte first, unlike the little-endian counts.
    std::uint16_t crc = 0;
    for (std::size_t i = 0x80004; i < 0x80004 + 55808; ++i) {
        crc ^= out[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    out[0x80000] = out[0x80001] = 0xA5;
    out[0x80002] = static_cast<std::uint8_t>(crc >> 8);
    out[0x80003] = static_cast<std::uint8_t>(crc);
    // Order-list counts.
    const auto tv = static_cast<std::int32_t>(le32(out, 0x70000));
    if (tv < 0 || tv > 5600)
        put32(out, 0x70000, 0);
    const auto radio = static_cast<std::int32_t>(le32(out, 0x72BC4));
    if (radio < 0 || radio > 1200)
        put32(out, 0x72BC4, 0);
    // Favourite counts and all 2400 entries.
    for (int n = 0; n < 16; ++n) {
        const std::size_t c = 0x75788 + 256 + 4 * static_cast<std::size_t>(n);
        const auto count = static_cast<std::int32_t>(le32(out, c));
        if (count < 0 || count > 150)
            put32(out, c, 0);
        // All 150 entries are checked whatever the count says. 0x84AF is radio 1199 and stays;
        // 0x84B0 is radio 1200 and becomes 0, as does TV entry 0x15E0 (5600).
        for (int k = 0; k < 150; ++k) {
            const std::size_t e = 0x75788 + 320 + 300 * static_cast<std::size_t>(n) + 2 * static_cast<std::size_t>(k);
            const int v = out[e] | (out[e + 1] << 8);
            if ((v & 0x8000) ? (v & 0x7FFF) >= 1200 : v >= 5600)
                out[e] = out[e + 1] = 0;
        }
    }
    return out;
}

// Runs the real code on a copy of the input, which must hold at least kImageSize bytes.
std::vector<std::uint8_t> normalize(const std::vector<std::uint8_t>& in)
{
    auto t = std::make_unique<EditorTables>();
    std::memcpy(t->image.data(), in.data(), kImageSize);
    t->loadTables();
    std::vector<std::uint8_t> out(kImageSize);
    t->rebuildImage(out.data());
    return out;
}

} // namespace

TEST(NormalizeModel, EverySampleKind)
{
    for (const sample::NamedKind& k : sample::kKinds) {
        const std::vector<std::uint8_t> in = sample::image(k.kind);
        EXPECT_EQ(normalize(in), modelNormalize(in)) << k.name;
    }
}

TEST(NormalizeModel, RandomlyDamagedImages)
{
    // The fixed seed repeats the same damage on each run, so a failing round number can be
    // reproduced.
    std::mt19937 rng(2026);
    const std::vector<std::uint8_t> base = sample::image(sample::Kind::Full);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::uint8_t> in = base;
        for (int i = 0; i < 2000; ++i)
            in[rng() % in.size()] = static_cast<std::uint8_t>(rng());
        // Aim some damage at the counts and satellite flags, where the rules live.
        for (int i = 0; i < 40; ++i) {
            // Offsets 256 to 319 of the favourites block hold the sixteen four-byte counts. All
            // four targets are drawn on each pass and one of them is hit.
            const std::size_t targets[] = { 0x70000 + (rng() % 4), 0x72BC4 + (rng() % 4), 0x75788 + 256 + (rng() % 64),
                0x80004 + 436 * (rng() % 128) + 30 };
            in[targets[rng() % 4]] = static_cast<std::uint8_t>(rng());
        }
        ASSERT_EQ(normalize(in), modelNormalize(in)) << "round " << round;
    }
}
