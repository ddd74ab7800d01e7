/*
 * Turns the working tables into the cell texts of the editor's lists. A view asks for a list's
 * columns and row count, then for one cell at a time; a row or column out of range gives an empty
 * text instead of an error. For the channel list, the position is first turned into a record index
 * through the order list, and the record's cells are then built apart from any position, so
 * callers that hold just a record can use them too. The column numbers in the cell functions must
 * match the order of the column tables.
 */
#include "ListRows.h"

#include "NameText.h"
#include "TuningText.h"

namespace quillon {

namespace {

constexpr ColumnSpec kSatColumns[]
    = { { QUILLON_TR("Lists", "Satellite"), 150 }, { QUILLON_TR("Lists", "TP Count"), 100, u"200" } };
// FEC is the translated column, because its cells can hold a word such as AUTO; the others show
// numbers or the polarization.
constexpr ColumnSpec kTpColumns[] = { { QUILLON_TR("Lists", "Freq"), 80, u"12750" }, { QUILLON_TR("Lists", "Polar"), 50, u"H" },
    { QUILLON_TR("Lists", "Symbol"), 80, u"30000" }, { QUILLON_TR("Lists", "FEC"), 50, u"AUTO", true } };
constexpr ColumnSpec kFavColumns[]
    = { { QUILLON_TR("Lists", "No."), 30, u"150" }, { QUILLON_TR("Lists", "Fav Channel Name"), 80 } };

} // namespace

std::span<const ColumnSpec> listColumns(ListId list)
{
    static constexpr ColumnSpec kChannelColumns[] = { { QUILLON_TR("Lists", "No."), 40, u"5600" },
        { QUILLON_TR("Lists", "Name"), 120 }, { QUILLON_TR("Lists", "CAS"), 30, u"$" }, { QUILLON_TR("Lists", "Lock"), 30, u"L" },
        { QUILLON_TR("Lists", "FAV"), 60 }, { QUILLON_TR("Lists", "VID"), 50, u"8191" },
        { QUILLON_TR("Lists", "AID"), 50, u"8191" }, { QUILLON_TR("Lists", "PCR"), 50, u"8191" },
        { QUILLON_TR("Lists", "Satellite Name"), 100 }, { QUILLON_TR("Lists", "TP"), 100 } };
    switch (list) {
    case ListId::Satellites:
        return kSatColumns;
    case ListId::Transponders:
        return kTpColumns;
    case ListId::Channels:
        return kChannelColumns;
    case ListId::Favourites:
        return kFavColumns;
    }
    return {};
}

std::u16string decimalText16(long long value)
{
    // to_string yields ASCII digits and perhaps a minus sign, so widening each char gives valid
    // UTF-16.
    const std::string s = std::to_string(value);
    return std::u16string(s.begin(), s.end());
}

int satelliteRowCount(const EditorTables& t)
{
    return t.satRowCount();
}

std::u16string satelliteCell(const EditorTables& t, int row, int column)
{
    if (row < 0 || row >= satelliteRowCount(t))
        return {};
    switch (column) {
    case 0:
        return satelliteName(t, row);
    case 1:
        return decimalText16(t.sat(row).tpCount());
    }
    return {};
}

int transponderRowCount(const EditorTables& t, int satRow)
{
    return transponderRows(t, satRow);
}

std::u16string transponderCell(const EditorTables& t, int satRow, int row, int column)
{
    // t.sat(satRow) below is reached after this test alone, so a satRow of -1 depends on
    // transponderRows counting no rows for it.
    if (row < 0 || row >= transponderRowCount(t, satRow))
        return {};
    const int index = t.sat(satRow).tpList(row);
    if (index >= kTpCapacity)
        return {};
    const TpInfoView tp = t.tp(index);
    switch (column) {
    case 0:
        return decimalText16(tp.frequency());
    case 1:
        return std::u16string(polarizationText(tp.polarization()));
    case 2:
        return decimalText16(tp.symbolRate());
    case 3:
        return std::u16string(fecText(tp.fec()));
    }
    return {};
}

int channelRowCount(const EditorTables& t)
{
    return channelRowCount(t, t.currentList);
}

int channelRowCount(const EditorTables& t, int list)
{
    return t.orderCount(list);
}

std::u16string channelCell(const EditorTables& t, int row, int column)
{
    if (row < 0 || row >= channelRowCount(t))
        return {};
    // The number is the position, not part of the record, so it shows even when the order entry
    // points outside the table and the row's other cells are empty.
    if (column == 0)
        return decimalText16(row + 1);
    return channelRecordCell(t, t.currentList, t.chList(t.currentList).entry(row), column);
}

std::u16string channelRecordCell(const EditorTables& t, int list, int index, int column)
{
    if (list < 0 || list > 1 || index < 0 || index >= EditorTables::channelCapacity(list))
        return {};
    const ChInfoView ch = t.channel(list, index);
    switch (column) {
    case 1:
        return channelName(t, list, index);
    case 2:
        return ch.scrambled() ? u"$" : u"";
    case 3:
        return ch.locked() ? u"L" : u"";
    case 4:
        return favListsText(t, list, index);
    case 5:
        return decimalText16(ch.videoPid() & ChInfoView::kPidMask);
    case 6:
        return decimalText16(ch.audioPid() & ChInfoView::kPidMask);
    case 7:
        return decimalText16(ch.pcrPid() & ChInfoView::kPidMask);
    case 8: {
        // A negative row means that no satellite row belongs to the channel, and the cell stays
        // empty.
        const int s = t.channelSatRow(list, index);
        return s >= 0 ? satelliteName(t, s) : std::u16string {};
    }
    case 9:
        return tuningText(t, ch.tpIndex());
    }
    return {};
}

std::u16string favListsText(const EditorTables& t, int list, int index)
{
    // Bit n stands for favourite list n + 1: a mask of 0x0805 has bits 0, 2 and 11 set and gives
    // "1 3 12".
    const std::uint16_t lists = favListsOf(t, list, index);
    std::u16string text;
    for (int n = 0; n < kFavLists; ++n)
        if (lists & (1u << n)) {
            if (!text.empty())
                text += u' ';
            text += decimalText16(n + 1);
        }
    return text;
}

int favouriteRowCount(const EditorTables& t, int favList)
{
    // The test keeps favCount from being asked about a list that does not exist. favouriteCell
    // relies on it too, since a count of 0 makes it reject every row.
    if (favList < 0 || favList >= kFavLists)
        return 0;
    return t.favCount(favList);
}

std::u16string favouriteCell(const EditorTables& t, int favList, int row, int column)
{
    if (row < 0 || row >= favouriteRowCount(t, favList))
        return {};
    if (column == 0)
        return decimalText16(row + 1);
    if (column != 1)
        return {};
    const std::uint16_t e = t.fav().favEntry(favList, row);
    const int list = favEntryIsRadio(e) ? 1 : 0;
    const int index = favEntryIndex(e);
    if (index >= EditorTables::channelCapacity(list))
        return {};
    return channelName(t, list, index);
}

std::u16string favChooserItem(const EditorTables& t, int n)
{
    if (n < 0 || n >= kFavLists)
        return {};
    // A list without a name keeps the separator: n = 2 gives "FAV 3 : " and the line break, while
    // favListTitle leaves the separator out.
    return u"FAV " + decimalText16(n + 1) + u" : " + favListName(t, n) + u"\n";
}

std::u16string favListTitle(const EditorTables& t, int n, std::u16string_view base)
{
    const std::u16string name = favListName(t, n);
    return name.empty() ? std::u16string(base) : std::u16string(base) + u" : " + name;
}

} // namespace quillon
