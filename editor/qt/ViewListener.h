// The editor view's ear: every notice the session sends (ViewNotices.h) handed to the view's
// handler of the same name, which turns it into model signals, selections, scrolling and
// the texts of the frame's Undo and Redo. One of the editor view's roles (CLineupView.h).
//
// You are here to see which notice reaches which handler; the handlers are the view's.
#pragma once

#include "ViewNotices.h"

namespace quillon {

class CLineupView;

class ViewListener final : public ViewNotices {
public:
    explicit ViewListener(CLineupView& view)
        : view_(view)
    {
    }

    void rowsAboutToChange(ListId list, RowsChange kind, int first, int count) override;
    void rowsChanged(ListId list, RowsChange kind, int first, int count) override;
    void cellsChanged(ListId list, int firstRow, int lastRow) override;
    void selectionChanged(ListId list) override;
    void scrollIntoView(ListId list, int row) override;
    void favChooserChanged() override;
    void currentListChanged() override;
    void cutMarkChanged(ListId list) override;
    void channelFilterChanged() override;
    void focusList(ListId list) override;
    void dropHighlightChanged() override;
    void historyChanged() override;

private:
    CLineupView& view_;
};

} // namespace quillon
