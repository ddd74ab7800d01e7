#include "DragPicture.h"

#include "Messages.h"
#include "QtText.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include <algorithm>

namespace quillon {

namespace {

// The drag image's background; the original mask colour (pure green) never occurs in it.
constexpr QRgb kDragBackground = qRgb(255, 255, 20);
// The drag picture shows the first rows of a larger selection and a line that counts the
// rest, so that it never hides the list the rows are dropped on.
constexpr int kDragRowsShown = 10;

} // namespace

QPixmap paintDragPicture(const QTableView& table, const std::vector<int>& rows, const std::function<QString(int, int)>& cell)
{
    if (rows.empty())
        return {};
    const QHeaderView* header = table.horizontalHeader();
    const int columns = table.model()->columnCount();
    const int rowHeight = table.verticalHeader()->defaultSectionSize();
    int rowsWidth = 0;
    for (int c = 0; c < columns; ++c)
        rowsWidth += header->sectionSize(c);
    const int selected = static_cast<int>(rows.size());
    const int width = std::max(table.viewport()->width(), rowsWidth);
    const int rowsShown = std::min(selected, kDragRowsShown);
    const int more = selected - rowsShown;
    QPixmap pixmap(std::max(1, width), (rowsShown + (more > 0 ? 1 : 0)) * rowHeight);
    pixmap.fill(QColor::fromRgb(kDragBackground));

    QPainter painter(&pixmap);
    QFont font = table.font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics fm(font);
    for (int i = 0; i < rowsShown; ++i) {
        const int row = rows[static_cast<std::size_t>(i)];
        const int y = i * rowHeight;
        int x = 0;
        for (int c = 0; c < columns; ++c) {
            const int w = header->sectionSize(c);
            painter.drawText(QRect(x, y, w, rowHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                fm.elidedText(cell(row, c), Qt::ElideRight, w));
            x += w;
        }
    }
    if (more > 0)
        painter.drawText(QRect(0, rowsShown * rowHeight, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            trText(msg::dragMoreRows(more)));
    return pixmap;
}

QPoint dragPictureHotSpot(const QTableView& table)
{
    const int rowHeight = table.verticalHeader()->defaultSectionSize();
    return QPoint(-rowHeight, -rowHeight);
}

} // namespace quillon
