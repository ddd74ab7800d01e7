// The transponder commands, a command group of the editing session (EditorCore.h): Add,
// Edit and Delete on the transponder list of the selected satellite. A new transponder
// command is a public member here, defined in TransponderCommands.cpp, with a row in
// Operations.cpp.
#pragma once

#include "SessionPart.h"

namespace quillon {

class TransponderCommands final : public SessionPart {
public:
    explicit TransponderCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    void AddTransponder();
    void EditTransponder();
    void DeleteTransponder();
};

} // namespace quillon
