/*
 * Checks how the record classes map fields onto raw bytes. Each test fills a plain byte array and
 * lays a view or a writable record over it, then compares the getters with the bytes, or the bytes
 * with what the setters were given. The writable records change the caller's array directly, so
 * the array must outlive them and can be inspected at once.
 */
#include "Records.h"

#include <gtest/gtest.h>

#include <array>

using namespace quillon;

TEST(Records, ErasedAndZeroRecordsAreFree)
{
    // 0xFF gives the satellite code 3 and 0x00 gives 0. Neither is 1, the code for a record in
    // use, so erased and zeroed memory both count as free.
    for (std::uint8_t fill : { std::uint8_t { 0xFF }, std::uint8_t { 0x00 } }) {
        std::array<std::uint8_t, kSatRecordSize> sat;
        std::array<std::uint8_t, kTpRecordSize> tp;
        std::array<std::uint8_t, kChRecordSize> ch;
        sat.fill(fill);
        tp.fill(fill);
        ch.fill(fill);
        EXPECT_NE(SatInfoView(sat.data()).inUse(), 1u);
        EXPECT_NE(TpInfoView(tp.data()).tpState(), 2u);
        EXPECT_FALSE(ChInfoView(ch.data()).inUse());
    }
    std::array<std::uint8_t, kSatRecordSize> sat;
    sat.fill(0xFF);
    EXPECT_EQ(SatInfoView(sat.data()).inUse(), 3u);
}

TEST(Records, ChannelFlagsReadFromTheirBits)
{
    std::array<std::uint8_t, kChRecordSize> ch {};
    ChInfo c(ch.data());
    // In little-endian order the word is 00 20 0A 00. Its third byte is record byte 14, so the
    // flags begin at byte 12.
    c.setChFlags(0x000A2000); // slotState 0x0A, bit 13 set
    EXPECT_TRUE(c.inUse());
    EXPECT_FALSE(c.isRadio());
    EXPECT_FALSE(c.locked());
    EXPECT_TRUE(c.scrambled());
    EXPECT_EQ(ch[14], 0x0A); // slotState is record byte 14
}

TEST(Records, BitFieldWritesKeepNeighbouringBits)
{
    std::array<std::uint8_t, kSatRecordSize> sat {};
    SatInfo s(sat.data());
    sat[30] = 0xFF;
    sat[31] = 0xFF;
    s.setInUse(1);
    s.setTone22k(false);
    // Byte 30 goes FF, FD, ED through the first two setters. In byte 31, port 2 turns bits 3-5
    // from 111 to 010, giving D7.
    s.setDiseqcPort(2);
    EXPECT_EQ(sat[30], 0xED); // bits 0-1 = 01, bit 4 clear, others kept
    EXPECT_EQ(sat[31], 0xD7); // bits 3-5 = 010, bits 0-2 and 6-7 kept
    EXPECT_EQ(s.toneBurst(), 3u);
    EXPECT_EQ(s.miniDiseqc(), 7u);

    std::array<std::uint8_t, kTpRecordSize> tp {};
    tp.fill(0xFF);
    TpInfo t(tp.data());
    t.setFec(6);
    t.setPolarization(0);
    EXPECT_EQ(t.fec(), 6u);
    EXPECT_EQ(t.polarization(), 0u);
    EXPECT_EQ(t.satId(), 0xFFu);
    EXPECT_EQ(t.tpWord() >> 16, 0xFFFFu);
    EXPECT_EQ(t.tpState(), 3u);
}

TEST(Records, FieldsAreLittleEndianAtTheirOffsets)
{
    std::array<std::uint8_t, kChRecordSize> ch {};
    ChInfo c(ch.data());
    c.setVideoPid(0x1234);
    c.setTpIndex(3999);
    c.setVideoCodec(2);
    c.setAudioCodec(1);
    EXPECT_EQ(ch[2], 0x34);
    EXPECT_EQ(ch[3], 0x12);
    EXPECT_EQ(ch[10], 3999 & 0xFF);
    EXPECT_EQ(ch[11], 3999 >> 8);
    EXPECT_EQ(c.codecs(), 0x0102);

    std::array<std::uint8_t, kSatRecordSize> sat {};
    SatInfo s(sat.data());
    // The last list entry: 34 + 2 * 199 = 432, low byte first.
    s.setTpList(199, 0xBEEF);
    EXPECT_EQ(sat[34 + 398], 0xEF);
    EXPECT_EQ(sat[34 + 399], 0xBE);
}

TEST(Records, FavouriteEntriesSplitRadioBitAndIndex)
{
    EXPECT_TRUE(favEntryIsRadio(0x8000 + 1199));
    EXPECT_EQ(favEntryIndex(0x8000 + 1199), 1199);
    EXPECT_FALSE(favEntryIsRadio(5599));
    EXPECT_EQ(makeFavEntry(true, 7), 0x8007);

    std::array<std::uint8_t, kFavInfoSize> fav {};
    FavInfo f(fav.data());
    // List 15, entry 149 is the last of all, at 320 + 4500 + 298 = 5118, so a wrong stride in
    // either direction shows.
    f.setFavEntry(15, 149, 0xABCD);
    f.setFavCount(15, 150);
    EXPECT_EQ(fav[320 + 300 * 15 + 2 * 149], 0xCD);
    EXPECT_EQ(fav[256 + 4 * 15], 150);
}
