/*
 * Passes each notice straight on to the view, synchronously and with its arguments unchanged. It
 * keeps no state besides the view reference, so the view acts on notices in exactly the order the
 * session sends them, and that view must outlive this object.
 */
#include "ViewListener.h"

#include "CLineupView.h"

namespace quillon {

// Takes the same four arguments as rowsChanged(); nothing here checks that the two calls pair up.
void ViewListener::rowsAboutToChange(ListId list, RowsChange kind, int first, int count)
{
    view_.rowsAboutToChange(list, kind, first, count);
}

void ViewListener::rowsChanged(ListId list, RowsChange kind, int first, int count)
{
    view_.rowsChanged(list, kind, first, count);
}

void ViewListener::cellsChanged(ListId list, int firstRow, int lastRow)
{
    view_.cellsChanged(list, firstRow, lastRow);
}

void ViewListener::selectionChanged(ListId list)
{
    view_.selectionChanged(list);
}

void ViewListener::scrollIntoView(ListId list, int row)
{
    view_.scrollIntoView(list, row);
}

void ViewListener::favChooserChanged()
{
    view_.favChooserChanged();
}

void ViewListener::currentListChanged()
{
    view_.currentListChanged();
}

void ViewListener::cutMarkChanged(ListId list)
{
    view_.cutMarkChanged(list);
}

void ViewListener::channelFilterChanged()
{
    view_.channelFilterChanged();
}

void ViewListener::focusList(ListId list)
{
    view_.focusList(list);
}

void ViewListener::dropHighlightChanged()
{
    view_.dropHighlightChanged();
}

void ViewListener::historyChanged()
{
    view_.historyChanged();
}

} // namespace quillon
