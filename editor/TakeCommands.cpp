// Taking channels from another database as an editor command: one undo step that plans the
// take on the open tables and carries it out (TakeChannels.h).
#include "TakeCommands.h"

#include "EditorCore.h"
#include "Messages.h"
#include "TakeChannels.h"

namespace quillon {

TakePlan TakeCommands::TakeChannels(const EditorTables& from, const TakeChoice& choice)
{
    TakePlan plan = TakeSource(*tables_, from).plan(choice);
    if (!plan.changes())
        return plan;
    EditStep step(*this, std::u16string(msg::kStepTakeChannels));
    applyTake(*tables_, from, plan);
    // Satellites, transponder lists, both channel lists and the favourite lists may all
    // have gained rows.
    session_.undo().refillAll();
    markModified();
    return plan;
}

} // namespace quillon
