// The Qt model of one list of the editor view. It stores no rows: rowCount and data ask
// the editor core each time, so a refill is one model reset and a cell always shows the
// tables as they are. The form view (CLineupView) turns the core's change notices into the
// model's begin/end signals here, around the change. The drop line of a drag is the one
// piece of state the model keeps, since the core does not draw.
#pragma once

#include "SessionView.h"

#include <QAbstractTableModel>

namespace quillon {

class CoreListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    inline static constexpr int kNoDropLine = -1;
    // True for a row marked by Cut (drawn dimmed).
    inline static constexpr int kCutRole = Qt::UserRole + 1;

    CoreListModel(const SessionView& core, ListId list, QObject* parent = nullptr);

    ListId list() const { return list_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The core's row notices, passed on as the model's signals.
    void beginChange(RowsChange kind, int first, int count);
    void endChange(RowsChange kind, int first, int count);
    void cellsChanged(int firstRow, int lastRow);
    // The rows marked by Cut changed: every row repaints.
    void cutMarkChanged();

    // Where a drop would land, drawn as a line above this row (rowCount(): below the last
    // row), or none (kNoDropLine).
    void setDropLine(int row) { dropLine_ = row; }
    int dropLine() const { return dropLine_; }

private:
    const SessionView& core_;
    ListId list_;
    int dropLine_ = kNoDropLine;
};

} // namespace quillon
