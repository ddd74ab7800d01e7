// One list control of the editor view: a report-style QTableView (grid lines, full-row and
// multiple selection, no row numbers) that hands its double clicks, right clicks, drag
// start and drag events to the form view (CLineupView). Qt side of the editor view.
#pragma once

#include "ListId.h"

#include <QTableView>

#include <span>
#include <vector>

namespace quillon {

class CLineupView;

// The MIME type of a drag of list rows inside the view; it carries no data, the core knows
// the source and its selection.
inline constexpr char kListRowsMime[] = "application/x-quillon-list-rows";

class ListTable : public QTableView {
    Q_OBJECT
public:
    ListTable(CLineupView& view, ListId list, QWidget* parent);
    ListId list() const { return list_; }
    // The columns' shares of the visible width, in column units; the widths follow the
    // visible width on every resize, none narrower than its header text.
    void setColumnUnits(std::span<const int> units);
    // The narrowest a column gets: its header text with the header's margins, or its widest
    // number (ColumnSpec::widest) when that is wider.
    int minimumColumnWidth(int column) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPoint toView(QPoint viewportPos) const;
    void fitColumns();

    CLineupView& view_;
    ListId list_;
    std::vector<int> columnUnits_;
    bool fitting_ = false;
};

} // namespace quillon
