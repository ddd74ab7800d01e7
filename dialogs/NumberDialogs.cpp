/*
 * Builds two small modal dialogs that ask for one number, and the range check they share. Each
 * constructor lays out its controls, connects its default button to the common accept() and its
 * exit button to reject(), and starts the box at 0. accept() reads the box and closes the dialog
 * only if the check passes, after which number() returns the value read.
 */
#include "NumberDialogs.h"

#include "DialogTexts.h"
#include "QtDialogSupport.h"

#include <QLineEdit>
#include <QPushButton>

namespace quillon::dialogs {

std::optional<FieldError> acceptLineNumber(std::u16string_view text, int controlId, std::uint32_t& number)
{
    const auto value = parseUnsignedField(text);
    if (!value)
        return FieldError{controlId, std::u16string(kPromptPositiveInteger)};
    if (*value < kLineNumberMin || *value > kLineNumberMax)
        return FieldError{controlId, fillPrompt(kPromptIntegerBetween, kLineNumberMin, kLineNumberMax)};
    // Written only after both tests pass: "0" or "5001" leaves the caller's number as it was.
    number = *value;
    return std::nullopt;
}

NumberDialog::NumberDialog(QWidget* parent, int editId) : QDialog(parent), editId_(editId) {}

void NumberDialog::setNumber(std::uint32_t n)
{
    // The edit box must already exist under editId_, so the constructors call this after
    // addEdit().
    number_ = n;
    control<QLineEdit>(*this, editId_)->setText(QString::number(n));
}

void NumberDialog::accept()
{
    const std::u16string text = fromQString(control<QLineEdit>(*this, editId_)->text());
    // On success this call also stores the value in number_; on failure the typed text stays in
    // the box for correction.
    if (const auto error = acceptLineNumber(text, editId_, number_)) {
        showFieldError(*this, *error);
        return;
    }
    QDialog::accept();
}

CGoToX::CGoToX(QWidget* parent) : NumberDialog(parent, kNumberBox)
{
    setUpTemplate(*this, navDialogFont(), 149, 43, u"Go to Line");
    addStatic(*this, u"Go to..", 12, 7, 40, 8);
    QLineEdit* edit = addEdit(*this, kNumberBox, 11, 18, 78, 12);
    // "Go" is the dialog's OK; Enter reaches it as well.
    QPushButton* go = addButton(*this, kGoButton, u"Go", 94, 7, 48, 13);
    go->setDefault(true);
    QPushButton* exit = addButton(*this, kExitButton, u"Exit", 94, 23, 48, 13);
    connect(go, &QPushButton::clicked, this, &CGoToX::accept);
    connect(exit, &QPushButton::clicked, this, &CGoToX::reject);
    // The initial 0 is below kLineNumberMin, so pressing "Go" without typing a number is refused.
    setNumber(0);
    edit->setFocus(Qt::OtherFocusReason);
}

CMoveToDlg::CMoveToDlg(QWidget* parent) : NumberDialog(parent, kNumberBox)
{
    setUpTemplate(*this, navDialogFont(), 149, 44, u"Channel Move");
    addStatic(*this, u"Move to..", 12, 7, 40, 8);
    QLineEdit* edit = addEdit(*this, kNumberBox, 11, 18, 78, 12);
    QPushButton* move = addButton(*this, kOkButton, u"Move", 94, 7, 48, 13);
    move->setDefault(true);
    QPushButton* exit = addButton(*this, kCancelButton, u"Exit", 94, 24, 48, 13);
    connect(move, &QPushButton::clicked, this, &CMoveToDlg::accept);
    connect(exit, &QPushButton::clicked, this, &CMoveToDlg::reject);
    setNumber(0);
    edit->setFocus(Qt::OtherFocusReason);
}

} // namespace quillon::dialogs
