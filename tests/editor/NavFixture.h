// Databases for the navigation, drag-and-drop and favourites tests: channels whose record
// index equals their starting row, so an order list reads as the rows it came from.
#pragma once

#include "CoreFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillon::test {

// tv TV channels "TV0".. and radio channels "R0".. in records 0.., listed in record order,
// on two satellites (rows 0 "Astra" with tp slots 0 and 1, 1 "Hotbird" with tp slot 2).
inline ImageBuilder numberedDb(int tv, int radio = 0)
{
    ImageBuilder b;
    b.sat(0, 0, "Astra").sat(1, 1, "Hotbird");
    b.tp(0, 0, 11000).tp(1, 0, 11500, 1).tp(2, 1, 12000);
    for (int c = 0; c < tv; ++c)
        b.channel(0, c, c % 3, "TV" + std::to_string(c));
    for (int c = 0; c < radio; ++c)
        b.channel(1, c, 2, "R" + std::to_string(c));
    return b;
}

inline std::vector<int> iota(int n)
{
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = i;
    return v;
}

template <class T> std::vector<T> sorted(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace quillon::test
