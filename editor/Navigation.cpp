// Channel navigation: go to a number, move the selection to a number, find by name.
#include "EditorCore.h"

#include "Messages.h"
#include "NameText.h"
#include "Reorder.h"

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
    const std::u16string name = fold(displayName(t.channel(list, c).chName(), ChInfoView::kChNameSize));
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
    // The search starts below the first selected row, or at the top when none is.
    const int first = selection(ListId::Channels).first();
    const int start = first >= 0 ? first + 1 : 0;
    if (text.empty())
        return;
    // The first row from start whose name holds the text.
    const std::u16string key = caseFolding_(text);
    const int count = rowCount(ListId::Channels);
    for (int i = start; i < count; ++i)
        if (rowMatches(*tables_, i, key, caseFolding_)) {
            GoToChannel(i + 1);
            notices_.focusList(ListId::Channels);
            return;
        }
    // No wrap to the top.
    message(msg::kNotFound, kAppTitle, MessageIcon::Warning);
}

void EditorCore::FindPrevChannel(std::u16string_view text)
{
    // With no row selected this is -2: nothing is searched.
    const int start = selection(ListId::Channels).first() - 1;
    if (text.empty())
        return;
    // The last row above start whose name holds the text.
    const std::u16string key = caseFolding_(text);
    for (int i = std::min(start, rowCount(ListId::Channels) - 1); i >= 0; --i)
        if (rowMatches(*tables_, i, key, caseFolding_)) {
            GoToChannel(i + 1);
            notices_.focusList(ListId::Channels);
            return;
        }
    // No wrap to the bottom.
    message(msg::kNotFound, kAppTitle, MessageIcon::Warning);
}

} // namespace quillon
