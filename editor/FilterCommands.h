// The channel filter's commands and the view's side of it, a part of the editing session
// (EditorCore.h; the filter itself is ChannelFilter.h, the notices in shown rows ShownRows.h).
// While a filter is on, the view reads and writes the channel list in shown rows through
// the view* members; every command keeps speaking in order positions. Touch this file for
// what the view sees of a filter, not for a command.
#pragma once

#include "SessionPart.h"

namespace quillon {

class FilterCommands final : public SessionPart {
public:
    explicit FilterCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    // A new filter: the shown rows are recomputed, the channel list is one Reset, and the
    // selection keeps its shown rows.
    void setChannelFilter(ChannelFilterChoice choice);
    void clearChannelFilter() { setChannelFilter({}); }
    const ChannelFilterChoice& channelFilter() const { return filter_.choice(); }
    bool filterActive() const { return filter_.active(); }
    // The channel list as the view shows it: shown rows while a filter is on; the other
    // lists as rowCount, cellText and selection have them.
    int viewRowCount(ListId list) const;
    std::u16string viewCellText(ListId list, int row, int column) const;
    ListSelection viewSelection(ListId list) const;
    void setViewSelection(ListId list, std::vector<int> rows, int focus);
    // A position of list as the view's row (-1: hidden), and back.
    int viewRow(ListId list, int position) const;
    int viewPosition(ListId list, int row) const;
    // After asking with the count, deletes every channel of the list on show that the filter
    // hides (ChDeleteHidden).
    void DeleteHiddenChannels();

    // Recomputes the shown rows (true: they changed; first..last: only those positions'
    // cells changed) and drops hidden positions from the channel selection (true: it changed).
    bool recomputeShown(int first = 0, int last = -1);
    bool dropHiddenFromSelection();
    // Clears the filter when it hides position p of the channel list.
    void revealChannel(int p);
};

} // namespace quillon
