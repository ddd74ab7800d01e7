// Cut, copy and paste. Copy puts rows on the clipboard as text; Cut also marks them, and
// Paste moves the marked rows within their list or adds marked or copied channels to the
// favourites. The mark lives here because the commands read it; the view only dims it.
#include "ClipboardCommands.h"

#include "EditorCore.h"
#include "ListRows.h"
#include "Messages.h"

#include <algorithm>

namespace quillon {

namespace {

bool takesCut(ListId list)
{
    return list == ListId::Channels || list == ListId::Favourites || list == ListId::Satellites;
}

} // namespace

void ClipboardCommands::Copy(ListId list)
{
    dropHiddenFromSelection();
    if (selection(list).empty())
        return;
    ui_.setClipboardText(copyText(list));
    // Copied channels may be pasted into the favourites; any other copy ends a cut.
    if (list == ListId::Channels)
        setCutMark(CutMark { list, false, selection(list).rows });
    else
        clearCutMark();
}

std::u16string ClipboardCommands::copyText(ListId list) const
{
    std::u16string text;
    const int columns = static_cast<int>(listColumns(list).size());
    for (int row : selection(list).rows) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += u'\t';
            std::u16string cell = cellText(list, row, c);
            std::replace_if(
                cell.begin(), cell.end(), [](char16_t ch) { return ch == u'\t' || ch == u'\n' || ch == u'\r'; }, u' ');
            text += cell;
        }
        text += u'\n';
    }
    return text;
}

void ClipboardCommands::Cut(ListId list)
{
    dropHiddenFromSelection();
    if (!takesCut(list) || selection(list).empty())
        return;
    ui_.setClipboardText(copyText(list));
    setCutMark(CutMark { list, true, selection(list).rows });
}

void ClipboardCommands::Paste(ListId list)
{
    const bool cutHere = cutMark_ && cutMark_->cut && cutMark_->list == list;
    if (list == ListId::Channels && !cutHere) {
        ui_.statusMessage(msg::kPasteMovesCut);
        return;
    }
    if (!cutMark_)
        return;
    // Channels cut or copied join the favourite list on show, as a drop of them there.
    if (list == ListId::Favourites && cutMark_->list == ListId::Channels) {
        const std::vector<int> rows = cutMark_->rows;
        addChannelsToFavourites(pasteRow(ListId::Favourites), rows);
        return;
    }
    if (!cutHere)
        return;
    const reorder::RowMove m = reorder::moveRowsBefore(rowCount(list), cutMark_->rows, pasteRow(list));
    if (applyRowMove(list, m))
        clearCutMark();
}

int ClipboardCommands::pasteRow(ListId list) const
{
    // A click below the last row empties the selection but may leave the focus: no row
    // selected means the end.
    const ListSelection& sel = selection(list);
    if (sel.empty())
        return -1;
    return sel.contains(sel.focus) ? sel.focus : sel.first();
}

std::u16string ClipboardCommands::pasteStepLabel(ListId list) const
{
    if (!cutMark_)
        return std::u16string(msg::kStepChange);
    const std::size_t form = cutMark_->rows.size() > 1 ? 1 : 0;
    switch (list) {
    case ListId::Channels:
        return std::u16string(msg::kStepMoveChannel[form]);
    case ListId::Favourites:
        return std::u16string(cutMark_->list == ListId::Channels ? msg::kStepAddFavourite[form] : msg::kStepMoveFavourite[form]);
    case ListId::Satellites:
        return std::u16string(msg::kStepMoveSatellite[form]);
    case ListId::Transponders:
        break;
    }
    return std::u16string(msg::kStepChange);
}

void ClipboardCommands::clearCutMark()
{
    setCutMark(std::nullopt);
}

void ClipboardCommands::setCutMark(std::optional<CutMark> mark)
{
    const std::optional<ListId> before = cutList();
    cutMark_ = std::move(mark);
    const std::optional<ListId> after = cutList();
    if (before)
        notices_.cutMarkChanged(*before);
    if (after && after != before)
        notices_.cutMarkChanged(*after);
}

std::optional<ListId> ClipboardCommands::cutList() const
{
    if (cutMark_ && cutMark_->cut)
        return cutMark_->list;
    return std::nullopt;
}

bool ClipboardCommands::isCut(ListId list, int row) const
{
    return cutMark_ && cutMark_->cut && cutMark_->list == list
        && std::binary_search(cutMark_->rows.begin(), cutMark_->rows.end(), row);
}

} // namespace quillon
