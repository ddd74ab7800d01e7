// File > Print..., Print Preview and Export PDF...: the channel listing (ChannelReport) of
// what the view holds now, on the printer the print dialog sets up, in the preview dialog,
// or in a PDF file.
#pragma once

#include "ChannelReport.h"

#include <QDate>
#include <QPageSize>
#include <QString>

class QWidget;

namespace quillon {

class DocumentView;

// The listing of the view's tables, headed with the document's title and date.
ChannelReport makeChannelReport(const DocumentView& view, const QString& title, QDate date = QDate::currentDate());

// The PDF's page size: Letter where the locale measures in inches, A4 elsewhere.
QPageSize defaultPageSize();

// The print dialog, then the listing on the printer chosen there. False when the printer
// could not be started (no printer, a file that cannot be written); true when it printed
// or the user cancelled.
bool printReport(const ChannelReport& report, QWidget* parent);
// The print preview dialog over the listing.
void previewReport(const ChannelReport& report, QWidget* parent);
// Writes the listing as a PDF file of this page size, through a temporary file renamed
// into place. False with the reason in error; an existing file is then left as it was.
bool writeReportPdf(const ChannelReport& report, const QString& path, const QPageSize& size, QString* error);

} // namespace quillon
