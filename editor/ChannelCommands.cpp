// Channel commands: Add, Edit, Delete and Move to Transponder on the channels of the current
// order list.
#include "ChannelCommands.h"

#include "EditorCore.h"
#include "Messages.h"
#include "NameText.h"
#include "TableFacts.h"
#include "TransponderCleanup.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace quillon {

namespace {

using dialogs::ChEditData;

constexpr std::uint32_t kPidLimit = 8192; // PIDs 1..8192 pass the command's own check

// A value the command refused: its message and the dialog control that holds it.
struct Refusal {
    std::u16string_view message;
    int control;
};

// Add's own checks after the dialog, in order: the first failing value, or nothing.
std::optional<Refusal> checkNewChannel(const ChEditData& d)
{
    if (d.isRadio == 0 && (d.videoPid == 0 || d.videoPid > kPidLimit))
        return Refusal { msg::kCheckVideoPid, dialogs::kVideoPidBox };
    if (d.audioPid == 0 || d.audioPid > kPidLimit)
        return Refusal { msg::kCheckAudioPid, dialogs::kAudioPidBox };
    if (d.pcrPid == 0 || d.pcrPid > kPidLimit)
        return Refusal { msg::kCheckPcrPid, dialogs::kPcrPidBox };
    if (d.chName.empty())
        return Refusal { msg::kServiceNameInvalid, dialogs::kChNameBox };
    return std::nullopt;
}

// Where the transponder choice opens: on the transponder of the first selected channel when
// a satellite lists it, else on the first transponder of its satellite or of the first
// satellite that lists any. No satellite listing a transponder gives satRow -1.
TransponderChoice openingChoice(const EditorTables& t, int list, int record)
{
    const int own = record < EditorTables::channelCapacity(list) ? t.channelSatRow(list, record) : -1;
    if (own >= 0 && transponderRows(t, own) > 0) {
        const SatInfoView s = t.sat(own);
        const unsigned tp = t.channel(list, record).tpIndex();
        for (int j = 0; j < transponderRows(s); ++j)
            if (static_cast<unsigned>(s.tpList(j)) == tp)
                return { own, j };
        return { own, 0 };
    }
    for (int r = 0; r < t.satRowCount(); ++r)
        if (transponderRows(t, r) > 0)
            return { r, 0 };
    return {};
}

// The values both Add and Edit take from the dialog.
void writeChannelDialogValues(ChInfo c, const ChEditData& d)
{
    c.setAudioPid(d.audioPid);
    c.setPcrPid(d.pcrPid);
    c.setLocked(d.locked != 0);
    c.setVideoCodec(d.codecs & 0xFFu);
    c.setAudioCodec(d.codecs >> 8);
    encodeName(c.chName(), d.chName.data(), 2 * d.chName.size());
}

} // namespace

void ChannelCommands::AddChannel()
{
    EditorTables& t = *tables_;
    const int list = t.currentList;
    // Satellite, transponder and channel rows.
    const int s = selection(ListId::Satellites).first();
    const int j = selection(ListId::Transponders).first();
    int p = selection(ListId::Channels).first();
    if (s < 0 || j < 0 || j >= transponderRows(t.sat(s))) {
        message(msg::kSelectTpAndSatellite, msg::kCaptionError);
        return;
    }
    const int tpIndex = t.sat(s).tpList(j);
    // With no channel selected the new one goes to the top.
    if (p < 0)
        p = 0;
    // Room in the order list.
    const int capacity = EditorTables::channelCapacity(list);
    ChList order = t.chList(list);
    if (order.count() >= capacity) {
        message(msg::kChannelOverflow, msg::kCaptionError);
        return;
    }
    // The dialog, until the values pass Add's checks.
    ChEditData data;
    data.chName = u"CH-";
    data.locked = 0;
    data.codecs = 0;
    data.isRadio = list;
    for (;;) {
        if (!ui_.runChEditDialog(data))
            return;
        const auto refused = checkNewChannel(data);
        if (!refused)
            break;
        message(refused->message, msg::kCaptionError);
        data.focusControl = refused->control;
    }
    // A free record; only inconsistent loaded data can leave none.
    const int i = firstFreeChannelRecord(t, list);
    if (i < 0) {
        message(msg::kChannelOverflow, msg::kCaptionError);
        return;
    }
    const int count = order.count();
    p = std::min(p, count);
    {
        RowsScope rows(notices_, ListId::Channels, RowsChange::Insert, p, 1);
        // Insert i at p.
        insertOrderEntry(order, count, p, i);
        // The record: fixed values, the dialog's, the transponder; other bits as the
        // free record held them.
        const ChInfo c = newChannelRecord(t, list, i, tpIndex, data.videoPid);
        writeChannelDialogValues(c, data);
        order.setCount(count + 1);
    }
    // The rows after p are renumbered.
    notices_.cellsChanged(ListId::Channels, p, count);
    // Only the new channel is selected.
    selectOnly(ListId::Channels, p);
    if (filter_.active() && filter_.shownRow(p) < 0)
        ui_.statusMessage(msg::kNewChannelHidden);
    markModified();
}

void ChannelCommands::EditChannel()
{
    EditorTables& t = *tables_;
    const int list = t.currentList;
    // The first selected row.
    const int r = selection(ListId::Channels).first();
    if (r < 0) {
        message(msg::kSelectChannel, msg::kCaptionError);
        return;
    }
    // Its record; an entry outside the table designates nothing to edit.
    const int c = t.chList(list).entry(r);
    if (c >= EditorTables::channelCapacity(list))
        return;
    // The dialog from the record; PIDs without their upper three bits.
    const ChInfoView rec = std::as_const(t).channel(list, c);
    ChEditData data;
    data.isRadio = list;
    data.videoPid = rec.videoPid() & ChInfoView::kPidMask;
    data.audioPid = rec.audioPid() & ChInfoView::kPidMask;
    data.pcrPid = rec.pcrPid() & ChInfoView::kPidMask;
    data.chName = channelName(t, list, c);
    data.locked = rec.locked() ? 1 : 0;
    data.codecs = rec.codecs();
    data.serviceId = rec.serviceId();
    // Until it returns a name.
    for (;;) {
        if (!ui_.runChEditDialog(data))
            return;
        if (!data.chName.empty())
            break;
        message(msg::kServiceNameInvalid, msg::kCaptionError);
        data.focusControl = dialogs::kChNameBox;
    }
    // Whole 16-bit PIDs (the upper bits become 0); the name over the old bytes.
    ChInfo w = t.channel(list, c);
    w.setVideoPid(data.videoPid);
    writeChannelDialogValues(w, data);
    // The row, and the favourites rows that may show its name.
    FillChannelRow(list, r);
    if (rowCount(ListId::Favourites) > 0)
        notices_.cellsChanged(ListId::Favourites, 0, rowCount(ListId::Favourites) - 1);
    selectOnly(ListId::Channels, r);
    markModified();
}

void ChannelCommands::DeleteChannel()
{
    EditorTables& t = *tables_;
    const int list = t.currentList;
    const ListSelection sel = selection(ListId::Channels);
    if (sel.empty())
        return;
    const int count = t.orderCount(list);
    if (count <= 0) {
        message(msg::kNoChannel, msg::kCaptionError);
        return;
    }
    // The command deletes the first selected row again and again; since each deletion moves the
    // later rows up by one, that visits the selected rows in ascending order. The whole
    // selection is therefore done in passes over the tables instead of one pass per row.
    std::vector<int> rowsToDelete;
    rowsToDelete.reserve(sel.rows.size());
    for (int r : sel.rows)
        if (r < count)
            rowsToDelete.push_back(r);
    if (rowsToDelete.empty())
        return;
    int newCount = 0;
    {
        RowsScope rows(notices_, ListId::Channels, RowsChange::Reset);
        newCount = removeChannelRows(list, rowsToDelete);
    }
    // Only the row now at the last deleted position stays selected, if there is one.
    const int r = rowsToDelete.back() - static_cast<int>(rowsToDelete.size() - 1);
    selectOnly(ListId::Channels, r < newCount ? r : -1);
    // The favourite list on show loses the deleted channels' entries.
    RefreshFavList();
    reportDeleted(ListId::Channels, static_cast<int>(rowsToDelete.size()));
    markModified();
}

int ChannelCommands::removeChannelRows(int list, const std::vector<int>& rowsToDelete)
{
    EditorTables& t = *tables_;
    const int capacity = EditorTables::channelCapacity(list);
    ChList order = t.chList(list);
    const int count = t.orderCount(list);
    std::vector<char> deleted(static_cast<std::size_t>(capacity), 0);
    for (int r : rowsToDelete)
        if (order.entry(r) < capacity)
            deleted[order.entry(r)] = 1;
    // Every favourite entry of a deleted channel (same type, same record).
    for (int f = 0; f < kFavLists; ++f) {
        for (int k = 0; k < t.fav().favCount(f);) {
            const std::uint16_t e = t.fav().favEntry(f, k);
            const bool matches = static_cast<int>(favEntryIsRadio(e)) == list && favEntryIndex(e) < capacity
                && deleted[static_cast<std::size_t>(favEntryIndex(e))];
            if (matches)
                RemoveFavEntry(f, k); // position k is examined again
            else
                ++k;
        }
    }
    // The records become free (all zero).
    for (int c = 0; c < capacity; ++c)
        if (deleted[static_cast<std::size_t>(c)])
            std::memset(t.channel(list, c).bytes(), 0, kChRecordSize);
    // The order list without the deleted rows; freed entries become 0.
    int newCount = 0;
    std::size_t next = 0;
    for (int p = 0; p < count; ++p) {
        if (next < rowsToDelete.size() && rowsToDelete[next] == p) {
            ++next;
            continue;
        }
        order.setEntry(newCount++, order.entry(p));
    }
    for (int p = newCount; p < count; ++p)
        order.setEntry(p, 0);
    order.setCount(newCount);
    return newCount;
}

bool ChannelCommands::canMoveToTransponder() const
{
    if (selection(ListId::Channels).empty())
        return false;
    for (int r = 0; r < tables_->satRowCount(); ++r)
        if (transponderRows(*tables_, r) > 0)
            return true;
    return false;
}

void ChannelCommands::MoveToTransponder()
{
    EditorTables& t = *tables_;
    const int list = t.currentList;
    const ListSelection sel = selection(ListId::Channels);
    if (sel.empty()) {
        message(msg::kSelectChannel, msg::kCaptionError);
        return;
    }
    const ChListView order = std::as_const(t).chList(list);
    std::vector<int> records;
    for (int r : sel.rows)
        records.push_back(order.entry(r));
    TransponderChoice choice = openingChoice(t, list, records.front());
    if (choice.satRow < 0) {
        message(msg::kNoTransponderToMoveTo, kAppTitle, MessageIcon::Information);
        return;
    }
    if (!ui_.runTransponderChoiceDialog(choice))
        return;
    // A choice outside the satellites' transponder lists moves nothing.
    if (choice.satRow < 0 || choice.satRow >= t.satRowCount() || choice.tpRow < 0
        || choice.tpRow >= transponderRows(t, choice.satRow))
        return;
    const int tp = t.sat(choice.satRow).tpList(choice.tpRow);
    if (moveChannelsToTransponder(t, list, records, tp) == 0)
        return;
    // No row comes or goes: the rows show their new satellite and tuning, and the selection
    // stays on the channels moved. A favourite may be one of them.
    channelCellsChanged();
    if (rowCount(ListId::Favourites) > 0)
        notices_.cellsChanged(ListId::Favourites, 0, rowCount(ListId::Favourites) - 1);
    markModified();
}

} // namespace quillon
