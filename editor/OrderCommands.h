// The channel order import and the restore of the user's lists, a command group of the
// editing session (EditorCore.h; the matching is ChannelOrder.h's and RestoreLists.h's).
#pragma once

#include "SessionPart.h"

namespace quillon {

struct ChannelOrder; // ChannelOrder.h
struct OrderReport;
struct RestoreOptions; // RestoreLists.h
struct RestorePreview;

class OrderCommands final : public SessionPart {
public:
    explicit OrderCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    // Both channel lists take ORDER's order for the channels that match its rows (a CSV
    // ORDER: the list it fits), and with favourites the favourite lists follow ORDER's (a
    // database ORDER only). One undo step; the channel list on show keeps its selection on
    // the same channels. Returns what matched.
    OrderReport ImportChannelOrder(const ChannelOrder& order, bool favourites);

    // Restores the lists from reference as preview (computed on the open tables) and options
    // say, as one undo step. Every list is refilled. Returns what matched.
    OrderReport RestoreLists(const EditorTables& reference, const RestorePreview& preview, const RestoreOptions& options);
};

} // namespace quillon
