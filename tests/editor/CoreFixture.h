// Small databases built byte by byte for the editor-core tests, and a core wired to a
// scripted user. Images are written through the record views, then loaded as a file would be.
#pragma once

#include "EditorCore.h"
#include "ListRows.h"
#include "NameText.h"
#include "ScriptedUi.h"

#include <cstring>
#include <string>
#include <vector>

namespace quillon::test {

// A zeroed image to which records are added; every region starts empty.
class ImageBuilder {
public:
    ImageBuilder()
        : img_(kImageSize, 0)
    {
        // Transponder and channel slots start free.
        for (int t = 0; t < kTpCapacity; ++t)
            tpAt(t).setTpWord(0xFFFF);
    }

    // Satellite record at row (in the stored table; load packs them).
    ImageBuilder& sat(int row, int id, const std::string& name)
    {
        SatInfo s = satAt(row);
        s.setSatId(static_cast<unsigned>(id));
        s.setInUse(1);
        encodeCodePageName(s.bytes(), fromUtf8(name));
        return *this;
    }
    // Transponder in slot, linked at the end of the tpList of the satellite at satRow.
    ImageBuilder& tp(int slot, int satRow, int frequency, int pol = 0, int symbolRate = 27500, int fec = 2)
    {
        SatInfo s = satAt(satRow);
        TpInfo t = tpAt(slot);
        t.setTpWord(0);
        t.setSatId(s.satId());
        t.setPolarization(static_cast<unsigned>(pol));
        t.setFec(static_cast<unsigned>(fec));
        t.setTpState(2);
        t.setFrequency(static_cast<unsigned>(frequency));
        t.setSymbolRate(static_cast<unsigned>(symbolRate));
        const int n = s.tpCount();
        s.setTpList(n, static_cast<unsigned>(slot));
        s.setTpCount(static_cast<unsigned>(n + 1));
        return *this;
    }
    // Channel record in slot of list (0 TV, 1 radio), appended to that order list.
    ImageBuilder& channel(
        int list, int slot, int tpIndex, const std::string& name, int videoPid = 100, int audioPid = 101, int pcrPid = 100)
    {
        ChInfo c = chAt(list, slot);
        c.setServiceId(7);
        c.setVideoPid(static_cast<unsigned>(videoPid));
        c.setAudioPid(static_cast<unsigned>(audioPid));
        c.setPcrPid(static_cast<unsigned>(pcrPid));
        c.setTpIndex(static_cast<unsigned>(tpIndex));
        c.setIsRadio(list == 1);
        c.setSlotState(ChInfoView::kSlotInUse);
        const std::u16string w = fromUtf8(name);
        encodeName(c.chName(), w.data(), 2 * w.size());
        ChList order = listAt(list);
        order.setEntry(order.count(), static_cast<unsigned>(slot));
        order.setCount(order.count() + 1);
        return *this;
    }
    // Favourite entry appended to list n, with the channel's membership bit.
    ImageBuilder& fav(int n, int list, int slot)
    {
        FavInfo f(img_.data() + kFavInfoOffset);
        const int k = f.favCount(n);
        f.setFavEntry(n, k, makeFavEntry(list == 1, slot));
        f.setFavCount(n, k + 1);
        ChInfo c = chAt(list, slot);
        c.setFavBits(c.favBits() | (1u << n));
        return *this;
    }
    ImageBuilder& favName(int n, const std::string& name)
    {
        FavInfo f(img_.data() + kFavInfoOffset);
        std::memset(f.favName(n), 0, kFavNameSize);
        std::memcpy(f.favName(n), name.data(), name.size());
        return *this;
    }

    SatInfo satAt(int row) { return SatInfo(img_.data() + kSatTableOffset + kSatRecordSize * static_cast<std::size_t>(row)); }
    TpInfo tpAt(int slot) { return TpInfo(img_.data() + kTpTableOffset + kTpRecordSize * static_cast<std::size_t>(slot)); }
    ChInfo chAt(int list, int slot)
    {
        return ChInfo(img_.data() + (list == 0 ? kTvChannelsOffset : kRadioChannelsOffset)
            + kChRecordSize * static_cast<std::size_t>(slot));
    }
    ChList listAt(int list) { return ChList(img_.data() + kChListsOffset + kChListSize * static_cast<std::size_t>(list)); }
    const std::vector<std::uint8_t>& image() const { return img_; }

private:
    std::vector<std::uint8_t> img_;
};

using SatFields = dialogs::SatEditFields;
using TpFields = dialogs::TpEditFields;
using ChFields = dialogs::ChEditFields;

// Every byte of the document (EditorTables::regions: the image, each table, satCount), to
// show that a refused command changed nothing and that undo restores everything.
inline std::vector<std::uint8_t> snapshot(const EditorTables& t)
{
    std::vector<std::uint8_t> out;
    for (const auto region : t.regions())
        out.insert(out.end(), region.begin(), region.end());
    return out;
}

// An editor core over an image, with a scripted user and recorded notices.
struct CoreUnderTest {
    ScriptedUi ui;
    RecordingNotices notices;
    EditorCore core { ui, notices };

    explicit CoreUnderTest(const std::vector<std::uint8_t>& image, int currentList = 0)
    {
        core.tables().image = image;
        core.tables().currentList = currentList;
        core.loadTables();
        notices.clear();
    }
    EditorTables& t() { return core.tables(); }
    void select(ListId list, std::vector<int> rows) { core.setSelection(list, rows, rows.empty() ? -1 : rows.front()); }
    std::string cell(ListId list, int row, int column) const { return toUtf8(core.cellText(list, row, column)); }
    // The record indices of the current order list, in row order.
    std::vector<int> order() const
    {
        std::vector<int> out;
        const ChListView l = core.tables().chList(core.currentList());
        for (int p = 0; p < l.count(); ++p)
            out.push_back(l.entry(p));
        return out;
    }
    std::vector<int> favEntries(int n) const
    {
        std::vector<int> out;
        const FavInfoView f = core.tables().fav();
        for (int k = 0; k < f.favCount(n); ++k)
            out.push_back(f.favEntry(n, k));
        return out;
    }
    std::vector<int> tpListOf(int satRow) const
    {
        std::vector<int> out;
        const SatInfoView s = core.tables().sat(satRow);
        for (int j = 0; j < s.tpCount(); ++j)
            out.push_back(s.tpList(j));
        return out;
    }
};

// Two satellites, four transponders, five TV and two radio channels, two favourite lists.
//   sat row 0 "Astra" id 0: tp slots 0 (11000 V), 1 (11500 H)
//   sat row 1 "Hotbird" id 1: tp slots 2 (12000 V 30000), 3 (12500 H)
//   TV records 0..4 "TV0".."TV4" on tp 0,0,2,2,1; radio 0,1 "R0","R1" on tp 3
//   fav 0: TV 1, TV 3, radio 1; fav 3: TV 3
inline ImageBuilder smallDb()
{
    ImageBuilder b;
    b.sat(0, 0, "Astra").sat(1, 1, "Hotbird");
    b.tp(0, 0, 11000, 0).tp(1, 0, 11500, 1).tp(2, 1, 12000, 0, 30000).tp(3, 1, 12500, 1);
    const int tps[] = { 0, 0, 2, 2, 1 };
    for (int c = 0; c < 5; ++c)
        b.channel(0, c, tps[c], "TV" + std::to_string(c));
    b.channel(1, 0, 3, "R0").channel(1, 1, 3, "R1");
    b.fav(0, 0, 1).fav(0, 0, 3).fav(0, 1, 1).fav(3, 0, 3);
    b.favName(0, "News");
    return b;
}

} // namespace quillon::test
