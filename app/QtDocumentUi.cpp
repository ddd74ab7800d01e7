#include "QtDocumentUi.h"

#include "AppMessages.h"
#include "AppTitle.h"
#include "QtText.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quillon {

namespace {

QStringList fileFilters()
{
    return { QString::fromLatin1(msg::kFileFilter), QString::fromLatin1(msg::kAllFilesFilter) };
}

} // namespace

QString QtDocumentUi::chooseOpenPath()
{
    QFileDialog dialog(parent_, QString::fromLatin1(msg::kOpenCaption));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(fileFilters());
    dialog.setDefaultSuffix(QString::fromLatin1(msg::kDefaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDocumentUi::chooseSavePath(const QString& proposed)
{
    QFileDialog dialog(parent_, QString::fromLatin1(msg::kSaveAsCaption));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(fileFilters());
    dialog.setDefaultSuffix(QString::fromLatin1(msg::kDefaultSuffix));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDocumentUi::choosePdfPath(const QString& proposed)
{
    QFileDialog dialog(parent_, QString::fromLatin1(msg::kExportPdfCaption));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({ QString::fromLatin1(msg::kPdfFilter), QString::fromLatin1(msg::kAllFilesFilter) });
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

DocumentUi::Answer QtDocumentUi::askSaveChanges(const QString& prompt)
{
    const auto button = QMessageBox::question(
        parent_, toQString(kAppTitle), prompt, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool QtDocumentUi::askYesNo(const QString& prompt)
{
    return QMessageBox::question(parent_, toQString(kAppTitle), prompt, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void QtDocumentUi::showMessage(const QString& text)
{
    QMessageBox::warning(parent_, toQString(kAppTitle), text, QMessageBox::Ok);
}

} // namespace quillon
