#include "ListPrinting.h"

#include "DocumentView.h"
#include "EditorTables.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>

namespace quillon {

namespace {

// Margins that every printer can print within.
const QMarginsF kMargins(15, 12, 15, 12);

void setUpPrinter(QPrinter& printer, const QString& title)
{
    printer.setPageMargins(kMargins, QPageLayout::Millimeter);
    printer.setDocName(title);
}

} // namespace

ChannelReport makeChannelReport(const DocumentView& view, const QString& title, QDate date)
{
    // The tables as a save would write them, so the view's own state is not touched.
    EditorTables tables;
    view.rebuildImage(tables.image.data());
    tables.loadTables();
    // Mirrored when the editor speaks a language read right to left.
    return ChannelReport(printSections(tables), title, date, QGuiApplication::isRightToLeft());
}

QPageSize defaultPageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

bool printReport(const ChannelReport& report, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, report.documentName());
    QPrintDialog dialog(&printer, parent);
    // The page range the dialog offers: the listing's pages on the printer's paper.
    dialog.setMinMax(1, std::max<int>(1, static_cast<int>(report.pages(printer).size())));
    if (dialog.exec() != QDialog::Accepted)
        return true;
    return report.print(printer) > 0;
}

void previewReport(const ChannelReport& report, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, report.documentName());
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&report](QPrinter* p) { report.print(*p); });
    dialog.exec();
}

bool writeReportPdf(const ChannelReport& report, const QString& path, const QPageSize& size, QString* error)
{
    // The whole PDF is made in memory first: QPdfWriter cannot say whether its writes
    // reached the disk, and a failed export must not leave half a file.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(size);
        writer.setPageMargins(kMargins, QPageLayout::Millimeter);
        writer.setTitle(report.documentName());
        writer.setCreator(QStringLiteral("Quillon"));
        if (report.print(writer) == 0) {
            *error = QCoreApplication::translate("ListPrinting", "the pages could not be drawn");
            return false;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace quillon
