/*
 * Builds database images for the tests in memory, each with a chosen shape or a chosen kind of
 * damage. The record helpers write straight into a raw image through views placed at the table
 * offsets. A builder clears the regions, then writes satellites, transponders, channels and
 * favourites in that order, because each step reads or extends what the one before it left. The
 * damaged kinds start from a finished demo or full image and overwrite single fields, so
 * everything around the damage stays consistent. The satellite marker comes last, since its
 * checksum covers the satellite table, and separate helpers rebuild an image through the editor
 * tables or put it into file form.
 */
#include "SampleDb.h"

#include "EditorTables.h"
#include "ImageLayout.h"
#include "NameText.h"
#include "Records.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace quillon::sample {
namespace {

// A tiny fixed-seed generator, so samples do not depend on the standard library's engines.
struct Rng {
    std::uint32_t state;
    std::uint32_t next()
    {
        state = state * 1664525u + 1013904223u;
        // The low bits are dropped because they are weak in this kind of generator: multiplier and
        // increment are both odd, so bit 0 of the state just alternates, and below(2) would give
        // 0, 1, 0, 1.
        return state >> 8;
    }
    // Gives 0 to n - 1, so n must not be 0. below(0x1E00) added to 0x100 keeps a PID between 0x100
    // and 0x1EFF.
    std::uint32_t below(std::uint32_t n) { return next() % n; }
};

// Like the four helpers after it, this returns a view on the image bytes, so a setter called on
// the result changes img at once and nothing has to be written back. The index is not checked.
SatInfo satAt(std::uint8_t* img, int i)
{
    return SatInfo(img + kSatTableOffset + kSatRecordSize * static_cast<std::size_t>(i));
}
TpInfo tpAt(std::uint8_t* img, int i)
{
    return TpInfo(img + kTpTableOffset + kTpRecordSize * static_cast<std::size_t>(i));
}
ChInfo chAt(std::uint8_t* img, int list, int i)
{
    const std::size_t base = list == 0 ? kTvChannelsOffset : kRadioChannelsOffset;
    return ChInfo(img + base + kChRecordSize * static_cast<std::size_t>(i));
}
ChList listAt(std::uint8_t* img, int list)
{
    return ChList(img + kChListsOffset + kChListSize * static_cast<std::size_t>(list));
}
FavInfo favAt(std::uint8_t* img)
{
    return FavInfo(img + kFavInfoOffset);
}

// Copies at most size - 1 bytes after zeroing the field, so the text always ends in a zero byte
// and a longer text is cut. The size must be at least 1.
void writeCodePageText(std::uint8_t* field, std::size_t size, std::string_view text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// A channel name in one of the two stored forms.
void writeChannelName(ChInfo ch, std::string_view text, bool wideForm)
{
    if (wideForm) {
        std::memset(ch.chName(), 0, ChInfo::kChNameSize);
        const std::u16string wide = fromUtf8(text);
        // encodeName is given the length in bytes, hence twice the number of UTF-16 units.
        encodeName(ch.chName(), wide.data(), 2 * wide.size());
    } else {
        writeCodePageText(ch.chName(), ChInfo::kChNameSize, text);
    }
}

// Clears the whole record first, which also sets its transponder count to 0. It must therefore run
// before addTransponder for the same row; a later call would drop the row's list.
void writeSatellite(std::uint8_t* img, int row, int id, std::string_view name, int lnbLow, int lnbHigh)
{
    SatInfo s = satAt(img, row);
    std::memset(s.bytes(), 0, kSatRecordSize);
    s.setSatId(static_cast<unsigned>(id));
    writeCodePageText(s.satName(), 16, name);
    s.setLnbLowFreq(static_cast<unsigned>(lnbLow));
    s.setLnbHighFreq(static_cast<unsigned>(lnbHigh));
    s.setInUse(1);
}

// Adds transponder index tp to satellite row, with its satId.
void addTransponder(std::uint8_t* img, int row, int tp, int freq, int pol, int sr, int fec)
{
    SatInfo s = satAt(img, row);
    TpInfo t = tpAt(img, tp);
    t.setTpWord(0xABCD0000u); // upper bits uninterpreted: they must travel unchanged
    // Copied from the satellite row, so the row needs its final id by now. An id changed
    // afterwards does not reach the transponder.
    t.setSatId(s.satId());
    t.setPolarization(static_cast<unsigned>(pol));
    t.setFec(static_cast<unsigned>(fec));
    t.setTpState(2);
    t.setFrequency(static_cast<unsigned>(freq));
    t.setSymbolRate(static_cast<unsigned>(sr));
    // Appends at the current count and then raises it. Nothing here checks that the satellite's
    // list still has room.
    s.setTpList(s.tpCount(), static_cast<unsigned>(tp));
    s.setTpCount(s.tpCount() + 1u);
}

// Replaces the whole record, favourite bits included, so favourites have to be added afterwards. A
// TV channel takes seven numbers from rng and a radio channel five, as the video PID and video
// codec are drawn for TV only. One more or one fewer draw changes the values of every channel
// written later.
void writeChannel(std::uint8_t* img, int list, int slot, int tp, std::string_view name, bool wideForm, Rng& rng)
{
    ChInfo c = chAt(img, list, slot);
    std::memset(c.bytes(), 0, kChRecordSize);
    c.setServiceId(100u + static_cast<unsigned>(slot));
    c.setVideoPid(list == 0 ? 0x100u + rng.below(0x1E00) : 0u);
    c.setAudioPid(0x100u + rng.below(0x1E00));
    c.setWord6(0x2000);
    c.setPcrPid(0x100u + rng.below(0x1E00));
    c.setTpIndex(static_cast<unsigned>(tp));
    c.setChFlags(0x00000100u);
    c.setIsRadio(list == 1);
    c.setSlotState(ChInfo::kSlotInUse);
    c.setLocked(rng.below(10) == 0);
    c.setScrambled(rng.below(4) == 0);
    c.setVideoCodec(list == 0 && rng.below(3) == 0 ? 2u : 0u);
    c.setAudioCodec(rng.below(3));
    // Gives these bytes a content that differs from slot to slot, cut to 8 bits: slot 300 at byte
    // 20 gives 320, stored as 64.
    for (std::size_t b = 20; b < 32; ++b)
        c.bytes()[b] = static_cast<std::uint8_t>(slot + b);
    writeChannelName(c, name, wideForm);
}

// Records the membership twice, as an entry at the end of list n and as bit n in the channel's
// favourite bits, so the two agree. The channel must already be written, and the caller must keep
// the list within its capacity.
void addFavourite(std::uint8_t* img, int n, bool radio, int index)
{
    FavInfo f = favAt(img);
    const int k = f.favCount(n);
    f.setFavEntry(n, k, makeFavEntry(radio, index));
    f.setFavCount(n, k + 1);
    ChInfo c = chAt(img, radio ? 1 : 0, index);
    c.setFavBits(c.favBits() | (1u << n));
}

// The empty database the builders start from: zero regions, counts 0, gaps left as they are.
void clearRegions(std::uint8_t* img)
{
    for (const ImageRegion& r : kImageRegions)
        std::memset(img + r.offset, 0, r.size);
    // The counts go through the setter, so an empty list does not depend on how zero bytes read
    // back as a count.
    for (int list = 0; list < 2; ++list)
        listAt(img, list).setCount(0);
}

void fillPattern(std::uint8_t* p, std::size_t n, std::uint8_t seed)
{
    // Steps by 7 and wraps at 256: seed 3 gives 3, 10, 17 and so on up to 255, then 6.
    for (std::size_t i = 0; i < n; ++i)
        p[i] = static_cast<std::uint8_t>(seed + i * 7);
}

void buildFull(std::uint8_t* img, bool sparse)
{
    Rng rng { 12345 };
    std::memset(img, 0x5A, kImageSize); // gaps hold junk, which a rebuild must clear
    clearRegions(img);
    fillPattern(img + kExtraBlockOffset, kExtraBlockSize, 3);
    fillPattern(img + kFavInfoOffset + kFavInfoSize - 4, 4, 9);

    // Satellites: ids in a scrambled order; a few names in the 0x11 form.
    for (int i = 0; i < kSatCapacity; ++i) {
        // Row 0 gets id 11 and row 1 gets id 48, so code that confuses a row with a satellite id
        // shows up in a test.
        const int id = (i * 37 + 11) % kSatCapacity;
        const std::string name = "Sat " + std::to_string(id) + (i % 2 ? "E" : "W");
        writeSatellite(img, i, id, name, i % 3 ? 9750 : 5150, i % 3 ? 10600 : 0);
        if (i % 16 == 5) {
            SatInfo s = satAt(img, i);
            std::memset(s.satName(), 0, 16);
            const std::u16string w = fromUtf8("Wide " + std::to_string(i));
            s.satName()[0] = 0x11;
            // Units are stored high byte first after the 0x11 byte. Seven units fill bytes 1 to 14
            // and leave byte 15 zero, so "Wide 101" is cut to "Wide 10".
            for (std::size_t k = 0; k < w.size() && k < 7; ++k) {
                s.satName()[1 + 2 * k] = static_cast<std::uint8_t>(w[k] >> 8);
                s.satName()[2 + 2 * k] = static_cast<std::uint8_t>(w[k] & 0xFF);
            }
        }
        SatInfo s = satAt(img, i);
        s.setLnbPower(i % 2 == 0);
        s.setTone22k(i % 3 == 0);
        s.setSwitch12v(i % 5 == 0);
        // A row gets either the mini DiSEqC settings or a port, never both; the other fields stay
        // 0 from writeSatellite. Row 1 gets tone burst 2, row 8 gets 1.
        if (i % 7 == 1) {
            s.setMiniDiseqc(1);
            s.setToneBurst(1 + i % 2);
        } else {
            s.setDiseqcPort(static_cast<unsigned>(i % 5));
        }
    }
    // Transponders: 4000 spread over the satellites, indices handed out out of order.
    for (int k = 0; k < kTpCapacity; ++k) {
        // 1237 shares no factor with 4000, so each index comes up exactly once: 0, 1237, 2474,
        // 3711, 948 and so on.
        const int tp = (k * 1237) % kTpCapacity;
        addTransponder(img, k % kSatCapacity, tp, 10700 + static_cast<int>(rng.below(2050)), static_cast<int>(rng.below(2)),
            2000 + static_cast<int>(rng.below(43000)), static_cast<int>(rng.below(7)));
    }
    // Channels. The full database fills every slot; the sparse one leaves gaps.
    for (int list = 0; list < 2; ++list) {
        const int capacity = list == 0 ? kTvCapacity : kRadioCapacity;
        const int step = list == 0 ? 2311 : 467; // coprime with the capacity: a permutation
        ChList order = listAt(img, list);
        int count = 0;
        for (int p = 0; p < capacity; ++p) {
            const int slot = (p * step + 5) % capacity;
            // Drops every slot with remainder 1 by 3 and every second block of 50, such as 50 to
            // 99. The order list stays compact, because count moves only for channels that are
            // written.
            if (sparse && (slot % 3 == 1 || (slot / 50) % 2 == 1))
                continue;
            const std::string name = (list == 0 ? "TV " : "Radio ") + std::to_string(slot);
            writeChannel(img, list, slot, (slot * 13) % kTpCapacity, name, slot % 2 == 0, rng);
            order.setEntry(count++, static_cast<unsigned>(slot));
        }
        order.setCount(count);
        for (int p = count; p < static_cast<int>(kChListEntries); ++p)
            order.setEntry(p, 0xFFFF);
    }
    // Favourite lists: full (or a third full), TV and radio mixed, each entry once per list.
    FavInfo f = favAt(img);
    for (int n = 0; n < kFavLists; ++n) {
        writeCodePageText(f.favName(n), 16, "Favourites " + std::to_string(n + 1));
        const int entries = sparse ? kFavCapacity / 3 : kFavCapacity;
        for (int k = 0; k < entries; ++k) {
            const bool radio = (k + n) % 3 == 0;
            int index = radio ? (n * 75 + k) % kRadioCapacity : (n * 350 + k) % kTvCapacity;
            // Walks forward to the next channel in use, wrapping at the end. From TV slot 50 it
            // passes the empty block and slot 100 (100 % 3 is 1) and stops at 101. This is why the
            // channels must be written before the favourites.
            if (sparse) // only channels that exist
                while (!chAt(img, radio ? 1 : 0, index).inUse())
                    index = (index + 1) % (radio ? kRadioCapacity : kTvCapacity);
            addFavourite(img, n, radio, index);
        }
    }
}

void buildDemo(std::uint8_t* img)
{
    Rng rng { 777 };
    std::memset(img, 0, kImageSize);
    clearRegions(img);
    struct Sat {
        const char* name;
        int low, high;
    };
    const Sat sats[] = { { "NovaSat 13E", 9750, 10600 }, { "Hesperia 19E", 9750, 10600 }, { "Borealis 5W", 9750, 10600 },
        { "Meridian C", 5150, 0 } };
    const char* tv[] = { "Morning News", "City Lights", "Cinema Blue", "Kids Planet", "Sport Arena", "Nature View",
        "Travel Today", "Music Box", "History Lane", "Cooking Time", "Science Hub", "Drama One", "Comedy Club", "Weather 24",
        "Retro Films", "Art Channel", "Garden Life", "Auto World", "Ocean Deep", "Night Talk" };
    const char* radio[] = { "Radio Aurora", "Jazz Corner", "Classic Wave", "Talk Radio 1", "Pop Hits FM", "Folk Roots" };
    int tp = 0;
    for (int i = 0; i < 4; ++i) {
        writeSatellite(img, i, i, sats[i].name, sats[i].low, sats[i].high);
        satAt(img, i).setLnbPower(true);
        satAt(img, i).setDiseqcPort(static_cast<unsigned>(i + 1));
        // tp runs on across the satellites, so row i owns indices 5 * i to 5 * i + 4. Row 1 with k
        // = 2 gets index 7 at 10714 + 500 + 20 = 11234.
        for (int k = 0; k < 5; ++k, ++tp)
            addTransponder(
                img, i, tp, i == 3 ? 3700 + 40 * k : 10714 + 250 * k + 20 * i, k % 2, k % 2 ? 27500 : 22000, k % 2 ? 2 : 6);
    }
    ChList tvList = listAt(img, 0);
    for (int c = 0; c < 20; ++c) {
        // tp is 20 once the satellite loop has ended, so TV channel c sits on transponder c, and
        // the radio channels below sit on 0, 3, 6, 9, 12 and 15.
        writeChannel(img, 0, c, c % tp, tv[c], c % 2 == 0, rng);
        tvList.setEntry(c, static_cast<unsigned>(c));
    }
    tvList.setCount(20);
    ChList radioList = listAt(img, 1);
    for (int c = 0; c < 6; ++c) {
        writeChannel(img, 1, c, (c * 3) % tp, radio[c], true, rng);
        radioList.setEntry(c, static_cast<unsigned>(c));
    }
    radioList.setCount(6);
    FavInfo f = favAt(img);
    const char* favNames[] = { "News", "Movies", "Kids", "Sport", "Music", "Docs", "Travel", "Food", "Drama", "Comedy", "Radio",
        "Night", "Weekend", "Family", "Classics", "Mine" };
    // favNames needs at least kFavLists names, as the loop indexes it up to that number.
    for (int n = 0; n < kFavLists; ++n)
        writeCodePageText(f.favName(n), 16, favNames[n]);
    for (int c : { 0, 13 })
        addFavourite(img, 0, false, c);
    for (int c : { 2, 14 })
        addFavourite(img, 1, false, c);
    addFavourite(img, 2, false, 3);
    for (int c : { 0, 1, 2 })
        addFavourite(img, 4, true, c);
    addFavourite(img, 4, false, 7);
}

// The satellite-table marker as the editor writes it, so samples read as editor-made files.
void writeMarker(std::uint8_t* img)
{
    // Taken over the finished table; any later change to a satellite record makes the stored value
    // stale. The checksum is stored high byte first.
    const std::uint16_t crc = satCrc(img + kSatTableOffset, kSatTableSize);
    img[kSatMarkerOffset] = 0xA5;
    img[kSatMarkerOffset + 1] = 0xA5;
    img[kSatMarkerOffset + 2] = static_cast<std::uint8_t>(crc >> 8);
    img[kSatMarkerOffset + 3] = static_cast<std::uint8_t>(crc & 0xFF);
}

} // namespace

// Starts from all 0xFF, which Erased returns as it is, without a marker. Every other kind is built
// over it and then marked.
std::vector<std::uint8_t> image(Kind kind)
{
    std::vector<std::uint8_t> img(kImageSize, 0xFF);
    std::uint8_t* p = img.data();
    switch (kind) {
    case Kind::Full:
        buildFull(p, false);
        break;
    case Kind::Sparse:
        buildFull(p, true);
        break;
    case Kind::Demo:
        buildDemo(p);
        break;
    case Kind::Erased:
        break;
    case Kind::CountsOutOfRange:
        buildDemo(p);
        // Only the stored counts change; the demo's entries and channel records stay as built.
        listAt(p, 0).setCount(5601);
        listAt(p, 1).setCount(-1);
        favAt(p).setFavCount(0, 151);
        favAt(p).setFavCount(1, -5);
        favAt(p).setFavCount(2, 150);
        break;
    case Kind::FavEntriesOutOfRange:
        buildDemo(p);
        // The entries are overwritten directly, not through addFavourite, so the favourite bits of
        // the channels they replace stay set. Each value that is too high stands beside its
        // neighbour below: 5600 and 5599, 1200 and 1199.
        favAt(p).setFavEntry(0, 0, 5600);
        favAt(p).setFavEntry(0, 1, 5599);
        favAt(p).setFavEntry(1, 0, 0x8000 + 1200);
        favAt(p).setFavEntry(1, 1, 0x8000 + 1199);
        favAt(p).setFavEntry(3, 149, 0xFFFF); // beyond the count: cleaned too
        break;
    case Kind::ScatteredSatellites: {
        buildDemo(p);
        // The four records are saved before the table is wiped, as row 3 is both a source and a
        // target. Rows 0, 1, 2 and 3 end up at 3, 70, 71 and 127 with their ids and transponder
        // lists.
        std::vector<std::uint8_t> first(p + kSatTableOffset, p + kSatTableOffset + 4 * kSatRecordSize);
        std::memset(p + kSatTableOffset, 0, kSatTableSize);
        const int positions[] = { 3, 70, 71, 127 };
        for (int i = 0; i < 4; ++i)
            std::memcpy(
                satAt(p, positions[i]).bytes(), first.data() + kSatRecordSize * static_cast<std::size_t>(i), kSatRecordSize);
        // Free records with leftover contents: codes 0, 2 and 3, and an erased one.
        for (int i : { 0, 5, 9, 100 }) {
            SatInfo s = satAt(p, i);
            fillPattern(s.bytes(), kSatRecordSize, static_cast<std::uint8_t>(i));
            // Set after the pattern, which would otherwise overwrite it. Rows 0 and 100 get code
            // 0, rows 5 and 9 get code 2.
            s.setInUse(static_cast<unsigned>(i % 4 == 0 ? 0 : i % 4 == 1 ? 2 : 3));
        }
        std::memset(satAt(p, 120).bytes(), 0xFF, kSatRecordSize);
        satAt(p, 126).setSatId(0); // in-use bits 0, with an id that collides
        SatInfo odd = satAt(p, 71);
        odd.setInUse(1);
        odd.bytes()[SatInfo::kSatFlags] |= 0x04; // uninterpreted bit 2 set: still in use
        break;
    }
    case Kind::HighSatIds:
        buildDemo(p);
        // Only the satellite records change: the transponders of these two rows still carry ids 1
        // and 2.
        satAt(p, 1).setSatId(128);
        satAt(p, 2).setSatId(255);
        writeSatellite(p, 4, 200, "High Id", 9750, 10600);
        break;
    case Kind::ReferencesOutOfRange:
        buildDemo(p);
        // The bad entries lie within the list counts of 20 and 6, so a reader that trusts the
        // count will meet them.
        listAt(p, 0).setEntry(1, 5600);
        listAt(p, 0).setEntry(2, 0xFFFF);
        listAt(p, 1).setEntry(0, 1200);
        satAt(p, 0).setTpList(0, 4000);
        satAt(p, 1).setTpList(1, 0xFFFF);
        satAt(p, 2).setTpCount(201);
        satAt(p, 3).setTpCount(0xFFFF);
        chAt(p, 0, 3).setTpIndex(4000);
        chAt(p, 0, 4).setTpIndex(0xFFFF);
        // The builders here write codes 0 to 6 only, so 7 is the first one beyond them.
        tpAt(p, 5).setFec(7);
        tpAt(p, 6).setFec(15);
        break;
    case Kind::Wrecked: {
        buildFull(p, false);
        // Satellite rows 100 to 119 go; their transponders stay in use.
        std::vector<int> lostIds;
        for (int row = 100; row < 120; ++row) {
            // The ids must be collected before the row is cleared, as they are the only way to
            // find its transponders below.
            lostIds.push_back(satAt(p, row).satId());
            std::memset(satAt(p, row).bytes(), 0, kSatRecordSize);
        }
        int high = 0;
        // The first ten orphaned transponders, by index, get ids 130 to 139, one each. The others
        // keep the id of a satellite that is gone.
        for (int x = 0; x < kTpCapacity && high < 10; ++x)
            if (TpInfo tp = tpAt(p, x); std::find(lostIds.begin(), lostIds.end(), tp.satId()) != lostIds.end())
                tp.setSatId(static_cast<unsigned>(130 + high++));
        // Flips one bit of each full count, which can push it either way: 5600 becomes 5604, above
        // the capacity, while 1200 becomes 1184, so the last 16 radio entries fall outside the
        // count.
        listAt(p, 0).setCount(kTvCapacity ^ 4);
        listAt(p, 1).setCount(kRadioCapacity ^ 16);
        break;
    }
    }
    if (kind != Kind::Erased)
        writeMarker(p);
    return img;
}

// Runs an image through the editor's own load and rebuild, so a test can compare the result with
// the input. The image has to be copied in before loadTables, and bytes beyond kImageSize are
// ignored.
std::vector<std::uint8_t> rebuilt(const std::vector<std::uint8_t>& img)
{
    auto tables = std::make_unique<EditorTables>();
    std::memcpy(tables->image.data(), img.data(), std::min(img.size(), kImageSize));
    tables->loadTables();
    std::vector<std::uint8_t> out(kImageSize);
    tables->rebuildImage(out.data());
    return out;
}

std::vector<std::uint8_t> fileBytes(const std::vector<std::uint8_t>& img)
{
    std::vector<std::uint8_t> bytes(4 + img.size());
    // Copies the four letters without the literal's closing zero, so the image starts at byte 4.
    std::memcpy(bytes.data(), "QLVX", 4);
    std::copy(img.begin(), img.end(), bytes.begin() + 4);
    return bytes;
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& img)
{
    const std::vector<std::uint8_t> bytes = fileBytes(img);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state and makes the write do nothing, so this
    // one check covers both.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace quillon::sample
