// Transponder commands: Add, Edit, Delete on the transponders of the selected satellite.
#include "EditorCore.h"

#include "Messages.h"
#include "NameText.h"
#include "TableFacts.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quillon {

namespace {

using dialogs::TpEditData;

constexpr int kMaxFrequency = 65000;
constexpr int kMaxSymbolRate = 45000;
constexpr std::uint8_t kFecAuto = 6;

// A value the command refused: its message and the dialog control that holds it.
struct Refusal {
    std::u16string_view message;
    int control;
};

// The value check shared by Add and Edit: the first failing value, or nothing.
// A refused FEC is set to "Auto" so the dialog reopens on it.
std::optional<Refusal> checkTpValues(TpEditData& d)
{
    if (d.frequency < 1 || d.frequency > kMaxFrequency)
        return Refusal { msg::kCheckFrequency, dialogs::kFrequencyBox };
    if (d.symbolRate < 1 || d.symbolRate > kMaxSymbolRate)
        return Refusal { msg::kCheckSymbolRate, dialogs::kSymbolRateBox };
    if (d.fec > kFecAuto) {
        d.fec = kFecAuto;
        return Refusal { msg::kCheckFec, dialogs::kFecBox };
    }
    return std::nullopt;
}

// Shows the dialog until its values pass the check; false on Cancel.
bool askTransponder(EditorUi& ui, TpEditData& data)
{
    for (;;) {
        if (!ui.runTpEditDialog(data))
            return false;
        const auto refused = checkTpValues(data);
        if (!refused)
            return true;
        ui.messageBox(refused->message, msg::kCaptionError, MessageIcon::None);
        data.focusControl = refused->control;
    }
}

// The tuning values the dialog sets in a slot; every other bit stays.
void writeTuning(TpInfo tp, const TpEditData& d)
{
    tp.setPolarization(d.polarization & 1u);
    tp.setFec(d.fec & 0xFu);
    tp.setFrequency(static_cast<unsigned>(d.frequency) & 0xFFFFu);
    tp.setSymbolRate(static_cast<unsigned>(d.symbolRate) & 0xFFFFu);
}

} // namespace

void EditorCore::AddTransponder()
{
    EditorTables& t = *tables_;
    // The satellite and the insertion row.
    const int s = selection(ListId::Satellites).first();
    int p = std::max(selection(ListId::Transponders).first(), 0);
    if (s < 0) {
        message(msg::kSelectSatelliteForTp, msg::kCaptionError);
        return;
    }
    // A free slot, and room in the satellite's list of 200.
    if (firstFreeTpSlot(t) < 0 || !satelliteHasTpRoom(t.sat(s))) {
        message(msg::kMemoryFull, msg::kCaptionWarning);
        return;
    }
    // The dialog for a new transponder, until its values pass.
    TpEditData data;
    data.isEdit = 0;
    data.satNameText = satelliteName(t, s);
    data.polarization = 0;
    data.symbolRate = 0;
    data.frequency = 0;
    data.fec = kFecAuto;
    if (!askTransponder(ui_, data))
        return;

    SatInfo sat = t.sat(s);
    const int count = sat.tpCount();
    p = std::min(p, count);
    const bool shown = tpListSat_ == s;
    {
        std::optional<RowsScope> rows;
        if (shown)
            rows.emplace(notices_, ListId::Transponders, RowsChange::Insert, p, 1);
        // The first free slot, owned by satellite s.
        const int slot = firstFreeTpSlot(t);
        writeTuning(takeTpSlot(t, slot, sat.satId()), data);
        // Linked into the satellite's list at p.
        listTransponder(sat, p, slot);
    }
    // Rows at and after p move down with their selection.
    if (shown)
        shiftSelectionForInsert(ListId::Transponders, p);
    // The satellite's row shows its new transponder count.
    notices_.cellsChanged(ListId::Satellites, s, s);
    // A channel of loaded data may still point at the reused slot.
    channelCellsChanged();
    markModified();
}

void EditorCore::EditTransponder()
{
    EditorTables& t = *tables_;
    // A satellite and one of its transponders must be selected.
    const int s = selection(ListId::Satellites).first();
    if (s < 0) {
        message(msg::kSatelliteError, msg::kCaptionError);
        return;
    }
    const int j = selection(ListId::Transponders).first();
    if (j < 0 || j >= transponderRows(t.sat(s)))
        return;
    // A list entry outside the table designates no transponder: nothing to edit.
    const int slot = t.sat(s).tpList(j);
    if (slot >= kTpCapacity)
        return;
    // The dialog from the slot, until its values pass.
    const TpInfoView tp = std::as_const(t).tp(slot);
    TpEditData data;
    data.isEdit = 1;
    data.satNameText = satelliteName(t, s);
    data.polarization = static_cast<std::uint8_t>(tp.polarization());
    data.symbolRate = tp.symbolRate();
    data.frequency = tp.frequency();
    data.fec = static_cast<std::uint8_t>(tp.fec());
    if (!askTransponder(ui_, data))
        return;
    // Only the tuning values change.
    writeTuning(t.tp(slot), data);
    // The row, and the channel rows that show its tuning text.
    notices_.cellsChanged(ListId::Transponders, j, j);
    channelCellsChanged();
    markModified();
}

void EditorCore::DeleteTransponder()
{
    EditorTables& t = *tables_;
    // A selected satellite with transponders, and a selected transponder.
    const int s = selection(ListId::Satellites).first();
    if (s < 0) {
        message(msg::kSelectSatelliteForTp, msg::kCaptionError);
        return;
    }
    if (t.sat(s).tpCount() == 0)
        return;
    if (selection(ListId::Transponders).empty()) {
        message(msg::kSelectTp, msg::kCaptionError);
        return;
    }
    // The selection is worked on locally and published once at the end.
    ListSelection sel = selection(ListId::Transponders);
    std::optional<RowsScope> rows;
    int deleted = 0;
    int j = -1;
    while (!sel.empty()) {
        // The first selected row, afresh, so rows match tpList positions.
        j = sel.first();
        SatInfo sat = t.sat(s);
        const int count = sat.tpCount();
        if (j >= transponderRows(sat))
            break;
        const int slot = sat.tpList(j);
        // Refused while channels use it; what was deleted so far stays deleted.
        const int n = CountChannelsOn([slot](int tpIndex) { return tpIndex == slot; });
        if (n >= 1) {
            // The rows deleted so far are announced before the box goes up, so the list
            // never shows rows the model no longer has while the user reads it.
            rows.reset();
            message(msg::transponderHasChannels(n), kAppTitle);
            if (deleted == 0)
                return;
            break;
        }
        if (!rows)
            rows.emplace(notices_, ListId::Transponders, RowsChange::Reset);
        // Release the slot; it leaves satellite s's list too.
        ReleaseTransponder(slot);
        // When loaded data disagree (the slot's id names another satellite, or the entry
        // lies outside the table), the row must still leave this satellite's list.
        if (sat.tpCount() == count)
            unlistTransponderAt(sat, j);
        sel.shiftForRemove(j);
        ++deleted;
    }
    rows.reset();
    if (deleted == 0)
        return;
    // The satellite's row shows its new transponder count.
    notices_.cellsChanged(ListId::Satellites, s, s);
    // The row now at j is selected too.
    if (j >= 0 && j < rowCount(ListId::Transponders))
        sel.add(j);
    selectionRef(ListId::Transponders) = std::move(sel);
    notices_.selectionChanged(ListId::Transponders);
    reportDeleted(ListId::Transponders, deleted);
    markModified();
}

} // namespace quillon
