/*
 * Shows four values of a transponder and hands them back on OK. No box depends on another, so each
 * control is filled as soon as it is created, and the look is needed only during construction. The
 * caller's data is held by reference and must outlive the dialog.
 */
#include "CTpEditDlg.h"

#include "DialogTexts.h"
#include "QtDialogSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace quillon::dialogs {

CTpEditDlg::CTpEditDlg(TpEditData& data, QWidget* parent)
    : QDialog(parent)
    , data_(data)
{
    const TpEditLook look = openTpEdit(data_);
    setUpTemplate(*this, editDialogFont(), 209, 81, look.caption);

    addStatic(*this, QUILLON_TR("DialogTexts", "Frequency"), 7, 9, 35, 8);
    addEdit(*this, kFrequencyBox, 43, 7, 53, 12)->setText(toQString(look.frequency));
    addStatic(*this, QUILLON_TR("DialogTexts", "SymbolRate"), 107, 9, 40, 8);
    addEdit(*this, kSymbolRateBox, 148, 7, 53, 12)->setText(toQString(look.symbolRate));
    addStatic(*this, QUILLON_TR("DialogTexts", "Polar"), 8, 32, 34, 8);
    addCombo(*this, kPolarBox, kPolarItems, 43, 30, 54)->setCurrentIndex(look.polarItem);
    addStatic(*this, QUILLON_TR("DialogTexts", "FEC"), 108, 32, 38, 8);
    addCombo(*this, kFecBox, kFecItems, 148, 30, 54)->setCurrentIndex(look.fecItem);
    QPushButton* ok = addButton(*this, kOkButton, QUILLON_TR("DialogTexts", "OK"), 50, 60, 50, 14);
    ok->setDefault(true);
    QPushButton* cancel = addButton(*this, kCancelButton, QUILLON_TR("DialogTexts", "Cancel"), 112, 60, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CTpEditDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CTpEditDlg::reject);
    fitTemplate(*this);
    // Comes after the boxes have their text, so that the whole value is selected and typing
    // replaces it.
    focusAndSelect(*this, look.focusControl);
}

// Frequency and symbol rate leave as the text typed, with no conversion to numbers here; the two
// combo boxes give item indexes.
TpEditFields CTpEditDlg::fields() const
{
    TpEditFields f;
    f.frequency = fromQString(control<QLineEdit>(*this, kFrequencyBox)->text());
    f.symbolRate = fromQString(control<QLineEdit>(*this, kSymbolRateBox)->text());
    f.polarItem = control<QComboBox>(*this, kPolarBox)->currentIndex();
    f.fecItem = control<QComboBox>(*this, kFecBox)->currentIndex();
    return f;
}

void CTpEditDlg::accept()
{
    // The data must be written before the base accept, which ends a modal run and lets the caller
    // go on to read it.
    acceptTpEdit(data_, fields());
    QDialog::accept();
}

} // namespace quillon::dialogs
