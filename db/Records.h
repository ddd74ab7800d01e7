// Views of the three record kinds (SatInfo, TpInfo, ChInfo), the order lists (ChList) and
// the favourite block (FavInfo). A view is a pointer to the record's bytes: every accessor
// reads or writes its field in place, little-endian, and bit fields are changed by
// read-modify-write so the other bits of the byte or word stay as they were.
//
// Views over const bytes have the getters only: SatInfoView, ChInfoView, ... Views over
// mutable bytes add the setters: SatInfo, ChInfo, ...
#pragma once

#include "Bytes.h"
#include "ImageLayout.h"

#include <cstdint>
#include <type_traits>

namespace quillon {

template <class Byte> class RecordView {
public:
    explicit RecordView(Byte* bytes)
        : p_(bytes)
    {
    }
    Byte* bytes() const { return p_; }

protected:
    static constexpr bool kMutable = !std::is_const_v<Byte>;
    std::uint8_t u8(std::size_t at) const { return p_[at]; }
    std::uint16_t u16(std::size_t at) const { return readLe16(p_ + at); }
    std::uint32_t u32(std::size_t at) const { return readLe32(p_ + at); }
    void setU8(std::size_t at, std::uint32_t v) const requires kMutable { p_[at] = static_cast<std::uint8_t>(v); }
    void setU16(std::size_t at, std::uint32_t v) const requires kMutable { writeLe16(p_ + at, static_cast<std::uint16_t>(v)); }
    void setU32(std::size_t at, std::uint32_t v) const requires kMutable { writeLe32(p_ + at, v); }
    Byte* p_;
};

// The local oscillator pair of a universal LNB (MHz): what a new satellite gets, and what
// the satellite dialog and the export call UNIVERSAL.
inline constexpr std::uint16_t kUniversalLnbLow = 9750, kUniversalLnbHigh = 10600;

// SatInfo, 436 bytes.
template <class Byte> class SatInfoT : public RecordView<Byte> {
    using B = RecordView<Byte>;
    using B::u8, B::u16, B::setU8, B::setU16, B::p_;

public:
    static constexpr std::size_t kSatId = 0, kSatName = 1, kSatNameSize = 16, kWord22 = 22, kTpCount = 24, kLnbLowFreq = 26,
                                 kLnbHighFreq = 28, kSatFlags = 30, kDiseqcFlags = 31, kTpList = 34;
    using B::B;
    // A mutable view reads as a const one wherever a reader takes SatInfoView.
    operator SatInfoT<const std::uint8_t>() const requires B::kMutable { return SatInfoT<const std::uint8_t>(p_); }

    std::uint8_t satId() const { return u8(kSatId); }
    Byte* satName() const { return p_ + kSatName; }
    // The 16-bit word at offset 22, of unknown meaning: kept as loaded, 0 in a new satellite.
    std::uint16_t word22() const { return u16(kWord22); }
    std::uint16_t tpCount() const { return u16(kTpCount); }
    std::uint16_t lnbLowFreq() const { return u16(kLnbLowFreq); }
    std::uint16_t lnbHighFreq() const { return u16(kLnbHighFreq); }
    std::uint8_t satFlags() const { return u8(kSatFlags); }
    std::uint8_t diseqcFlags() const { return u8(kDiseqcFlags); }
    unsigned inUse() const { return getBits(satFlags(), 0, 2); }
    bool lnbPower() const { return getBits(satFlags(), 3, 1); }
    bool tone22k() const { return getBits(satFlags(), 4, 1); }
    bool switch12v() const { return getBits(satFlags(), 5, 1); }
    unsigned toneBurst() const { return getBits(satFlags(), 6, 2); }
    unsigned miniDiseqc() const { return getBits(diseqcFlags(), 0, 3); }
    unsigned diseqcPort() const { return getBits(diseqcFlags(), 3, 3); }
    // Entry j (0 to 199) of tpList.
    std::uint16_t tpList(int j) const { return u16(kTpList + 2 * static_cast<std::size_t>(j)); }

    void setSatId(unsigned v) const requires B::kMutable { setU8(kSatId, v); }
    void setWord22(unsigned v) const requires B::kMutable { setU16(kWord22, v); }
    void setTpCount(unsigned v) const requires B::kMutable { setU16(kTpCount, v); }
    void setLnbLowFreq(unsigned v) const requires B::kMutable { setU16(kLnbLowFreq, v); }
    void setLnbHighFreq(unsigned v) const requires B::kMutable { setU16(kLnbHighFreq, v); }
    void setInUse(unsigned v) const requires B::kMutable { setSatBits(0, 2, v); }
    void setLnbPower(bool v) const requires B::kMutable { setSatBits(3, 1, v); }
    void setTone22k(bool v) const requires B::kMutable { setSatBits(4, 1, v); }
    void setSwitch12v(bool v) const requires B::kMutable { setSatBits(5, 1, v); }
    void setToneBurst(unsigned v) const requires B::kMutable { setSatBits(6, 2, v); }
    void setMiniDiseqc(unsigned v) const requires B::kMutable { setDiseqcBits(0, 3, v); }
    void setDiseqcPort(unsigned v) const requires B::kMutable { setDiseqcBits(3, 3, v); }
    void setTpList(int j, unsigned v) const requires B::kMutable { setU16(kTpList + 2 * static_cast<std::size_t>(j), v); }

private:
    void setSatBits(unsigned shift, unsigned width, unsigned v) const requires B::kMutable
    {
        setU8(kSatFlags, setBits(satFlags(), shift, width, v));
    }
    void setDiseqcBits(unsigned shift, unsigned width, unsigned v) const requires B::kMutable
    {
        setU8(kDiseqcFlags, setBits(diseqcFlags(), shift, width, v));
    }
};
using SatInfo = SatInfoT<std::uint8_t>;
using SatInfoView = SatInfoT<const std::uint8_t>;

// TpInfo, 8 bytes.
template <class Byte> class TpInfoT : public RecordView<Byte> {
    using B = RecordView<Byte>;
    using B::u16, B::u32, B::setU16, B::setU32;

public:
    static constexpr std::size_t kTpWord = 0, kFrequency = 4, kSymbolRate = 6;
    static constexpr unsigned kStateInUse = 2;
    using B::B;

    std::uint32_t tpWord() const { return u32(kTpWord); }
    unsigned satId() const { return getBits(tpWord(), 0, 8); }
    unsigned polarization() const { return getBits(tpWord(), 8, 1); }
    unsigned fec() const { return getBits(tpWord(), 9, 4); }
    unsigned releasedBit() const { return getBits(tpWord(), 13, 1); }
    unsigned tpState() const { return getBits(tpWord(), 14, 2); }
    std::uint16_t frequency() const { return u16(kFrequency); }
    std::uint16_t symbolRate() const { return u16(kSymbolRate); }

    void setTpWord(std::uint32_t v) const requires B::kMutable { setU32(kTpWord, v); }
    void setSatId(unsigned v) const requires B::kMutable { setWordBits(0, 8, v); }
    void setPolarization(unsigned v) const requires B::kMutable { setWordBits(8, 1, v); }
    void setFec(unsigned v) const requires B::kMutable { setWordBits(9, 4, v); }
    // Bit 13: cleared when the editor adds a transponder, set when it releases one.
    void setReleasedBit(unsigned v) const requires B::kMutable { setWordBits(13, 1, v); }
    void setTpState(unsigned v) const requires B::kMutable { setWordBits(14, 2, v); }
    void setFrequency(unsigned v) const requires B::kMutable { setU16(kFrequency, v); }
    void setSymbolRate(unsigned v) const requires B::kMutable { setU16(kSymbolRate, v); }
    // Frees the slot as the editor releases one: bits 0-13 set, tpState 0, bits 16-31 kept;
    // frequency and symbol rate 0xFFFF.
    void release() const requires B::kMutable
    {
        setTpWord((tpWord() & 0xFFFF0000u) | 0x3FFFu);
        setFrequency(0xFFFF);
        setSymbolRate(0xFFFF);
    }

private:
    void setWordBits(unsigned shift, unsigned width, unsigned v) const requires B::kMutable
    {
        setU32(kTpWord, setBits(tpWord(), shift, width, v));
    }
};
using TpInfo = TpInfoT<std::uint8_t>;
using TpInfoView = TpInfoT<const std::uint8_t>;

// ChInfo, 64 bytes.
template <class Byte> class ChInfoT : public RecordView<Byte> {
    using B = RecordView<Byte>;
    using B::u8, B::u16, B::u32, B::setU8, B::setU16, B::setU32, B::p_;

public:
    static constexpr std::size_t kServiceId = 0, kVideoPid = 2, kAudioPid = 4, kWord6 = 6, kPcrPid = 8, kTpIndex = 10,
                                 kChFlags = 12, kSlotStateByte = 14, kCodecs = 16, kFavBits = 18, kChName = 32, kChNameSize = 32;
    static constexpr unsigned kSlotInUse = 0x0A;
    static constexpr std::uint16_t kPidMask = 0x1FFF;
    using B::B;

    std::uint16_t serviceId() const { return u16(kServiceId); }
    // The PID fields as stored, all 16 bits; the lists show the low 13 (kPidMask).
    std::uint16_t videoPid() const { return u16(kVideoPid); }
    std::uint16_t audioPid() const { return u16(kAudioPid); }
    // The 16-bit word at offset 6, of unknown meaning: kept as loaded, 0x2000 in a new
    // channel.
    std::uint16_t word6() const { return u16(kWord6); }
    std::uint16_t pcrPid() const { return u16(kPcrPid); }
    std::uint16_t tpIndex() const { return u16(kTpIndex); }
    std::uint32_t chFlags() const { return u32(kChFlags); }
    bool isRadio() const { return getBits(chFlags(), 0, 1); }
    bool locked() const { return getBits(chFlags(), 11, 1); }
    bool scrambled() const { return getBits(chFlags(), 13, 1); }
    unsigned slotState() const { return getBits(chFlags(), 16, 8); }
    bool inUse() const { return slotState() == kSlotInUse; }
    std::uint16_t codecs() const { return u16(kCodecs); }
    std::uint8_t videoCodec() const { return u8(kCodecs); }
    std::uint8_t audioCodec() const { return u8(kCodecs + 1); }
    std::uint16_t favBits() const { return u16(kFavBits); }
    Byte* chName() const { return p_ + kChName; }

    void setServiceId(unsigned v) const requires B::kMutable { setU16(kServiceId, v); }
    void setVideoPid(unsigned v) const requires B::kMutable { setU16(kVideoPid, v); }
    void setAudioPid(unsigned v) const requires B::kMutable { setU16(kAudioPid, v); }
    void setWord6(unsigned v) const requires B::kMutable { setU16(kWord6, v); }
    void setPcrPid(unsigned v) const requires B::kMutable { setU16(kPcrPid, v); }
    void setTpIndex(unsigned v) const requires B::kMutable { setU16(kTpIndex, v); }
    void setChFlags(std::uint32_t v) const requires B::kMutable { setU32(kChFlags, v); }
    void setChFlagBits(unsigned shift, unsigned width, unsigned v) const requires B::kMutable
    {
        setU32(kChFlags, setBits(chFlags(), shift, width, v));
    }
    void setIsRadio(bool v) const requires B::kMutable { setChFlagBits(0, 1, v); }
    void setLocked(bool v) const requires B::kMutable { setChFlagBits(11, 1, v); }
    void setScrambled(bool v) const requires B::kMutable { setChFlagBits(13, 1, v); }
    void setSlotState(unsigned v) const requires B::kMutable { setChFlagBits(16, 8, v); }
    void setVideoCodec(unsigned v) const requires B::kMutable { setU8(kCodecs, v); }
    void setAudioCodec(unsigned v) const requires B::kMutable { setU8(kCodecs + 1, v); }
    void setFavBits(unsigned v) const requires B::kMutable { setU16(kFavBits, v); }
};
using ChInfo = ChInfoT<std::uint8_t>;
using ChInfoView = ChInfoT<const std::uint8_t>;

// ChList, 11,204 bytes: signed count, then record indices in list order.
template <class Byte> class ChListT : public RecordView<Byte> {
    using B = RecordView<Byte>;
    using B::u16, B::u32, B::setU16, B::setU32;

public:
    using B::B;
    std::int32_t count() const { return static_cast<std::int32_t>(u32(0)); }
    // Entry p (0 to 5599): the record index shown at list position p.
    std::uint16_t entry(int p) const { return u16(4 + 2 * static_cast<std::size_t>(p)); }
    void setCount(std::int32_t v) const requires B::kMutable { setU32(0, static_cast<std::uint32_t>(v)); }
    void setEntry(int p, unsigned v) const requires B::kMutable { setU16(4 + 2 * static_cast<std::size_t>(p), v); }
};
using ChList = ChListT<std::uint8_t>;
using ChListView = ChListT<const std::uint8_t>;

// FavInfo, 5,124 bytes: sixteen favourite lists. An entry is a FavEntry: bit 15 set for a
// radio channel, bits 0-14 the record index.
template <class Byte> class FavInfoT : public RecordView<Byte> {
    using B = RecordView<Byte>;
    using B::u16, B::u32, B::setU16, B::setU32, B::p_;

public:
    using B::B;
    Byte* favName(int n) const { return p_ + kFavNamesOffset + kFavNameSize * static_cast<std::size_t>(n); }
    std::int32_t favCount(int n) const { return static_cast<std::int32_t>(u32(countAt(n))); }
    std::uint16_t favEntry(int n, int k) const { return u16(entryAt(n, k)); }
    void setFavCount(int n, std::int32_t v) const requires B::kMutable { setU32(countAt(n), static_cast<std::uint32_t>(v)); }
    void setFavEntry(int n, int k, unsigned v) const requires B::kMutable { setU16(entryAt(n, k), v); }

private:
    static std::size_t countAt(int n) { return kFavCountsOffset + 4 * static_cast<std::size_t>(n); }
    static std::size_t entryAt(int n, int k)
    {
        return kFavEntriesOffset
            + 2 * (static_cast<std::size_t>(kFavCapacity) * static_cast<std::size_t>(n) + static_cast<std::size_t>(k));
    }
};
using FavInfo = FavInfoT<std::uint8_t>;
using FavInfoView = FavInfoT<const std::uint8_t>;

inline bool favEntryIsRadio(std::uint16_t e)
{
    return (e & kFavRadioBit) != 0;
}
inline int favEntryIndex(std::uint16_t e)
{
    return e & 0x7FFF;
}
inline std::uint16_t makeFavEntry(bool radio, int index)
{
    return static_cast<std::uint16_t>((radio ? kFavRadioBit : 0) | (index & 0x7FFF));
}

} // namespace quillon
