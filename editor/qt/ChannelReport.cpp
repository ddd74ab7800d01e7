/*
 * Draws the channel listing as pages on a paged device and works out how it splits into them.
 * Geometry measures the fonts once in the device's pixels, which gives the row, title and body
 * heights as well as the column places. The row counts and those heights go to paginate, whose
 * blocks print then draws from top to bottom, moving y on by the same heights. A changed height
 * must therefore change in the metrics, not only in the drawing, or the blocks no longer fit their
 * page.
 */
#include "ChannelReport.h"

#include "QtText.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>

#include <array>

namespace quillon {

namespace {

// Font sizes are in points, which Qt scales to the device itself; the padding and the section gap
// are points too, but become pixels only through Geometry's unit.
constexpr double kBodyPoints = 9;
constexpr double kTitlePoints = 11;
constexpr double kPageHeaderPoints = 9.5;
constexpr double kFooterPoints = 8;
constexpr double kCellPadding = 4; // points on each side of a cell's text
constexpr double kSectionGap = 12;
constexpr double kRowSpacing = 1.3; // row height as a multiple of the font's line height

const QColor kHeaderFill(0xd9, 0xd9, 0xd9);
const QColor kStripeFill(0xf2, 0xf2, 0xf2);
const QColor kRuleColor(0x70, 0x70, 0x70);

QFont makeFont(double points, bool bold = false, bool italic = false)
{
    // The style hint lets Qt fall back to another sans serif face where no family has this name.
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Alignments are meant as drawn: the mirrored page has mirrored them already.
Qt::Alignment alignment(PrintAlign a)
{
    switch (a) {
    case PrintAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case PrintAlign::Right:
        // AlignAbsolute keeps right as right: print sets the painter's layout direction, and under
        // a right-to-left one Qt would otherwise swap left and right.
        return Qt::AlignRight | Qt::AlignVCenter | Qt::AlignAbsolute;
    case PrintAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute;
}

// Everything measured on one device, in its pixels.
struct Geometry {
    Geometry(const QPaintDevice& device, bool rightToLeft)
        : unit(device.logicalDpiY() / 72.0)
        , body(makeFont(kBodyPoints))
        , bold(makeFont(kBodyPoints, true))
        , italic(makeFont(kBodyPoints, false, true))
        , title(makeFont(kTitlePoints, true))
        , pageHeader(makeFont(kPageHeaderPoints, true))
        , footer(makeFont(kFooterPoints))
        , width(device.width())
        , height(device.height())
        , start((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute)
        , end((rightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute)
        , rightToLeft(rightToLeft)
    {
        const QFontMetricsF bodyMetrics(body, &device);
        const QFontMetricsF boldMetrics(bold, &device);
        padding = kCellPadding * unit;
        pageHeaderHeight = QFontMetricsF(pageHeader, &device).height() * 1.4;
        const double pageHeaderGap = 10 * unit;
        footerHeight = QFontMetricsF(footer, &device).height() * 2;
        top = pageHeaderHeight + pageHeaderGap;

        metrics.rowHeight = bodyMetrics.height() * kRowSpacing;
        metrics.headerHeight = metrics.rowHeight;
        metrics.titleHeight = QFontMetricsF(title, &device).height() * 1.6;
        metrics.sectionGap = kSectionGap * unit;
        metrics.bodyHeight = height - top - footerHeight;

        // Numbers, tuning text and mark get what their widest text needs; the name and
        // satellite columns share the rest of the line.
        const auto columns = printColumns();
        double fixed = 0;
        int flexible = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // An empty widest text marks a column as flexible; it gets its width only after the
            // fixed ones are summed.
            if (columns[c].widest.empty()) {
                ++flexible;
                continue;
            }
            // The title is drawn bold and the rows in the body font, so each is measured in its
            // own. A title 30 wide over a widest text of 24, with a padding of 4, makes a column
            // of 38.
            const double text = std::max(boldMetrics.horizontalAdvance(trText(columns[c].title, "Lists")),
                bodyMetrics.horizontalAdvance(toQString(columns[c].widest)));
            widths[c] = text + 2 * padding;
            fixed += widths[c];
        }
        // On a page 500 wide with 200 taken by fixed columns, two flexible ones get 150 each.
        // Fixed columns wider than the page leave them 0, not a negative width.
        const double share = flexible ? std::max(0.0, width - fixed) / flexible : 0;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].widest.empty())
                widths[c] = share;
        places = placeColumns(widths, width, rightToLeft);
    }

    double unit;
    QFont body, bold, italic, title, pageHeader, footer;
    double width, height;
    Qt::Alignment start, end; // where a line begins and ends in the language's direction
    bool rightToLeft;
    double padding = 0;
    double pageHeaderHeight = 0;
    double footerHeight = 0;
    double top = 0; // where the tables start
    PrintMetrics metrics;
    std::array<double, kPrintColumnCount> widths {};
    std::array<PrintColumnPlace, kPrintColumnCount> places {};
};

std::vector<int> rowCounts(const std::vector<PrintSection>& sections)
{
    std::vector<int> counts;
    counts.reserve(sections.size());
    for (const PrintSection& s : sections)
        counts.push_back(static_cast<int>(s.rows.size()));
    return counts;
}

QString channelCount(int n)
{
    return n == 1 ? QCoreApplication::translate("ChannelReport", "1 channel")
                  : QCoreApplication::translate("ChannelReport", "%1 channels").arg(n);
}

// Draws one line of cells, the column headers or a channel's row, with its top at y. cells[c] goes
// to places[c], so the places must stay in column order even when a right-to-left page mirrors
// their positions. Text too wide for its cell is cut with an ellipsis, so it doesn't run into the
// next column.
void drawCells(QPainter& p, const Geometry& g, double y, const PrintRow& cells, const QFont& font)
{
    p.setFont(font);
    const QFontMetricsF metrics(font, p.device());
    for (std::size_t c = 0; c < g.places.size(); ++c) {
        const PrintColumnPlace& place = g.places[c];
        const QRectF cell(place.left + g.padding, y, place.width - 2 * g.padding, g.metrics.rowHeight);
        const QString text = metrics.elidedText(toQString(cells[c]), Qt::ElideRight, cell.width());
        p.drawText(cell, alignment(place.align), text);
    }
}

} // namespace

ChannelReport::ChannelReport(std::vector<PrintSection> sections, QString documentName, QDate date, bool rightToLeft)
    : sections_(std::move(sections))
    , documentName_(std::move(documentName))
    , date_(date)
    , rightToLeft_(rightToLeft)
{
}

// Uses the same counts and metrics as print, so for the same device both split the listing alike.
std::vector<PrintPage> ChannelReport::pages(const QPaintDevice& device) const
{
    const std::vector<int> counts = rowCounts(sections_);
    return paginate(counts, Geometry(device, rightToLeft_).metrics);
}

// Returns the page count of the whole listing, even when the device's page ranges select only some
// of it, and 0 when painting can't begin on the device.
int ChannelReport::print(QPagedPaintDevice& device) const
{
    QPainter p;
    if (!p.begin(&device))
        return 0;
    const Geometry g(device, rightToLeft_);
    // Text runs in the language's direction: a mixed line ("FAV 3 : أطفال") reads in its order.
    p.setLayoutDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    const std::vector<int> counts = rowCounts(sections_);
    const std::vector<PrintPage> pages = paginate(counts, g.metrics);
    const QString date = QLocale().toString(date_, QLocale::ShortFormat);
    // Built on each call, so the titles follow the language in use at printing.
    const PrintRow headerCells = [] {
        PrintRow r;
        const auto columns = printColumns();
        for (std::size_t c = 0; c < columns.size(); ++c)
            r[c] = trText(columns[c].title, "Lists").toStdU16String();
        return r;
    }();
    QPen rule(kRuleColor);
    rule.setWidthF(0.5 * g.unit);

    // Only the pages the user chose in the print dialog, numbered as in the whole listing.
    const QPageRanges ranges = device.pageRanges();
    bool first = true;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        // No ranges means every page. Ranges count from 1 and n from 0, hence the + 1.
        if (!ranges.isEmpty() && !ranges.contains(static_cast<int>(n) + 1))
            continue;
        // The painter already stands on a fresh page after begin. The test is for the first page
        // printed, not for n == 0: with only pages 3 and 4 chosen, page 3 must not be preceded by
        // a blank one.
        if (!first)
            device.newPage();
        first = false;
        // Page header: the file's name where a line begins, the date where it ends, a rule below.
        p.setPen(Qt::black);
        p.setFont(g.pageHeader);
        const QRectF headerRect(0, 0, g.width, g.pageHeaderHeight);
        const QFontMetricsF headerMetrics(g.pageHeader, &device);
        // Measured in the bold page header font although the date is drawn in the smaller body
        // font, so the room kept for it is ample. The name is elided to what remains.
        const double dateWidth = headerMetrics.horizontalAdvance(date) + 4 * g.padding;
        p.drawText(g.rightToLeft ? headerRect.adjusted(dateWidth, 0, 0, 0) : headerRect.adjusted(0, 0, -dateWidth, 0),
            g.start | Qt::AlignVCenter, headerMetrics.elidedText(documentName_, Qt::ElideMiddle, g.width - dateWidth));
        p.setFont(g.body);
        p.drawText(headerRect, g.end | Qt::AlignVCenter, date);
        p.setPen(rule);
        p.drawLine(QPointF(0, g.pageHeaderHeight), QPointF(g.width, g.pageHeaderHeight));

        double y = g.top;
        for (const PrintBlock& block : pages[n]) {
            const PrintSection& section = sections_[static_cast<std::size_t>(block.section)];
            // The gap only separates blocks: the first one on a page starts right at the top.
            if (y > g.top)
                y += g.metrics.sectionGap;
            // Section title, with its channel count at the line's end.
            const QRectF titleRect(0, y, g.width, g.metrics.titleHeight);
            p.setPen(Qt::black);
            p.setFont(g.body);
            // Counts the whole section, not this block: 60 channels split over two pages show "60
            // channels" on both.
            p.drawText(titleRect, g.end | Qt::AlignBottom, channelCount(static_cast<int>(section.rows.size())));
            p.setFont(g.title);
            QString title = trText(section.title);
            if (block.continued)
                title = QCoreApplication::translate("ChannelReport", "%1 (continued)").arg(title);
            p.drawText(titleRect, g.start | Qt::AlignBottom, title);
            y += g.metrics.titleHeight;

            // The column headers are repeated for each block, continued ones included. Fills come
            // before their text, which they would otherwise cover.
            p.fillRect(QRectF(0, y, g.width, g.metrics.headerHeight), kHeaderFill);
            drawCells(p, g, y, headerCells, g.bold);
            y += g.metrics.headerHeight;

            if (section.rows.empty()) {
                p.setFont(g.italic);
                p.drawText(QRectF(g.padding, y, g.width - 2 * g.padding, g.metrics.rowHeight), g.start | Qt::AlignVCenter,
                    QCoreApplication::translate("ChannelReport", "No channels"));
                y += g.metrics.rowHeight;
            }
            // Rows are indexed within the section: firstRow 40 with rowCount 3 draws rows 40, 41
            // and 42. The stripes follow that index, so they alternate on across a page break, and
            // a block that starts at row 41 starts with a stripe.
            for (int r = block.firstRow; r < block.firstRow + block.rowCount; ++r) {
                if (r % 2 == 1)
                    p.fillRect(QRectF(0, y, g.width, g.metrics.rowHeight), kStripeFill);
                drawCells(p, g, y, section.rows[static_cast<std::size_t>(r)], g.body);
                y += g.metrics.rowHeight;
            }
            p.setPen(rule);
            p.drawLine(QPointF(0, y), QPointF(g.width, y));
        }

        p.setPen(Qt::black);
        p.setFont(g.footer);
        // Sits in the strip that bodyHeight leaves out, so the rows don't reach it. A page printed
        // alone keeps its place in the listing, such as "Page 3 of 10".
        p.drawText(QRectF(0, g.height - g.footerHeight, g.width, g.footerHeight), Qt::AlignHCenter | Qt::AlignBottom,
            QCoreApplication::translate("ChannelReport", "Page %1 of %2").arg(n + 1).arg(pages.size()));
    }
    p.end();
    return static_cast<int>(pages.size());
}

} // namespace quillon
