#include "Messages.h"

#include "ListRows.h"

namespace quillon::msg {

std::u16string satelliteHasChannels(std::u16string_view name, int count)
{
    return u"This Satellite don't delete. " + std::u16string(name) + u" have " + decimalText16(count) + u" channel(s)";
}

std::u16string transponderHasChannels(int count)
{
    return u"This Transponder don't delete. It has " + decimalText16(count) + u" channel(s)";
}

std::u16string deleteChannelsOn(std::u16string_view what, int count)
{
    return u"Delete the " + decimalText16(count) + (count == 1 ? u" channel on " : u" channels on ") + std::u16string(what)
        + u"?";
}

std::u16string noChannelsOn(std::u16string_view what)
{
    return u"There are no channels on " + std::u16string(what) + u".";
}

} // namespace quillon::msg
