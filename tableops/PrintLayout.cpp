/*
 * Prepares the printed listing in three separate steps: the sections with their cell texts, the
 * places of the columns on a line, and the split of the sections into pages. The channel texts
 * come from the same cell function as the editor's channel list, so both show a record alike.
 * Pagination sees row counts and heights alone, and its blocks name a section and its rows by
 * index, so the caller must pass the counts in the order of the sections.
 */
#include "PrintLayout.h"

#include "ListRows.h"
#include "NameText.h"

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

// The order must match the cells that channelRow puts in a PrintRow and the widths handed to
// placeColumns.
constexpr PrintColumn kColumns[kPrintColumnCount] = {
    { QUILLON_TR("Print", "No."), u"5600", PrintAlign::Right },
    { QUILLON_TR("Print", "Name"), {}, PrintAlign::Left },
    { QUILLON_TR("Print", "Satellite"), {}, PrintAlign::Left },
    { QUILLON_TR("Print", "Transponder"), u"12750/H/30000", PrintAlign::Left },
    { QUILLON_TR("Print", "CAS"), u"$", PrintAlign::Center },
};

// The channel list's columns that the printout takes, after the number.
constexpr int kNameColumn = 1;
constexpr int kScrambledColumn = 2;
constexpr int kSatelliteColumn = 8;
constexpr int kTuningColumn = 9;

PrintRow channelRow(const EditorTables& t, int number, int list, int index)
{
    return { decimalText16(number), channelRecordCell(t, list, index, kNameColumn),
        channelRecordCell(t, list, index, kSatelliteColumn), channelRecordCell(t, list, index, kTuningColumn),
        channelRecordCell(t, list, index, kScrambledColumn) };
}

PrintSection orderSection(const EditorTables& t, int list)
{
    PrintSection s { std::u16string(kChannelListItems[list]), {} };
    const int count = channelRowCount(t, list);
    s.rows.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        s.rows.push_back(channelRow(t, row + 1, list, t.chList(list).entry(row)));
    return s;
}

} // namespace

std::span<const PrintColumn> printColumns()
{
    return kColumns;
}

std::vector<PrintSection> printSections(const EditorTables& t)
{
    std::vector<PrintSection> sections { orderSection(t, 0), orderSection(t, 1) };
    for (int n = 0; n < kFavLists; ++n) {
        const int count = favouriteRowCount(t, n);
        if (count == 0)
            continue;
        PrintSection s { favListTitle(t, n, u"FAV " + decimalText16(n + 1)), {} };
        for (int row = 0; row < count; ++row) {
            const std::uint16_t e = t.fav().favEntry(n, row);
            s.rows.push_back(channelRow(t, row + 1, favEntryIsRadio(e) ? 1 : 0, favEntryIndex(e)));
        }
        sections.push_back(std::move(s));
    }
    return sections;
}

std::array<PrintColumnPlace, kPrintColumnCount> placeColumns(
    const std::array<double, kPrintColumnCount>& widths, double lineWidth, bool rightToLeft)
{
    std::array<PrintColumnPlace, kPrintColumnCount> places {};
    double x = 0;
    for (std::size_t c = 0; c < places.size(); ++c) {
        const PrintAlign align = kColumns[c].align;
        places[c].width = widths[c];
        // Mirrored, with a lineWidth of 100 and first widths of 10 and 30, the first column starts
        // at 90 and the second at 60.
        places[c].left = rightToLeft ? lineWidth - x - widths[c] : x;
        places[c].align = !rightToLeft || align == PrintAlign::Center ? align
            : align == PrintAlign::Left                               ? PrintAlign::Right
                                                                      : PrintAlign::Left;
        x += widths[c];
    }
    return places;
}

std::vector<PrintPage> paginate(std::span<const int> sectionRows, const PrintMetrics& m)
{
    std::vector<PrintPage> pages(1);
    double y = 0;
    const int keep = std::max(1, m.keepRows);
    const double tableTop = m.titleHeight + m.headerHeight;
    // The 1e-9 keeps a row that fits exactly from being lost to rounding. The minimum of 1 makes
    // the loop below advance even when a row is taller than the page.
    const auto rowsThatFit
        = [&m](double top) { return std::max(1, static_cast<int>(std::floor((m.bodyHeight - top) / m.rowHeight + 1e-9))); };
    const auto newPage = [&pages, &y] {
        pages.emplace_back();
        y = 0;
    };
    for (int s = 0; s < static_cast<int>(sectionRows.size()); ++s) {
        const int count = std::max(0, sectionRows[s]);
        int row = 0;
        // The body runs at least once, so an empty section still gets its block, with 0 rows.
        do {
            const bool continued = row > 0;
            if (continued) {
                newPage();
            } else if (y > 0) {
                // Start on a new page unless the title, the header and the first rows fit here.
                const int wanted = std::clamp(count, 1, keep);
                if (y + m.sectionGap + tableTop + wanted * m.rowHeight > m.bodyHeight + 1e-9)
                    newPage();
                else
                    y += m.sectionGap;
            }
            int take = count == 0 ? 0 : std::min(rowsThatFit(y + tableTop), count - row);
            // Leave no fewer than keep rows for the next page: give some of this page's rows
            // to it, or, for a section that would start with too few, start it there.
            const int rest = count - row - take;
            if (rest > 0 && rest < keep) {
                // With room for 8 rows, a keep of 3 and a section of 10, 2 rows would be left
                // over; take drops to 8 - (3 - 2) = 7 and the next page gets 3.
                const int shorter = take - (keep - rest);
                if (shorter >= keep) {
                    take = shorter;
                } else if (!continued && y > 0) {
                    // With 4 rows and room for 3, take would drop to 1, which is under a keep of
                    // 3, so the section moves to a fresh page and its rows are counted again from
                    // the top.
                    newPage();
                    take = std::min(rowsThatFit(tableTop), count);
                }
            }
            y += tableTop;
            pages.back().push_back({ s, row, take, continued });
            y += std::max(take, 1) * m.rowHeight;
            row += take;
        } while (row < count);
    }
    return pages;
}

} // namespace quillon
