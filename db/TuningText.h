// The texts of a transponder's polarisation, FEC code and tuning, and of a satellite's
// DiSEqC setting, as the editor's lists and dialogs show them and the export writes them.
#pragma once

#include "Records.h"

#include <iterator>
#include <string>
#include <string_view>

namespace quillon {

inline constexpr std::u16string_view kFecTexts[]
    = { u"1/2", u"2/3", u"3/4", u"5/6", u"6/7", u"7/8", QUILLON_TR("Lists", "AUTO") };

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

// "12604/H/22000": frequency/polarisation/symbol rate, the tuning text of the lists, the
// filter bar, the export and the comparison (parseTuningText reads it back).
inline std::u16string tuningText(unsigned frequency, unsigned polarization, unsigned symbolRate)
{
    const std::string f = std::to_string(frequency), r = std::to_string(symbolRate);
    return std::u16string(f.begin(), f.end()) + u"/" + std::u16string(polarizationText(polarization)) + u"/"
        + std::u16string(r.begin(), r.end());
}
inline std::u16string tuningText(TpInfoView tp)
{
    return tuningText(tp.frequency(), tp.polarization(), tp.symbolRate());
}

// The DiSEqC choices, in the order of the satellite dialog's box.
inline constexpr std::u16string_view kDiseqcTexts[] = { QUILLON_TR("DialogTexts", "OFF"), QUILLON_TR("DialogTexts", "MINI A"),
    QUILLON_TR("DialogTexts", "MINI B"), u"LNB1", u"LNB2", u"LNB3", u"LNB4" };

// The choice (index into kDiseqcTexts) that a satellite's DiSEqC fields make: a committed
// port 1 to 4 wins over the tone burst, which counts only with mini DiSEqC on.
constexpr int diseqcChoice(unsigned port, unsigned miniDiseqc, unsigned toneBurst)
{
    if (port >= 1 && port <= 4)
        return static_cast<int>(port) + 2;
    if (miniDiseqc == 1)
        return toneBurst == 1 ? 1 : 2;
    return 0;
}

} // namespace quillon
