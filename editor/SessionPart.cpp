// Each name of SessionPart.h passed on to the session or to the part that owns it.
#include "SessionPart.h"

#include "EditorCore.h"
#include "ShownRows.h"

namespace quillon {

// Keeps its arguments so that the destructor announces the same list, kind and range. The table
// write belongs between the two notices, inside the block that holds the scope.
RowsScope::RowsScope(ViewNotices& n, ListId list, RowsChange kind, int first, int count)
    : n_(n)
    , list_(list)
    , kind_(kind)
    , first_(first)
    , count_(count)
{
    n_.rowsAboutToChange(list_, kind_, first_, count_);
}

// Runs on an early return or a thrown exception too, so the first notice gets its partner.
// AddSatellite and DeleteSatellite shift the selection only after this, when the new rows have
// been announced.
RowsScope::~RowsScope()
{
    n_.rowsChanged(list_, kind_, first_, count_);
}

// Binds references and reads nothing through them, so the session must outlive the part. Since
// tables_ refers to the session's pointer itself, tables put in its place are seen by each part at
// once.
SessionPart::SessionPart(EditorCore& session)
    : session_(session)
    , tables_(session.tables_)
    , ui_(session.ui_)
    , notices_(session.notices_)
    , viewNotices_(session.viewNotices_)
    , shownRows_(session.shownRows_)
    , filter_(session.filter_)
    , caseFolding_(session.caseFolding_)
    , favChoice_(session.favChoice_)
    , tpListSat_(session.tpListSat_)
{
}

int SessionPart::currentList() const
{
    return session_.currentList();
}
int SessionPart::rowCount(ListId list) const
{
    return session_.rowCount(list);
}
std::u16string SessionPart::cellText(ListId list, int row, int column) const
{
    return session_.cellText(list, row, column);
}
void SessionPart::setSelection(ListId list, std::vector<int> rows, int focus)
{
    session_.setSelection(list, std::move(rows), focus);
}
void SessionPart::selectChannelList(int list)
{
    session_.selectChannelList(list);
}
void SessionPart::chooseFavList(int n)
{
    session_.chooseFavList(n);
}
void SessionPart::message(const UiText& text, std::u16string_view caption, MessageIcon icon)
{
    session_.message(text, caption, icon);
}
void SessionPart::channelCellsChanged()
{
    // Adding, editing or deleting a satellite ends here because channel rows show satellite names,
    // though no channel row was added or removed.
    session_.channelCellsChanged();
}

void SessionPart::resetRows(ListId list)
{
    // A reset concerns the whole list, so first and count are 0. A single inserted or removed row
    // goes through RowsScope instead.
    notices_.rowsAboutToChange(list, RowsChange::Reset, 0, 0);
    notices_.rowsChanged(list, RowsChange::Reset, 0, 0);
}

const ListSelection& SessionPart::selection(ListId list) const
{
    // A live reference, not a copy: a later shift or clear shows through it, so a caller that
    // needs the former rows copies them first.
    return session_.selections_.selection(list);
}
ListSelection& SessionPart::selectionRef(ListId list)
{
    return session_.selections_.selectionRef(list);
}
void SessionPart::clearSelection(ListId list)
{
    session_.selections_.clearSelection(list);
}
void SessionPart::selectOnly(ListId list, int row)
{
    session_.selections_.selectOnly(list, row);
}
void SessionPart::addToSelection(ListId list, int row)
{
    session_.selections_.addToSelection(list, row);
}
void SessionPart::shiftSelectionForInsert(ListId list, int p)
{
    session_.selections_.shiftSelectionForInsert(list, p);
}
void SessionPart::shiftSelectionForRemove(ListId list, int r)
{
    // DeleteSatellite's loop depends on the removed row leaving the selection: with rows 2 and 5
    // selected, removing 2 leaves 4, which the next pass takes.
    session_.selections_.shiftSelectionForRemove(list, r);
}
// After a command changed the satellite selection: the transponder list follows it.
void SessionPart::satelliteSelectionChanged()
{
    // Selections sends its notice but refills nothing, hence this separate call.
    session_.refills_.RefreshTpList();
}

void SessionPart::markModified()
{
    // The satellite commands call this last, past their early returns, so a cancelled dialog never
    // gets here.
    session_.undo_.markModified();
}
void SessionPart::mergeWithLastStep()
{
    session_.undo_.mergeWithLastStep();
}
std::u16string SessionPart::stepLabel(const StepLabel& label, int n) const
{
    return session_.undo_.stepLabel(label, n);
}
bool SessionPart::canUndo() const
{
    return session_.undo_.canUndo();
}
bool SessionPart::canRedo() const
{
    return session_.undo_.canRedo();
}

void SessionPart::RefreshSatList()
{
    session_.refills_.RefreshSatList();
}
void SessionPart::RefreshTpList()
{
    session_.refills_.RefreshTpList();
}
void SessionPart::RefreshChannelList()
{
    session_.refills_.RefreshChannelList();
}
void SessionPart::FillChannelRow(int list, int p)
{
    session_.refills_.FillChannelRow(list, p);
}
void SessionPart::FillFavChooser()
{
    session_.refills_.FillFavChooser();
}
void SessionPart::RefreshFavList()
{
    session_.refills_.RefreshFavList();
}

int SessionPart::CountChannelsOn(const std::function<bool(int tpIndex)>& test) const
{
    // Counts order entries of both lists, not just the one on show: a record entered twice counts
    // twice. DeleteSatellite refuses from 1 upwards.
    return session_.satellites_.CountChannelsOn(test);
}
void SessionPart::ReleaseTransponder(int t)
{
    // Ignores a slot outside 0 to kTpCapacity - 1. It does not look for channels still on the
    // slot; DeleteSatellite counts them beforehand.
    session_.satellites_.ReleaseTransponder(t);
}
int SessionPart::removeChannelRows(int list, const std::vector<int>& rows)
{
    return session_.channels_.removeChannelRows(list, rows);
}
void SessionPart::RemoveFavEntry(int n, int k)
{
    session_.favEntries_.RemoveFavEntry(n, k);
}
bool SessionPart::reorderChannels(std::span<const int> rows, std::span<const int> order)
{
    // Serves the channel list on show, whose selection moves along; ImportChannelOrder writes the
    // other list with applyRowOrder.
    return session_.bulk_.reorderChannels(rows, order);
}
bool SessionPart::dropHiddenFromSelection()
{
    return session_.filterCommands_.dropHiddenFromSelection();
}
void SessionPart::revealChannel(int p)
{
    session_.filterCommands_.revealChannel(p);
}
void SessionPart::clearChannelFilter()
{
    session_.filterCommands_.clearChannelFilter();
}
bool SessionPart::filterActive() const
{
    return session_.filterCommands_.filterActive();
}
int SessionPart::viewPosition(ListId list, int row) const
{
    return session_.filterCommands_.viewPosition(list, row);
}
void SessionPart::reportDeleted(ListId list, int count)
{
    // DeleteSatellite calls this once after its loop, with the total, and not at all when nothing
    // was deleted.
    session_.moves_.reportDeleted(list, count);
}
bool SessionPart::applyRowMove(ListId list, const reorder::RowMove& m)
{
    return session_.moves_.applyRowMove(list, m);
}
void SessionPart::joinChannelsToFavList(int n, int k, std::span<const int> rows)
{
    session_.favourites_.joinChannelsToFavList(n, k, rows);
}
void SessionPart::joinSelectionToFavList(int n, int k)
{
    session_.favourites_.joinSelectionToFavList(n, k);
}
void SessionPart::ShowFavList(int n)
{
    session_.favourites_.ShowFavList(n);
}
void SessionPart::addChannelsToFavourites(int t, std::span<const int> rows)
{
    // The span owns nothing: the array behind rows must stay in place until the call returns.
    session_.drag_.addChannelsToFavourites(t, rows);
}
bool SessionPart::dragging() const
{
    return session_.drag_.dragging();
}
void SessionPart::clearCutMark()
{
    session_.clipboard_.clearCutMark();
}

} // namespace quillon
