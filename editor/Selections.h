// The selection of each of the four lists, a part of the editing session (EditorCore.h).
// Each change that a command makes through these sends selectionChanged for its list; none
// refills a list. The rules: a command that selects one row alone also focuses it; inserted
// and removed rows carry the selection and focus of the rows around them along. Touch this
// file for how a selection changes; which rows a command selects is the command's.
#pragma once

#include "ListSelection.h"
#include "ViewNotices.h"

#include <array>

namespace quillon {

class Selections {
public:
    explicit Selections(ViewNotices& notices)
        : notices_(notices)
    {
    }
    Selections(const Selections&) = delete;
    Selections& operator=(const Selections&) = delete;

    const ListSelection& selection(ListId list) const { return selections_[static_cast<std::size_t>(listSlot(list))]; }
    // Writing a selection through this sends no notice.
    ListSelection& selectionRef(ListId list) { return selections_[static_cast<std::size_t>(listSlot(list))]; }
    void clearSelection(ListId list);
    // Only row selected (and focused); -1 clears.
    void selectOnly(ListId list, int row);
    // Adds row to the selection (focus moves to it).
    void addToSelection(ListId list, int row);
    // A row was inserted at p / removed at r: selected rows and focus move with their rows.
    void shiftSelectionForInsert(ListId list, int p);
    void shiftSelectionForRemove(ListId list, int r);

private:
    ViewNotices& notices_;
    std::array<ListSelection, 4> selections_;
};

} // namespace quillon
