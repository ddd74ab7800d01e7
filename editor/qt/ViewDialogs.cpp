/*
 * Puts the session's questions to the user as Qt dialogs parented to the view, and hands answers
 * back as a bool plus the caller's own structure. Calls that run a modal dialog first assert that
 * the view is not in the middle of a row change, because exec() spins a nested event loop in which
 * the lists can be repainted or queried. The find dialog is shown without blocking instead, and
 * calls back into the session while it stays open.
 */
#include "ViewDialogs.h"

#include "CChEditDlg.h"
#include "CFineChDlg.h"
#include "CLineupView.h"
#include "CSatEditDlg.h"
#include "CTpEditDlg.h"
#include "NumberDialogs.h"
#include "QtDialogSupport.h"
#include "QtText.h"
#include "SortDialog.h"
#include "TransponderChoiceDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace quillon {

namespace {

// None leaves the switch for the final return, which also catches a value outside the enumerators.
// Without a default label, compilers can warn when a new enumerator is not handled.
QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void ViewDialogs::messageBox(const UiText& text, std::u16string_view caption, MessageIcon icon)
{
    // Q_ASSERT compiles to nothing in builds with QT_NO_DEBUG, so callers have to keep this rule
    // themselves.
    Q_ASSERT(!view_.rowsChanging());
    QMessageBox box(boxIcon(icon), trText(caption), trText(text), QMessageBox::Ok, &view_);
    dialogs::fitCaption(box);
    box.exec();
}

bool ViewDialogs::runSortDialog(SortRequest& request)
{
    Q_ASSERT(!view_.rowsChanging());
    // The flag is true from two selected channels up; one selected row or none gives false.
    SortDialog dlg(request, view_.session_.selection(ListId::Channels).size() > 1, &view_);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // Assigned only after Accepted, so a cancelled dialog leaves the caller's request as it was.
    request = dlg.request();
    return true;
}

bool ViewDialogs::runTransponderChoiceDialog(TransponderChoice& choice)
{
    Q_ASSERT(!view_.rowsChanging());
    TransponderChoiceDialog dlg(view_.session_.tables(), choice, view_.session_.selection(ListId::Channels).size(), &view_);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    choice = dlg.choice();
    return true;
}

bool ViewDialogs::askYesNo(const UiText& text, std::u16string_view caption)
{
    Q_ASSERT(!view_.rowsChanging());
    // No is the default button, so pressing Enter straight away declines; any result but Yes
    // counts as no.
    return QMessageBox::question(&view_, trText(caption), trText(text), QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool ViewDialogs::runSatEditDialog(dialogs::SatEditData& data)
{
    Q_ASSERT(!view_.rowsChanging());
    dialogs::CSatEditDlg dlg(data, &view_);
    return dlg.exec() == QDialog::Accepted;
}

bool ViewDialogs::runTpEditDialog(dialogs::TpEditData& data)
{
    Q_ASSERT(!view_.rowsChanging());
    dialogs::CTpEditDlg dlg(data, &view_);
    return dlg.exec() == QDialog::Accepted;
}

bool ViewDialogs::runChEditDialog(dialogs::ChEditData& data)
{
    Q_ASSERT(!view_.rowsChanging());
    dialogs::CChEditDlg dlg(data, &view_);
    return dlg.exec() == QDialog::Accepted;
}

bool ViewDialogs::runNumberDialog(dialogs::NumberData& data)
{
    Q_ASSERT(!view_.rowsChanging());
    // Only GoTo gets its own dialog; every other kind falls through to the move dialog below.
    if (data.dialog == dialogs::NumberDialog::GoTo) {
        dialogs::CGoToX dlg(data, &view_);
        return dlg.exec() == QDialog::Accepted;
    }
    dialogs::CMoveToDlg dlg(data, &view_);
    return dlg.exec() == QDialog::Accepted;
}

void ViewDialogs::createFindDialog()
{
    // Allocated on the heap because show() returns at once and the dialog must outlive this call.
    // Its callbacks capture this object, which therefore has to live as long as the dialog can
    // search.
    auto* dlg = new dialogs::CFineChDlg([this](const std::u16string& text) { view_.session_.FindNextChannel(text); },
        [this](const std::u16string& text) { view_.session_.FindPrevChannel(text); }, &view_);
    view_.findDialog_ = dlg;
    QObject::connect(dlg, &QObject::destroyed, &view_, [this] { view_.session_.findDialogClosed(); });
    dlg->show();
    dlg->activateWindow();
}

void ViewDialogs::focusFindDialog()
{
    if (!view_.findDialog_)
        return;
    view_.findDialog_->raise();
    view_.findDialog_->activateWindow();
    view_.findDialog_->setFocus(Qt::OtherFocusReason);
}

void ViewDialogs::setClipboardText(std::u16string_view text)
{
    QGuiApplication::clipboard()->setText(toQString(text));
}

void ViewDialogs::documentModified()
{
    view_.notifyModified();
}

// Outside a main window the cast gives null and the note is dropped; otherwise it shows for 10,000
// ms, ten seconds.
void ViewDialogs::statusMessage(const UiText& text)
{
    // The frame's status bar, when the view sits in one; the note gives way to "Ready" later.
    if (auto* frame = qobject_cast<QMainWindow*>(view_.window()))
        frame->statusBar()->showMessage(trText(text), 10000);
}

void ViewDialogs::setDocumentModified(bool modified)
{
    view_.notifyModified(modified);
}

} // namespace quillon
