// How the editor core tells the view what changed, so the view can repaint and mirror the
// selection. Rows are computed from the tables on demand (ListRows.h), so a notice carries
// no row data. A change of rows comes as a pair around the change: rowsAboutToChange
// before the tables change, rowsChanged after (a Qt model maps them onto
// beginResetModel/endResetModel or beginInsertRows/endInsertRows ...). A command on a
// whole selection sends one Reset pair per list, never one notice per row.
//
// Every member has an empty default, so a view or a test overrides only what it needs.
#pragma once

#include "ListId.h"

namespace quillon {

enum class RowsChange {
    Reset, // any change: count and every row
    Insert, // rows [first, first + count) are new
    Remove, // rows [first, first + count) go away
};

class ViewNotices {
public:
    virtual ~ViewNotices() = default;

    virtual void rowsAboutToChange(ListId /*list*/, RowsChange /*kind*/, int /*first*/, int /*count*/) { }
    virtual void rowsChanged(ListId /*list*/, RowsChange /*kind*/, int /*first*/, int /*count*/) { }
    // The texts of rows firstRow..lastRow changed; the row count did not.
    virtual void cellsChanged(ListId /*list*/, int /*firstRow*/, int /*lastRow*/) { }
    // The selected rows or the focused row of a list changed; read EditorCore::selection.
    virtual void selectionChanged(ListId /*list*/) { }
    // Bring this row fully into view.
    virtual void scrollIntoView(ListId /*list*/, int /*row*/) { }
    // The favourite-list chooser's items or its chosen item changed.
    virtual void favChooserChanged() { }
    // The TV/radio selector's item changed (currentList).
    virtual void currentListChanged() { }
    // The rows marked by Cut changed in list (drawn dimmed); read EditorCore::isCut.
    virtual void cutMarkChanged(ListId /*list*/) { }

    // ----- Navigation and drag and drop
    // Give this list the keyboard focus.
    virtual void focusList(ListId /*list*/) { }
    // The drop highlight moved; read EditorCore::dropHighlight.
    virtual void dropHighlightChanged() { }

    // ----- Undo and redo
    // What Undo and Redo would do changed; read EditorCore::canUndo, undoLabel ...
    virtual void historyChanged() { }
};

} // namespace quillon
