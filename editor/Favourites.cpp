// The favourite-list commands: add the selected channels, delete the selected entries,
// show another list. Removal of one entry (RemoveFavEntry) is in FavEntries.cpp.
#include "Favourites.h"

#include "EditorCore.h"
#include "ListRows.h"
#include "Messages.h"

#include <algorithm>

namespace quillon {

Favourites::FavJoin Favourites::canJoinFavList(int n, int list, int c) const
{
    const EditorTables& t = *tables_;
    // An order entry outside its table designates no channel.
    if (c < 0 || c >= EditorTables::channelCapacity(list))
        return FavJoin::NoChannel;
    // Already a member by its bit, even when the list does not hold it.
    if (t.channel(list, c).favBits() & (1u << n))
        return FavJoin::AlreadyIn;
    const FavInfoView f = t.fav();
    const int count = f.favCount(n);
    const std::uint16_t e = makeFavEntry(list == 1, c);
    for (int k = 0; k < std::min(count, kFavCapacity); ++k)
        if (f.favEntry(n, k) == e)
            return FavJoin::AlreadyIn;
    if (count >= kFavCapacity)
        return FavJoin::Full;
    return FavJoin::Joins;
}

void Favourites::reportFavSkips(int n, int added, int full, int alreadyIn)
{
    if (full > 0)
        message(msg::favListFull(n, added, full), kAppTitle, MessageIcon::Warning);
    if (alreadyIn > 0)
        ui_.statusMessage(msg::favAlreadyIn(n, alreadyIn));
}

void Favourites::joinFavList(int n, int list, int c, int k)
{
    EditorTables& t = *tables_;
    ChInfo rec = t.channel(list, c);
    rec.setFavBits(rec.favBits() | (1u << n));
    FavInfo f = t.fav();
    const int count = f.favCount(n);
    for (int i = count; i > k; --i)
        f.setFavEntry(n, i, f.favEntry(n, i - 1));
    f.setFavEntry(n, k, makeFavEntry(list == 1, c));
    f.setFavCount(n, count + 1);
}

void Favourites::AddToFavList(int n)
{
    if (n < 0 || n >= kFavLists)
        return;
    joinSelectionToFavList(n, tables_->fav().favCount(n));
}

void Favourites::joinChannelsToFavList(int n, int k, std::span<const int> rows)
{
    EditorTables& t = *tables_;
    const int list = t.currentList;
    int added = 0, full = 0, alreadyIn = 0;
    // The rows in order, each channel found through the order list.
    for (int r : rows) {
        const int c = t.chList(list).entry(r);
        switch (canJoinFavList(n, list, c)) {
        case FavJoin::Joins:
            joinFavList(n, list, c, k++);
            ++added;
            break;
        case FavJoin::AlreadyIn:
            ++alreadyIn;
            break;
        case FavJoin::Full:
            ++full;
            break;
        case FavJoin::NoChannel:
            break;
        }
    }
    // The list shown is the chooser's, which need not be n.
    RefreshFavList();
    if (added > 0)
        markModified();
    reportFavSkips(n, added, full, alreadyIn);
}

void Favourites::DeleteFavSelection()
{
    const int n = favChoice_;
    int removed = 0;
    // The first selected row afresh after each removal, so rows stay entry positions.
    while (!selection(ListId::Favourites).empty()) {
        const int k = selection(ListId::Favourites).first();
        RemoveFavEntry(n, k);
        selectionRef(ListId::Favourites).shiftForRemove(k);
        ++removed;
    }
    RefreshFavList();
    if (removed > 0) {
        reportDeleted(ListId::Favourites, removed);
        markModified();
    }
}

void Favourites::ShowFavList(int n)
{
    chooseFavList(n);
}

} // namespace quillon
