// Command ids, double clicks and the Delete key reach their operations here; which id runs
// what is the operation table's (Operations.cpp), which id a list's menu, double click and
// Delete key send is ContextMenus.cpp's.
#include "ContextMenus.h"
#include "EditorCore.h"
#include "ListRows.h"
#include "Operations.h"

#include <algorithm>

namespace quillon {

bool EditorCore::runCommand(int id)
{
    const auto match = operationFor(id);
    if (!match)
        return false;
    // Whatever the filter hid since the selection was made takes no part.
    dropHiddenFromSelection();
    // Every command is one undo step; one that changes no table leaves none.
    EditStep step(*this, stepLabel(match->operation->label));
    match->operation->run(*this, match->n);
    return true;
}

void EditorCore::Copy(ListId list)
{
    dropHiddenFromSelection();
    if (!selection(list).empty())
        ui_.setClipboardText(copyText(list));
}

std::u16string EditorCore::copyText(ListId list) const
{
    std::u16string text;
    const int columns = static_cast<int>(listColumns(list).size());
    for (int row : selection(list).rows) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += u'\t';
            std::u16string cell = cellText(list, row, c);
            std::replace_if(
                cell.begin(), cell.end(), [](char16_t ch) { return ch == u'\t' || ch == u'\n' || ch == u'\r'; }, u' ');
            text += cell;
        }
        text += u'\n';
    }
    return text;
}

void EditorCore::doubleClick(ListId list)
{
    if (const auto id = doubleClickCommand(list))
        runCommand(*id);
}

void EditorCore::deleteKey(std::optional<ListId> focused)
{
    // A selector or any other window with the focus: nothing.
    if (focused)
        runCommand(deleteKeyCommand(*focused));
}

} // namespace quillon
