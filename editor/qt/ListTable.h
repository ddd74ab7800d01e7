// One list control of the editor view: a report-style QTableView (grid lines, full-row and
// multiple selection, no row numbers) that hands its double clicks, right clicks, drag
// start and drag events to the form view (CLineupView). Qt side of the editor view.
#pragma once

#include "ListId.h"

#include <QPoint>
#include <QTableView>
#include <QTimer>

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
    // number (ColumnSpec::widest) when that is wider. A name column also keeps room for a
    // short name, so that in a narrow list the names keep their room before the other texts.
    int minimumColumnWidth(int column) const;
    // The width the list needs to show every column at its narrowest without a sideways
    // scroll bar: the columns, the frame and room for a vertical scroll bar.
    int neededWidth() const;
    // Widths the user set by dragging a column edge; from then on they stay as set whatever
    // the list's width. Empty: the widths follow the list's width (setColumnUnits).
    const std::vector<int>& userColumnWidths() const { return userWidths_; }
    void setUserColumnWidths(const std::vector<int>& widths);

signals:
    // The user dragged a column edge.
    void columnsResized();

public:
    // Rows the list scrolls per tick (negative: up) while a drag hangs at viewportPos: none
    // away from the edges, more the nearer the pointer is to the top or bottom edge.
    int dragScrollStep(QPoint viewportPos) const;
    static constexpr int kDragScrollInterval = 40; // ms between scroll steps
    static constexpr int kDropLineWidth = 2; // px, the line where a drop would land

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint toView(QPoint viewportPos) const;
    void fitColumns();
    // A drag over the list: scroll when it hangs at an edge; one tick of that scroll.
    void trackDragScroll(QPoint viewportPos);
    void dragScrollTick();

    CLineupView& view_;
    ListId list_;
    std::vector<int> columnUnits_;
    bool fitting_ = false;
    std::vector<int> userWidths_;
    bool headerPressed_ = false; // the mouse button is down on the header
    QTimer dragScroll_;
    QPoint dragPos_; // the drag's last position in the viewport
};

} // namespace quillon
