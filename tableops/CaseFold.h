// Case folding for channel names: upper case for the letters of the scripts a receiver's
// names use (Latin, Latin-1, Greek, Cyrillic); everything else unchanged. Find and the
// name sort compare folded names.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace quillon {

inline char16_t foldCase(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return static_cast<char16_t>(c - 0x20);
    if ((c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) || (c >= 0x03B1 && c <= 0x03CB && c != 0x03C2)
        || (c >= 0x0430 && c <= 0x044F))
        return static_cast<char16_t>(c - 0x20);
    if (c >= 0x0450 && c <= 0x045F)
        return static_cast<char16_t>(c - 0x50);
    return c;
}

inline std::u16string folded(std::u16string_view text)
{
    std::u16string out(text);
    std::transform(out.begin(), out.end(), out.begin(), foldCase);
    return out;
}

} // namespace quillon
