// The satellite dialog (template 138): name and antenna settings of one satellite, in its
// Add or Edit look. It shows the look of SatEditRules, follows the LNB type box and runs
// the OK processing; the satellite commands own the data. Qt side of the dialogs layer.
#pragma once

#include "SatEditRules.h"

#include <QDialog>

namespace quillon::dialogs {

class CSatEditDlg : public QDialog {
    Q_OBJECT
public:
    // Opening sets the Add look's oscillators into data, as the dialog's opening does.
    explicit CSatEditDlg(SatEditData& data, QWidget* parent = nullptr);

    SatEditFields fields() const;

public slots:
    void accept() override;

private:
    void lnbTypeChosen(int item);
    void showLnbFreq();

    SatEditData& data_;
    SatEditLook look_;
};

} // namespace quillon::dialogs
