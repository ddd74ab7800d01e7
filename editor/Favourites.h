// The favourite-list commands, a command group of the editing session (EditorCore.h): add
// the selected channels, delete the selected entries, show another list, and the joining of
// channels the drop and the paste share. Removal of one entry is FavEntries.h's.
#pragma once

#include "SessionPart.h"

namespace quillon {

class Favourites final : public SessionPart {
public:
    explicit Favourites(EditorCore& session)
        : SessionPart(session)
    {
    }

    // Appends the selected channels to favourite list n (0..15), skipping members, duplicates
    // and what does not fit.
    void AddToFavList(int n);
    // Removes the favourites list's selected entries from the current favourite list.
    void DeleteFavSelection();
    // Makes favourite list n current (the chooser follows).
    void ShowFavList(int n);
    // The channels of rows (row order), join favourite list n from position k on (those
    // that may); then the favourites list is refilled and the skips are reported.
    void joinChannelsToFavList(int n, int k, std::span<const int> rows);
    void joinSelectionToFavList(int n, int k) { joinChannelsToFavList(n, k, selection(ListId::Channels).rows); }

private:
    // Favourite list n: whether channel c of list (0 TV, 1 radio) may join it, and joining it
    // at position k.
    enum class FavJoin { Joins, AlreadyIn, Full, NoChannel };
    FavJoin canJoinFavList(int n, int list, int c) const;
    void joinFavList(int n, int list, int c, int k);
    // After channels were added to favourite list n: a warning box when some did not fit,
    // a status-bar note when some were already in the list.
    void reportFavSkips(int n, int added, int full, int alreadyIn);
};

} // namespace quillon
