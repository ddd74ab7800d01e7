// One list control of the editor view: a report-style QTableView (grid lines, full-row and
// multiple selection, no row numbers) that hands its double clicks, right clicks, drag
// start and drag events to the form view (CLineupView). Qt side of the editor view.
#pragma once

#include "ListId.h"

#include <QTableView>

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

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPoint toView(QPoint viewportPos) const;

    CLineupView& view_;
    ListId list_;
};

} // namespace quillon
