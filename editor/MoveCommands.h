// Moving rows by keys, a command group of the editing session (EditorCore.h): Alt+Up /
// Alt+Down move the selected rows of the channel, favourites or satellite list one row
// (stepRows in Reorder.h), Alt+Home / Alt+End to the top / bottom; the moved rows stay
// selected and in view. Presses in a row on the same selection are one undo step.
#pragma once

#include "SessionPart.h"

#include "Reorder.h"

namespace quillon {

class MoveCommands final : public SessionPart {
public:
    explicit MoveCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    enum class MoveKey { Up, Down, Top, Bottom };
    void MoveRows(ListId list, MoveKey key);
    // Rewrites rows m.first .. of list in m's order and selects the moved rows; false when
    // no row moved.
    bool applyRowMove(ListId list, const reorder::RowMove& m);
    // A status-bar note that count rows of list were deleted.
    void reportDeleted(ListId list, int count);
};

} // namespace quillon
