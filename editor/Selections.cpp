/*
 * Changes the stored selection of one list, then sends selectionChanged for it. Clearing,
 * selecting one row and shifting send nothing when the selection stays as it was, while adding a
 * row notifies on each call.
 */
#include "Selections.h"

namespace quillon {

void Selections::clearSelection(ListId list)
{
    ListSelection& sel = selectionRef(list);
    if (sel.rows.empty() && sel.focus == -1)
        return;
    sel = ListSelection {};
    notices_.selectionChanged(list);
}

void Selections::selectOnly(ListId list, int row)
{
    ListSelection& sel = selectionRef(list);
    ListSelection next;
    // A negative row leaves next as constructed, the state clearSelection stores; row 0 is an
    // ordinary row.
    if (row >= 0) {
        next.rows = { row };
        next.focus = row;
    }
    if (sel == next)
        return;
    sel = std::move(next);
    notices_.selectionChanged(list);
}

void Selections::addToSelection(ListId list, int row)
{
    selectionRef(list).add(row);
    notices_.selectionChanged(list);
}

void Selections::shiftSelectionForInsert(ListId list, int p)
{
    if (selectionRef(list).shiftForInsert(p))
        notices_.selectionChanged(list);
}

void Selections::shiftSelectionForRemove(ListId list, int r)
{
    if (selectionRef(list).shiftForRemove(r))
        notices_.selectionChanged(list);
}

} // namespace quillon
