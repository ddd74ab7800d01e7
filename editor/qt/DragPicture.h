// The picture a list drag shows under the cursor: the dragged rows' texts on the yellow
// drag background, at most the first ten and a line counting the rest.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QTableView;

namespace quillon {

// The picture of the given rows (ascending) of table, each column's text from cell(row,
// column), cut with an ellipsis to the column's width.
QPixmap paintDragPicture(const QTableView& table, const std::vector<int>& rows, const std::function<QString(int, int)>& cell);

// Where the cursor holds the picture: a point outside it, so that the picture hangs below
// and right of the cursor, a row lower, and the row under the cursor and its drop
// highlight stay in sight.
QPoint dragPictureHotSpot(const QTableView& table);

} // namespace quillon
