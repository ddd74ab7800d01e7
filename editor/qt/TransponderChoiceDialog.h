// The Channel menu's "Move to Transponder..." dialog: a satellite (those that list
// transponders) and one of its transponders, each shown by its tuning text as the lists show
// it. Reads the tables only.
#pragma once

#include "EditorTables.h"
#include "EditorUi.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quillon {

class TransponderChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // Opens on choice's satellite and transponder row (the first satellite that lists any
    // when choice names none); channels is how many channels move, for the prompt.
    TransponderChoiceDialog(const EditorTables& tables, const TransponderChoice& choice, int channels, QWidget* parent = nullptr);

    // The satellite and transponder picked (valid after Accepted).
    TransponderChoice choice() const;

    QComboBox* satellites() const { return satellites_; }
    QListWidget* transponders() const { return transponders_; }

private:
    // Fills the transponder rows of the satellite chosen in the box and selects row.
    void showTransponders(int row);

    const EditorTables& tables_;
    QComboBox* satellites_ = nullptr;
    QListWidget* transponders_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace quillon
