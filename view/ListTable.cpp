#include "ListTable.h"

#include "CLineupView.h"

#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>

namespace quillon {

ListTable::ListTable(CLineupView& view, ListId list, QWidget* parent) : QTableView(parent), view_(view), list_(list)
{
    setObjectName(QString::number(static_cast<int>(list)));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    verticalHeader()->hide();
    // Rows of one text line, all alike, so thousands of rows lay out at once.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(false);
    // The layout gives columns any width, however narrow the window.
    horizontalHeader()->setMinimumSectionSize(0);
    // The selection keeps its colours while another control has the focus.
    QPalette p = palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight, p.brush(QPalette::Active, QPalette::Highlight));
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText, p.brush(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    // Drags start in the channel, favourites and satellite lists; every list takes drops
    // (the core decides what a drop does).
    setDragEnabled(list != ListId::Transponders);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
}

void ListTable::startDrag(Qt::DropActions /*supportedActions*/) { view_.startDrag(list_); }

void ListTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        view_.core().doubleClick(list_);
}

void ListTable::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    view_.showContextMenu(list_);
}

QPoint ListTable::toView(QPoint viewportPos) const { return viewport()->mapTo(&view_, viewportPos); }

void ListTable::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasFormat(kListRowsMime) || !view_.core().dragging()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    view_.dragMoveTo(toView(event->position().toPoint()));
}

void ListTable::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(kListRowsMime) || !view_.core().dragging()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    view_.dragMoveTo(toView(event->position().toPoint()));
}

void ListTable::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
    // Off this list: until another list takes the drag, the cursor is over no list.
    if (view_.core().dragging())
        view_.core().TrackDrag(std::nullopt, -1);
}

void ListTable::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(kListRowsMime) || !view_.core().dragging()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    view_.dropAt(toView(event->position().toPoint()));
}

} // namespace quillon
