// The texts of a transponder's polarisation and FEC code, as the editor's lists show them
// and the export writes them.
#pragma once

#include <iterator>
#include <string_view>

namespace quillon {

inline constexpr std::u16string_view kFecTexts[] = { u"1/2", u"2/3", u"3/4", u"5/6", u"6/7", u"7/8", u"AUTO" };

// "1/2" .. "AUTO" for FEC codes 0 to 6; empty for 7 to 15, which have no text.
constexpr std::u16string_view fecText(unsigned fec)
{
    return fec < std::size(kFecTexts) ? kFecTexts[fec] : std::u16string_view {};
}

// "H" for horizontal (1), "V" for vertical (0).
constexpr std::u16string_view polarizationText(unsigned polarization)
{
    return polarization ? u"H" : u"V";
}

} // namespace quillon
