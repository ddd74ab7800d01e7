// The channel commands, a command group of the editing session (EditorCore.h): Add, Edit
// and Delete on the channel list on show, and the deletion of channel rows the other groups
// share. A new channel command is a public member here, defined in ChannelCommands.cpp, with
// a row in Operations.cpp.
#pragma once

#include "SessionPart.h"

namespace quillon {

class ChannelCommands final : public SessionPart {
public:
    explicit ChannelCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    void AddChannel();
    void EditChannel();
    void DeleteChannel();
    // Puts the selected channels of the list on show on a transponder the user picks
    // (EditorUi::runTransponderChoiceDialog); they keep everything else.
    void MoveToTransponder();
    // Whether MoveToTransponder has something to do: channels selected and a satellite that
    // lists a transponder.
    bool canMoveToTransponder() const;
    // Deletes the given rows (ascending, inside the list) of order list `list`: their records
    // become free, their favourite entries go, later rows move up. Returns the new count.
    int removeChannelRows(int list, const std::vector<int>& rows);
};

} // namespace quillon
