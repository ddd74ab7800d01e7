/*
 * Keeps the ascending order positions that pass the channel list's filter and translates between
 * shown rows and positions. setChoice stores what is wanted, recompute then runs channelPasses
 * over the order entries to rebuild shown_, and position and shownRow read the result. Partial
 * recomputes and shownRow search shown_ by halves, so it has to stay ascending.
 */
#include "ChannelFilter.h"

#include "ListRows.h"
#include "NameText.h"
#include "TableFacts.h"

#include <algorithm>

namespace quillon {

// The text is folded once here, so recompute has only the names to fold. Until recompute runs,
// shown_ still holds the previous choice's rows while active() already answers for the new one.
void ChannelFilter::setChoice(ChannelFilterChoice choice, const CaseFolding& fold)
{
    choice_ = std::move(choice);
    foldedText_ = choice_.text.empty() ? std::u16string {} : fold(choice_.text);
}

// Joins three runs: old positions below first, the freshly tested first..last, and old positions
// above last. With shown_ {1, 4, 7}, nine channels and a range of 3..5 in which only 3 passes, the
// result is {1, 3, 7}.
bool ChannelFilter::recompute(const EditorTables& t, int list, const CaseFolding& fold, int first, int last)
{
    const int count = t.orderCount(list);
    if (last < 0 || last >= count)
        last = count - 1;
    first = std::max(first, 0);
    // The shown positions before first and after last stay as they are.
    std::vector<int> shown;
    if (active()) {
        const auto before = std::lower_bound(shown_.begin(), shown_.end(), first);
        shown.assign(shown_.begin(), before);
        // Favourite membership for the whole table at once: one pass over the entries
        // instead of one per row.
        std::vector<std::uint16_t> favLists;
        if (choice_.favList != ChannelFilterChoice::kAny) {
            favLists = favListsOfRecords(t, list);
        }
        const int capacity = EditorTables::channelCapacity(list);
        const ChListView order = t.chList(list);
        for (int p = first; p <= last; ++p) {
            const int index = order.entry(p);
            // An entry past the table has no record to test, so an active filter hides it.
            if (index >= capacity)
                continue;
            const std::uint16_t fav = favLists.empty() ? 0 : favLists[static_cast<std::size_t>(index)];
            if (channelPasses(t, list, index, choice_, foldedText_, fav, fold))
                shown.push_back(p);
        }
        const auto after = std::upper_bound(shown_.begin(), shown_.end(), last);
        const auto end = std::lower_bound(after, shown_.end(), count);
        shown.insert(shown.end(), after, end);
    }
    if (shown == shown_)
        return false;
    shown_ = std::move(shown);
    return true;
}

int ChannelFilter::position(int row) const
{
    if (!active())
        return row;
    return row >= 0 && row < static_cast<int>(shown_.size()) ? shown_[static_cast<std::size_t>(row)] : -1;
}

int ChannelFilter::shownRow(int position) const
{
    if (!active())
        return position;
    // With shown_ {2, 5, 9}, position 5 gives row 1; position 6 lands on 9, which differs, so it
    // gives -1.
    const auto at = std::lower_bound(shown_.begin(), shown_.end(), position);
    return at != shown_.end() && *at == position ? static_cast<int>(at - shown_.begin()) : -1;
}

bool channelPasses(const EditorTables& t, int list, int index, const ChannelFilterChoice& choice, std::u16string_view foldedText,
    std::uint16_t favLists, const ChannelFilter::CaseFolding& fold)
{
    using Flag = ChannelFilterChoice::Flag;
    const ChInfoView ch = t.channel(list, index);
    const auto flagPasses = [](Flag want, bool value) { return want == Flag::Any || (want == Flag::Set) == value; };
    if (!flagPasses(choice.scrambled, ch.scrambled()) || !flagPasses(choice.locked, ch.locked()))
        return false;
    if (choice.tpIndex != ChannelFilterChoice::kAny && ch.tpIndex() != choice.tpIndex)
        return false;
    // The satellite is reached through the channel's transponder. A slot outside the table is
    // ruled out before t.tp reads it and fails any satellite choice.
    if (choice.satId != ChannelFilterChoice::kAny
        && (ch.tpIndex() >= kTpCapacity || static_cast<int>(t.tp(ch.tpIndex()).satId()) != choice.satId))
        return false;
    if (choice.favList == ChannelFilterChoice::kNoFavList && favLists != 0)
        return false;
    // Bit n stands for favourite list n: list 2 tests mask 4, so favLists 6 (lists 1 and 2)
    // passes.
    if (choice.favList >= 0 && !(favLists & (1u << choice.favList)))
        return false;
    if (!foldedText.empty()) {
        const std::u16string name = displayName(ch.chName(), ChInfoView::kChNameSize);
        if (fold(name).find(foldedText) == std::u16string::npos)
            return false;
    }
    return true;
}

} // namespace quillon
