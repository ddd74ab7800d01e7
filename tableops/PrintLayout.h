// The printed channel listing without its drawing: which tables it holds (the TV list, the
// radio list and every favourite list that has entries), the text of each cell as the
// editor's lists show it, and how the tables fall into pages. The Qt side (ChannelReport)
// measures the fonts, asks for the pages and paints them, for the printer, the preview
// and the PDF alike.
#pragma once

#include "EditorTables.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

enum class PrintAlign { Left, Center, Right };

struct PrintColumn {
    std::u16string_view title;
    // The widest text the column shows: its width is that of this text (or of the title).
    // Empty for the name columns, which share the rest of the line.
    std::u16string_view widest;
    PrintAlign align;
};

inline constexpr int kPrintColumnCount = 5;
using PrintRow = std::array<std::u16string, kPrintColumnCount>;

// Number (the position in the list), name, satellite, transponder, scrambled mark.
std::span<const PrintColumn> printColumns();

// The printout of a language read right to left is mirrored: the columns run from the right
// edge (the number rightmost) and each column's text keeps to the other side.
struct PrintColumnPlace {
    double left = 0; // from the left edge of the line
    double width = 0;
    PrintAlign align = PrintAlign::Left;
    bool operator==(const PrintColumnPlace&) const = default;
};
std::array<PrintColumnPlace, kPrintColumnCount> placeColumns(
    const std::array<double, kPrintColumnCount>& widths, double lineWidth, bool rightToLeft);

struct PrintSection {
    std::u16string title; // "TV Channel List", "FAV 3 : Kids"
    std::vector<PrintRow> rows;
};

// The TV list and the radio list (always, even when empty), then each favourite list with
// entries, in list order.
std::vector<PrintSection> printSections(const EditorTables& t);

// Heights in any one unit. A section piece on a page takes a title line and the table
// header, then its rows; an empty section takes one row for its "no channels" line.
struct PrintMetrics {
    double bodyHeight = 0; // the page's height for tables
    double titleHeight = 0;
    double headerHeight = 0;
    double rowHeight = 0;
    double sectionGap = 0; // space above a section that does not start a page
    int keepRows = 3; // a section starts on a new page unless this many of its rows fit
};

// Rows firstRow .. firstRow + rowCount - 1 of a section, under its title and header.
struct PrintBlock {
    int section = 0;
    int firstRow = 0;
    int rowCount = 0;
    bool continued = false; // the section began on an earlier page
    bool operator==(const PrintBlock&) const = default;
};

using PrintPage = std::vector<PrintBlock>;

// Fills pages top to bottom with the sections of these row counts. Every page takes at
// least one row, however small, so the listing always ends.
std::vector<PrintPage> paginate(std::span<const int> sectionRows, const PrintMetrics& m);

} // namespace quillon
