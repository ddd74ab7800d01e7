/*
 * Puts two number dialogs on one base, which builds the controls, shows the opening text and
 * checks the entry on OK. The derived constructors only choose ids, texts and positions. The
 * caller's data is held by reference and must outlive the dialog.
 */
#include "NumberDialogs.h"

#include "QtDialogSupport.h"

#include <QLineEdit>
#include <QPushButton>

namespace quillon::dialogs {

// Creates no controls: a derived constructor must call build, because accept looks up the edit box
// by editId_ and uses it unchecked.
NumberDialogBase::NumberDialogBase(NumberData& data, int editId, QWidget* parent)
    : QDialog(parent)
    , data_(data)
    , editId_(editId)
{
}

void NumberDialogBase::build(int height, std::u16string_view caption, std::u16string_view label, std::u16string_view okText,
    int okId, int exitId, int exitY)
{
    setUpTemplate(*this, navDialogFont(), 149, height, caption);
    addStatic(*this, label, 12, 7, 40, 8);
    QLineEdit* edit = addEdit(*this, editId_, 11, 18, 78, 12);
    edit->setText(toQString(openNumberDialog(data_).text));
    // The first button is the dialog's OK, which Enter reaches as well.
    QPushButton* ok = addButton(*this, okId, okText, 94, 7, 48, 13);
    ok->setDefault(true);
    // In this scope kExitButton is the button's text; inside CGoToX the same name is the enum's
    // id.
    QPushButton* exit = addButton(*this, exitId, kExitButton, 94, exitY, 48, 13);
    connect(ok, &QPushButton::clicked, this, &NumberDialogBase::accept);
    connect(exit, &QPushButton::clicked, this, &NumberDialogBase::reject);
    fitTemplate(*this);
    edit->setFocus(Qt::OtherFocusReason);
}

void NumberDialogBase::accept()
{
    const NumberFields fields { fromQString(control<QLineEdit>(*this, editId_)->text()) };
    if (const auto error = acceptNumberDialog(data_, fields)) {
        showFieldError(*this, *error);
        return;
    }
    QDialog::accept();
}

CGoToX::CGoToX(NumberData& data, QWidget* parent)
    : NumberDialogBase(data, kGoToNumberBox, parent)
{
    // The enum of CGoToX hides the text constant, so kExitButton passes the id 1016 here.
    build(43, kGoToCaption, kGoToLabel, kGoToButton, kGoButton, kExitButton, 23);
}

CMoveToDlg::CMoveToDlg(NumberData& data, QWidget* parent)
    : NumberDialogBase(data, kMoveToNumberBox, parent)
{
    build(44, kMoveToCaption, kMoveToLabel, kMoveToButton, kOkButton, kCancelButton, 24);
}

} // namespace quillon::dialogs
