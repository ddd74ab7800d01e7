// The printed channel listing, drawn with QPainter on any paged device: the printer of the
// print dialog, the preview's printer and the PDF writer all get the same pages. Each page
// has a header line (the document's file name and the date), the tables of PrintLayout with
// their column header repeated on every page, and "Page n of N" at the foot. Sizes are in
// points, turned into the device's pixels, so the listing reads the same on A4 and Letter
// and at any resolution; names too long for their column are cut with an ellipsis.
#pragma once

#include "PrintLayout.h"

#include <QDate>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPaintDevice;

namespace quillon {

class ChannelReport {
public:
    // rightToLeft: the pages are mirrored for a language read right to left (PrintLayout.h).
    ChannelReport(std::vector<PrintSection> sections, QString documentName, QDate date, bool rightToLeft = false);

    const std::vector<PrintSection>& sections() const { return sections_; }
    const QString& documentName() const { return documentName_; }

    // How the sections fall into pages on this device's page.
    std::vector<PrintPage> pages(const QPaintDevice& device) const;
    // Paints the pages on device, which must not have a painter yet: all of them, or those of
    // the device's page ranges (chosen in the print dialog). Returns the number of pages of
    // the whole listing, or 0 when painting could not begin (a file that cannot be opened).
    int print(QPagedPaintDevice& device) const;

private:
    std::vector<PrintSection> sections_;
    QString documentName_;
    QDate date_;
    bool rightToLeft_;
};

} // namespace quillon
