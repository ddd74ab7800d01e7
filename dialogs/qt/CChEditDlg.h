// The channel dialog (template 130): name, PIDs, codecs, parental lock and the service id
// of one channel. It shows the opening look of ChEditRules and runs its OK processing;
// the channel commands own the data. Qt side of the dialogs layer.
#pragma once

#include "ChEditRules.h"

#include <QDialog>

namespace quillon::dialogs {

class CChEditDlg : public QDialog {
    Q_OBJECT
public:
    // The dialog shows data as it is now and, on OK, leaves the entered values in it.
    explicit CChEditDlg(ChEditData& data, QWidget* parent = nullptr);

    // What the controls hold now.
    ChEditFields fields() const;

public slots:
    void accept() override;

private:
    void showLook(const ChEditLook& look);

    ChEditData& data_;
};

} // namespace quillon::dialogs
