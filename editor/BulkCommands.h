// The bulk channel commands, a command group of the editing session (EditorCore.h): sort,
// move to the top or bottom, lock, and deleting every channel of a satellite or transponder.
// A new command on many channels at once is a public member here, defined in
// BulkCommands.cpp, with a row in Operations.cpp.
#pragma once

#include "SessionPart.h"

#include "CaseFold.h"
#include "ChannelSort.h"

namespace quillon {

class BulkCommands final : public SessionPart {
public:
    explicit BulkCommands(EditorCore& session)
        : SessionPart(session)
    {
    }

    // The sort dialog (selection only when several rows are selected), then SortChannels.
    void SortCommand();
    // Sorts the channel list on show, or only its selected rows within their positions;
    // the selected channels stay selected where they land.
    void SortChannels(const SortRequest& request);
    // The selected channels go to the top (or the bottom) of the list in their order.
    void MoveChannelsToEnd(bool top);
    // Sets or clears the parental lock of the selected channels.
    void SetChannelsLocked(bool locked);
    // After a confirmation naming the count, deletes every channel (TV and radio) on the
    // selected satellite, or on the selected transponder.
    void DeleteChannelsOnSatellite();
    void DeleteChannelsOnTransponder();
    // How names compare in the name sort (the view sets the user's locale collation).
    void setNameCompare(NameCompare compare) { nameCompare_ = std::move(compare); }
    // Rewrites the order list of the channel list on show so that position rows[i] shows
    // old row order[i]; the selected channels stay selected where they land.
    bool reorderChannels(std::span<const int> rows, std::span<const int> order);

private:
    // Asks, then deletes every channel of both lists whose transponder slot passes test.
    void deleteChannelsWhere(std::u16string_view what, const std::function<bool(int tpIndex)>& test);

    NameCompare nameCompare_ = compareFolded;
};

} // namespace quillon
