// The list refills. Rows are computed from the tables, so a refill is a Reset notice plus
// what emptying and refilling a list control does to its selection: nothing stays selected.
#include "ListRefills.h"

#include "EditorCore.h"
#include "ListRows.h"

namespace quillon {

void ListRefills::RefreshSatList()
{
    resetRows(ListId::Satellites);
    clearSelection(ListId::Satellites);
}

void ListRefills::RefreshTpList()
{
    // During a drag the transponder list keeps its rows.
    if (dragging())
        return;
    {
        RowsScope rows(notices_, ListId::Transponders, RowsChange::Reset);
        // Exactly one satellite selected: its transponders (none when its tpCount is
        // above 200, see ListRows). Several, or none: the list stays empty.
        const ListSelection& sats = selection(ListId::Satellites);
        tpListSat_ = sats.size() == 1 ? sats.first() : -1;
    }
    // Every row went, and with it the selection.
    clearSelection(ListId::Transponders);
}

void ListRefills::RefreshChannelList()
{
    resetRows(ListId::Channels);
    clearSelection(ListId::Channels);
}

void ListRefills::FillChannelRow(int /*list*/, int p)
{
    // The row's texts come from the current order list; the view only repaints.
    if (p >= 0 && p < rowCount(ListId::Channels))
        notices_.cellsChanged(ListId::Channels, p, p);
}

void ListRefills::FillFavChooser()
{
    favChoice_ = 0;
    notices_.favChooserChanged();
}

void ListRefills::RefreshFavList()
{
    resetRows(ListId::Favourites);
    clearSelection(ListId::Favourites);
}

} // namespace quillon
