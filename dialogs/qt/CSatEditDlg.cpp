/*
 * Builds the satellite form in two passes: the controls are created and placed first, then filled
 * from the look that openSatEdit computed. From then on a choice in the LNB type box goes through
 * changeLnbType, and showLnbFreq redraws the frequency box from the look. On OK, fields collects
 * the boxes and acceptSatEdit decides whether the dialog may close. The caller's data is held by
 * reference and must outlive the dialog.
 */
#include "CSatEditDlg.h"

#include "DialogTexts.h"
#include "QtDialogSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quillon::dialogs {

// The look is computed before the body runs, because the caption, the name limit and the opening
// items below all come from it.
CSatEditDlg::CSatEditDlg(SatEditData& data, QWidget* parent)
    : QDialog(parent)
    , data_(data)
    , look_(openSatEdit(data))
{
    setUpTemplate(*this, editDialogFont(), 152, 186, look_.caption);

    // The labels stand at x = 7 on the row of their control.
    addStatic(*this, QUILLON_TR("DialogTexts", "Satellite Name"), 7, 9, 55, 8);
    QLineEdit* name = addEdit(*this, kSatNameBox, 64, 7, 81, 12);
    addStatic(*this, QUILLON_TR("DialogTexts", "LNB Type"), 7, 26, 55, 8);
    QComboBox* lnbType = addCombo(*this, kLnbTypeBox, kLnbTypeItems, 64, 24, 81);
    addStatic(*this, QUILLON_TR("DialogTexts", "LNB Freq"), 7, 44, 55, 8);
    addEdit(*this, kLnbFreqBox, 64, 42, 81, 12);
    addStatic(*this, QUILLON_TR("DialogTexts", "DiSEqC"), 7, 64, 55, 8);
    addCombo(*this, kDiseqcBox, kDiseqcItems, 64, 62, 81);
    addStatic(*this, QUILLON_TR("DialogTexts", "22Khz Tone"), 7, 84, 55, 8);
    addCombo(*this, kTone22kBox, kOffOnItems, 64, 82, 81);
    addStatic(*this, QUILLON_TR("DialogTexts", "0/12 Switch"), 7, 104, 55, 8);
    addCombo(*this, kSwitch12vBox, kOffOnItems, 64, 102, 81);
    addStatic(*this, QUILLON_TR("DialogTexts", "LNB Power"), 7, 124, 55, 8);
    addCombo(*this, kLnbPowerBox, kOffOnItems, 64, 122, 81);
    // The search mode box exists but is never shown or used.
    QLabel* searchLabel = addStatic(*this, QUILLON_TR("DialogTexts", "Search Mode"), 7, 144, 55, 8);
    QComboBox* searchMode = addCombo(*this, kSearchModeBox, kSearchModeItems, 64, 142, 81);
    // Hiding has to happen before fitTemplate: a hidden control asks for no extra width there, so
    // a long translation of this row cannot widen the dialog.
    for (QWidget* w : { static_cast<QWidget*>(searchLabel), static_cast<QWidget*>(searchMode) }) {
        w->setVisible(false);
        w->setEnabled(false);
    }
    QPushButton* ok = addButton(*this, kOkButton, QUILLON_TR("DialogTexts", "OK"), 23, 165, 50, 14);
    ok->setDefault(true);
    QPushButton* cancel = addButton(*this, kCancelButton, QUILLON_TR("DialogTexts", "Cancel"), 78, 165, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CSatEditDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CSatEditDlg::reject);
    fitTemplate(*this);

    // QLineEdit applies the limit to text set by code too, so a longer name is shown cut, and
    // fields reads back the cut form.
    name->setMaxLength(look_.nameBoxLimit);
    name->setText(toQString(look_.satName));
    lnbType->setCurrentIndex(look_.lnbTypeItem);
    showLnbFreq();
    control<QComboBox>(*this, kDiseqcBox)->setCurrentIndex(look_.diseqcItem);
    control<QComboBox>(*this, kTone22kBox)->setCurrentIndex(look_.tone22kItem);
    control<QComboBox>(*this, kSwitch12vBox)->setCurrentIndex(look_.switch12vItem);
    control<QComboBox>(*this, kLnbPowerBox)->setCurrentIndex(look_.lnbPowerItem);
    // The hidden box is filled as well, because fields reads its index; the user cannot change it,
    // so OK hands back the item set here.
    searchMode->setCurrentIndex(look_.searchModeItem);
    // Only a choice of the user switches the LNB type, not the filling above.
    connect(lnbType, &QComboBox::activated, this, &CSatEditDlg::lnbTypeChosen);
    // Selecting comes after the filling, since setText drops a selection made earlier.
    focusAndSelect(*this, look_.focusControl);
}

// Overwrites whatever was typed in the frequency box with the look's text, at opening and after
// each choice of an LNB type.
void CSatEditDlg::showLnbFreq()
{
    auto* freq = control<QLineEdit>(*this, kLnbFreqBox);
    freq->setEnabled(look_.lnbFreqEnabled);
    freq->setText(toQString(look_.lnbFreq));
}

void CSatEditDlg::lnbTypeChosen(int item)
{
    changeLnbType(data_, look_, item);
    showLnbFreq();
}

// Each control is looked up by id and used without a null check, so every id here must belong to a
// control of the same class made in the constructor. A combo box with nothing chosen reads as -1.
SatEditFields CSatEditDlg::fields() const
{
    SatEditFields f;
    f.satName = fromQString(control<QLineEdit>(*this, kSatNameBox)->text());
    f.lnbTypeItem = control<QComboBox>(*this, kLnbTypeBox)->currentIndex();
    f.lnbFreq = fromQString(control<QLineEdit>(*this, kLnbFreqBox)->text());
    f.diseqcItem = control<QComboBox>(*this, kDiseqcBox)->currentIndex();
    f.tone22kItem = control<QComboBox>(*this, kTone22kBox)->currentIndex();
    f.switch12vItem = control<QComboBox>(*this, kSwitch12vBox)->currentIndex();
    f.lnbPowerItem = control<QComboBox>(*this, kLnbPowerBox)->currentIndex();
    f.searchModeItem = control<QComboBox>(*this, kSearchModeBox)->currentIndex();
    return f;
}

void CSatEditDlg::accept()
{
    // An error keeps the dialog open with the entries as typed, and showFieldError moves the focus
    // to the control the error names.
    if (const auto error = acceptSatEdit(data_, fields())) {
        showFieldError(*this, *error);
        return;
    }
    QDialog::accept();
}

} // namespace quillon::dialogs
