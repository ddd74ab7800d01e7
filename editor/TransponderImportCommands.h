// The transponder list import, a command group of the editing session (EditorCore.h; the
// plan is TransponderImport.h's).
#pragma once

#include "SessionPart.h"

namespace quillon {

struct TpImportPlan; // TransponderImport.h

class TransponderImportCommands final : public SessionPart {
public:
    explicit TransponderImportCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    // Carries out a plan made on these tables for one satellite, as one undo step. The
    // satellite's row and transponder list show the result.
    void ImportTransponders(const TpImportPlan& plan);
};

} // namespace quillon
