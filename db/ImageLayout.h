// The receiver's database image: one fixed block of 0xB0000 bytes, and where every region
// lies inside it. These constants are shared by the editor tables, the database file and
// the serial transfer; they are the single place that knows the layout.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

inline constexpr std::size_t kImageSize = 0xB0000; // 720,896 bytes

// Channel records (ChInfo, 64 bytes), addressed by slot.
inline constexpr std::size_t kChRecordSize = 64;
inline constexpr int kTvCapacity = 5600;
inline constexpr int kRadioCapacity = 1200;
inline constexpr std::size_t kTvChannelsOffset = 0x00000;
inline constexpr std::size_t kTvChannelsSize = kChRecordSize * kTvCapacity; // 358,400
inline constexpr std::size_t kRadioChannelsOffset = 0x57800;
inline constexpr std::size_t kRadioChannelsSize = kChRecordSize * kRadioCapacity; // 76,800

// The two order lists (ChList: a signed 32-bit count, then 5600 16-bit record indices),
// TV first, one 22,408-byte area.
inline constexpr std::size_t kChListEntries = 5600;
inline constexpr std::size_t kChListSize = 4 + 2 * kChListEntries; // 11,204
inline constexpr std::size_t kChListsOffset = 0x70000;
inline constexpr std::size_t kChListsSize = 2 * kChListSize; // 22,408

// Favourite lists (FavInfo): 16 names of 16 bytes, 16 signed 32-bit counts, 16 x 150
// 16-bit entries, 4 trailing bytes carried through.
inline constexpr int kFavLists = 16;
inline constexpr int kFavCapacity = 150;
inline constexpr std::size_t kFavNameSize = 16;
inline constexpr std::size_t kFavNamesOffset = 0;
inline constexpr std::size_t kFavCountsOffset = 256;
inline constexpr std::size_t kFavEntriesOffset = 320;
inline constexpr std::size_t kFavInfoSize = 5124;
inline constexpr std::size_t kFavInfoOffset = 0x75788;
inline constexpr std::uint16_t kFavRadioBit = 0x8000;

// Satellite table (SatInfo, 436 bytes) behind its 4-byte marker 0xA5 0xA5 CRC-hi CRC-lo.
inline constexpr std::size_t kSatMarkerOffset = 0x80000;
inline constexpr std::size_t kSatRecordSize = 436;
inline constexpr int kSatCapacity = 128;
inline constexpr std::size_t kSatTableOffset = 0x80004;
inline constexpr std::size_t kSatTableSize = kSatRecordSize * kSatCapacity; // 55,808
inline constexpr int kSatTpCapacity = 200;

// Transponder table (TpInfo, 8 bytes).
inline constexpr std::size_t kTpRecordSize = 8;
inline constexpr int kTpCapacity = 4000;
inline constexpr std::size_t kTpTableOffset = 0x90000;
inline constexpr std::size_t kTpTableSize = kTpRecordSize * kTpCapacity; // 32,000

// Uninterpreted block, carried through unchanged.
inline constexpr std::size_t kExtraBlockOffset = 0xA0000;
inline constexpr std::size_t kExtraBlockSize = 5102;

static_assert(kTvChannelsOffset + kTvChannelsSize == kRadioChannelsOffset);
static_assert(kRadioChannelsOffset + kRadioChannelsSize <= kChListsOffset);
static_assert(kChListsOffset + kChListsSize == kFavInfoOffset);
static_assert(kFavEntriesOffset + 2 * kFavLists * kFavCapacity + 4 == kFavInfoSize);
static_assert(kFavInfoOffset + kFavInfoSize <= kSatMarkerOffset);
static_assert(kSatMarkerOffset + 4 == kSatTableOffset);
static_assert(kSatTableSize == 0xDA00);
static_assert(kSatTableOffset + kSatTableSize <= kTpTableOffset);
static_assert(kTpTableSize == 0x7D00);
static_assert(kTpTableOffset + kTpTableSize <= kExtraBlockOffset);
static_assert(kExtraBlockSize == 0x13EE);
static_assert(kExtraBlockOffset + kExtraBlockSize <= kImageSize);

// A region of the image: where it starts and how long it is.
struct ImageRegion {
    std::size_t offset;
    std::size_t size;
};

// The regions a built image fills; every other byte (the gaps) is written as 0.
inline constexpr ImageRegion kImageRegions[] = {
    { kTvChannelsOffset, kTvChannelsSize },
    { kRadioChannelsOffset, kRadioChannelsSize },
    { kChListsOffset, kChListsSize },
    { kFavInfoOffset, kFavInfoSize },
    { kSatMarkerOffset, 4 + kSatTableSize },
    { kTpTableOffset, kTpTableSize },
    { kExtraBlockOffset, kExtraBlockSize },
};

// CRC-16/ARC (reflected 0xA001, initial 0, no final XOR) that guards the satellite table.
std::uint16_t satCrc(const std::uint8_t* data, std::size_t length);

} // namespace quillon
