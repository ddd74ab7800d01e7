// The transponder list import as an editor command: one undo step that carries out a plan
// (TransponderImport.h) on one satellite's transponders.
#include "TransponderImportCommands.h"

#include "EditorCore.h"
#include "Messages.h"
#include "TransponderImport.h"
#include "Undo.h"

#include <optional>

namespace quillon {

void TransponderImportCommands::ImportTransponders(const TpImportPlan& plan)
{
    if (!plan.changes() || plan.satRow < 0 || plan.satRow >= tables_->satCount)
        return;
    EditStep step(*this, std::u16string(msg::kStepImportTransponders));
    const bool shown = tpListSat_ == plan.satRow;
    {
        // The transponder list on show may lose and gain rows anywhere.
        std::optional<RowsScope> rows;
        if (shown)
            rows.emplace(notices_, ListId::Transponders, RowsChange::Reset);
        applyTransponderImport(*tables_, plan);
    }
    if (shown)
        clearSelection(ListId::Transponders);
    // The satellite's count, and the tuning texts of channels on updated transponders.
    notices_.cellsChanged(ListId::Satellites, plan.satRow, plan.satRow);
    channelCellsChanged();
    markModified();
}

} // namespace quillon
