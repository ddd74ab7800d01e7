// Channel navigation: go to a number, move the selection to a number, find by name.
#include "EditorCore.h"

#include "Messages.h"
#include "NameText.h"
#include "Reorder.h"
#include "TableFacts.h"

#include <algorithm>

namespace quillon {

namespace {

// Whether the channel shown in row i has key (already folded) in its decoded name.
bool rowMatches(const EditorTables& t, int i, const std::u16string& key, const EditorCore::CaseFolding& fold)
{
    const int list = t.currentList;
    const int c = t.chList(list).entry(i);
    if (c >= EditorTables::channelCapacity(list))
        return false;
    const std::u16string name = fold(channelName(t, list, c));
    return name.find(key) != std::u16string::npos;
}

} // namespace

void EditorCore::GoToCommand()
{
    dialogs::NumberData data { dialogs::NumberDialog::GoTo, 0 };
    if (ui_.runNumberDialog(data))
        GoToChannel(static_cast<int>(data.number));
}

void EditorCore::GoToChannel(int number)
{
    if (number < 1)
        return;
    // A number past the last channel is answered rather than silently ignored.
    if (number > rowCount(ListId::Channels)) {
        message(msg::onlyChannels(rowCount(ListId::Channels)), kAppTitle, MessageIcon::Warning);
        return;
    }
    // A channel the filter hides: the filter goes first.
    revealChannel(number - 1);
    selectOnly(ListId::Channels, number - 1);
    notices_.scrollIntoView(ListId::Channels, number - 1);
}

void EditorCore::MoveToCommand()
{
    dialogs::NumberData data { dialogs::NumberDialog::MoveTo, 0 };
    if (ui_.runNumberDialog(data))
        MoveChannelsTo(static_cast<int>(data.number));
}

void EditorCore::MoveChannelsTo(int number)
{
    EditorTables& t = *tables_;
    const int count = rowCount(ListId::Channels);
    // A number past the last channel is answered; nothing moves.
    const int target = number - 1;
    if (target < 0)
        return;
    if (target >= count) {
        message(msg::onlyChannels(count), kAppTitle, MessageIcon::Warning);
        return;
    }
    // Every selected channel moves once; the resulting order comes in one pass.
    const ListSelection& sel = selection(ListId::Channels);
    bool moved = false;
    if (!sel.empty()) {
        const std::vector<int> order = reorder::moveTo(count, sel.rows, target);
        ChList entries = t.chList(t.currentList);
        RowsScope rows(notices_, ListId::Channels, RowsChange::Reset);
        moved = reorder::applyOrder(
            count, order, [&](int p) { return static_cast<std::uint16_t>(entries.entry(p)); },
            [&](int p, std::uint16_t e) { entries.setEntry(p, e); });
    }
    // Rows renumbered (the Reset covers it); only the target row selected, scrolled to.
    selectOnly(ListId::Channels, target);
    notices_.scrollIntoView(ListId::Channels, target);
    if (moved)
        markModified();
}

void EditorCore::FindCommand()
{
    if (findDialogOpen_) {
        ui_.focusFindDialog();
        return;
    }
    findDialogOpen_ = true;
    ui_.createFindDialog();
}

void EditorCore::FindNextChannel(std::u16string_view text)
{
    findChannel(text, true);
}

void EditorCore::FindPrevChannel(std::u16string_view text)
{
    findChannel(text, false);
}

void EditorCore::findChannel(std::u16string_view text, bool forward)
{
    if (text.empty())
        return;
    // Forward from below the first selected row (the top without one), backward from above
    // it (the bottom without one); past the end the search goes on from the other end, so
    // "Not Found" means that no row of the whole list matches.
    const int count = rowCount(ListId::Channels);
    const int first = selection(ListId::Channels).first();
    const std::u16string key = caseFolding_(text);
    const int step = forward ? 1 : -1;
    int row = first >= 0 ? first : (forward ? -1 : count);
    bool wrapped = false;
    for (int n = 0; n < count; ++n) {
        row += step;
        if (row < 0 || row >= count) {
            row = forward ? 0 : count - 1;
            wrapped = true;
        }
        if (!rowMatches(*tables_, row, key, caseFolding_))
            continue;
        GoToChannel(row + 1);
        notices_.focusList(ListId::Channels);
        // The list jumped from one end to the other: say so.
        if (wrapped)
            ui_.statusMessage(forward ? msg::kFindWrappedToTop : msg::kFindWrappedToBottom);
        return;
    }
    message(msg::kNotFound, kAppTitle, MessageIcon::Warning);
}

} // namespace quillon
