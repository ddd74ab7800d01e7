// The session's notices on their way to the view, a part of the editing session
// (EditorCore.h): the channel list's notices are turned from order positions into shown rows
// while a filter is on (see the top of EditorCore.h). The other lists' notices, and every
// notice without a filter, pass unchanged. Touch this file for how the view hears of a
// change while a filter is on; a command sends its notices as if there were no filter.
#pragma once

#include "EditorCore.h"

#include <vector>

namespace quillon {

class ShownRows final : public ViewNotices {
public:
    ShownRows(EditorCore& core, ViewNotices& view)
        : core_(core)
        , view_(view)
    {
    }

    void rowsAboutToChange(ListId list, RowsChange kind, int first, int count) override;
    void rowsChanged(ListId list, RowsChange kind, int first, int count) override;
    void cellsChanged(ListId list, int firstRow, int lastRow) override;
    void selectionChanged(ListId list) override;
    void scrollIntoView(ListId list, int row) override;
    void favChooserChanged() override { view_.favChooserChanged(); }
    void currentListChanged() override { view_.currentListChanged(); }
    void channelFilterChanged() override { view_.channelFilterChanged(); }
    void focusList(ListId list) override { view_.focusList(list); }
    void dropHighlightChanged() override { view_.dropHighlightChanged(); }
    void historyChanged() override { view_.historyChanged(); }

    // The channel list's rows may all be different: a Reset pair to the view, unless a
    // change of the rows is under way (its end resets them anyway).
    void resetChannels();

private:
    EditorCore& core_;
    ViewNotices& view_;
    // The open row changes of the channel list, innermost last: whether each was sent on
    // as a Reset of shown rows.
    std::vector<bool> open_;
    int pendingScroll_ = -1; // a position to bring into view when the open change ends
};

} // namespace quillon
