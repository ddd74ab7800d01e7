// Channel order import and the restore of the user's lists as editor commands: each one undo
// step that rewrites the order lists (and, when asked, the favourite lists, locks, names and
// satellites) from ORDER (ChannelOrder.h, RestoreLists.h).
#include "OrderCommands.h"
#include "ChannelOrder.h"
#include "ChannelSort.h"
#include "RestoreLists.h"

#include "EditorCore.h"
#include "Messages.h"
#include "Undo.h"

#include <numeric>

namespace quillon {

OrderReport OrderCommands::ImportChannelOrder(const ChannelOrder& order, bool favourites)
{
    EditStep step(*this, std::u16string(msg::kStepImportOrder));
    EditorTables& t = *tables_;
    const OrderPlan plan = planChannelOrder(t, order, favourites);
    const auto identity = [](std::size_t n) {
        std::vector<int> rows(n);
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    };
    // The list not on show has no rows or selection in the view: its order list only.
    const int hidden = 1 - t.currentList;
    const std::vector<int>& hiddenRows = plan.rows[static_cast<std::size_t>(hidden)];
    applyRowOrder(t, hidden, identity(hiddenRows.size()), hiddenRows);
    // The list on show is reordered as the sort does it: its selection moves along.
    const std::vector<int>& shownRows = plan.rows[static_cast<std::size_t>(t.currentList)];
    reorderChannels(identity(shownRows.size()), shownRows);
    if (plan.favourites) {
        applyFavouritePlan(t, order, plan);
        FillFavChooser();
        RefreshFavList();
    }
    return plan.report;
}

OrderReport OrderCommands::RestoreLists(
    const EditorTables& reference, const RestorePreview& preview, const RestoreOptions& options)
{
    EditStep step(*this, std::u16string(msg::kStepRestoreLists));
    const OrderReport report = applyRestore(*tables_, reference, preview, options);
    // Satellites, both channel lists and the favourite lists may all have changed.
    session_.undo().refillAll();
    markModified();
    return report;
}

} // namespace quillon
