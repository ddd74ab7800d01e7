// The full sample with channels listed twice as two scans leave them: 20 TV channels each
// with a copy under another name (some on a transponder twin 1 MHz away, some locked, some
// in a favourite list the original is not in), and decoys that share a name with a
// channel of their satellite but carry another service. Header-only.
#pragma once

#include "TableEdits.h"

#include <string>
#include <utility>
#include <vector>

namespace quillon::test {

struct PlantedDuplicates {
    std::vector<std::pair<int, int>> pairs; // TV records: the original, its copy
    std::vector<int> decoys; // TV records named as the original of the pair at the same index
};

inline constexpr int kPlantedPairs = 20;

inline PlantedDuplicates plantDuplicates(EditorTables& t)
{
    PlantedDuplicates out;
    const ChListView order = std::as_const(t).chList(0);
    for (int i = 0; i < kPlantedPairs; ++i) {
        const int o = order.entry(100 + 250 * i);
        const int c = order.entry(157 + 250 * i);
        ChInfo orig = t.channel(0, o);
        ChInfo copy = t.channel(0, c);
        copy.setServiceId(orig.serviceId());
        copy.setVideoPid(orig.videoPid());
        copy.setAudioPid(orig.audioPid());
        copy.setPcrPid(orig.pcrPid());
        copy.setTpIndex(orig.tpIndex());
        renameChannel(t, 0, c, "Copy " + std::to_string(i));
        if (i % 4 == 1) {
            // Another transponder of the original's satellite, retuned 1 MHz above it.
            const SatInfoView s = std::as_const(t).sat(t.channelSatRow(0, o));
            int twin = s.tpList(0) == orig.tpIndex() ? s.tpList(1) : s.tpList(0);
            TpInfo tp = t.tp(twin);
            tp.setPolarization(t.tp(orig.tpIndex()).polarization());
            tp.setFrequency(t.tp(orig.tpIndex()).frequency() + 1u);
            copy.setTpIndex(static_cast<unsigned>(twin));
        }
        if (i % 3 == 0) {
            copy.setLocked(true);
            orig.setLocked(false);
        }
        if (i % 5 == 2) {
            // The copy takes the last entry of a list the original is not in.
            int n = i % kFavLists;
            while (orig.favBits() & (1u << n) || copy.favBits() & (1u << n))
                n = (n + 1) % kFavLists;
            FavInfo f = t.fav();
            const int k = t.favCount(n) - 1;
            const std::uint16_t e = f.favEntry(n, k);
            ChInfo was = t.channel(favEntryIsRadio(e) ? 1 : 0, favEntryIndex(e));
            was.setFavBits(was.favBits() & ~(1u << n));
            f.setFavEntry(n, k, makeFavEntry(false, c));
            copy.setFavBits(copy.favBits() | 1u << n);
        }
        out.pairs.emplace_back(o, c);
    }
    // Decoys: the name of an original, on its transponder, with their own service.
    for (int i = 0; i < kPlantedPairs; i += 4) {
        const int d = order.entry(203 + 250 * i);
        const int o = out.pairs[static_cast<std::size_t>(i)].first;
        t.channel(0, d).setTpIndex(t.channel(0, o).tpIndex());
        std::memcpy(t.channel(0, d).chName(), t.channel(0, o).chName(), ChInfo::kChNameSize);
        out.decoys.push_back(d);
    }
    return out;
}

} // namespace quillon::test
