#include "ListTable.h"

#include "CLineupView.h"
#include "CoreListModel.h"
#include "FormLayout.h"
#include "ListRows.h"
#include "QtText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace quillon {

namespace {

// Blank space left and right of a cell's text.
constexpr int kCellMargin = 3;

// The column that shows channel names, or -1.
int nameColumn(ListId list)
{
    switch (list) {
    case ListId::Channels:
    case ListId::Favourites:
        return 1;
    default:
        return -1;
    }
}

// Draws a cell as the list control does: one line of text, cut with an ellipsis, on the
// selection colour when its row has one. Lighter than the styled delegate's full text
// layout, which matters for the first paint of thousands of rows.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QVariant background = index.data(Qt::BackgroundRole);
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(QPalette::Active, QPalette::Highlight));
        else if (background.isValid())
            painter->fillRect(option.rect, background.value<QBrush>());
        const QVariant foreground = index.data(Qt::ForegroundRole);
        QColor pen = selected      ? option.palette.color(QPalette::Active, QPalette::HighlightedText)
            : foreground.isValid() ? foreground.value<QBrush>().color()
                                   : option.palette.color(QPalette::Active, QPalette::Text);
        // A row marked by Cut is drawn as disabled text, light or dark palette alike; on the
        // selection colour, halfway to it.
        if (index.data(CoreListModel::kCutRole).toBool()) {
            if (selected) {
                const QColor behind = option.palette.color(QPalette::Active, QPalette::Highlight);
                pen = QColor(
                    (pen.red() + behind.red()) / 2, (pen.green() + behind.green()) / 2, (pen.blue() + behind.blue()) / 2);
            } else {
                pen = option.palette.color(QPalette::Disabled, QPalette::Text);
            }
        }
        painter->setPen(pen);
        const QRect text = option.rect.adjusted(kCellMargin, 0, -kCellMargin, 0);
        const auto alignment = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        painter->drawText(text, static_cast<int>(alignment) | Qt::TextSingleLine,
            option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = option.rect;
            focus.state |= QStyle::State_KeyboardFocusChange;
            const QWidget* w = option.widget;
            (w ? w->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, w);
        }
    }

    // A text cut with an ellipsis is shown whole in a tooltip.
    bool helpEvent(
        QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override
    {
        if (event && event->type() == QEvent::ToolTip && index.isValid()) {
            const QString text = index.data(Qt::DisplayRole).toString();
            if (option.fontMetrics.horizontalAdvance(text) > option.rect.width() - 2 * kCellMargin) {
                QToolTip::showText(event->globalPos(), text, view, option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
};

} // namespace

ListTable::ListTable(CLineupView& view, ListId list, QWidget* parent)
    : QTableView(parent)
    , view_(view)
    , list_(list)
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
    // The view sets the widths (setColumnUnits); the header itself imposes no minimum.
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
    setItemDelegate(new CellDelegate(this));
    // The platform sends drag moves only when the pointer moves; a pointer held still at an
    // edge keeps the list scrolling through this timer instead.
    setAutoScroll(false);
    // A column edge the user drags makes the widths the user's (setUserColumnWidths).
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (fitting_ || !headerPressed_)
            return;
        std::vector<int> widths;
        for (int c = 0; c < model()->columnCount(); ++c)
            widths.push_back(columnWidth(c));
        userWidths_ = std::move(widths);
        emit columnsResized();
    });
    dragScroll_.setInterval(kDragScrollInterval);
    connect(&dragScroll_, &QTimer::timeout, this, &ListTable::dragScrollTick);
}

void ListTable::setColumnUnits(std::span<const int> units)
{
    columnUnits_.assign(units.begin(), units.end());
    fitColumns();
}

int ListTable::minimumColumnWidth(int column) const
{
    const auto columns = listColumns(list_);
    int width = horizontalHeader()->sectionSizeHint(column);
    if (column >= 0 && column < static_cast<int>(columns.size())) {
        const std::u16string_view widest = columns[static_cast<std::size_t>(column)].widest;
        if (!widest.empty())
            width = std::max(width, fontMetrics().horizontalAdvance(toQString(widest)) + 2 * kCellMargin + 2);
    }
    // A channel's name: about twelve characters.
    if (column == nameColumn(list_))
        width = std::max(width, fontMetrics().averageCharWidth() * 12 + 2 * kCellMargin);
    return width;
}

int ListTable::neededWidth() const
{
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const int columns = static_cast<int>(listColumns(list_).size());
    for (int c = 0; c < columns; ++c)
        width += minimumColumnWidth(c);
    return width;
}

bool ListTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            headerPressed_ = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            headerPressed_ = false;
    }
    return QTableView::eventFilter(watched, event);
}

void ListTable::setUserColumnWidths(const std::vector<int>& widths)
{
    userWidths_ = widths;
    if (userWidths_.empty()) {
        fitColumns();
        return;
    }
    fitting_ = true;
    for (int c = 0; c < static_cast<int>(userWidths_.size()); ++c)
        setColumnWidth(c, std::max(userWidths_[static_cast<std::size_t>(c)], 4));
    fitting_ = false;
}

void ListTable::resizeEvent(QResizeEvent* event)
{
    // Also reached when a scroll bar comes or goes and the visible width changes with it.
    QTableView::resizeEvent(event);
    fitColumns();
}

void ListTable::fitColumns()
{
    if (columnUnits_.empty() || fitting_ || !userWidths_.empty())
        return;
    fitting_ = true;
    std::vector<int> minimums;
    for (int c = 0; c < static_cast<int>(columnUnits_.size()); ++c)
        minimums.push_back(minimumColumnWidth(c));
    const std::vector<int> widths = fitColumnWidths(columnUnits_, minimums, viewport()->width());
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        if (columnWidth(c) != widths[static_cast<std::size_t>(c)])
            setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    }
    fitting_ = false;
}

void ListTable::startDrag(Qt::DropActions /*supportedActions*/)
{
    view_.startDrag(list_);
}

void ListTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        view_.session().doubleClick(list_);
}

void ListTable::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    view_.showContextMenu(list_);
}

QPoint ListTable::toView(QPoint viewportPos) const
{
    return viewport()->mapTo(&view_, viewportPos);
}

int ListTable::dragScrollStep(QPoint viewportPos) const
{
    const int height = viewport()->height();
    const int rowHeight = std::max(1, verticalHeader()->defaultSectionSize());
    // The edge zone: two and a half rows, at most a quarter of the list.
    const int zone = std::max(1, std::min(rowHeight * 5 / 2, height / 4));
    int depth = 0; // how far into the zone, 1 .. zone
    int direction = 0;
    if (viewportPos.y() < zone) {
        depth = zone - std::max(viewportPos.y(), 0);
        direction = -1;
    } else if (viewportPos.y() >= height - zone) {
        depth = std::min(viewportPos.y(), height - 1) - (height - zone) + 1;
        direction = 1;
    }
    if (direction == 0)
        return 0;
    // From one row per tick at the inner border to 40 at the very edge (1,000 rows a second).
    const double nearness = static_cast<double>(depth) / zone;
    return direction * (1 + static_cast<int>(39 * nearness * nearness * nearness));
}

void ListTable::trackDragScroll(QPoint viewportPos)
{
    dragPos_ = viewportPos;
    if (dragScrollStep(viewportPos) == 0)
        dragScroll_.stop();
    else if (!dragScroll_.isActive())
        dragScroll_.start();
}

void ListTable::dragScrollTick()
{
    const int step = view_.session().dragging() ? dragScrollStep(dragPos_) : 0;
    if (step == 0) {
        dragScroll_.stop();
        return;
    }
    // The scroll bar counts rows, or pixels where the style scrolls by pixel; then the drop
    // target is the row now under the still pointer.
    QScrollBar* bar = verticalScrollBar();
    const int unit = verticalScrollMode() == ScrollPerPixel ? verticalHeader()->defaultSectionSize() : 1;
    bar->setValue(bar->value() + step * unit);
    view_.dragMoveTo(toView(dragPos_));
}

void ListTable::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void ListTable::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(kListRowsMime) || !view_.session().dragging()) {
        event->ignore();
        dragScroll_.stop();
        return;
    }
    event->acceptProposedAction();
    trackDragScroll(event->position().toPoint());
    view_.dragMoveTo(toView(event->position().toPoint()));
}

void ListTable::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
    dragScroll_.stop();
    // Off this list: until another list takes the drag, the cursor is over no list.
    if (view_.session().dragging())
        view_.session().TrackDrag(std::nullopt, -1);
}

void ListTable::dropEvent(QDropEvent* event)
{
    dragScroll_.stop();
    if (!event->mimeData()->hasFormat(kListRowsMime) || !view_.session().dragging()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    view_.dropAt(toView(event->position().toPoint()));
}

void ListTable::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const auto* m = qobject_cast<const CoreListModel*>(model());
    const int line = m ? m->dropLine() : CoreListModel::kNoDropLine;
    if (line == CoreListModel::kNoDropLine)
        return;
    // The drop place: a line between the rows where the dragged rows will land.
    const int rows = m->rowCount();
    int y = 0;
    if (line < rows)
        y = rowViewportPosition(line);
    else if (rows > 0)
        y = rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    QPainter painter(viewport());
    const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
    painter.fillRect(QRect(0, y - kDropLineWidth / 2, viewport()->width(), kDropLineWidth), colour);
    // Small end marks keep the line apart from the grid.
    painter.fillRect(QRect(0, y - kDropLineWidth * 2, kDropLineWidth, kDropLineWidth * 4), colour);
    painter.fillRect(
        QRect(viewport()->width() - kDropLineWidth, y - kDropLineWidth * 2, kDropLineWidth, kDropLineWidth * 4), colour);
}

} // namespace quillon
