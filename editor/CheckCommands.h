// The database check's commands, a command group of the editing session (EditorCore.h):
// the check dialog's fixes and showing a finding. The check itself is DatabaseCheck.h's.
#pragma once

#include "SessionPart.h"

#include "DatabaseCheck.h"

namespace quillon {

class CheckCommands final : public SessionPart {
public:
    explicit CheckCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    // Applies the fixes of the chosen kinds (DatabaseCheck.h) as one undo step. When something
    // changed, every list is refilled and the document marked modified. Returns one line per
    // change.
    std::vector<UiText> FixDatabase(std::span<const CheckKind> kinds);
    // Shows where a finding lies: its channel list, favourite list or satellite chosen, and
    // its row selected alone and scrolled into view. A place that is no row changes nothing.
    void ShowFinding(const CheckFinding& finding);
    // Selects the channels of the findings that lie in a channel list, those of the first
    // such finding's list (which is put on show), for a command to act on them. Returns
    // whether a channel was selected.
    bool SelectFindingChannels(std::span<const CheckFinding> findings);
};

} // namespace quillon
