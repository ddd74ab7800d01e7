/*
 * Pins the checksum of the satellite table and the place where rebuildImage stores it, behind the
 * 0xA5 0xA5 marker. Both tests include a table with only byte 30 set to 0x01, so the direct result
 * 0x460F must reappear as 0x46, 0x0F.
 */
#include "ImageLayout.h"
#include "EditorTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace quillon;

TEST(SatCrc, KnownValues)
{
    const std::string check = "123456789";
    // 0xBB3D is the well-known check value of CRC-16/ARC for these nine digits.
    EXPECT_EQ(satCrc(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0xBB3D);

    std::vector<std::uint8_t> table(kSatTableSize, 0);
    EXPECT_EQ(satCrc(table.data(), table.size()), 0x0000);
    table[30] = 0x01;
    EXPECT_EQ(satCrc(table.data(), table.size()), 0x460F);
}

TEST(SatMarker, RebuildWritesMarkerWithCrcHighByteFirst)
{
    EditorTables t;
    std::memset(t.image.data(), 0, kImageSize);
    t.image[kSatTableOffset + 30] = 0x01; // first satellite in use, everything else zero
    t.loadTables();
    std::vector<std::uint8_t> out(kImageSize);
    t.rebuildImage(out.data());
    EXPECT_EQ(out[0x80000], 0xA5);
    EXPECT_EQ(out[0x80001], 0xA5);
    EXPECT_EQ(out[0x80002], 0x46);
    EXPECT_EQ(out[0x80003], 0x0F);
}
