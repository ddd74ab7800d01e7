// The four lists of the editor view, named by their control ids.
#pragma once

namespace quillon {

enum class ListId : int {
    Transponders = 1000,
    Channels = 1001,
    Favourites = 1002,
    Satellites = 1003,
};

inline constexpr ListId kAllLists[] = { ListId::Satellites, ListId::Transponders, ListId::Channels, ListId::Favourites };

// Slot 0..3 of a list, for per-list arrays.
constexpr int listSlot(ListId list)
{
    return static_cast<int>(list) - 1000;
}

} // namespace quillon
