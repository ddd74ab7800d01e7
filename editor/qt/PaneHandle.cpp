/*
 * A bar between panes that turns mouse drags into positions for its owner: it emits dragged and
 * reset but never moves itself. grab_ links the mouse handlers: a left press stores the offset
 * along the drag axis, moves use it, and the release sets it to -1, meaning no drag.
 */
#include "PaneHandle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace quillon {

PaneHandle::PaneHandle(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent)
    , orientation_(orientation)
{
    setCursor(orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    setAttribute(Qt::WA_MouseNoMask);
}

void PaneHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    grab_ = orientation_ == Qt::Horizontal ? p.x() : p.y();
}

void PaneHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (grab_ < 0)
        return;
    // The border follows the pointer, where the button went down on the handle.
    const QPoint inParent = mapToParent(event->position().toPoint());
    // Working in parent coordinates keeps the result right while the handle moves. Grabbed at 3
    // with border_ 0, a pointer at 205 in the parent gives 202.
    emit dragged((orientation_ == Qt::Horizontal ? inParent.x() : inParent.y()) - grab_ + border_);
}

void PaneHandle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        grab_ = -1;
}

void PaneHandle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit reset();
}

void PaneHandle::paintEvent(QPaintEvent* /*event*/)
{
    // The style's own splitter handle, so it looks as splitters do elsewhere.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    if (orientation_ == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}

} // namespace quillon
