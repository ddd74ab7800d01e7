// Removal of favourite entries, shared by the channel Delete command and the favourites
// commands.
#include "EditorCore.h"

namespace quillon {

void EditorCore::RemoveFavEntry(int n, int k)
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
    // Close the gap; the freed slot reads 0xFFFF.
    for (int i = k; i + 1 < count; ++i)
        f.setFavEntry(n, i, f.favEntry(n, i + 1));
    f.setFavCount(n, count - 1);
    f.setFavEntry(n, count - 1, 0xFFFF);
}

} // namespace quillon
