/*
 * Lays out a small search window and routes both search buttons and the Enter key into run, which
 * reads the edit box afresh and calls one of the two stored callbacks. A search leaves the window
 * open, so the user can step through matches with the same text. Nothing is handed back on
 * closing; the callbacks are the only way out for the text.
 */
#include "CFineChDlg.h"

#include "FindRules.h"
#include "QtDialogSupport.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace quillon::dialogs {

CFineChDlg::CFineChDlg(Search next, Search prev, QWidget* parent)
    : QDialog(parent)
    , next_(std::move(next))
    , prev_(std::move(prev))
{
    // Closing destroys the object, so it must be created with new, and a plain pointer to it is
    // invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setUpTemplate(*this, navDialogFont(), 205, 46, kFindCaption);
    addEdit(*this, kFindTextBox, 7, 7, 190, 15)->setMaxLength(kFindTextLimit);
    QPushButton* nextButton = addButton(*this, kNextButton, kFindNextButton, 7, 25, 62, 14);
    QPushButton* prevButton = addButton(*this, kPrevButton, kFindPrevButton, 76, 25, 62, 14);
    QPushButton* exitButton = addButton(*this, kExitButton, kFindExitButton, 148, 25, 50, 14);
    connect(nextButton, &QPushButton::clicked, this, [this] { run(next_); });
    connect(prevButton, &QPushButton::clicked, this, [this] { run(prev_); });
    connect(exitButton, &QPushButton::clicked, this, &CFineChDlg::close);
    fitTemplate(*this);
    // Escape rejects, and a rejected modeless dialog closes and deletes itself.
    connect(this, &QDialog::rejected, this, &CFineChDlg::close);
}

std::u16string CFineChDlg::searchText() const
{
    return fromQString(control<QLineEdit>(*this, kFindTextBox)->text());
}

void CFineChDlg::run(const Search& search)
{
    const std::u16string text = searchText();
    if (const auto error = checkFindText(text)) {
        showFieldError(*this, *error);
        return;
    }
    // Calling an empty std::function throws, so an unset search ends here as quietly as an empty
    // text.
    if (text.empty() || !search)
        return;
    search(text);
}

void CFineChDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter searches forward, as "Next" does, and never closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The base handler would click a default button on Enter, so the key stops here; Escape
        // still goes on to it.
        event->accept();
        run(next_);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quillon::dialogs
