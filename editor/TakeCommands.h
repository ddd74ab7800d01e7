// Taking channels from another database, a command group of the editing session
// (EditorCore.h; the plan is TakeChannels.h's).
#pragma once

#include "SessionPart.h"

namespace quillon {

struct TakeChoice; // TakeChannels.h
struct TakePlan;

class TakeCommands final : public SessionPart {
public:
    explicit TakeCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    // Takes what choice names from the other database, as one undo step. Returns the plan:
    // with a refusal (or nothing to take) nothing changed.
    TakePlan TakeChannels(const EditorTables& from, const TakeChoice& choice);
};

} // namespace quillon
