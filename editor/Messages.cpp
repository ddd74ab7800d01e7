#include "Messages.h"

#include "ListRows.h"

namespace quillon::msg {

std::u16string satelliteHasChannels(std::u16string_view name, int count)
{
    return u"This Satellite don't delete. " + std::u16string(name) + u" have " + decimalText16(count) + u" channel(s)";
}

std::u16string favListFull(int n, int added, int notFitting)
{
    return decimalText16(added) + u" channel(s) added to FAV " + decimalText16(n + 1) + u"; " + decimalText16(notFitting)
        + u" did not fit: a favourite list holds at most 150 channels.";
}

std::u16string favAlreadyIn(int n, int count)
{
    return decimalText16(count) + u" channel(s) already in FAV " + decimalText16(n + 1) + u" were skipped.";
}

std::u16string dragMoreRows(int count)
{
    return u"... and " + decimalText16(count) + u" more";
}

std::u16string onlyChannels(int count)
{
    return u"There are only " + decimalText16(count) + u" channels in this list.";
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

std::u16string deleteHiddenChannels(std::u16string_view listName, int count)
{
    return u"Delete the " + decimalText16(count) + (count == 1 ? u" channel of the " : u" channels of the ")
        + std::u16string(listName) + u" that the filter hides?";
}

std::u16string noChannelsOn(std::u16string_view what)
{
    return u"There are no channels on " + std::u16string(what) + u".";
}

std::u16string deletedRows(const std::u16string_view (&forms)[2], int count)
{
    return u"Deleted " + decimalText16(count) + u" " + std::u16string(forms[count == 1 ? 0 : 1]) + u". Ctrl+Z takes it back.";
}

} // namespace quillon::msg
