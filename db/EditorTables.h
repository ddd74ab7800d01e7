// The editor's working tables: byte copies of the image regions, decoded from an image by
// loadTables and turned back into an image by rebuildImage. Records stay in their image
// byte form; the views of Records.h read and write them in place.
//
// The tables are large (about 1.2 MB); the channel tables and the image live on the heap.
#pragma once

#include "ImageLayout.h"
#include "Records.h"

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace quillon {

struct EditorTables {
    EditorTables();

    std::vector<std::uint8_t> image; // the DbImage, kImageSize bytes
    std::array<std::uint8_t, kSatTableSize> satTable {}; // first satCount in use, rest zero
    int satCount = 0;
    std::array<std::uint8_t, kTpTableSize> tpTable {};
    std::vector<std::uint8_t> chLists; // two ChList: 0 TV, 1 radio
    std::vector<std::uint8_t> tvChannels; // 5600 ChInfo
    std::vector<std::uint8_t> radioChannels; // 1200 ChInfo
    std::array<std::uint8_t, kFavInfoSize> favInfo {};
    std::array<std::uint8_t, kExtraBlockSize> extraBlock {};
    int currentList = 0; // 0 = TV, 1 = radio
    std::array<std::uint8_t, kSatCapacity> satIdUsed {};

    // The document's bytes, member by member in a fixed order: the image, every table,
    // satCount. This is the one list of them: the undo history records and restores
    // exactly these, and the tests' snapshots compare them, so a member added here is
    // covered by both. currentList is view state, not document bytes.
    static constexpr std::size_t kRegionCount = 10;
    std::array<std::span<std::uint8_t>, kRegionCount> regions() { return regionsOf(*this); }
    std::array<std::span<const std::uint8_t>, kRegionCount> regions() const { return regionsOf(*this); }

    // Decodes image into the tables (satellites compacted, counts and favourite entries
    // clamped). currentList is kept. Refilling the lists is the editor view's part.
    void loadTables();
    // Writes a complete image built from the tables into out (kImageSize bytes).
    void rebuildImage(std::uint8_t* out) const;

    int firstFreeSatId() const;
    void markSatId(int id);
    void releaseSatId(int id);
    // Row of the first satellite in use with this satId, or satCount when none.
    int findSatRow(int satId) const;

    // The counts as the lists use them: kept within their tables, whatever the bytes say.
    int satRowCount() const;
    int orderCount(int list) const;
    int favCount(int n) const;
    // The satellite row of a channel record (through its transponder's satId), -1 when its
    // transponder lies outside the table or no satellite has that id.
    int channelSatRow(int list, int index) const;
    // Removes entry k of favourite list n: the later entries close the gap and the freed
    // slot reads 0xFFFF. A position outside the list removes nothing. The channel's
    // favourite bits are the caller's.
    void removeFavSlot(int n, int k);

    // Record views. Indices must lie inside their tables.
    SatInfo sat(int row) { return SatInfo(satTable.data() + kSatRecordSize * static_cast<std::size_t>(row)); }
    SatInfoView sat(int row) const { return SatInfoView(satTable.data() + kSatRecordSize * static_cast<std::size_t>(row)); }
    TpInfo tp(int index) { return TpInfo(tpTable.data() + kTpRecordSize * static_cast<std::size_t>(index)); }
    TpInfoView tp(int index) const { return TpInfoView(tpTable.data() + kTpRecordSize * static_cast<std::size_t>(index)); }
    ChInfo channel(int list, int index) { return ChInfo(channelTable(list) + kChRecordSize * static_cast<std::size_t>(index)); }
    ChInfoView channel(int list, int index) const
    {
        return ChInfoView(channelTable(list) + kChRecordSize * static_cast<std::size_t>(index));
    }
    ChList chList(int list) { return ChList(chLists.data() + kChListSize * static_cast<std::size_t>(list)); }
    ChListView chList(int list) const { return ChListView(chLists.data() + kChListSize * static_cast<std::size_t>(list)); }
    FavInfo fav() { return FavInfo(favInfo.data()); }
    FavInfoView fav() const { return FavInfoView(favInfo.data()); }

    // Number of records of a channel table (5600 TV, 1200 radio).
    static int channelCapacity(int list) { return list == 0 ? kTvCapacity : kRadioCapacity; }

private:
    template <class Tables, class Byte = std::conditional_t<std::is_const_v<Tables>, const std::uint8_t, std::uint8_t>>
    static std::array<std::span<Byte>, kRegionCount> regionsOf(Tables& t)
    {
        const auto bytesOf = [](auto& value) { return std::span<Byte>(reinterpret_cast<Byte*>(&value), sizeof value); };
        return std::array<std::span<Byte>, kRegionCount> { std::span<Byte>(t.image), std::span<Byte>(t.satTable),
            bytesOf(t.satCount), std::span<Byte>(t.tpTable), std::span<Byte>(t.chLists), std::span<Byte>(t.tvChannels),
            std::span<Byte>(t.radioChannels), std::span<Byte>(t.favInfo), std::span<Byte>(t.extraBlock),
            std::span<Byte>(t.satIdUsed) };
    }

    std::uint8_t* channelTable(int list) { return list == 0 ? tvChannels.data() : radioChannels.data(); }
    const std::uint8_t* channelTable(int list) const { return list == 0 ? tvChannels.data() : radioChannels.data(); }
};

} // namespace quillon
