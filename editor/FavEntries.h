// Removing one favourite entry, a helper of the editing session's commands (EditorCore.h):
// the channel, favourite and check commands share it.
#pragma once

#include "SessionPart.h"

namespace quillon {

class FavEntries final : public SessionPart {
public:
    explicit FavEntries(EditorCore& session)
        : SessionPart(session)
    {
    }

    // Removes entry k of favourite list n and clears the list's bit in its channel's favBits.
    void RemoveFavEntry(int n, int k);
};

} // namespace quillon
