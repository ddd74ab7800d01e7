// The transponder dialog (template 140): frequency, symbol rate, polarisation and FEC of
// one transponder. It shows the look of TpEditRules and reads the boxes back on OK; it
// checks nothing itself (the transponder commands do). Qt side of the dialogs layer.
#pragma once

#include "TpEditRules.h"

#include <QDialog>

namespace quillon::dialogs {

class CTpEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTpEditDlg(TpEditData& data, QWidget* parent = nullptr);

    TpEditFields fields() const;

public slots:
    void accept() override;

private:
    TpEditData& data_;
};

} // namespace quillon::dialogs
