// Moving rows by keys (Alt+Up, Alt+Down, Alt+Home, Alt+End) and by a paste: the new order
// comes from Reorder.h, then only the rows it touches are rewritten and repainted, so one
// step on a long list costs a few rows, not the list.
#include "MoveCommands.h"

#include "EditorCore.h"
#include "Messages.h"

#include <algorithm>
#include <cstring>

namespace quillon {

void MoveCommands::MoveRows(ListId list, MoveKey key)
{
    if (list == ListId::Transponders)
        return;
    const ListSelection& sel = selection(list);
    if (sel.empty())
        return;
    const int n = rowCount(list);
    reorder::RowMove m;
    switch (key) {
    case MoveKey::Up:
    case MoveKey::Down:
        if (list == ListId::Channels && filterActive()) {
            // Filtered: the selected channels step over the shown rows only, past the hidden
            // ones between them (the selection holds shown positions only).
            const std::span<const int> shown = filter_.shown();
            std::vector<int> selectedShown;
            for (int p : sel.rows)
                if (const auto it = std::lower_bound(shown.begin(), shown.end(), p); it != shown.end() && *it == p)
                    selectedShown.push_back(static_cast<int>(it - shown.begin()));
            m = reorder::spreadOver(
                reorder::stepRows(static_cast<int>(shown.size()), selectedShown, key == MoveKey::Up ? -1 : 1), shown);
        } else {
            m = reorder::stepRows(n, sel.rows, key == MoveKey::Up ? -1 : 1);
        }
        // A key held down (or pressed again) on the selection it left is one step.
        mergeWithLastStep();
        break;
    case MoveKey::Top:
        m = reorder::moveRowsBefore(n, sel.rows, 0);
        break;
    case MoveKey::Bottom:
        m = reorder::moveRowsBefore(n, sel.rows, -1);
        break;
    }
    applyRowMove(list, m);
}

bool MoveCommands::applyRowMove(ListId list, const reorder::RowMove& m)
{
    if (!m.moves())
        return false;
    EditorTables& tb = *tables_;
    const int span = static_cast<int>(m.order.size());
    const auto at = [&](int i) { return static_cast<std::size_t>(i); };
    switch (list) {
    case ListId::Channels: {
        ChList entries = tb.chList(tb.currentList);
        std::vector<std::uint16_t> old(at(span));
        for (int i = 0; i < span; ++i)
            old[at(i)] = entries.entry(m.first + i);
        for (int i = 0; i < span; ++i)
            entries.setEntry(m.first + i, old[at(m.order[at(i)] - m.first)]);
        break;
    }
    case ListId::Favourites: {
        FavInfo f = tb.fav();
        std::vector<std::uint16_t> old(at(span));
        for (int i = 0; i < span; ++i)
            old[at(i)] = f.favEntry(favChoice_, m.first + i);
        for (int i = 0; i < span; ++i)
            f.setFavEntry(favChoice_, m.first + i, old[at(m.order[at(i)] - m.first)]);
        break;
    }
    case ListId::Satellites: {
        // Whole records move; transponders and channels name satellites by satId.
        std::uint8_t* base = tb.satTable.data() + kSatRecordSize * at(m.first);
        const std::vector<std::uint8_t> old(base, base + kSatRecordSize * at(span));
        for (int i = 0; i < span; ++i)
            std::memcpy(
                base + kSatRecordSize * at(i), old.data() + kSatRecordSize * at(m.order[at(i)] - m.first), kSatRecordSize);
        break;
    }
    case ListId::Transponders:
        return false;
    }
    notices_.cellsChanged(list, m.first, m.first + span - 1);
    // The moved rows stay selected; a focus on one of them goes along, else it takes the first.
    ListSelection& s = selectionRef(list);
    const int focusLands = s.focus >= 0 ? m.newRowOf(s.focus) : -1;
    const bool focusMoved = std::binary_search(m.landed.begin(), m.landed.end(), focusLands);
    s.focus = focusMoved ? focusLands : m.landed.front();
    s.rows = m.landed;
    notices_.selectionChanged(list);
    // The whole block in view when it fits, its first row at least.
    notices_.scrollIntoView(list, m.landed.back());
    notices_.scrollIntoView(list, m.landed.front());
    if (list == ListId::Satellites)
        satelliteSelectionChanged();
    markModified();
    return true;
}

void MoveCommands::reportDeleted(ListId list, int count)
{
    if (count <= 0)
        return;
    const auto& forms = list == ListId::Channels ? msg::kDeletedChannels
        : list == ListId::Favourites             ? msg::kDeletedFavourites
        : list == ListId::Satellites             ? msg::kDeletedSatellites
                                                 : msg::kDeletedTransponders;
    ui_.statusMessage(msg::deletedRows(forms, count));
}

} // namespace quillon
