// Cut, copy and paste with the cut mark, a part of the editing session (EditorCore.h).
// Copy puts the selected rows of list on the clipboard (copyText); with no row selected the
// clipboard keeps what it holds. Copied channels are remembered (not drawn) for a paste into
// the favourites. Cut marks the selected rows of the channel, favourites or satellite list
// (drawn dimmed) and copies them as Copy does. Paste on the same list moves the marked rows
// before the list's selected focused row (or its first selected one), to the end when no row
// is selected, as one step, the moved rows selected. Channels cut or copied and pasted on
// the favourites list join the favourite list on show there, as a drop of them does. A paste
// in the channel list without cut channels changes nothing and says how channels are moved.
// Escape, a new Cut or Copy, switching TV and radio, and any change of the tables (a step,
// undo, redo, load) drop the mark. Touch this file for the clipboard and the mark.
#pragma once

#include "SessionPart.h"

#include <optional>

namespace quillon {

class ClipboardCommands final : public SessionPart {
public:
    explicit ClipboardCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    void Copy(ListId list);
    void Cut(ListId list);
    void Paste(ListId list);
    void clearCutMark();
    // The list of the rows Cut marked or Copy remembered, if any.
    std::optional<ListId> markedList() const { return cutMark_ ? std::optional<ListId>(cutMark_->list) : std::nullopt; }
    // Rows marked by Cut: the list and whether row is one of them.
    std::optional<ListId> cutList() const;
    bool isCut(ListId list, int row) const;
    // The undo label of Paste on list (what it would do with the present mark).
    std::u16string pasteStepLabel(ListId list) const;
    // The selected rows of list in list order, one line each ending in a line feed, the cells
    // separated by tabs (tabs and line breaks inside a cell become blanks).
    std::u16string copyText(ListId list) const;

private:
    // Rows marked by Cut (cut) or channels copied (not cut), of list.
    struct CutMark {
        ListId list;
        bool cut;
        std::vector<int> rows;
    };
    std::optional<CutMark> cutMark_;
    void setCutMark(std::optional<CutMark> mark);
    // The row a paste on list lands before: its focused row when selected, else its first
    // selected row; -1 (the end) with no row selected.
    int pasteRow(ListId list) const;
};

} // namespace quillon
