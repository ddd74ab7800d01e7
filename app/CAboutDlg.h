// The About box (dialog template 100): icon, two lines of text and OK.
#pragma once

#include <QDialog>

namespace quillon {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace quillon
