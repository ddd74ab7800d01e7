// Satellite commands: Add, Edit, Delete, and the two helpers the transponder commands share
// (ReleaseTransponder, CountChannelsOn).
#include "EditorCore.h"

#include "Messages.h"
#include "NameText.h"
#include "TableFacts.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quillon {

namespace {

using dialogs::SatEditData;

std::uint8_t* satRecord(EditorTables& t, int row)
{
    return t.satTable.data() + kSatRecordSize * static_cast<std::size_t>(row);
}

// The dialog values every satellite write takes: oscillators, switches, DiSEqC, in use.
void writeSatDialogValues(SatInfo s, const SatEditData& d)
{
    s.setLnbLowFreq(d.lnbLowFreq);
    s.setLnbHighFreq(d.lnbHighFreq);
    s.setLnbPower(d.lnbPower != 0);
    s.setTone22k(d.tone22k != 0);
    s.setSwitch12v(d.switch12v != 0);
    s.setToneBurst(d.toneBurst);
    s.setMiniDiseqc(d.miniDiseqc);
    s.setDiseqcPort(d.diseqcPort);
    s.setInUse(1);
}

// Shows the dialog until it returns a name; false on Cancel. Shown again, the dialog keeps
// its look and what the user entered, with the focus in the name box.
bool askSatellite(EditorUi& ui, SatEditData& data)
{
    for (;;) {
        if (!ui.runSatEditDialog(data))
            return false;
        if (!data.satName.empty())
            return true;
        ui.messageBox(msg::kSatNameInvalid, msg::kCaptionError, MessageIcon::None);
        data.focusControl = dialogs::kSatNameBox;
    }
}

} // namespace

void EditorCore::AddSatellite()
{
    EditorTables& t = *tables_;
    // Room for one more.
    if (t.satCount >= kSatCapacity) {
        message(msg::kSatMemoryFull, msg::kCaptionError);
        return;
    }
    // Insertion row.
    const int p = std::max(selection(ListId::Satellites).first(), 0);
    // The dialog as constructed, until it returns a name.
    SatEditData data;
    if (!askSatellite(ui_, data))
        return;
    // An id is free whenever fewer than 128 satellites exist, unless loaded data carried
    // duplicate ids; then nothing is added.
    const int id = t.firstFreeSatId();
    if (id < 0) {
        message(msg::kSatMemoryFull, msg::kCaptionError);
        return;
    }
    {
        RowsScope rows(notices_, ListId::Satellites, RowsChange::Insert, p, 1);
        // Open a gap at p; entry p keeps a copy of the satellite that stood there.
        std::memmove(satRecord(t, p + 1), satRecord(t, p), kSatRecordSize * static_cast<std::size_t>(kSatCapacity - 1 - p));
        // Dialog values; satFlags bit 2 and diseqcFlags bits 6-7 cleared.
        SatInfo s = t.sat(p);
        s.bytes()[SatInfo::kSatFlags] &= static_cast<std::uint8_t>(~0x04u);
        s.bytes()[SatInfo::kDiseqcFlags] &= 0x3F;
        writeSatDialogValues(s, data);
        // The lowest free id, word22 0, no transponders (the copied tpList is unused while
        // tpCount is 0), and the name.
        addSatelliteAt(t, p, static_cast<unsigned>(id));
        encodeCodePageName(s.bytes(), data.satName);
    }
    // The selected row moves down with its satellite and stays selected.
    shiftSelectionForInsert(ListId::Satellites, p);
    // The transponder list follows the moved selection.
    RefreshTpList();
    // A transponder whose id had no satellite now names the new one.
    channelCellsChanged();
    markModified();
}

void EditorCore::EditSatellite()
{
    EditorTables& t = *tables_;
    // The first selected satellite.
    const int s = selection(ListId::Satellites).first();
    if (s < 0) {
        message(msg::kSelectSatellite, msg::kCaptionError);
        return;
    }
    // The dialog from the record.
    const SatInfoView rec = std::as_const(t).sat(s);
    SatEditData data;
    data.satName = satelliteName(t, s);
    data.lnbLowFreq = rec.lnbLowFreq();
    data.lnbHighFreq = rec.lnbHighFreq();
    data.lnbPower = rec.lnbPower();
    data.tone22k = rec.tone22k();
    data.switch12v = rec.switch12v();
    data.toneBurst = static_cast<std::uint8_t>(rec.toneBurst());
    data.miniDiseqc = static_cast<std::uint8_t>(rec.miniDiseqc());
    data.diseqcPort = static_cast<std::uint8_t>(rec.diseqcPort());
    // Until it returns a name.
    if (!askSatellite(ui_, data))
        return;
    // Name and settings; satId, tpCount, tpList and the other bytes stay.
    SatInfo w = t.sat(s);
    encodeCodePageName(w.bytes(), data.satName);
    writeSatDialogValues(w, data);
    // The row, and the channel rows that show this satellite's name.
    notices_.cellsChanged(ListId::Satellites, s, s);
    channelCellsChanged();
    markModified();
}

void EditorCore::DeleteSatellite()
{
    EditorTables& t = *tables_;
    if (selection(ListId::Satellites).empty()) {
        message(msg::kSelectSatellite, msg::kCaptionError);
        return;
    }
    // Every selected satellite in turn, the first selected row taken afresh after each
    // delete; the first one that carries channels stops the command with its refusal, and
    // what was deleted before it stays deleted.
    int deleted = 0;
    int s = -1;
    bool refused = false;
    while (!selection(ListId::Satellites).empty()) {
        s = selection(ListId::Satellites).first();
        if (s >= t.satCount)
            break;
        // Refused while channels use one of its transponders.
        const unsigned id = t.sat(s).satId();
        const int n = CountChannelsOn([&t, id](int tpIndex) { return t.tp(tpIndex).satId() == id; });
        if (n >= 1) {
            message(msg::satelliteHasChannels(satelliteName(t, s), n), kAppTitle);
            refused = true;
            break;
        }
        {
            RowsScope rows(notices_, ListId::Satellites, RowsChange::Remove, s, 1);
            // Free its transponders.
            for (int slot = 0; slot < kTpCapacity; ++slot) {
                const TpInfoView tp = std::as_const(t).tp(slot);
                if (tp.tpState() == TpInfoView::kStateInUse && tp.satId() == id)
                    ReleaseTransponder(slot);
            }
            // Its id is free for the next new satellite.
            t.releaseSatId(static_cast<int>(id));
            // Close the gap; the last entry becomes zero.
            std::memmove(satRecord(t, s), satRecord(t, s + 1), kSatRecordSize * static_cast<std::size_t>(kSatCapacity - 1 - s));
            std::memset(satRecord(t, kSatCapacity - 1), 0, kSatRecordSize);
            --t.satCount;
        }
        shiftSelectionForRemove(ListId::Satellites, s);
        ++deleted;
    }
    if (deleted == 0)
        return;
    // The satellite that followed the last one deleted takes the selection, unless a
    // refused one keeps it; the transponder list follows.
    if (!refused && s < t.satCount)
        addToSelection(ListId::Satellites, s);
    RefreshTpList();
    // With duplicate ids in loaded data another satellite may now lend its name.
    channelCellsChanged();
    reportDeleted(ListId::Satellites, deleted);
    markModified();
}

void EditorCore::ReleaseTransponder(int t)
{
    EditorTables& tb = *tables_;
    if (t < 0 || t >= kTpCapacity)
        return;
    releaseTransponder(tb, t);
}

int EditorCore::CountChannelsOn(const std::function<bool(int tpIndex)>& test) const
{
    const EditorTables& t = *tables_;
    int n = 0;
    for (int list = 0; list < 2; ++list) {
        const int capacity = EditorTables::channelCapacity(list);
        const ChListView order = t.chList(list);
        const int count = t.orderCount(list);
        for (int p = 0; p < count; ++p) {
            const int c = order.entry(p);
            if (c >= capacity)
                continue;
            const int tpIndex = t.channel(list, c).tpIndex();
            if (tpIndex < kTpCapacity && test(tpIndex))
                ++n;
        }
    }
    return n;
}

} // namespace quillon
