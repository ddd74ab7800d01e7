// Removal of favourite entries, shared by the channel Delete command and the favourites
// commands.
#include "FavEntries.h"

#include "EditorCore.h"
namespace quillon {

void FavEntries::RemoveFavEntry(int n, int k)
{
    EditorTables& t = *tables_;
    FavInfo f = t.fav();
    // A position outside the list, or a count beyond capacity, removes nothing.
    const int count = f.favCount(n);
    if (count <= 0 || k < 0 || k >= count || count > kFavCapacity)
        return;
    // The channel leaves list n.
    const std::uint16_t e = f.favEntry(n, k);
    const int list = favEntryIsRadio(e) ? 1 : 0;
    const int index = favEntryIndex(e);
    if (index < EditorTables::channelCapacity(list)) {
        ChInfo c = t.channel(list, index);
        c.setFavBits(c.favBits() & ~(1u << n));
    }
    t.removeFavSlot(n, k);
}

} // namespace quillon
