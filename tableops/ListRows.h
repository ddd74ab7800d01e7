// What each list of the editor view shows: its columns, and every row's cell texts as pure
// functions of the working tables. Nothing here is stored: a list's rows are whatever these
// functions say for the tables as they are now, so a cell is always current. References
// outside their tables (an order-list entry beyond the channel table, a tpList entry or a
// tpIndex of 4000 or more) and FEC codes 7 to 15 give empty cells; nothing reads outside a
// table.
#pragma once

#include "EditorTables.h"
#include "ListId.h"
#include "TableFacts.h"
#include "UiText.h"

#include <span>
#include <string>
#include <string_view>

namespace quillon {

struct ColumnSpec {
    std::u16string_view title;
    int initialWidth; // pixels
    // The widest number the column shows, which must stay readable however narrow the
    // list (a column is never narrower than this or its title); empty for the columns of
    // names and tuning texts, which give way first.
    std::u16string_view widest = {};
    // The cells are marked texts of a setting ("AUTO"), shown in the user's language.
    bool translated = false;
};

// The columns of a list, left to right.
std::span<const ColumnSpec> listColumns(ListId list);

// The TV/radio selector's items.
inline constexpr std::u16string_view kChannelListItems[]
    = { QUILLON_TR("Lists", "TV Channel List"), QUILLON_TR("Lists", "Radio Channel List") };

// Decimal text ("%d").
std::u16string decimalText16(long long value);

// Satellite list: satCount rows.
int satelliteRowCount(const EditorTables& t);
std::u16string satelliteCell(const EditorTables& t, int row, int column);

// Transponder list for the satellite in row satRow (-1: none): transponderRows.
int transponderRowCount(const EditorTables& t, int satRow);
std::u16string transponderCell(const EditorTables& t, int satRow, int row, int column);

// Channel list of currentList: count rows. Column 0 is the number row + 1.
int channelRowCount(const EditorTables& t);
// The rows order list `list` (0 TV, 1 radio) shows, current or not: its count, kept within
// the channel table.
int channelRowCount(const EditorTables& t, int list);
std::u16string channelCell(const EditorTables& t, int row, int column);
// The channel list's columns: 0 No., 1 Name, 2 CAS ("$"), 3 Lock ("L"), 4 FAV (the
// favourite lists the channel is in, "1 3 12"), 5 VID, 6 AID, 7 PCR, 8 Satellite Name, 9 TP.
// Column 1 to 9 of the channel list for record index of channel table list (0 TV, 1 radio),
// whichever list is current; empty for an index outside the table.
std::u16string channelRecordCell(const EditorTables& t, int list, int index, int column);
// Those lists' numbers, 1-based, separated by blanks ("1 3 12"); empty for none.
std::u16string favListsText(const EditorTables& t, int list, int index);

// Favourites list of favourite list favList: favCounts rows.
int favouriteRowCount(const EditorTables& t, int favList);
std::u16string favouriteCell(const EditorTables& t, int favList, int row, int column);

// Item n (0..15) of the favourite-list chooser: "FAV %d : %s\n".
std::u16string favChooserItem(const EditorTables& t, int n);
// Favourite list n (0..15) named after base, as the menus and the printed listing name it:
// "FAV 3 : Kids"; base alone for a list without a name (or an erased one).
std::u16string favListTitle(const EditorTables& t, int n, std::u16string_view base);

} // namespace quillon
