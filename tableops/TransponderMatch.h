// When two transponders are taken for the same one: the same polarisation and frequencies
// at most 2 MHz apart. Lists from other sources round or shift a frequency a little; the
// comparison of two databases and the transponder import both pair transponders by this.
#pragma once

namespace quillon {

inline constexpr int kSameTransponderMHz = 2;

// Whether two frequencies (MHz) are near enough to be one transponder's.
constexpr bool nearFrequency(int a, int b)
{
    return (a > b ? a - b : b - a) <= kSameTransponderMHz;
}

} // namespace quillon
