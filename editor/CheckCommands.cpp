/*
 * Applies the database check's fixes and leads from its findings to the rows concerned. A fix runs
 * inside an undo step and refills the lists only if it reports a change. The finding methods first
 * put the right list on show, then bring hidden channels into view, and select last, because a row
 * number means something only within its own list.
 */
#include "CheckCommands.h"

#include "EditorCore.h"
#include "Undo.h"

#include "DatabaseFix.h"
#include "Messages.h"

namespace quillon {

std::vector<UiText> CheckCommands::FixDatabase(std::span<const CheckKind> kinds)
{
    // One undo step; it marks the document modified when a byte changed.
    EditStep step(*this, std::u16string(msg::kStepFixDatabase));
    std::vector<UiText> changes = fixDatabaseTexts(*tables_, kinds);
    if (changes.empty())
        return changes;
    // Rows of every list may have gone or changed: refill them all, as a load does.
    RefreshSatList();
    RefreshTpList();
    RefreshChannelList();
    RefreshFavList();
    return changes;
}

void CheckCommands::ShowFinding(const CheckFinding& f)
{
    // A row outside the list leaves the selection alone. Only channels need revealing, since the
    // filter may hide their row.
    const auto show = [this](ListId list, int row) {
        if (row < 0 || row >= rowCount(list))
            return;
        if (list == ListId::Channels)
            revealChannel(row);
        selectOnly(list, row);
        notices_.scrollIntoView(list, row);
    };
    switch (f.area) {
    case CheckArea::Channels:
        if (f.list != currentList())
            selectChannelList(f.list);
        show(ListId::Channels, f.row);
        break;
    case CheckArea::Favourites:
        if (f.list != favChoice_)
            ShowFavList(f.list);
        show(ListId::Favourites, f.row);
        break;
    case CheckArea::Satellites:
        show(ListId::Satellites, f.row);
        satelliteSelectionChanged();
        break;
    case CheckArea::Transponders:
        if (f.list < 0)
            break;
        // For this area f.list is a satellite row and f.row counts within that satellite's
        // transponders, so the satellite is selected before the transponder.
        show(ListId::Satellites, f.list);
        satelliteSelectionChanged();
        show(ListId::Transponders, f.row);
        break;
    case CheckArea::Image:
        break;
    }
}

bool CheckCommands::SelectFindingChannels(std::span<const CheckFinding> findings)
{
    int list = -1;
    std::vector<int> rows;
    for (const CheckFinding& f : findings) {
        // The first channel finding with a row of 0 or more fixes the list, and findings of
        // another list are skipped: (list 0, row 3), (1, 2), (0, 8) leave rows 3 and 8.
        if (f.area != CheckArea::Channels || f.row < 0 || (list >= 0 && f.list != list))
            continue;
        if (list < 0) {
            list = f.list;
            if (list != currentList())
                selectChannelList(list);
        }
        // Checked after the switch above, so the limit is the length of the list now on show.
        if (f.row < rowCount(ListId::Channels))
            rows.push_back(f.row);
    }
    if (rows.empty())
        return false;
    // Hidden rows would leave the selection: show them all first.
    for (int p : rows)
        revealChannel(p);
    selectOnly(ListId::Channels, rows.front());
    for (std::size_t i = 1; i < rows.size(); ++i)
        addToSelection(ListId::Channels, rows[i]);
    notices_.scrollIntoView(ListId::Channels, rows.front());
    return true;
}

} // namespace quillon
