/*
 * Turns numbers and names into finished messages. Each function pairs a marked text with a list of
 * arguments that fill %1, %2 and %3 in that order, whatever the order of its own parameters. Names
 * taken from the data go in through UiText::value, counts through UiText::number.
 */
#include "Messages.h"

namespace quillon::msg {

UiText satelliteHasChannels(std::u16string_view name, int count)
{
    return UiText(QUILLON_TR("Messages", "This Satellite don't delete. %1 have %2 channel(s)"),
        { UiText::value(name), UiText::number(count) });
}

UiText favListFull(int n, int added, int notFitting)
{
    // The count added comes first in the text, so the arguments are reordered: n = 0, added = 12,
    // notFitting = 4 reads "12 channel(s) added to FAV 1; 4 did not fit". The limit of 150 is part
    // of the wording and follows no constant.
    return UiText(
        QUILLON_TR("Messages", "%1 channel(s) added to FAV %2; %3 did not fit: a favourite list holds at most 150 channels."),
        { UiText::number(added), UiText::number(n + 1), UiText::number(notFitting) });
}

UiText favAlreadyIn(int n, int count)
{
    return UiText(QUILLON_TR("Messages", "%1 channel(s) already in FAV %2 were skipped."),
        { UiText::number(count), UiText::number(n + 1) });
}

UiText dragMoreRows(int count)
{
    return UiText(QUILLON_TR("Messages", "... and %1 more"), { UiText::number(count) });
}

UiText onlyChannels(int count)
{
    return UiText(QUILLON_TR("Messages", "There are only %1 channels in this list."), { UiText::number(count) });
}

UiText transponderHasChannels(int count)
{
    return UiText(QUILLON_TR("Messages", "This Transponder don't delete. It has %1 channel(s)"), { UiText::number(count) });
}

UiText deleteChannelsOn(std::u16string_view what, int count)
{
    return UiText(count == 1 ? QUILLON_TR("Messages", "Delete the %1 channel on %2?")
                             : QUILLON_TR("Messages", "Delete the %1 channels on %2?"),
        { UiText::number(count), UiText::value(what) });
}

UiText deleteHiddenChannels(std::u16string_view listName, int count)
{
    return UiText(count == 1 ? QUILLON_TR("Messages", "Delete the %1 channel of the %2 that the filter hides?")
                             : QUILLON_TR("Messages", "Delete the %1 channels of the %2 that the filter hides?"),
        { UiText::number(count), UiText(listName) }); // the list's name is a marked text
}

UiText noChannelsOn(std::u16string_view what)
{
    return UiText(QUILLON_TR("Messages", "There are no channels on %1."), { UiText::value(what) });
}

UiText deletedRows(const std::u16string_view (&forms)[2], int count)
{
    // Only a count of exactly 1 takes forms[0]; 0 would take the plural in forms[1].
    return UiText(forms[count == 1 ? 0 : 1], { UiText::number(count) });
}

} // namespace quillon::msg
