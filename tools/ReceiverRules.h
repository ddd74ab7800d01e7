// How the simulated receivers cut their regions for a download: as the editor's upload
// does, except for a channel list whose count lies outside its table. Receivers seen in
// the field then send no records (they do not trust a count they could never have
// written); others send the whole table.
#pragma once

#include "Bytes.h"
#include "ImageLayout.h"
#include "TransferFrame.h"

#include <cstdint>

namespace quillon::rxsim {

enum class OutOfRangeCount {
    SendNone, // the region is empty
    SendTable, // the whole table, as a count clamped to it
};

inline std::size_t receiverRegionLength(int region, const std::uint8_t* image, OutOfRangeCount rule = OutOfRangeCount::SendNone)
{
    if (region == 3 || region == 4) {
        const int list = region - 3;
        const auto count
            = static_cast<std::int32_t>(readLe32(image + kChListsOffset + kChListSize * static_cast<std::size_t>(list)));
        if (count < 0 || count > (list == 0 ? kTvCapacity : kRadioCapacity))
            return rule == OutOfRangeCount::SendNone ? 0 : regionSendLength(region, image);
    }
    return regionSendLength(region, image);
}

} // namespace quillon::rxsim
