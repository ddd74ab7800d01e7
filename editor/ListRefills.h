// The list refills, a part of the editing session (EditorCore.h): a Reset notice for a
// list plus what emptying a list control does to its selection. Commands call these after
// they changed which rows a list has; a new command needs nothing new here.
#pragma once

#include "SessionPart.h"

namespace quillon {

class ListRefills final : public SessionPart {
public:
    explicit ListRefills(EditorCore& session)
        : SessionPart(session)
    {
    }

    void RefreshSatList();
    void RefreshTpList();
    void RefreshChannelList();
    // Row p of the channel list shows new texts (list is the table type, always currentList).
    void FillChannelRow(int list, int p);
    void FillFavChooser();
    void RefreshFavList();
};

} // namespace quillon
