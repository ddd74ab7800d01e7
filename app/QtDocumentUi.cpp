/*
 * Asks the user for file paths and decisions through modal Qt dialogs placed over parent_. The
 * path choosers return an empty string on cancel, and chooseExportPath returns no value; none of
 * them reads or writes the chosen file. Export is driven by kExportFormats: its rows supply the
 * dialog's filters, and the filter selected at the end leads back to the row that sets format and
 * extension. parent_ becomes null if its widget is destroyed, and the dialogs then open without a
 * parent.
 */
#include "QtDocumentUi.h"

#include "AppMessages.h"
#include "AppTitle.h"
#include "QtText.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace quillon {

namespace {

// Built anew for each dialog, so the texts are those trText gives at that moment.
QStringList fileFilters()
{
    return { trText(msg::kFileFilter), trText(msg::kAllFilesFilter) };
}

// An existing file to read, or empty when the user cancels.
QString chooseExistingFile(QWidget* parent, const char* caption, const QStringList& filters)
{
    QFileDialog dialog(parent, trText(caption));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // The second test guards constFirst, which must not be called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Export's formats, one file-dialog filter each; the chosen filter says what is written.
struct ExportFormat {
    // Passed through trText before it is shown, so a lookup has to compare with the resulting
    // text, not with this one.
    const char* filter;
    bool json;
    // Which list a CSV file holds; empty for the formats that are not tied to one list.
    const char* list;
    bool satellitesXml = false;
    // satellitesXml is tested first because its row also has json false and would otherwise come
    // out as "csv".
    const char* suffix() const { return satellitesXml ? "xml" : json ? "json" : "csv"; }
};
// A row's position is also its filter's position in the dialog, and exportFormatOf relies on that.
// The first row is the fallback for an unknown filter.
constexpr ExportFormat kExportFormats[] = {
    { QUILLON_TR8("AppMessages", "JSON, every list (*.json)"), true, "" },
    { QUILLON_TR8("AppMessages", "CSV, TV channels (*.csv)"), false, "tv" },
    { QUILLON_TR8("AppMessages", "CSV, radio channels (*.csv)"), false, "radio" },
    { QUILLON_TR8("AppMessages", "CSV, favourite lists (*.csv)"), false, "favourites" },
    { QUILLON_TR8("AppMessages", "CSV, satellites (*.csv)"), false, "satellites" },
    { QUILLON_TR8("AppMessages", "CSV, transponders (*.csv)"), false, "transponders" },
    { QUILLON_TR8("AppMessages", "satellites.xml, satellites and transponders (*.xml)"), false, "", true },
};

// The filters must be in the order of kExportFormats and differ from one another, since the first
// match counts. The third filter has index 2 and gives the radio row; a filter not found gives -1,
// which max raises to 0, the JSON row.
const ExportFormat& exportFormatOf(const QStringList& filters, const QString& filter)
{
    return kExportFormats[std::max<qsizetype>(filters.indexOf(filter), 0)];
}

// Qt's save dialog adds its default suffix to a name typed without one before it asks
// about replacing a file; here the suffix is the format's of the filter chosen at the
// moment the user accepts, so the question names the file that will be written.
class ExportFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    void accept() override
    {
        // With a CSV filter selected "list" becomes "list.csv"; after a switch to the
        // satellites.xml filter the same name becomes "list.xml".
        setDefaultSuffix(QString::fromLatin1(exportFormatOf(nameFilters(), selectedNameFilter()).suffix()));
        QFileDialog::accept();
    }
};

} // namespace

// The result's format comes from the selected filter alone, never from the extension the user
// typed.
std::optional<DocumentUi::ExportChoice> QtDocumentUi::chooseExportPath(const QString& proposed)
{
    ExportFileDialog dialog(parent_, trText(msg::kExportCaption));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const ExportFormat& f : kExportFormats)
        filters << trText(f.filter);
    // The same list serves the lookup after the dialog closes, so its order must stay that of the
    // table.
    dialog.setNameFilters(filters);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const ExportFormat& f = exportFormatOf(filters, dialog.selectedNameFilter());
    // A native dialog may give the name as typed: it gets the format's extension too.
    QString path = dialog.selectedFiles().constFirst();
    // Any extension already there is kept: "list.txt" under the JSON filter stays "list.txt" and
    // is still marked as JSON.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QString::fromLatin1(f.suffix());
    return ExportChoice { path, f.json, QString::fromLatin1(f.list), f.satellitesXml };
}

// Both texts arrive untranslated and go through trText here. The specific filter stands first, so
// the dialog starts with it, and "all files" lets the user reach a file with another extension.
QString QtDocumentUi::chooseInputFile(const char* caption, const char* filter)
{
    QFileDialog dialog(parent_, trText(caption));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({ trText(filter), trText(msg::kAllFilesFilter) });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDocumentUi::chooseOrderPath()
{
    return chooseInputFile(msg::kImportOrderCaption, msg::kOrderFilter);
}

// Comparing and taking use the same filters as opening, and differ from each other only in the
// caption.
QString QtDocumentUi::chooseComparePath()
{
    return chooseExistingFile(parent_, msg::kCompareCaption, fileFilters());
}

QString QtDocumentUi::chooseTakePath()
{
    return chooseExistingFile(parent_, msg::kTakeCaption, fileFilters());
}

QString QtDocumentUi::chooseTransponderListPath()
{
    return chooseInputFile(msg::kImportTranspondersCaption, msg::kTransponderListFilter);
}

QString QtDocumentUi::chooseOpenPath()
{
    QFileDialog dialog(parent_, trText(msg::kOpenCaption));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(fileFilters());
    // A name typed without an extension is completed with this suffix, which chooseExistingFile
    // does not do.
    dialog.setDefaultSuffix(QString::fromLatin1(msg::kDefaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDocumentUi::chooseSavePath(const QString& proposed)
{
    QFileDialog dialog(parent_, trText(msg::kSaveAsCaption));
    // In this mode Qt asks before an existing file is replaced, so an accepted path may name a
    // file that is already there.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user give a name that does not exist yet.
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
    QFileDialog dialog(parent_, trText(msg::kExportPdfCaption));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({ trText(msg::kPdfFilter), trText(msg::kAllFilesFilter) });
    // Completes a typed "list" to "list.pdf" before Qt looks for a file to replace.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Yes is the default for Enter. Escape or closing the box counts as Cancel, so a dismissed
// question is not mistaken for No.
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

// No is the default here, so Enter pressed by habit does not agree; Escape gives No as well.
bool QtDocumentUi::askYesNo(const QString& prompt)
{
    return QMessageBox::question(parent_, toQString(kAppTitle), prompt, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void QtDocumentUi::showMessage(const QString& text)
{
    QMessageBox::warning(parent_, toQString(kAppTitle), text, QMessageBox::Ok);
}

void QtDocumentUi::showInformation(const QString& text)
{
    QMessageBox::information(parent_, toQString(kAppTitle), text, QMessageBox::Ok);
}

// Shows a warning with a second button beside OK, and returns true only when that button was
// pressed.
bool QtDocumentUi::offerCheckDatabase(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, toQString(kAppTitle), text, QMessageBox::Ok, parent_);
    QPushButton* check = box.addButton(trText(msg::kCheckDatabaseButton), QMessageBox::ActionRole);
    box.setDefaultButton(check);
    box.exec();
    // The button is not a standard one, so it is recognised by its pointer rather than by the
    // result of exec. The box owns it, and both live until the return.
    return box.clickedButton() == check;
}

} // namespace quillon
